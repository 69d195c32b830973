/*
 * Gathers facts about the document on first request and decides how long each may be reused. Every
 * fact is stamped with the tree's edit count; `begin_job`, `catch_up` and `forget_facts` drop
 * facts, and the next accessor call gathers them again. `styles` builds on two other facts, so the
 * cascade has to go whenever the sheets or animations it was made from do. Findings of "none"
 * survive from job to job, and the accessors compare their stamp with the count at which the job
 * began to see whether they need checking.
 */
#include "ast/context.hpp"

#include <limits>
#include <string_view>
#include <utility>

#include "ast/facts/scripts.hpp"
#include "ast/facts/stale_fact.hpp"
#include "ast/styles/cascade.hpp"

namespace zuph::ast {
namespace {

/// A fact, with the edit count of the tree that it was gathered from.
template <class Fact>
struct Gathered {
  std::optional<Fact> fact;
  std::uint64_t edit_count = 0;

  template <class... Sources>
  Fact& gather(std::uint64_t now, Sources&&... sources) {
    edit_count = now;
    return fact.emplace(std::forward<Sources>(sources)...);
  }
  // The comparison is strict: a fact gathered at count 5 still stands while the tree is at 5. It
  // is false without a fact, so callers may dereference the fact once this holds.
  bool is_older_than(std::uint64_t now) const { return fact && edit_count < now; }
};

/// Lets a fact from an earlier job serve this one, once a build with assertions has seen that
/// the edits since have left it as it was.
template <class Fact, class StillHolds>
void carry_over(Gathered<Fact>& gathered, std::uint64_t now, std::string_view name,
                StillHolds still_holds) {
  // When `kChecksFacts` is false, `still_holds` is not called, and the finding costs no second
  // pass over the tree.
  if (kChecksFacts && !still_holds()) stale_fact(name);
  // The new stamp is no lower than the job's starting count, so `is_carried` turns false and the
  // check runs at most once in a job.
  gathered.edit_count = now;
}

}  // namespace

struct Context::Facts {
  Gathered<bool> scripts;
  Gathered<References> references;
  Gathered<Animations> animations;
  Gathered<Sheets> sheets;
  Gathered<Cascade> cascade;
};

Context::Context(Document& document) : document_(document), facts_(std::make_unique<Facts>()) {}

// Defined here, where `Facts` is complete, as `unique_ptr` needs that to destroy it.
Context::~Context() = default;

void Context::begin_job() {
  flags = {};
  // The largest possible count makes each fact pass for outdated, even if the tree has not changed
  // since.
  forget_facts_before(std::numeric_limits<std::uint64_t>::max());
  // A finding stamped 5 counts as carried over if this is 8, and needs no check if this is still
  // 5.
  job_began_at_ = document_.edit_count();
}

void Context::forget_facts() {
  Facts& facts = *facts_;
  facts.scripts.fact.reset();
  facts.references.fact.reset();
  facts.animations.fact.reset();
  facts.sheets.fact.reset();
  facts.cascade.fact.reset();
}

void Context::catch_up() { forget_facts_before(document_.edit_count()); }

void Context::forget_facts_before(std::uint64_t edit_count) {
  Facts& facts = *facts_;
  if (facts.references.is_older_than(edit_count)) facts.references.fact.reset();
  // Most documents have none of these, and a job that brings one in forgets the facts. That a
  // document has none therefore holds until then.
  if (facts.scripts.is_older_than(edit_count) && *facts.scripts.fact) facts.scripts.fact.reset();
  const auto forget_any = [edit_count](auto& gathered) {
    const bool forgets = gathered.is_older_than(edit_count) && gathered.fact->any();
    if (forgets) gathered.fact.reset();
    return forgets;
  };
  // Both calls stand before the test, as `||` would skip the sheets once the animations were
  // forgotten.
  const bool renews_animations = forget_any(facts.animations);
  const bool renews_sheets = forget_any(facts.sheets);
  // The cascade points into both.
  if (renews_animations || renews_sheets || facts.cascade.is_older_than(edit_count)) {
    // The cascade's own stamp is not enough: with sheets gathered at 3 and the cascade at 5,
    // catching up at 5 drops sheets that have content, and the cascade would be left pointing into
    // them.
    facts.cascade.fact.reset();
  }
}

bool Context::uses_scripts() {
  Gathered<bool>& scripts = facts_->scripts;
  const std::uint64_t now = document_.edit_count();
  if (!scripts.fact) return scripts.gather(now, detect_scripts(root()));
  if (is_carried(scripts.edit_count)) {
    carry_over(scripts, now, "uses_scripts",
               [&] { return detect_scripts(root()) == *scripts.fact; });
  }
  return *scripts.fact;
}

const References& Context::references() {
  Gathered<References>& references = facts_->references;
  if (!references.fact) return references.gather(document_.edit_count(), document_);
  return *references.fact;
}

const Animations& Context::animations() {
  Gathered<Animations>& animations = facts_->animations;
  const std::uint64_t now = document_.edit_count();
  if (!animations.fact) return animations.gather(now, document_);
  if (is_carried(animations.edit_count)) {
    // Only a finding of no animation outlives its job, so it is enough that a fresh pass finds
    // none.
    carry_over(animations, now, "animations", [&] { return !Animations(document_).any(); });
  }
  return *animations.fact;
}

Sheets& Context::sheets() {
  Gathered<Sheets>& sheets = facts_->sheets;
  const std::uint64_t now = document_.edit_count();
  if (!sheets.fact) return sheets.gather(now, root());
  if (is_carried(sheets.edit_count)) {
    carry_over(sheets, now, "sheets", [&] { return !Sheets(root()).any(); });
  }
  return *sheets.fact;
}

std::optional<ComputedStyles> Context::styles(Element element) {
  // This also gathers the sheets, so a selector error is known before any cascade is built.
  if (sheets().selector_error()) return std::nullopt;
  Gathered<Cascade>& cascade = facts_->cascade;
  if (!cascade.fact) cascade.gather(document_.edit_count(), sheets(), animations());
  return ComputedStyles(*cascade.fact, element);
}

}  // namespace zuph::ast
