/*
 * Decides whether a child element or an attribute means something where it stands. Both tests ask
 * the content model first and accept on a hit; the cases after that only widen the answer.
 * RemoveUnknownsAndDefaults treats a false as grounds for removal, so a case missing here can cost
 * a document content.
 */
#include "optimiser/jobs/remove_unknowns_and_defaults/valid_content.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "collections/element/content_model.hpp"

namespace zuph::optimiser {
namespace {

using ast::ElementId;
using collections::AttributeGroup;
using collections::ElementCategory;

constexpr std::array<std::string_view, 8> kUnlistedAttributes = {
    "async",        "decoding", "defer",         "mask-type",
    "no-composite", "nonce",    "text-overflow", "white-space"};

}  // namespace

bool is_valid_child(ast::Element parent, ElementId child) {
  using enum ElementId;
  if (permits_child(parent.id(), child)) return true;
  switch (child) {
    case AltGlyph:
    case TextPath:
    case TRef:
    // A link takes these only inside text, since on its own it gives them no text to belong to.
    case TSpan: return parent.is(A) && parent.ancestor(Text);
    case Desc:
    case Metadata:
    case Title: return parent.is(Switch);
    // Follows the linear gradient: wherever that may stand, so may this.
    case SolidColor: return permits_child(parent.id(), LinearGradient);
    case Animate:
    case Set: return in_category(parent.id(), ElementCategory::FilterPrimitive);
    case Style: return parent.is(ClipPath, Filter, Switch);
    default: return false;
  }
}

bool is_valid_attribute(ElementId element, const ast::AttrName& name) {
  if (collections::permitted_attributes(element).contains(name.id())) return true;
  const std::string_view local = name.local_name();
  // Accepts any name with this start, not just those of known events.
  if (local.starts_with("on")) return true;
  if (local == "href") return intersects(expected_attribute_groups(element), AttributeGroup::XLink);
  if (local == "textLength" || local == "lengthAdjust") return element == ElementId::TRef;
  if (local == "requiredExtensions" || local == "requiredFeatures" || local == "systemLanguage") {
    return element == ElementId::Pattern;
  }
  return std::find(kUnlistedAttributes.begin(), kUnlistedAttributes.end(), local) !=
         kUnlistedAttributes.end();
}

}  // namespace zuph::optimiser
