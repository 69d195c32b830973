#include "actions/element_creation.hpp"

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "actions/tree_rules.hpp"
#include "actions/vocabulary.hpp"
#include "ast/namespace_declaration.hpp"
#include "xml/scanner.hpp"
#include "xml/scope.hpp"

namespace zuph::actions {
namespace {

using ast::AttrId;
using ast::Element;
using ast::Node;
using ast::NodeKind;
using collections::Namespace;
using collections::Prefix;

/// The element whose declarations a new child of `parent` goes by. At the top level that is the
/// root element, which the child is about to wrap.
Element scope_of(const Node& parent) { return *parent.find_element(); }

/// The prefix that `name` has as a child of `parent`. It borrows from `name`.
Result<Prefix> resolve_prefix(const GivenName& name, const Node* parent) {
  const auto refuse = [&](std::string_view fault) {
    return ActorError::parse_item(fmt::format("The element name `{}` {}", name.text, fault));
  };
  const auto written = xml::qualified_name(name.text);
  if (!written) return refuse("is not a qualified name");

  auto uri = name.uri;
  if (!uri) {
    if (!parent) return Prefix(Prefix::SVG);
    const Element scope = scope_of(*parent);
    if (written->prefix.empty()) {
      // Where SVG has a prefix, the default namespace is another one or none.
      const Prefix& inherited = scope.name().prefix();
      return inherited.ns_eq(Namespace::SVG) ? inherited : Prefix(Prefix::SVG);
    }
    uri = scope.lookup_namespace(written->prefix);
    if (!uri) return refuse("has an undeclared prefix");
  }
  // An element of ours could be taken for the state when the document is loaded.
  if (xml::binding_fault(written->prefix, *uri) || uri == vocabulary::kUri) {
    return refuse("cannot be in that namespace");
  }
  return Prefix::make(*uri, written->prefix);
}

GivenName kept(const GivenName& name, ast::Document& document) {
  return {document.alloc_str(name.text),
          name.uri ? std::optional(document.alloc_str(*name.uri)) : std::nullopt};
}

/// A detached element for `parent`. The texts of `name` must last as long as the document.
Result<Element> create_child(ast::Document& document, const Node& parent, const GivenName& name) {
  const auto prefix = resolve_prefix(name, &parent);
  if (!prefix) return Failure(prefix.error());
  const std::string_view local = xml::qualified_name(name.text)->local;
  const Element element =
      document.create_element(ast::ElementName::make(*prefix, local, document.arena()));

  const ast::NamespaceDeclaration needed{prefix->value(), prefix->ns().uri()};
  if (name.uri && *prefix != Prefix::SVG &&
      scope_of(parent).lookup_namespace(needed.prefix) != needed.uri) {
    element.set_attribute(needed.to_attr(document.arena()));
  }
  return element;
}

bool continues_run(const Node& node, const Node& last) {
  if (node.previous_sibling() == &last) return true;
  const auto element = node.element();
  return element && last.element() && element->parent_element() &&
         element->previous_element_sibling() == last.element();
}

std::vector<Nodes> runs_of(const Nodes& nodes) {
  std::vector<Nodes> runs;
  for (Node* node : nodes) {
    if (!node->parent() || is_xml_declaration(*node)) continue;
    if (runs.empty() || !continues_run(*node, *runs.back().back())) runs.emplace_back();
    runs.back().push_back(node);
  }
  return runs;
}

/// At the top level, a wrapper must take the place of the root element.
bool may_wrap(const Nodes& run) {
  if (!is_top_level(*run.front())) return holds_elements(*run.front()->parent());
  return std::ranges::any_of(run, [](const Node* node) { return node->is(NodeKind::Element); });
}

/// The wrapper, or none where it would lose what it wraps.
Result<std::optional<Element>> wrap_run(ast::Document& document, const Nodes& run,
                                        const GivenName& name) {
  const std::size_t depth = depth_of(*run.front()) + 1;
  for (const Node* node : run) {
    if (const auto fits = check_depth(*node, depth); !fits) return Failure(fits.error());
  }
  return create_child(document, *run.front()->parent(), name).map([&](Element wrapper) {
    if (!holds_elements(wrapper.node())) return std::optional<Element>();
    if (is_top_level(*run.front())) move_declarations(*document.root_element(), wrapper);
    run.front()->insert_before(wrapper);
    for (Node* node : run) wrapper.append_child(*node);
    return std::optional(wrapper);
  });
}

Result<std::string> random_reference() {
  std::uint64_t number = 0;
  if (getentropy(&number, sizeof number) != 0) return ActorError::random_number();
  return fmt::format("#clone{}", number);
}

}  // namespace

Result<> GivenName::check(const Node* parent) const {
  return resolve_prefix(*this, parent).map([](const Prefix&) {});
}

Result<Nodes> insert_ns(ast::Document& document, const Nodes& nodes, const GivenName& name) {
  const GivenName lasting = kept(name, document);
  Nodes inserted;
  for (Node* parent : nodes) {
    if (!holds_elements(*parent)) continue;
    const auto done = create_child(document, *parent, lasting).and_then([&](Element element) {
      return check_depth(element, depth_of(*parent) + 1).map([&] {
        parent->append_child(*inserted.emplace_back(&element.node()));
      });
    });
    if (!done) return Failure(done.error());
  }
  return inserted;
}

Result<Nodes> wrap_in(ast::Document& document, const Nodes& nodes, const GivenName& name) {
  const GivenName lasting = kept(name, document);
  Nodes wrappers;
  for (const Nodes& run : runs_of(nodes)) {
    if (!may_wrap(run)) continue;
    const auto wrapper = wrap_run(document, run, lasting);
    if (!wrapper) return Failure(wrapper.error());
    if (*wrapper) wrappers.push_back(&(*wrapper)->node());
  }
  return wrappers;
}

Result<Nodes> anchor_link(ast::Document& document, const Nodes& nodes, std::string_view href) {
  auto links = wrap_in(document, nodes, {"a"});
  if (!links) return links;
  const collections::Text target{document.alloc_str(href)};
  for (Node* link : *links) Element(*link).set_attribute(AttrId::Href, target);
  return links;
}

Result<Nodes> clone(ast::Document& document, const Nodes& nodes) {
  constexpr std::size_t kDepthInSymbol = 3;
  const Element root = *document.root_element();
  const auto create = [&](Element parent, ast::ElementId id, AttrId attr, std::string_view text) {
    const Element element = document.create_element(parent.name_alike(id, document.arena()));
    element.set_attribute(attr, collections::Text{text});
    return element;
  };

  Nodes uses;
  for (Node* node : nodes | std::views::reverse) {
    if (!node->parent() || !holds_elements(*node->parent())) continue;
    const auto reference = check_depth(*node, kDepthInSymbol).and_then(random_reference);
    if (!reference) return Failure(reference.error());

    const std::string_view href = document.alloc_str(*reference);
    const Element symbol = create(root, ast::ElementId::Symbol, AttrId::Id, href.substr(1));
    const Element use = create(Element(*node->parent()), ast::ElementId::Use, AttrId::Href, href);
    node->replace_with(use);
    symbol.append_child(*node);
    root.node().prepend_child(symbol);
    uses.push_back(&use.node());
  }
  return uses;
}

}  // namespace zuph::actions
