/*
 * Fetches the token list from the element's `class` attribute on each call and edits it in place,
 * so that only adding or dropping the whole attribute goes through the element's own editing
 * methods.
 */
#include "ast/class_list.hpp"

#include <algorithm>
#include <vector>

namespace zuph::ast {

using collections::TextList;

std::span<const std::string_view> ClassList::tokens() const {
  const TextList* list = element_.get<TextList>(AttrId::Class);
  return list ? *list : std::span<const std::string_view>();
}

bool ClassList::contains(std::string_view token) const {
  const auto list = tokens();
  return std::find(list.begin(), list.end(), token) != list.end();
}

void ClassList::remove(std::string_view token) const {
  TextList* list = element_.get<TextList>(AttrId::Class);
  if (!list) return;
  std::erase(*list, token);
  // Dropping the attribute counts as an edit of the document, where erasing from its list does
  // not.
  if (list->empty()) element_.remove_attribute(AttrId::Class);
}

void ClassList::toggle(std::string_view token) const {
  if (contains(token)) {
    remove(token);
  } else if (TextList* list = element_.get<TextList>(AttrId::Class)) {
    list->push_back(token);
  } else {
    element_.set_attribute(AttrId::Class, TextList{token});
  }
}

}  // namespace zuph::ast
