/*
 * Carries out editing actions on one document in two phases. Dispatch first checks the arguments
 * and prepares the change as a closure, and whatever can be refused is refused there; only then is
 * the action recorded and the closure run. The closures work on the actor's document and state,
 * and are run at once. Edits that change the structure carry node pointers across the change,
 * since it outdates the ids, and end by having the tree renumbered with the nodes to select.
 */
#include "actions/actor.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "actions/attribute_edits.hpp"
#include "actions/element_creation.hpp"
#include "actions/path_boolean.hpp"
#include "actions/structure.hpp"
#include "ast/import.hpp"
#include "xml/scanner.hpp"

namespace zuph::actions {
namespace {

using ast::Node;
using Kind = ActionKind;

constexpr Ui::Dialog kAbout{
    "About ZUPH",
    "ZUPH (" ZUPH_VERSION
    ") is a fast SVG optimiser and editor that never changes the picture.\n\n"
    "It is written by the zuph developers.\n\n"
    "- [Source](./)\n"
    "- [Licence](./LICENSE)",
};

/// The element name of `Insert`, `InsertNS` or `Wrap`.
GivenName name_in(const Action& action) {
  // InsertNS has the element name as its second text, while the others have it as their first.
  if (action.kind == Kind::InsertNS) return {action.texts[1], action.texts[0]};
  return {action.texts[0]};
}

// Checks the name by itself, then at each place where the element would go: beside the node for
// Wrap, so under its parent, and inside the node for an insertion. The first failure is kept, as
// later checks are skipped.
Result<> check_element_name(const Action& action, const Nodes& nodes) {
  const GivenName name = name_in(action);
  Result<> result = name.check(nullptr);
  for (const Node* node : nodes) {
    const Node* parent = action.kind == Kind::Wrap ? node->parent() : node;
    if (result && parent && parent->find_element()) result = name.check(parent);
  }
  return result;
}

/// `nodes`, each replaced one giving way to the node in its place, or to none.
Nodes replacing(const Nodes& nodes, const Replacements& replaced) {
  // A null replacement means that the node is gone. With a, b and c selected, b replaced by x and
  // c by null, the result is a, x.
  const std::unordered_map<const ast::Node*, ast::Node*> by_node(replaced.begin(), replaced.end());
  Nodes kept;
  for (ast::Node* node : nodes) {
    const auto found = by_node.find(node);
    ast::Node* now = found == by_node.end() ? node : found->second;
    if (now) kept.push_back(now);
  }
  return kept;
}

/// Whether the action renumbers the tree even when nothing is selected.
bool always_renumbers(Kind kind) {
  // These kinds make something out of the selected nodes, so with none selected they have nothing
  // to do.
  constexpr Kind kCreating[] = {Kind::Insert, Kind::InsertNS,   Kind::Duplicate, Kind::Wrap,
                                Kind::Group,  Kind::AnchorLink, Kind::Clone};
  return std::ranges::find(kCreating, kind) == std::end(kCreating);
}

}  // namespace

// The document sits on the heap, so its address stays the same when the Actor is moved. The state
// is loaded after the import because it is read from the tree.
Result<Actor> Actor::make(std::string source) {
  auto document = std::make_unique<ast::Document>(std::move(source));
  if (const auto imported = ast::import_xml(*document); !imported) {
    return ActorError::parse_item(imported.error().message);
  }
  const auto state = ActorState::load(*document);
  if (!state) return Failure(state.error());
  return Actor(std::move(document), *state);
}

Result<> Actor::dispatch(const Action& action) {
  if (action.kind == Kind::About) {
    state_.set_ui({kAbout});
    return {};
  }
  // A failure in either of the first two steps skips the last one, so a refused action is not
  // recorded and leaves the UI as it was. About returns before this, and is neither checked nor
  // recorded.
  return check_arguments(action)
      .and_then([&] { return prepare(action); })
      .map([&](const Edit& edit) {
        state_.clear_ui();
        // Recording comes before the edit, so Forget runs when its own record has already been
        // made.
        state_.record(action);
        for (const std::string& text : action.texts) argument_bytes_ += text.size();
        edit();
        // What an edit writes out, or a sheet that it removes, would be read otherwise once
        // saved.
        state_.read_values_again();
      });
}

std::size_t Actor::memory_size() const {
  // Parsed values, path data above all, take several times the room of their text.
  constexpr std::size_t kBytesPerCharacter = 4;
  // An estimate: a source of 1000 bytes with 24 bytes of arguments counts as 4096, and each node
  // adds its own size and that of two attributes. Argument bytes are only ever added, even if a
  // later action deletes what they made.
  return (document_->source().size() + argument_bytes_) * kBytesPerCharacter +
         document_->node_count() * (sizeof(Node) + 2 * sizeof(ast::Attr));
}

Result<> Actor::check_arguments(const Action& action) const {
  // A number too large for a float, such as 1e39, has become infinity by now and is refused here,
  // as is NaN.
  if (!std::ranges::all_of(action.numbers, [](float number) { return std::isfinite(number); })) {
    return ActorError::parse_item("A number is not finite in single precision");
  }
  // Every text reaches the document, if only in the history.
  if (!std::ranges::all_of(action.texts, xml::is_xml_text)) {
    return ActorError::parse_item("A text holds a character that XML forbids");
  }
  // A selection that cannot be read fails the action itself.
  const auto selected = [this] {
    // A lambda, so that the nodes are looked up only for the kinds whose check depends on where
    // they are.
    return state_.selected_nodes(state_.stored_selection().value_or(Ids()));
  };
  switch (action.kind) {
    case Kind::Attr: return check_attr_name(selected(), action.texts[0]);
    case Kind::Class: return check_class_name(action.texts[0]);
    case Kind::Insert:
    case Kind::InsertNS:
    case Kind::Wrap: return check_element_name(action, selected());
    default: return {};
  }
}

// Returns the change as a closure, or the reason for refusing it. Forget, Deselect and Select do
// not read the stored selection, so they still work when it cannot be read; the other kinds fail
// then.
Result<Actor::Edit> Actor::prepare(const Action& action) {
  switch (action.kind) {
    case Kind::Forget: return Edit([this] { state_.forget(); });
    case Kind::Deselect: return Edit([this] { state_.set_selection({}); });
    case Kind::Select:
    case Kind::SelectMore: return select(action);
    case Kind::FirstChild: return navigate(&Node::first_child);
    case Kind::PreviousSibling: return navigate(&Node::previous_sibling);
    case Kind::NextSibling: return navigate(&Node::next_sibling);
    case Kind::LastChild: return navigate(&Node::last_child);
    case Kind::Parent: return navigate(&Node::parent);
    default:
      return state_.stored_selection()
          .and_then([&](const Ids& ids) { return edit(action, ids); })
          .map([this](Edit edit) {
            // An edit that reads the selection makes its element, if there is none yet.
            return Edit([this, edit = std::move(edit)] {
              // Called for its side effect alone, and before the edit.
              std::ignore = state_.get_selection();
              edit();
            });
          });
  }
}

Result<Actor::Edit> Actor::select(const Action& action) {
  auto ids = action.kind == Kind::SelectMore ? state_.stored_selection() : Ids();
  if (!ids) return Failure(ids.error());
  // The query runs now rather than in the closure, so that a selector it refuses fails the action
  // before anything changes.
  return query(*document_, action.texts[0]).map([&](const Ids& found) {
    // Repeats are not filtered out: 3, 5 and a query that finds 5, 7 give 3, 5, 5, 7.
    ids->insert(ids->end(), found.begin(), found.end());
    return Edit([this, selection = std::move(*ids)] { state_.set_selection(selection); });
  });
}

Result<Actor::Edit> Actor::navigate(Relative relative) {
  return state_.stored_selection().map([&](const Ids& ids) {
    // Holds the ids by value, and looks up their nodes only when it runs.
    return Edit([this, ids, relative] {
      state_.set_selection(relatives(state_.selected_nodes(ids), relative));
    });
  });
}

// Edits to attributes keep the nodes and their ids, so they need no renumbering, unless set_attr
// reports replaced nodes. All other kinds go through restructure and are renumbered.
Result<Actor::Edit> Actor::edit(const Action& action, const Ids& ids) {
  const std::vector<std::string>& texts = action.texts;
  // The selection may name a node twice, so edits are given the distinct nodes; otherwise toggling
  // a class, say, could undo itself.
  Nodes selected = state_.selected_nodes(ids);
  ast::Document& document = *document_;
  switch (action.kind) {
    case Kind::Copy: return copy(state_, distinct(selected));
    case Kind::Attr:
      return set_attr(document, distinct(selected), texts[0], texts[1])
          .map([this, selected](CheckedEdit<Replacements> edit) {
            // A retyped style holds other nodes, numbered as loading does, and selected in place
            // of those they replace.
            return Edit([this, selected, edit = std::move(edit)] {
              const Replacements replaced = edit();
              if (!replaced.empty()) state_.reindex(replacing(selected, replaced));
            });
          });
    case Kind::Class:
      return Edit([&document, nodes = distinct(selected), name = texts[0]] {
        toggle_class(document, nodes, name);
      });
    case Kind::Style: return add_style(document, distinct(selected), texts[0], texts[1]);
    case Kind::Matrix:
    case Kind::Translate:
    case Kind::Scale:
    case Kind::Rotate:
    case Kind::SkewX:
    case Kind::SkewY:
      return Edit([&document, nodes = distinct(selected), action] {
        apply_transform(document, nodes, action);
      });
    default:
      // The action still counts as done, so dispatch records it although the tree stays as it is.
      if (ids.empty() && !always_renumbers(action.kind)) return Edit([] {});
      return restructure(action, std::move(selected)).map([this](CheckedEdit<Nodes> edit) {
        // The edit runs first, and the nodes it returns are those that reindex is given.
        return Edit([this, edit = std::move(edit)] { state_.reindex(edit()); });
      });
  }
}

// Prepares an edit that returns the nodes to be selected afterwards. The closures copy their
// nodes, because this function has returned by the time they run.
Result<CheckedEdit<Nodes>> Actor::restructure(const Action& action, Nodes selected) {
  const Nodes nodes = distinct(selected);
  // A move keeps the selection as it was.
  const auto moving = [&](void (*move)(const Nodes&)) {
    return CheckedEdit<Nodes>([move, nodes, selected] {
      move(nodes);
      return selected;
    });
  };
  const auto combine = [&](path::BoolOp op) {
    return path_boolean(*document_, nodes, op).map([&](CheckedEdit<Node*> edit) {
      return CheckedEdit<Nodes>([edit = std::move(edit), selected] {
        Node* result = edit();
        // With no resulting path, the selection stays as it was.
        return result ? Nodes{result} : selected;
      });
    });
  };
  ast::Document& document = *document_;
  switch (action.kind) {
    case Kind::Paste: return paste(state_, nodes);
    case Kind::PathIntersect: return combine(path::BoolOp::Intersect);
    case Kind::PathUnion: return combine(path::BoolOp::Union);
    case Kind::PathSubtract: return combine(path::BoolOp::Subtract);
    case Kind::PathXor: return combine(path::BoolOp::Xor);
    case Kind::Insert:
    case Kind::InsertNS: return insert_ns(document, nodes, name_in(action));
    case Kind::Duplicate:
      return CheckedEdit<Nodes>([&document, nodes] { return duplicate(document, nodes); });
    case Kind::Wrap: return wrap_in(document, nodes, name_in(action));
    // Group is Wrap with a fixed name, so check_arguments has no name to check for it.
    case Kind::Group: return wrap_in(document, nodes, {"g"});
    case Kind::AnchorLink: return anchor_link(document, nodes, action.texts[0]);
    case Kind::Clone: return clone(document, nodes);
    case Kind::Delete:
      return CheckedEdit<Nodes>([nodes] {
        delete_nodes(nodes);
        // The deleted nodes must not be handed on to reindex, so nothing stays selected.
        return Nodes();
      });
    case Kind::Flatten: return CheckedEdit<Nodes>([nodes] { return flatten(nodes); });
    case Kind::StepIn:
      // Stepping in can be refused while it is prepared, so it cannot go through moving, which
      // takes only moves that do not fail.
      return step_in(nodes).map([&](CheckedEdit<> edit) {
        return CheckedEdit<Nodes>([edit = std::move(edit), selected] {
          edit();
          return selected;
        });
      });
    case Kind::StepOut: return moving(step_out);
    case Kind::Front: return moving(front);
    case Kind::Back: return moving(back);
    case Kind::Push: return moving(push);
    case Kind::Pull: return moving(pull);
    default: return CheckedEdit<Nodes>([selected] { return selected; });
  }
}

}  // namespace zuph::actions
