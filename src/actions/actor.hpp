#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "actions/action.hpp"
#include "actions/actor_error.hpp"
#include "actions/actor_state.hpp"
#include "actions/derived_state.hpp"
#include "actions/navigation.hpp"

namespace zuph::actions {

/// The editor of one SVG document. Whatever it is asked to do, its text can be loaded again.
class Actor {
 public:
  /// Opens a document, with the history, the selection and the clipboard that were saved in it.
  static Result<Actor> make(std::string source);

  /// Records an action and runs it on the selection. An argument that the document could not hold
  /// is refused first, and changes nothing; after any other failure, what was done stays done.
  Result<> dispatch(const Action& action);

  /// The document as minified text.
  Result<std::string> document() { return state_.serialise(); }

  Result<DerivedState> derive_state() const { return DerivedState::from(state_); }

  /// Roughly how many bytes this holds. It only grows: removed nodes are kept.
  std::size_t memory_size() const;

 private:
  Actor(std::unique_ptr<ast::Document> document, const ActorState& state)
      : document_(std::move(document)), state_(state) {}

  Result<> check_arguments(const Action& action) const;
  Result<> run(const Action& action);
  Result<> select(const Action& action);
  Result<> navigate(Relative relative);
  Result<> edit(const Action& action, const Ids& ids);
  /// Runs an action that changes the shape of the tree, and gives the nodes to select after it.
  Result<Nodes> restructure(const Action& action, Nodes selected);

  std::unique_ptr<ast::Document> document_;
  ActorState state_;
  std::size_t argument_bytes_ = 0;
};

}  // namespace zuph::actions
