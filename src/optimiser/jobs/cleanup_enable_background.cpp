/*
 * Strips `enable-background` in two passes over the tree. The first looks for filters and for
 * inputs that read the background, and one such input ends the job with nothing changed. The
 * second cleans each `style`, then removes the attribute if the document has no filter, or tries
 * to shorten it if there is one. A style sheet that mentions the attribute protects the
 * attributes, but `style` is cleaned all the same.
 */
#include "optimiser/jobs/cleanup_enable_background.hpp"

#include <string_view>
#include <vector>

#include "ast/context.hpp"
#include "ast/element.hpp"
#include "ast/facts/sheets.hpp"
#include "optimiser/utils/pixel_size.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

struct FilterUse {
  // When this alone is set, attributes are shortened instead of removed.
  bool any = false;
  /// The one case in which the property has an effect.
  bool reads_background = false;
};

bool is_background(const ast::Attr* input) {
  return input && (input->is_keyword("BackgroundImage") || input->is_keyword("BackgroundAlpha"));
}

FilterUse find_filter_use(const ast::Node& root) {
  FilterUse use;
  for (const Element element : root.descendants()) {
    if (element.is(ElementId::Filter)) use.any = true;
    // Inputs count only once a filter has been met, which relies on the walk reaching a filter
    // before the primitives within it.
    if (use.any &&
        (is_background(element.find(AttrId::In)) || is_background(element.find(AttrId::In2)))) {
      use.reads_background = true;
    }
  }
  return use;
}

bool declares_new_background(const css::Declaration& declaration) {
  if (declaration.id != css::PropertyId::Other || declaration.name != "enable-background") {
    return false;
  }
  const std::string_view text = declaration.tokens()->text();
  return text.substr(0, text.find_first_of(" \t\n\r\f/")) == "new";
}

void clean_style(Element element) {
  auto* style = element.get<css::DeclarationBlock>(AttrId::Style);
  if (!style) return;
  std::erase_if(style->normal, declares_new_background);
  std::erase_if(style->important, declares_new_background);
  // A block that was empty from the start goes too.
  if (style->empty()) element.remove_attribute(AttrId::Style);
}

/// Drops a rectangle that only restates the element's size.
void shorten(Element element) {
  if (!element.is(ElementId::Svg, ElementId::Mask, ElementId::Pattern)) return;
  auto* background = element.get<collections::EnableBackground>(AttrId::EnableBackground);
  if (!background || !background->rect) return;
  const auto [x, y, width, height] = *background->rect;
  if (pixel_size(element) != collections::ViewBox{0, 0, width, height}) return;
  // A mask or pattern keeps the rest of the value, while an `<svg>` loses the whole attribute.
  if (element.is(ElementId::Svg)) {
    element.remove_attribute(AttrId::EnableBackground);
  } else {
    background->rect.reset();
  }
}

}  // namespace

JobResult run(const CleanupEnableBackground&, ast::Context& context) {
  const FilterUse filters = find_filter_use(context.root());
  if (filters.reads_background) return {};
  // `[enable-background]` tells the attribute from none, whatever it says.
  const bool keeps_attribute = context.sheets().mentions_attribute("enable-background");
  for (const Element element : context.root().descendants()) {
    clean_style(element);
    if (keeps_attribute) continue;
    if (filters.any) {
      shorten(element);
    } else if (element.has_attribute(AttrId::EnableBackground)) {
      element.remove_attribute(AttrId::EnableBackground);
    }
  }
  return {};
}

}  // namespace zuph::optimiser
