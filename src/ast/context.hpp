#pragma once

#include <cstdint>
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
/// job first asks for it, and then describes the tree as it was at that moment: the job that
/// asked may go on reading it after its own edits, as it knows what they were. The rules that an
/// element matches are the exception: see `Sheets::rules_for`.
///
/// Each fact keeps the document's `edit_count` from when it was gathered. A fact that outlives
/// its job is the finding that the document has no script, no animation or no sheet, which most
/// documents lack; a job that brings one in calls `forget_facts`. Builds with assertions gather
/// such a finding again when a later job reads it after edits, and stop the process if it has
/// changed; release builds trust it.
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

  /// Resets the flags and forgets the facts, but for the findings that the document has no
  /// script, animation or sheet.
  void begin_job();
  /// Forgets every fact, to have it gathered anew: for a job that has edited a sheet, changed
  /// values in place, or brought in a script, an animation or a sheet. What was handed out before
  /// is no longer valid.
  void forget_facts();
  /// Forgets the facts that an edit of the tree has outdated since they were gathered, but for
  /// the findings that the document has no script, animation or sheet: for a job that wants to
  /// know what its own edits have left.
  void catch_up();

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

  /// Forgets each fact gathered before the tree's edit count reached `edit_count`.
  void forget_facts_before(std::uint64_t edit_count);
  /// Whether a fact gathered at `edit_count` was carried over from an earlier job, past edits.
  bool is_carried(std::uint64_t edit_count) const { return edit_count < job_began_at_; }

  Document& document_;
  std::unique_ptr<Facts> facts_;
  std::uint64_t job_began_at_ = 0;
};

}  // namespace zuph::ast
