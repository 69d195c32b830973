/*
 * Drops deprecated attributes, and an `xml:lang` that repeats `lang`, unless a style sheet
 * mentions the attribute's name.
 */
#include "optimiser/jobs/remove_deprecated_attrs.hpp"

#include "ast/context.hpp"

namespace zuph::optimiser {

using ast::AttrId;
using collections::AttrFlags;

JobResult run(const RemoveDeprecatedAttrs& options, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    const auto lang = element.text_of(AttrId::Lang);
    element.remove_attributes_if([&](const ast::Attr& attr) {
      // The unsafe kind goes only with `remove_any`. Beside `lang="en"`, an `xml:lang="en"` goes
      // too, but `xml:lang="fr"` stays.
      const bool is_deprecated =
          !attr.name.is_aliased() &&
          (has_flag(attr.id(), AttrFlags::DeprecatedSafe) ||
           (options.remove_any && has_flag(attr.id(), AttrFlags::DeprecatedUnsafe)));
      // Where the two differ, renderers go by `xml:lang`.
      const bool repeats_lang =
          lang && attr.name == AttrId::XmlLang && attr.text() && *attr.text() == *lang;
      // A selector that tests for the attribute could match differently without it.
      return (is_deprecated || repeats_lang) &&
             !context.sheets().mentions_attribute(attr.name.local_name());
    });
  }
  return {};
}

}  // namespace zuph::optimiser
