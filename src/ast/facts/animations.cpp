/*
 * Gathers what a document's animations change in two walks over the tree. The first files the
 * changed name under the animation's parent, or under an id where the animation links to one; the
 * second turns those ids into nodes. The queries then look into the finished sets without touching
 * the tree.
 */
#include "ast/facts/animations.hpp"

#include "ast/facts/references.hpp"
#include "parse/characters.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {

std::string_view animated_name(Element animation) {
  if (animation.is(ElementId::AnimateMotion)) return "transform";
  const Attr* attr = animation.find_local("attributeName");
  const std::string_view name = parse::trim(attr && attr->text() ? *attr->text() : "");
  // Without a colon `find` gives `npos`, and adding 1 wraps to 0, so the whole name is kept;
  // `xlink:href` gives `href`.
  return name.substr(name.find(':') + 1);
}

struct Animations::Targets {
  boost::unordered_flat_map<const Node*, parse::TextSet> names_by_node;
  parse::TextSet names;
};

Animations::Animations(Document& document) {
  parse::TextMap<parse::TextSet> names_by_id;
  for (const Element element : document.root().descendants()) {
    if (!is_animation(element)) continue;
    // Made at the first animation, so that a null pointer alone lets `any()` answer no.
    if (!targets_) targets_ = std::make_unique<Targets>();
    const std::string_view name = animated_name(element);
    targets_->names.insert(name);
    if (const auto id = linked_id(element, document.arena())) {
      names_by_id[*id].insert(name);
    } else {
      targets_->names_by_node[element.node().parent()].insert(name);
    }
  }

  if (names_by_id.empty()) return;
  for (const Element element : document.root().descendants()) {
    const auto id = element.text_of(AttrId::Id);
    const auto found = id ? names_by_id.find(*id) : names_by_id.end();
    if (found == names_by_id.end()) continue;
    targets_->names_by_node[&element.node()].insert(found->second.begin(), found->second.end());
    // The first element in document order that holds the id takes the names; a later one with the
    // same id finds nothing.
    names_by_id.erase(found);
  }
}

Animations::~Animations() = default;

bool Animations::animates(const AttrName& attribute) const {
  return any() && targets_->names.contains(attribute.local_name());
}

bool Animations::is_animated(Element element) const {
  return any() && targets_->names_by_node.contains(&element.node());
}

bool Animations::is_animated(Element element, const AttrName& attribute) const {
  if (!any()) return false;
  const auto found = targets_->names_by_node.find(&element.node());
  return found != targets_->names_by_node.end() && found->second.contains(attribute.local_name());
}

}  // namespace zuph::ast
