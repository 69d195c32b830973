#include "optimiser/jobs/remove_empty_attrs.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "ast/context.hpp"
#include "optimiser/utils/side_effects.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;

/// By name, because the vocabulary does not know each of them on every element that obeys it. An
/// empty `lang` or `xml:lang` unsets an ancestor's language, which chooses the glyphs of a text.
/// Browsers read `keyPoints` on every animation, and an empty one stops it from running at all.
constexpr auto kMeaningfulWhenEmpty =
    std::to_array<std::string_view>({"requiredExtensions", "requiredFeatures", "systemLanguage",
                                     "download", "crossorigin", "lang", "keyPoints"});

/// Browsers read these empty as 0, where their absence means something else: an `rx` or `ry` taken
/// from the other radius, the size of the image or of the symbol that a `use` draws, a primitive's
/// region from that of its filter, a convolution's divisor and target from its kernel, a focus at
/// the centre, or dashes laid out along the path itself.
constexpr auto kZeroWhenEmpty =
    std::to_array<AttrId>({AttrId::RX, AttrId::RY, AttrId::WidthImage, AttrId::HeightImage,
                           AttrId::WidthUse, AttrId::HeightUse, AttrId::XFe, AttrId::YFe,
                           AttrId::WidthFe, AttrId::HeightFe, AttrId::Divisor, AttrId::TargetX,
                           AttrId::TargetY, AttrId::FX, AttrId::FY, AttrId::PathLength});

/// Whether the empty attribute says something that its absence would not.
bool is_meaningful(const ast::Attr& attr, bool has_xlink, bool has_link) {
  if (std::ranges::find(kZeroWhenEmpty, attr.id()) != kZeroWhenEmpty.end()) return true;
  switch (attr.id()) {
    // An empty `href` hides `xlink:href`, and an empty transform hides that of a template.
    case AttrId::Href: return has_xlink;
    case AttrId::GradientTransform:
    case AttrId::PatternTransform: return has_link;
    // An empty `begin` never starts the animation, where its absence starts it at once.
    case AttrId::Begin:
    // `<set attributeName="class" to="">` clears the classes.
    case AttrId::From:
    case AttrId::To: return true;
    default:
      return std::find(kMeaningfulWhenEmpty.begin(), kMeaningfulWhenEmpty.end(),
                       attr.name.local_name()) != kMeaningfulWhenEmpty.end();
  }
}

}  // namespace

JobResult run(const RemoveEmptyAttrs&, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    const std::span<const ast::Attr> attributes = element.attributes();
    if (!element.name().prefix().ns_eq(collections::Namespace::SVG) ||
        std::none_of(attributes.begin(), attributes.end(),
                     [](const ast::Attr& attr) { return attr.is_empty(); })) {
      continue;
    }
    const bool has_xlink = element.has_attribute(AttrId::XLinkHref);
    const bool has_link = has_xlink || element.has_attribute(AttrId::Href);
    element.remove_attributes_if([&](const ast::Attr& attr) {
      return attr.is_empty() && !is_meaningful(attr, has_xlink, has_link) &&
             !is_selected_on(attr, context);
    });
  }
  return {};
}

}  // namespace zuph::optimiser
