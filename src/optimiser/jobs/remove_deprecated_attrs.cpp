#include "optimiser/jobs/remove_deprecated_attrs.hpp"

#include "ast/context.hpp"

namespace zuph::optimiser {

using ast::AttrId;
using collections::AttrFlags;

JobResult run(const RemoveDeprecatedAttrs& options, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    const bool has_lang = element.has_attribute(AttrId::Lang);
    element.remove_attributes_if([&](const ast::Attr& attr) {
      const bool is_deprecated =
          !attr.name.is_aliased() &&
          (has_flag(attr.id(), AttrFlags::DeprecatedSafe) ||
           (options.remove_any && has_flag(attr.id(), AttrFlags::DeprecatedUnsafe)));
      return (is_deprecated || (has_lang && attr.name == AttrId::XmlLang)) &&
             !context.sheets().mentions_attribute(attr.name.local_name());
    });
  }
  return {};
}

}  // namespace zuph::optimiser
