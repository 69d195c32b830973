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

/// A run of siblings and the element that is to hold them.
struct Wrapping {
  Nodes run;
  Element wrapper;
};

bool declares_default_namespace(const ast::Attr& attr) {
  const auto declaration = ast::NamespaceDeclaration::from(attr);
  return declaration && declaration->prefix.empty();
}

/// Makes `wrapper` the root element in place of `root`, with the declarations that the names
/// below need. A root that declares a default namespace of its own keeps it, and an SVG wrapper
/// then declares SVG's: `<g>` around `<html xmlns="http://www.w3.org/1999/xhtml">` would be in no
/// namespace. Where the root declares none, nothing below would keep its namespace if the wrapper
/// declared one.
void take_over_root(Element root, Element wrapper, parse::Arena& arena) {
  move_declarations(root, wrapper);
  if (wrapper.name().prefix() == Prefix::SVG &&
      std::ranges::any_of(root.attributes(), declares_default_namespace)) {
    const Namespace svg(Namespace::SVG);
    wrapper.set_attribute(ast::NamespaceDeclaration{{}, svg.uri()}.to_attr(arena));
  }
}

/// The runs to wrap, each with its wrapper, or a refusal if one would nest too deeply. Nothing is
/// wrapped in an element that would lose what it wraps.
Result<std::vector<Wrapping>> plan_wrapping(ast::Document& document, const Nodes& nodes,
                                            const GivenName& name) {
  const GivenName lasting = kept(name, document);
  std::vector<Wrapping> wrappings;
  NodeMarks wrapped;
  for (const Nodes& run : runs_of(nodes)) {
    if (!may_wrap(run)) continue;
    const auto wrapper = create_child(document, *run.front()->parent(), lasting);
    if (!wrapper) return Failure(wrapper.error());
    if (!holds_elements(wrapper->node())) continue;
    for (const Node* node : run) wrapped.insert(*node);
    wrappings.push_back({run, *wrapper});
  }
  // A run may lie within another, whose wrapper takes it a level deeper too.
  const auto is_below_another = [&](const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (wrapped.contains(*above)) return true;
    }
    return false;
  };
  for (const Wrapping& wrapping : wrappings) {
    for (const Node* node : wrapping.run) {
      if (is_below_another(*node)) continue;
      const auto fits = check_depth(*node, depth_of(*node), {.wrapped = &wrapped});
      if (!fits) return Failure(fits.error());
    }
  }
  return wrappings;
}

Nodes wrap(ast::Document& document, const std::vector<Wrapping>& wrappings) {
  Nodes wrappers;
  for (const auto& [run, wrapper] : wrappings) {
    if (is_top_level(*run.front())) {
      take_over_root(*document.root_element(), wrapper, document.arena());
    }
    run.front()->insert_before(wrapper);
    for (Node* node : run) wrapper.append_child(*node);
    wrappers.push_back(&wrapper.node());
  }
  return wrappers;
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

Result<CheckedEdit<Nodes>> insert_ns(ast::Document& document, const Nodes& nodes,
                                     const GivenName& name) {
  Nodes parents;
  for (Node* parent : nodes) {
    if (!holds_elements(*parent)) continue;
    if (const auto fits = check_depth_below(*parent); !fits) return Failure(fits.error());
    parents.push_back(parent);
  }
  const GivenName lasting = kept(name, document);
  std::vector<std::pair<Node*, Element>> inserts;
  for (Node* parent : parents) {
    const auto element = create_child(document, *parent, lasting);
    if (!element) return Failure(element.error());
    inserts.emplace_back(parent, *element);
  }
  return CheckedEdit<Nodes>([inserts = std::move(inserts)] {
    Nodes inserted;
    for (const auto& [parent, element] : inserts) {
      parent->append_child(*inserted.emplace_back(&element.node()));
    }
    return inserted;
  });
}

Result<CheckedEdit<Nodes>> wrap_in(ast::Document& document, const Nodes& nodes,
                                   const GivenName& name) {
  return plan_wrapping(document, nodes, name).map([&](std::vector<Wrapping> wrappings) {
    return CheckedEdit<Nodes>(
        [&document, wrappings = std::move(wrappings)] { return wrap(document, wrappings); });
  });
}

Result<CheckedEdit<Nodes>> anchor_link(ast::Document& document, const Nodes& nodes,
                                       std::string_view href) {
  const collections::Text target{document.alloc_str(href)};
  return plan_wrapping(document, nodes, {"a"}).map([&](std::vector<Wrapping> wrappings) {
    return CheckedEdit<Nodes>([&document, target, wrappings = std::move(wrappings)] {
      const Nodes links = wrap(document, wrappings);
      for (Node* link : links) Element(*link).set_attribute(AttrId::Href, target);
      return links;
    });
  });
}

Result<CheckedEdit<Nodes>> clone(ast::Document& document, const Nodes& nodes) {
  constexpr std::size_t kDepthInSymbol = 3;
  // Last selected first, each node leaves a `<use>` in its place, so that it no longer stands
  // within those that come after it.
  std::vector<std::pair<Node*, std::string_view>> clones;
  NodeMarks cloned;
  for (Node* node : nodes | std::views::reverse) {
    if (!node->parent() || !holds_elements(*node->parent())) continue;
    const auto reference =
        check_depth(*node, kDepthInSymbol, {.taken_out = &cloned}).and_then(random_reference);
    if (!reference) return Failure(reference.error());
    cloned.insert(*node);
    clones.emplace_back(node, document.alloc_str(*reference));
  }
  return CheckedEdit<Nodes>([&document, clones = std::move(clones)] {
    const Element root = *document.root_element();
    const auto create = [&](Element parent, ast::ElementId id, AttrId attr, std::string_view text) {
      const Element element = document.create_element(parent.name_alike(id, document.arena()));
      element.set_attribute(attr, collections::Text{text});
      return element;
    };
    Nodes uses;
    for (const auto& [node, href] : clones) {
      const Element symbol = create(root, ast::ElementId::Symbol, AttrId::Id, href.substr(1));
      const Element use = create(Element(*node->parent()), ast::ElementId::Use, AttrId::Href, href);
      node->replace_with(use);
      symbol.append_child(*node);
      root.node().prepend_child(symbol);
      uses.push_back(&use.node());
    }
    return uses;
  });
}

}  // namespace zuph::actions
