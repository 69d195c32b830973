#include "actions/vocabulary.hpp"

namespace zuph::actions::vocabulary {
namespace {

using collections::QualName;

constexpr collections::Prefix kStatePrefix = collections::Prefix::make(kUri, kPrefix);

const QualName* keep_name(ast::Document& document, std::string_view local) {
  return document.arena().make<QualName>(kStatePrefix, local);
}

}  // namespace

ast::Element create_element(ast::Document& document, std::string_view local) {
  return document.create_element({ast::ElementId::Unknown, keep_name(document, local)});
}

bool contains(ast::Element element) { return element.name().prefix().ns_eq(kStatePrefix.ns()); }

Result<> expect_element(ast::Element element, std::string_view local) {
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
  if (const auto* text = get_attribute(element, local)) return *text;
  return ActorError::missing_attribute(local);
}

void set_attribute(ast::Document& document, ast::Element element, std::string_view local,
                   std::string_view value) {
  element.set_attribute({ast::AttrId::Unknown, keep_name(document, local)},
                        collections::Unparsed{document.alloc_str(value)});
}

void remove_attribute(ast::Element element, std::string_view local) {
  const QualName name{kStatePrefix, local};
  element.remove_attribute({ast::AttrId::Unknown, &name});
}

}  // namespace zuph::actions::vocabulary
