/*
 * Makes, finds and changes the elements and attributes of one namespace. Reading goes by namespace
 * and local name, and the fixed prefix serves only to build the name that is looked for. Writing
 * takes the prefix from the caller and puts the name into the document's arena. `adopt` joins the
 * two by renaming what stands under another prefix.
 */
#include "actions/vocabulary.hpp"

#include <algorithm>
#include <utility>

namespace zuph::actions::vocabulary {
namespace {

using collections::QualName;

constexpr collections::Prefix kStatePrefix = collections::Prefix::make(kUri, kPrefix);

const QualName* keep_name(ast::Document& document, const collections::Prefix& prefix,
                          std::string_view local) {
  // Names are handed on by pointer, so one that stays in the tree is made in the arena. The
  // lookups below need theirs only during the call and keep it on the stack.
  return document.arena().make<QualName>(prefix, local);
}

}  // namespace

collections::Prefix prefix(std::string_view text) { return collections::Prefix::make(kUri, text); }

ast::Element create_element(ast::Document& document, const collections::Prefix& prefix,
                            std::string_view local) {
  return document.create_element({ast::ElementId::Unknown, keep_name(document, prefix, local)});
}

void adopt(ast::Document& document, ast::Element element, const collections::Prefix& prefix) {
  const auto strays = [&](const QualName& name) {
    // With the prefix `z`, a `zuph:id` of this namespace becomes `z:id`, while a `z:id` and the
    // names of other namespaces stay.
    return name.prefix.ns_eq(kStatePrefix.ns()) && name.prefix.value() != prefix.value();
  };
  if (strays(element.name().qual_name())) {
    element.rename(
        {ast::ElementId::Unknown, keep_name(document, prefix, element.name().local_name())});
  }
  // With nothing to rename, the attributes are not taken out at all.
  if (std::ranges::none_of(element.attributes(),
                           [&](const ast::Attr& attr) { return strays(attr.name.qual_name()); })) {
    return;
  }
  // Taken and given back, so that each keeps its place.
  ast::Attributes attributes = element.replace_attributes({});
  for (ast::Attr& attr : attributes) {
    if (strays(attr.name.qual_name())) {
      attr.name = {ast::AttrId::Unknown, keep_name(document, prefix, attr.name.local_name())};
    }
  }
  element.replace_attributes(std::move(attributes));
}

bool contains(ast::Element element) { return element.name().prefix().ns_eq(kStatePrefix.ns()); }

Result<> expect_element(ast::Element element, std::string_view local) {
  // The namespace is tested first, so an `arg` of another namespace is reported for its namespace
  // and not for its name.
  if (!contains(element)) return ActorError::unexpected_xmlns();
  const std::string_view found = element.name().local_name();
  if (found != local) return ActorError::unexpected_element(found);
  return {};
}

ast::Attr* find_attribute(ast::Element element, std::string_view local) {
  const QualName name{kStatePrefix, local};
  return element.find_named({ast::AttrId::Unknown, &name});
}

std::string_view* get_attribute(ast::Element element, std::string_view local) {
  ast::Attr* attr = find_attribute(element, local);
  return attr ? attr->text() : nullptr;
}

Result<std::string_view> expect_attribute(ast::Element element, std::string_view local) {
  // An attribute that is there but empty succeeds, since only null counts as missing.
  if (const auto* text = get_attribute(element, local)) return *text;
  return ActorError::missing_attribute(local);
}

void set_attribute(ast::Document& document, ast::Element element, const collections::Prefix& prefix,
                   std::string_view local, std::string_view value) {
  // The copy lets a caller pass a text that does not last, such as one held by an action.
  element.set_attribute({ast::AttrId::Unknown, keep_name(document, prefix, local)},
                        collections::Unparsed{document.alloc_str(value)});
}

void remove_attribute(ast::Element element, std::string_view local) {
  const QualName name{kStatePrefix, local};
  element.remove_attribute({ast::AttrId::Unknown, &name});
}

}  // namespace zuph::actions::vocabulary
