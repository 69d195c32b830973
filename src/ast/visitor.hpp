#pragma once

#include <type_traits>
#include <utility>

#include "ast/context.hpp"
#include "ast/element.hpp"

namespace zuph::ast {

/// The hooks of a walk, each doing nothing. A job derives from this and hides those it needs.
/// A hook returns nothing, or the walk's `Result`, whose first failure ends the walk.
struct Visitor {
  void element(Element /*element*/, Context& /*context*/) {}
  void exit_element(Element /*element*/, Context& /*context*/) {}
  void comment(Node& /*node*/, Context& /*context*/) {}
  void processing_instruction(Node& /*node*/, Context& /*context*/) {}
};

namespace detail {

template <class Result, class Hooks>
class Walk {
 public:
  Walk(Hooks& hooks, Context& context) : hooks_(hooks), context_(context) {}

  Result run() {
    children(context_.root());
    return std::move(result_);
  }

 private:
  template <class Hook>
  bool call(const Hook& hook) {
    if constexpr (std::is_void_v<decltype(hook())>) {
      hook();
    } else if (Result result = hook(); !result) {
      result_ = std::move(result);
      return false;
    }
    return true;
  }

  bool children(const Node& parent) {
    const Node* last = parent.last_child();
    for (Node& child : parent.children()) {
      if (!node(child)) return false;
      if (&child == last) break;
    }
    return true;
  }

  bool node(Node& child) {
    switch (child.kind()) {
      case NodeKind::Element: return element(Element(child));
      case NodeKind::Comment: return call([&] { return hooks_.comment(child, context_); });
      case NodeKind::ProcessingInstruction:
        return call([&] { return hooks_.processing_instruction(child, context_); });
      default: return true;
    }
  }

  // Recurses once a level, and the import bounds the depth.
  bool element(Element current) {
    VisitFlags& flags = context_.flags;
    const bool was_foreign = flags.in_foreign_object;
    flags.in_foreign_object = was_foreign || current.is(ElementId::ForeignObject);
    const bool go_on = call([&] { return hooks_.element(current, context_); }) &&
                       (std::exchange(flags.skip_children, false) || children(current)) &&
                       call([&] { return hooks_.exit_element(current, context_); });
    flags.in_foreign_object = was_foreign;
    return go_on;
  }

  Hooks& hooks_;
  Context& context_;
  Result result_{};
};

}  // namespace detail

/// Walks the document depth first, as in `return visit<JobResult>(RemoveMetadata{}, context)`.
///
/// A hook may detach or replace the node that it is given: the walk still goes through that
/// node's children, then on to the sibling that followed it. A node that a hook inserts beside
/// the current one is not walked.
template <class Result, class Hooks>
Result visit(Hooks&& hooks, Context& context) {
  return detail::Walk<Result, std::remove_reference_t<Hooks>>(hooks, context).run();
}

}  // namespace zuph::ast
