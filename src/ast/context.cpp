#include "ast/context.hpp"

#include "ast/facts/scripts.hpp"
#include "ast/styles/cascade.hpp"

namespace zuph::ast {

struct Context::Facts {
  std::optional<bool> scripts;
  std::optional<References> references;
  std::optional<Animations> animations;
  std::optional<Sheets> sheets;
  std::optional<Cascade> cascade;
};

Context::Context(Document& document) : document_(document), facts_(std::make_unique<Facts>()) {}

Context::~Context() = default;

void Context::begin_job() {
  flags = {};
  forget_facts();
}

void Context::forget_facts() {
  facts_->cascade.reset();
  facts_->references.reset();
  // Most documents have none of these, and no job brings one into a document that was seen to
  // have none. That finding therefore holds for the whole run.
  if (facts_->scripts == true) facts_->scripts.reset();
  if (facts_->animations && facts_->animations->any()) facts_->animations.reset();
  if (facts_->sheets && facts_->sheets->any()) facts_->sheets.reset();
}

bool Context::uses_scripts() {
  if (!facts_->scripts) facts_->scripts = detect_scripts(root());
  return *facts_->scripts;
}

const References& Context::references() {
  if (!facts_->references) facts_->references.emplace(document_);
  return *facts_->references;
}

const Animations& Context::animations() {
  if (!facts_->animations) facts_->animations.emplace(document_);
  return *facts_->animations;
}

Sheets& Context::sheets() {
  if (!facts_->sheets) facts_->sheets.emplace(root());
  return *facts_->sheets;
}

std::optional<ComputedStyles> Context::styles(Element element) {
  if (sheets().selector_error()) return std::nullopt;
  if (!facts_->cascade) facts_->cascade.emplace(sheets(), animations());
  return ComputedStyles(*facts_->cascade, element);
}

}  // namespace zuph::ast
