#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "ast/document.hpp"
#include "ast/import.hpp"
#include "ast/serialise.hpp"

namespace zuph::test {

/// The imported document. Malformed text fails the test with the parser's message.
inline std::unique_ptr<ast::Document> load(std::string_view source) {
  auto document = std::make_unique<ast::Document>(std::string(source));
  if (const auto done = ast::import_xml(*document); !done) {
    throw std::runtime_error(done.error().message + " in " + std::string(source));
  }
  return document;
}

/// The node as text, or the writer's message.
inline std::string text_of(const ast::Node& node) {
  const auto text = ast::serialise(node);
  return text ? *text : std::string(ast::message(text.error()));
}

/// What becomes of `source` when it is imported and serialised.
inline std::string round_trip(std::string_view source) { return text_of(load(source)->root()); }

/// Checks a table of sources and what each becomes.
inline void expect_round_trips(
    std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(round_trip(source), expected) << source;
}

/// The first element whose `id` attribute is `id`.
inline ast::Element by_id(const ast::Document& document, std::string_view id) {
  for (const ast::Element element : document.root().descendants()) {
    if (element.text_of(ast::AttrId::Id) == id) return element;
  }
  throw std::runtime_error("no element has the id " + std::string(id));
}

}  // namespace zuph::test
