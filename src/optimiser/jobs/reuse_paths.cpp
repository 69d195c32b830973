#include "optimiser/jobs/reuse_paths.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "ast/context.hpp"
#include "ast/namespace_declaration.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::Text;

constexpr std::string_view kXLinkUri = collections::Namespace(collections::Namespace::XLink).uri();

bool is_shared(const Attr& attr) {
  return attr.id() == AttrId::D || attr.id() == AttrId::Fill || attr.id() == AttrId::Stroke;
}

/// Whether a selector may tell a `<use>` from the path it replaces, or notice a new `<defs>` or an
/// id that moves to the copy. One that tests ids at all leaves no id free to give the copy.
bool sheets_would_notice(const ast::Sheets& sheets) {
  const auto tests = [&](std::string_view name) { return sheets.mentions_attribute(name); };
  return sheets.mentions_element("path") || sheets.mentions_element("use") ||
         sheets.tests_siblings() || tests("d") || tests("fill") || tests("stroke") ||
         tests("href") || tests("id");
}

/// Whether the rule may match the copy as well as the `<use>`, as `*{opacity:.5}` would.
bool may_match_copy(const ast::SheetRule* rule) {
  return std::ranges::none_of(rule->selector->subject(), [](const css::Component& part) {
    return std::holds_alternative<css::ClassSelector>(part) ||
           std::holds_alternative<css::IdSelector>(part);
  });
}

/// Whether the attribute, if the path has it, would paint the copy as the path is painted.
bool may_share_paint(Element path, AttrId id, const ast::ComputedStyles& styles) {
  const ast::ComputedValue own = styles.get_own(id);
  if (path.has_attribute(id) && (own.attribute == nullptr || own.is_dynamic())) return false;
  if (own.attribute != nullptr && !own.is_inherit() && !own.get<css::Paint>()) return false;
  // `context-fill` would come to mean the fill of the new `<use>`.
  const auto* paint = styles.get(id).underlying<css::Paint>();
  return paint == nullptr || paint->is_none() || paint->color() || paint->url();
}

bool may_become_use(Element path, ast::Context& context) {
  // The first means nothing on a `<use>`, and the others something only there.
  constexpr std::string_view kUnfit[] = {"pathLength", "x", "y", "href"};
  const auto styles = context.styles(path);
  return styles &&
         std::ranges::none_of(kUnfit,
                              [&](auto name) { return path.find_local(name) != nullptr; }) &&
         may_share_paint(path, AttrId::Fill, *styles) &&
         may_share_paint(path, AttrId::Stroke, *styles) && !styles->get_own(AttrId::VectorEffect) &&
         !styles->get_property("d") && !context.animations().is_animated(path) &&
         std::ranges::none_of(context.sheets().rules_for(path), may_match_copy);
}

