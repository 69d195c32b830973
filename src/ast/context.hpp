#pragma once

#include <memory>
#include <optional>

#include "ast/document.hpp"
#include "ast/facts/animations.hpp"
#include "ast/facts/references.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/styles/computed_styles.hpp"

namespace zuph::ast {

/// Where a walk stands.
struct VisitFlags {
  /// The current element is a `<foreignObject>` or lies within one.
  bool in_foreign_object = false;
  /// Set by an `element` hook to pass over that element's children.
  bool skip_children = false;
};

/// What jobs share: the document, and facts about it. Each fact is gathered in one pass when a
/// job first asks for it, and then describes the tree as it was at that moment.
class Context {
 public:
  explicit Context(Document& document);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Document& document() const { return document_; }
  parse::Arena& arena() const { return document_.arena(); }
  /// The document node.
  Node& root() const { return document_.root(); }

  VisitFlags flags;

  /// Resets the flags and forgets the facts.
  void begin_job();
  /// Has the facts gathered anew: for a job that has edited a sheet, or that wants to know what
  /// its own edits have left. What was handed out before is no longer valid.
  void forget_facts();

  bool uses_scripts();
  const References& references();
  const Animations& animations();
  Sheets& sheets();
  /// Whether the document has any CSS beyond `style` attributes, parsed or not.
  bool has_stylesheets() { return sheets().any(); }

  /// The styles of `element`; none when `sheets().selector_error()` tells of a selector that
  /// cannot be matched. Costs next to nothing until a value is asked for.
  std::optional<ComputedStyles> styles(Element element);

 private:
  struct Facts;

  Document& document_;
  std::unique_ptr<Facts> facts_;
};

}  // namespace zuph::ast
