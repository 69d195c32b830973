/*
 * Visits every element and removes those whose `id` or one of whose classes is on the option
 * lists, unless are_siblings_counted holds for the context.
 */
#include "optimiser/jobs/remove_elements_by_attr.hpp"

#include <algorithm>

#include "ast/tested_spellings.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/arena.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

class ListedRemover : public ast::Visitor {
 public:
  // Copies both lists into sets once per run, so duplicates collapse and each visited element
  // costs lookups instead of a scan of the options.
  explicit ListedRemover(const RemoveElementsByAttr& options)
      : ids_(options.ids.begin(), options.ids.end()),
        classes_(options.classes.begin(), options.classes.end()) {}

  void element(ast::Element element, ast::Context& context) const {
    if ((has_listed_id(element) || has_listed_class(element)) && !are_siblings_counted(context)) {
      remove_element(element);
    }
  }

 private:
  bool has_listed_id(ast::Element element) const {
    const auto* id = element.get<collections::Text>(ast::AttrId::Id);
    return id != nullptr && ids_.contains(id->text);
  }

  /// A `class` that a sheet may test is held as written, and read as a caller's `.name` reads it.
  bool has_listed_class(ast::Element element) const {
    const ast::Attr* attr = element.find(ast::AttrId::Class);
    if (attr == nullptr) return false;
    // Declared before `read`, so that whatever the readable form places in the arena lives until
    // its tokens have been compared.
    parse::Arena scratch;
    const ast::Attr read = ast::readable(*attr, scratch);
    const auto* tokens = read.get<collections::TextList>();
    // One listed token is enough: with `a` on the list, `class="b a"` matches.
    return tokens != nullptr && std::any_of(tokens->begin(), tokens->end(),
                                            [&](auto token) { return classes_.contains(token); });
  }

  parse::TextSet ids_;
  parse::TextSet classes_;
};

}  // namespace

JobResult run(const RemoveElementsByAttr& options, ast::Context& context) {
  return ast::visit<JobResult>(ListedRemover(options), context);
}

}  // namespace zuph::optimiser
