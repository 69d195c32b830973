#pragma once

#include "ast/element.hpp"

// A `<switch>` draws the first of its SVG children whose conditions hold, and none of the others.
// Any element counts, one that draws nothing included: an unknown element, a `<title>`, a
// `<style>` or an empty group is chosen as a rect is, and hides those after it. So removing,
// adding or moving a child, or changing its conditions, may let another one draw. The jobs edit
// the tree's structure through these, which leave a switch's children where they are.

namespace zuph::optimiser {

/// Whether the element is one of the children among which a `<switch>` chooses. Elements of other
/// namespaces are passed over, and may go.
bool is_switch_choice(ast::Element element);

/// Whether the element is a `<switch>`, among whose children a new one would be a choice, or a
/// link that is a choice: Chromium chooses among its children in its place, and
/// `<switch><a><text/><path/></a></switch>` draws the empty text.
inline bool chooses_among_children(ast::Element element) {
  return element.is(ast::ElementId::Switch) ||
         (element.is(ast::ElementId::A) && is_switch_choice(element));
}

/// Whether removing or changing the attribute may change which child a `<switch>` draws: it is a
/// condition of a choice. Browsers test conditions on more elements than the vocabulary lists.
bool decides_choice(ast::Element element, const ast::Attr& attr);

/// Detaches the element with its subtree, unless it is a choice. Tells whether it did.
bool remove_element(ast::Element element);

/// Whether the element's children may take its place: it has a parent, that is no `<switch>`, and
/// no `<a>` would come to stand directly in another `<a>`, or out of one.
bool may_unwrap(ast::Element element);

/// Puts the element's children in its place, if they may take it. Tells whether it did.
bool unwrap(ast::Element element);

/// Replaces a choice by an empty group under the same conditions, which is chosen when it was
/// and draws nothing; detaches any other element. For what must go, such as a script.
void remove_or_stand_in(ast::Element element, ast::Document& document);

}  // namespace zuph::optimiser
