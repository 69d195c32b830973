#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ast/context.hpp"
#include "parse/function_ref.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {

/// Moves the attributes of groups onto their only children.
class HandDown {
 public:
  /// Whether an animation below the group changes an attribute of this name.
  using AnimationTest = parse::FunctionRef<bool(std::string_view)>;

  explicit HandDown(ast::Context& context) : context_(context) {}

  /// Moves attributes in their order, up to the first that cannot go. Moves none where the two
  /// elements would then draw something else. Namespace declarations go only where all go and
  /// the group leaves once it is empty, as what stays in it may need them.
  void apply(ast::Element group, ast::Element child, bool group_leaves, AnimationTest is_animated);

 private:
  /// The child's attribute of this name, without a scan if it has very many.
  ast::Attr* find(ast::Element child, const ast::AttrName& name);

  bool clashes(const ast::Attr& attr, ast::Element group, ast::Element child);
  bool can_land(const ast::Attr& attr, ast::Element child);
  void land(ast::Attr attr, ast::Element child);

  ast::Context& context_;
  /// Nested groups hand down to the same child one after the other.
  std::optional<ast::Element> child_;
  std::size_t rounds_ = 0;
  /// Whether a child of the child takes from it a property that is not inherited, by `inherit`.
  std::optional<bool> is_read_by_children_;
  /// The child's attributes that take their value from its parent, found before any lands.
  std::optional<std::vector<const ast::Attr*>> inherits_;
  /// That many of its attributes are in `positions_`, by namespace and local name.
  std::size_t indexed_count_ = 0;
  parse::TextMap<parse::TextMap<std::size_t>> positions_;
};

}  // namespace zuph::optimiser
