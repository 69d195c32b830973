/*
 * Removes from the root the prefix declarations whose namespace no name in the tree uses.
 * unused_namespaces collects the URIs that the root binds and strikes out those it finds in use;
 * run then removes the declarations of the rest. It goes by URI and not by prefix, so where two
 * prefixes share a URI, using one keeps both.
 */
#include "optimiser/jobs/remove_unused_ns.hpp"

#include "ast/context.hpp"
#include "ast/namespace_declaration.hpp"
#include "optimiser/utils/animated_prefix.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using collections::Prefix;

/// The URIs that the root binds to prefixes, and that no name uses.
parse::TextSet unused_namespaces(ast::Element svg, const ast::Node& root) {
  parse::TextMap<std::string_view> uris;
  parse::TextSet pending;
  for (const ast::Attr& attr : svg.attributes()) {
    const auto declaration = ast::NamespaceDeclaration::from(attr);
    if (!declaration || declaration->prefix.empty()) continue;
    uris.emplace(declaration->prefix, declaration->uri);
    pending.insert(declaration->uri);
  }

  const auto use = [&](const Prefix& prefix) {
    if (!prefix.value().empty()) pending.erase(prefix.ns().uri());
  };
  for (const ast::Element element : root.descendants()) {
    if (pending.empty()) break;
    use(element.name().prefix());
    for (const ast::Attr& attr : element.attributes()) {
      use(attr.name.prefix());
      // This prefix stands in a value and not in a name, so it has to be looked up among the
      // root's declarations.
      const std::string_view prefix = animated_prefix(attr);
      if (prefix.empty()) continue;
      if (const auto found = uris.find(prefix); found != uris.end()) pending.erase(found->second);
    }
  }
  return pending;
}

}  // namespace

JobResult run(const RemoveUnusedNS&, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg)) return {};
  const parse::TextSet unused = unused_namespaces(*svg, context.root());
  if (unused.empty()) return {};
  svg->remove_attributes_if([&](const ast::Attr& attr) {
    const auto declaration = ast::NamespaceDeclaration::from(attr);
    // The prefix is tested again because the default namespace may share an unused URI: of
    // `xmlns="u"` and `xmlns:a="u"`, only the second goes.
    return declaration && !declaration->prefix.empty() && unused.contains(declaration->uri);
  });
  return {};
}

}  // namespace zuph::optimiser
