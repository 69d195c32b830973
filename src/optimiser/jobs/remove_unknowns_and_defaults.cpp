#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/facts/sheets.hpp"
#include "ast/text_spacing.hpp"
#include "ast/visitor.hpp"
#include "collections/element/content_model.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults/default_values.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults/valid_content.hpp"
#include "optimiser/utils/movable_attributes.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::AttrFlags;
using collections::ElementCategory;

constexpr std::string_view kBlanks = " \t\n\r\f";

/// Takes blanks, then one of `characters`, from the front of `text`.
bool eat(std::string_view& text, std::string_view characters) {
  const std::size_t at = text.find_first_not_of(kBlanks);
  if (at == std::string_view::npos || characters.find(text[at]) == std::string_view::npos) {
    return false;
  }
  text.remove_prefix(at + 1);
  return true;
}

/// `value` without its first `standalone="no"` and the blanks before that.
std::string_view without_standalone(std::string_view value, parse::Arena& arena) {
  constexpr std::string_view kName = "standalone";
  for (auto at = value.find(kName); at != std::string_view::npos; at = value.find(kName, at + 1)) {
    std::string_view rest = value.substr(at + kName.size());
    if (!eat(rest, "=") || !eat(rest, "\"'")) continue;
    if (!rest.starts_with("no\"") && !rest.starts_with("no'")) continue;
    std::string shorter(value.substr(0, value.substr(0, at).find_last_not_of(kBlanks) + 1));
    shorter += rest.substr(3);
    // The two halves must not come to close the instruction.
    return shorter.find("?>") == std::string::npos ? arena.keep(shorter) : value;
  }
  return value;
}

/// Whether an attribute that the element lacks may come from somewhere other than its default.
bool has_other_defaults(Element element) {
  if (element.is(ElementId::FontFace, ElementId::Symbol)) return true;
  const bool may_have_template =
      element.is(ElementId::Filter) || in_category(element.id(), ElementCategory::PaintServer);
  return may_have_template &&
         (element.find_local("href") || element.has_attribute(AttrId::XLinkHref));
}

/// The shorthand that sets this longhand too; else `Unknown`.
AttrId shorthand_of(AttrId id) {
  if (id > AttrId::Font && id <= AttrId::FontWeight) return AttrId::Font;
  if (id >= AttrId::MarkerEnd && id <= AttrId::MarkerStart) return AttrId::Marker;
  return AttrId::Unknown;
}

class UnknownsAndDefaults : public ast::Visitor {
 public:
  explicit UnknownsAndDefaults(const RemoveUnknownsAndDefaults& options) : options_(options) {}

  void element(Element element, ast::Context& context) {
    if (element.is(ElementId::Symbol)) ++symbol_depth_;
    if (spared_ || context.flags.in_foreign_object || !element.name().prefix().value().empty()) {
      return;
    }
    if (options_.unknown_content && is_out_of_place(element)) {
      if (may_remove(element, context) && remove_element(element)) {
        context.flags.skip_children = true;
      } else {
        spared_ = element;
      }
      return;
    }
    filter_attributes(element, context);
    if (in_category(element.id(), ElementCategory::Descriptive)) spared_ = element;
  }

  void exit_element(Element element, ast::Context&) {
    if (element.is(ElementId::Symbol)) --symbol_depth_;
    if (spared_ == element) spared_.reset();
  }

  void processing_instruction(ast::Node& node, ast::Context& context) const {
    if (!options_.default_markup_declarations) return;
    parse::Arena& arena = context.arena();
    const auto value = without_standalone(without_standalone(node.text(), arena), arena);
    if (value.size() == node.text().size()) return;
    node.replace_with(context.document().create_processing_instruction(node.target(), value));
  }

 private:
  static bool is_out_of_place(Element element) {
    const auto parent = element.parent_element();
    return element.name().is_unknown() || (parent && !is_valid_child(*parent, element.id()));
  }

  /// A `<meshgradient>` is unknown here, but paints in the editor that wrote it.
  static bool may_remove(Element element, ast::Context& context) {
    if (!element.parent_element()) return false;
    const auto id = element.text_of(AttrId::Id);
    return !(id && context.references().is_referenced(*id)) && is_dispensable(element, context);
  }

  void filter_attributes(Element element, ast::Context& context) {
    // Decided before any is moved, because the tests read the element's other attributes.
    const bool may_drop_values = !element.has_attribute(AttrId::Id) && !has_other_defaults(element);
    doomed_.clear();
    for (const Attr& attr : element.attributes()) {
      if (!keep_attribute(element, attr, may_drop_values, context) &&
          !context.sheets().mentions_attribute(attr)) {
        doomed_.push_back(&attr);
      }
    }
    if (doomed_.empty()) return;
    // A child's `inherit` takes what the element says, even an `x` that a group does not use,
    // which some renderers read so.
    if (is_read_by_children(element, {}, context)) {
      std::erase_if(doomed_, [&](const Attr* attr) {
        return is_read_by_children(element, attr->name.local_name(), context);
      });
    }
    element.remove_attributes_if(
        [this](const Attr& attr) { return std::ranges::binary_search(doomed_, &attr); });
  }

  bool keep_attribute(Element element, const Attr& attr, bool may_drop_values,
                      ast::Context& context) const {
    // Under a prefix, even one bound to SVG's namespace, it is no attribute of SVG's vocabulary,
    // and resvg reads `svg:fill` as `fill`.
    if (!attr.name.is_unprefixed()) return true;
    if (decides_choice(element, attr) || ast::is_bare_space(attr)) return true;
    const std::string_view local = attr.name.local_name();
    if (options_.keep_data_attrs && local.starts_with("data-")) return true;
    if (local.starts_with("aria-")) return options_.keep_aria_attrs;
    if (attr.id() == AttrId::Role) return options_.keep_role_attr;
    if (options_.unknown_attrs && !is_valid_attribute(element.id(), attr.name)) return false;
    if (!may_drop_values || attr.is_unparsed()) return true;
    if (has_flag(attr.id(), AttrFlags::Inheritable))
      return !is_inherited_anyway(element, attr, context);
    return !options_.default_attrs || !equals_default(attr);
  }

  bool is_inherited_anyway(Element element, const Attr& attr, ast::Context& context) const {
    const ast::ComputedStyles styles = *context.styles(element);
    const ast::ComputedValue inherited = styles.get_inherited(attr.id());
    const bool is_repeated = inherited
                                 ? options_.useless_overrides && inherited.equals(attr) &&
                                       !may_be_relative(attr) &&
                                       (!names_current_color(attr) ||
                                        inherits_same_current_color(element, attr.id(), context))
                                 : options_.default_attrs && equals_default(attr);
    if (!is_repeated || context.sheets().has_css_out_of_sight()) return false;
    const AttrId shorthand = shorthand_of(attr.id());
    if (shorthand != AttrId::Unknown && styles.get(shorthand)) return false;
    // The value shields a copy from what its `<use>` passes down, in this document or another.
    return symbol_depth_ == 0 && !context.references().is_reused(element);
  }

  const RemoveUnknownsAndDefaults& options_;
  /// The element whose content is left as it is, while the walk is inside one.
  std::optional<Element> spared_;
  int symbol_depth_ = 0;
  std::vector<const Attr*> doomed_;
};

}  // namespace

JobResult run(const RemoveUnknownsAndDefaults& options, ast::Context& context) {
  if (context.sheets().selector_error()) return tl::unexpected(JobsError::selector());
  return ast::visit<JobResult>(UnknownsAndDefaults(options), context);
}

}  // namespace zuph::optimiser
