/*
 * Removes elements, attributes and namespace declarations that belong to editors. The visitor
 * sorts by namespace URI, not by the prefix a document happens to use, and `is_editor_namespace`
 * answers for all three. Elements have to be dispensable as well, and attributes must not be
 * mentioned in a style sheet.
 */
#include "optimiser/jobs/remove_editors_ns_data.hpp"

#include <array>

#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/name_table.hpp"

namespace zuph::optimiser {
namespace {

using collections::Prefix;

// `find` is given the full URI from the document, so these entries need the exact spelling,
// including a final `/` or `#`.
constexpr parse::NameTable kEditorNamespaces(std::to_array<std::string_view>({
    "http://www.inkscape.org/namespaces/inkscape",
    "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd",
    "http://inkscape.sourceforge.net/DTD/sodipodi-0.dtd",
    "http://ns.adobe.com/AdobeIllustrator/10.0/",
    "http://ns.adobe.com/AdobeSVGViewerExtensions/3.0/",
    "http://ns.adobe.com/Extensibility/1.0/",
    "http://ns.adobe.com/Flows/1.0/",
    "http://ns.adobe.com/GenericCustomNamespace/1.0/",
    "http://ns.adobe.com/Graphs/1.0/",
    "http://ns.adobe.com/ImageReplacement/1.0/",
    "http://ns.adobe.com/SaveForWeb/1.0/",
    "http://ns.adobe.com/Variables/1.0/",
    "http://ns.adobe.com/XPath/1.0/",
    "http://www.bohemiancoding.com/sketch/ns",
    "http://www.figma.com/figma/ns",
    "http://www.serif.com/",
    "http://schemas.microsoft.com/visio/2003/SVGExtensions/",
    "http://taptrix.com/vectorillustrator/svg_extensions",
    "http://product.corel.com/CGS/11/cddns/",
    "http://www.w3.org/1999/02/22-rdf-syntax-ns#",
    "http://purl.org/dc/elements/1.1/",
    "http://creativecommons.org/ns#",
}));

class EditorDataRemover : public ast::Visitor {
 public:
  explicit EditorDataRemover(const RemoveEditorsNSData& options) : options_(options) {}

  void element(ast::Element element, ast::Context& context) const {
    if (is_editor_namespace(element.name().prefix().ns())) {
      if (is_dispensable(element, context)) remove_element(element);
      // An element that has to stay keeps its attributes and contents too, since the visitor goes
      // no deeper.
      context.flags.skip_children = true;
      return;
    }
    element.remove_attributes_if([&](const ast::Attr& attr) {
      const Prefix& prefix = attr.name.prefix();
      // Names with the SVG prefix are kept even if `additional_namespaces` lists that URI.
      if (prefix == Prefix::SVG) return false;
      // A declaration is judged by the URI it declares, as its own prefix says nothing about that.
      if (const auto declaration = ast::NamespaceDeclaration::from(attr)) {
        return is_editor_namespace(collections::Namespace::make(declaration->uri));
      }
      return is_editor_namespace(prefix.ns()) && !context.sheets().mentions_attribute(attr);
    });
  }

 private:
  // The built-in table is asked only about namespaces that are `Unknown`, while the additional
  // ones are compared with any namespace.
  bool is_editor_namespace(const collections::Namespace& ns) const {
    return (ns == collections::Namespace::Unknown && kEditorNamespaces.find(ns.uri())) ||
           (options_.additional_namespaces && options_.additional_namespaces->contains(ns.uri()));
  }

  const RemoveEditorsNSData& options_;
};

}  // namespace

JobResult run(const RemoveEditorsNSData& options, ast::Context& context) {
  return ast::visit<JobResult>(EditorDataRemover(options), context);
}

}  // namespace zuph::optimiser
