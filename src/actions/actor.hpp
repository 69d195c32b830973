#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "actions/action.hpp"
#include "actions/actor_error.hpp"
#include "actions/actor_state.hpp"
#include "actions/checked_edit.hpp"
#include "actions/derived_state.hpp"
#include "actions/navigation.hpp"

namespace zuph::actions {

/// The editor of one SVG document. Whatever it is asked to do, its text can be loaded again.
class Actor {
 public:
  /// Opens a document, with the history, the selection and the clipboard that were saved in it.
  static Result<Actor> make(std::string source);

  /// Records an action and runs it on the selection. Whatever may refuse it is asked first, so that
  /// a refused action changes nothing: not the tree, the history, the selection, the notice or the
  /// clipboard.
  Result<> dispatch(const Action& action);

  /// The document as minified text.
  Result<std::string> document() { return state_.serialise(); }

  Result<DerivedState> derive_state() const { return DerivedState::from(state_); }

  /// Roughly how many bytes this holds. It only grows: removed nodes are kept.
  std::size_t memory_size() const;

 private:
  Actor(std::unique_ptr<ast::Document> document, const ActorState& state)
      : document_(std::move(document)), state_(state) {}

  using Edit = CheckedEdit<>;

  Result<> check_arguments(const Action& action) const;
  /// What the action will do, asked without changing anything.
  Result<Edit> prepare(const Action& action);
  Result<Edit> select(const Action& action);
  Result<Edit> navigate(Relative relative);
  Result<Edit> edit(const Action& action, const Ids& ids);
  /// An action that changes the shape of the tree. Its edit gives the nodes to select after it.
  Result<CheckedEdit<Nodes>> restructure(const Action& action, Nodes selected);

  std::unique_ptr<ast::Document> document_;
  ActorState state_;
  std::size_t argument_bytes_ = 0;
};

}  // namespace zuph::actions