/// Bytes that are equal exactly when the data and the paints of two paths are.
void write_key(Element path, const path::Path& data, std::string& key) {
  key.clear();
  for (const path::Command command : data) {
    key += path::letter(command.id);
    for (const double argument : command.args) {
      const double value = argument + 0.0;  // No negative zero.
      key.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
  }
  for (const AttrId id : {AttrId::Fill, AttrId::Stroke}) {
    key += '\0';
    if (const Attr* paint = path.find(id)) key += paint->to_value_string();
  }
}

class PathSharer {
 public:
  PathSharer(Element root, ast::Context& context) : root_(root), context_(context) {}

  void run() {
    survey();
    const auto groups = group_paths();
    if (groups.empty()) return;
    if (!defs_) {
      defs_ = create(ElementId::Defs, root_);
      root_.node().prepend_child(*defs_);
    }
    for (const auto& members : groups) {
      if (members.size() > 1) share(*defs_, members);
    }
    redirect_links();
    if (!defs_->only_whitespace_children()) {
      root_.set_attribute(ast::NamespaceDeclaration{"xlink", kXLinkUri}.to_attr(context_.arena()));
    }
  }

 private:
  Element create(ElementId id, Element near) const {
    return context_.document().create_element(near.name_alike(id, context_.arena()));
  }

  void survey() {
    for (const Element element : context_.root().descendants()) {
      const auto parent = element.parent_element();
      if (!parent) continue;
      if (!defs_ && element.is(ElementId::Defs) && parent->is(ElementId::Svg)) defs_ = element;
    }
  }

  /// In the order in which their first members appear.
  std::vector<std::vector<Element>> group_paths() {
    std::vector<std::vector<Element>> groups;
    parse::Arena keys;
    parse::TextMap<std::size_t> group_of;
    std::string key;
    for (const Element element : root_.descendants()) {
      const auto* data = element.is(ElementId::Path) ? element.get<path::Path>(AttrId::D) : nullptr;
      if (data == nullptr || data->empty() || !may_become_use(element, context_)) continue;
      const auto id = element.text_of(AttrId::Id);
      if (id && context_.references().is_outline_target(*id)) continue;
      write_key(element, *data, key);
      auto known = group_of.find(key);
      if (known == group_of.end()) {
        known = group_of.emplace(keys.keep(key), groups.size()).first;
        groups.emplace_back();
      }
      groups[known->second].push_back(element);
    }
    return groups;
  }

  bool is_free(std::string_view id) const {
    return !context_.references().is_referenced(id) && !context_.sheets().mentions_id(id);
  }

  /// Whether an element's id can be written after a `#` as it is, and names that element alone.
  bool is_linkable(std::string_view id) const {
    return !id.empty() && id.find_first_of("% \t\r\n") == id.npos &&
           !context_.references().is_held_twice(id);
  }

  std::string_view generate_id() {
    while (true) {
      const std::string id = "reuse-" + std::to_string(next_id_++);
      if (!context_.references().is_held(id) && is_free(id)) return context_.arena().keep(id);
    }
  }

  void share(Element defs, const std::vector<Element>& members) {
    const Element first = members.front();
    const Element copy = create(ElementId::Path, defs);
    for (const Attr& attr : first.attributes()) {
      if (is_shared(attr) || attr.id() == AttrId::Id) copy.append_attribute(attr);
    }
    auto id = first.text_of(AttrId::Id);
    if (id && is_free(*id) && is_linkable(*id)) {
      first.remove_attribute(AttrId::Id);
    } else {
      id = generate_id();
      copy.set_attribute(AttrId::Id, Text{*id});
    }
    defs.append_child(copy);

    const std::string_view link = context_.arena().keep("#" + std::string(*id));
    for (const Element member : members) {
      member.remove_attributes_if(is_shared);
      if (member.parent_element() == defs && drop_definition(member, link)) continue;
      member.rename(ElementId::Use, context_.arena());
      member.set_attribute(AttrId::XLinkHref, Text{link});
    }
  }

  /// Removes a definition that would be no more than another name for the copy.
  bool drop_definition(Element member, std::string_view link) {
    const auto id = member.text_of(AttrId::Id);
    if (!member.only_whitespace_children() || member.attributes().size() > (id ? 1 : 0)) {
      return false;
    }
    if (id) {
      if (!is_linkable(*id) || context_.references().is_pinned(*id) ||
          context_.sheets().mentions_id(*id)) {
        return false;
      }
      new_links_.emplace(*id, link);
    }
    return remove_element(member);
  }

  void redirect_links() {
    if (new_links_.empty()) return;
    for (const Element element : root_.descendants()) {
      const auto id = ast::linked_id(element, context_.arena());
      const auto moved = id ? new_links_.find(*id) : new_links_.end();
      if (moved == new_links_.end()) continue;
      Attr* link = element.find(AttrId::Href);
      if (link == nullptr) link = element.find(AttrId::XLinkHref);
      if (link != nullptr) link->value = Text{moved->second};
    }
  }

  Element root_;
  ast::Context& context_;
  std::optional<Element> defs_;
  parse::TextMap<std::string_view> new_links_;
  std::size_t next_id_ = 0;
};

}  // namespace

JobResult run(const ReusePaths& /*options*/, ast::Context& context) {
  const auto root = context.document().root_element();
  if (!root || sheets_would_notice(context.sheets())) return {};
  if (root->lookup_namespace("xlink").value_or(kXLinkUri) != kXLinkUri) return {};
  PathSharer(*root, context).run();
  return {};
}

}  // namespace zuph::optimiser
