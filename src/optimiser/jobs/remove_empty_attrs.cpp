/*
 * Walks the descendants of the root and drops empty attributes whose absence would mean the same,
 * unless a sheet mentions them.
 */
#include "optimiser/jobs/remove_empty_attrs.hpp"

#include <algorithm>
#include <span>

#include "ast/context.hpp"
#include "ast/facts/sheets.hpp"
#include "collections/content_type/content_type.hpp"
#include "collections/element/content_model.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using collections::EmptyValue;

/// Which links the element has, before any is removed.
struct Links {
  bool href = false;
  bool xlink_href = false;
};

/// Whether the empty attribute says something that its absence would not.
bool is_meaningful(const ast::Attr& attr, Links links) {
  switch (collections::empty_value(attr.id(), attr.name.local_name())) {
    case EmptyValue::Absent: return false;
    case EmptyValue::Zero:
    case EmptyValue::Meaningful:
    case EmptyValue::MeaningfulByName: return true;
    // Either link is enough to keep such an attribute, and it is the presence of the link that
    // counts, not its target.
    case EmptyValue::HidesLink: return links.xlink_href || links.href;
  }
  // Reached only by a value outside the cases above, and then the attribute is kept.
  return true;
}

}  // namespace

JobResult run(const RemoveEmptyAttrs&, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    const std::span<const ast::Attr> attributes = element.attributes();
    // Passes over elements of other namespaces, those that read empty attributes, and those with
    // nothing empty to remove.
    if (!element.name().prefix().ns_eq(collections::Namespace::SVG) ||
        collections::reads_empty_attributes(element.id()) ||
        std::none_of(attributes.begin(), attributes.end(),
                     [](const ast::Attr& attr) { return attr.is_empty(); })) {
      continue;
    }
    // Taken before the removal starts, so that the verdict on one attribute cannot depend on which
    // of its neighbours are already gone.
    const Links links{.href = element.has_attribute(AttrId::Href),
                      .xlink_href = element.has_attribute(AttrId::XLinkHref)};
    element.remove_attributes_if([&](const ast::Attr& attr) {
      return attr.is_empty() && !is_meaningful(attr, links) &&
             !context.sheets().mentions_attribute(attr);
    });
  }
  return {};
}

}  // namespace zuph::optimiser
