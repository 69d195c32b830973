#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "actions/action.hpp"
#include "actions/actor_error.hpp"
#include "ast/document.hpp"
#include "ast/serialise.hpp"

namespace zuph::actions {

/// Node ids as the selection stores them: in any order, repeated, or naming no node.
using Ids = std::vector<std::uint32_t>;
using Nodes = std::vector<ast::Node*>;

Ids node_ids(const Nodes& nodes);
/// `nodes` with only the first mention of each, for an edit that must not be made twice.
Nodes distinct(const Nodes& nodes);

/// A notice for the user interface, which lasts until the next action.
struct Ui {
  struct Copy {};
  struct Dialog {
    std::string_view heading;
    std::string_view body;
  };

  std::variant<Copy, Dialog> value;
};

/// The history, the selection, the notice and the clipboard of a document. They are kept in the
/// element `zuph:state`, so that they are saved with it.
///
/// That element is out of the tree but while `serialise` and `reindex` run, so no action can move,
/// copy or match it. Whether it is saved is decided apart: from the first recorded action, or from
/// loading a document that holds one, until `forget`.
class ActorState {
 public:
  /// Takes the state out of `document`, if its root element ends with one, and saves it again.
  static Result<ActorState> load(ast::Document& document);

  ast::Document& document() const { return *document_; }

  /// A notice or a clipboard alone is not worth saving, and does not attach the state.
  void attach();
  /// Clears the selection, and withdraws the state and the declarations of its namespace until the
  /// next action. The history keeps the `Forget` entry, which the action records first.
  void forget();

  /// Attaches the state, as the history is now worth saving.
  void record(const Action& action);
  /// Oldest first.
  Result<std::vector<Action>> history() const;

  /// Empty when nothing is selected.
  Result<Ids> stored_selection() const;
  /// The same, for an action: it makes the selection element, out of the state, if there is none.
  Result<Ids> get_selection();
  /// Any ids attach the state.
  void set_selection(const Ids& ids);
  /// The nodes of the tree that `ids` name, but for those of the state itself.
  Nodes selected_nodes(const Ids& ids) const;
  /// Attaches the state, joins adjacent texts, numbers the tree in document order and selects
  /// those of `nodes` that are in it.
  void reindex(const Nodes& nodes);

  void set_ui(const Ui& ui);
  void clear_ui();
  Result<std::optional<Ui>> ui() const;

  /// The parent of the nodes last copied.
  ast::Element clipboard() { return child(clipboard_, "clipboard"); }
  /// The same, without making it where there is none.
  std::optional<ast::Element> copied() const { return clipboard_; }

  /// Gives the values held as written what loading the saved text would give them, in the tree
  /// and in the state as it is saved.
  void read_values_again();

  /// The document as text, in which the selection has the ids that loading it will give.
  Result<std::string> serialise();

 private:
  using Slot = std::optional<ast::Element>;

  ActorState(ast::Document& document, const collections::Prefix& prefix, ast::Element state)
      : document_(&document), prefix_(prefix), state_(state) {}

  /// Names the state's own elements and attributes that a loaded text writes under another
  /// prefix under `prefix_`, so that all of them are written alike.
  void adopt_names();

  Slot* slot_of(std::string_view local);
  /// The element in `slot`, made or put back into the state element if need be.
  ast::Element child(Slot& slot, std::string_view local);
  /// Null for an id that names no node in the tree, or one of the state.
  ast::Node* selectable(std::uint32_t id) const;
  Ids ids_once_reloaded(const Ids& ids, const ast::WriteReport& report) const;

  ast::Document* document_;
  /// Every name of the state is made under this one, as loading the saved text would choose it.
  collections::Prefix prefix_;
  ast::Element state_;
  Slot history_;
  Slot ui_;
  Slot selection_;
  Slot clipboard_;
  bool attached_ = false;
};

/// Reads a list of ids, as the selection stores it and as a query may give it.
Result<Ids> parse_ids(std::string_view text);

}  // namespace zuph::actions
