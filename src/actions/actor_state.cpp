#include "actions/actor_state.hpp"

#include <utility>
#include <vector>

#include "actions/history.hpp"
#include "actions/vocabulary.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/reloaded_ids.hpp"
#include "ast/serialise.hpp"
#include "parse/integer_list.hpp"
#include "parse/number_text.hpp"

namespace zuph::actions {
namespace {

using ast::Element;
using ast::Node;

/// Makes `state` the last child of the root element for as long as this lives.
class Placement {
 public:
  Placement(ast::Document& document, Element state) : state_(state) {
    document.root_element()->append_child(state);
  }
  ~Placement() { state_.remove(); }
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

 private:
  Element state_;
};

/// Gives an element its attributes back when this goes.
class KeptAttributes {
 public:
  explicit KeptAttributes(Element element)
      : element_(element), kept_(element.attributes().begin(), element.attributes().end()) {}
  ~KeptAttributes() { element_.replace_attributes(std::move(kept_)); }
  KeptAttributes(const KeptAttributes&) = delete;
  KeptAttributes& operator=(const KeptAttributes&) = delete;

 private:
  Element element_;
  ast::Attributes kept_;
};

std::string format_ids(const Ids& ids) {
  std::string text;
  for (const std::uint32_t id : ids) {
    if (!text.empty()) text += ' ';
    parse::append_integer(text, static_cast<std::int32_t>(id));
  }
  return text;
}

std::optional<Element> last_element_child(Element parent) {
  Node* child = parent.node().last_child();
  while (child && !child->element()) child = child->previous_sibling();
  return child ? child->element() : std::nullopt;
}

bool declares_vocabulary(const ast::Attr& attr) {
  const auto declaration = ast::NamespaceDeclaration::from(attr);
  return declaration && declaration->prefix == vocabulary::kPrefix &&
         declaration->uri == vocabulary::kUri;
}

Result<Ui> read_ui(Element element) {
  const auto action = vocabulary::expect_attribute(element, "action");
  if (!action) return Failure(action.error());
  if (*action == "copy") return Ui{Ui::Copy{}};
  if (*action != "dialog") return ActorError::invalid_value(*action, "action");
  return vocabulary::expect_attribute(element, "dialog-heading").and_then([&](auto heading) {
    return vocabulary::expect_attribute(element, "dialog-body").map([&](auto body) {
      return Ui{Ui::Dialog{heading, body}};
    });
  });
}

Result<std::string> text_of(const ast::Document& document) {
  auto text = ast::serialise(document.root(), document.source().size(),
                             /*for_reloading=*/true);
  if (!text) return Failure(ActorError{std::string(message(text.error()))});
  return std::move(*text);
}

}  // namespace

Ids node_ids(const Nodes& nodes) {
  Ids ids;
  ids.reserve(nodes.size());
  for (const Node* node : nodes) ids.push_back(static_cast<std::uint32_t>(node->id()));
  return ids;
}

Nodes distinct(const Nodes& nodes) {
  Nodes firsts;
  std::vector<bool> seen;
  for (Node* node : nodes) {
    if (node->id() >= seen.size()) seen.resize(node->id() + 1);
    if (!seen[node->id()]) firsts.push_back(node);
    seen[node->id()] = true;
  }
  return firsts;
}

Result<Ids> parse_ids(std::string_view text) {
  auto ids = parse::parse_integer_list(text);
  if (!ids) return ActorError::parse_item(message(ids.error()));
  return std::move(*ids);
}

Result<ActorState> ActorState::load(ast::Document& document) {
  const auto root = document.root_element();
  if (!root) return ActorError::no_root_element();
  const auto last = last_element_child(*root);
  if (!last || !vocabulary::expect_element(*last, "state")) {
    return ActorState(document, vocabulary::create_element(document, "state"));
  }

  last->remove();
  ActorState state(document, *last);
  // What was saved is saved again, unless `forget` takes it out.
  state.attached_ = true;
  for (const Element element : last->child_elements()) {
    if (!vocabulary::contains(element)) return ActorError::unexpected_xmlns();
    Slot* slot = state.slot_of(element.name().local_name());
    if (!slot) return ActorError::unexpected_element(element.name().local_name());
    *slot = element;
  }
  return state;
}

ActorState::Slot* ActorState::slot_of(std::string_view local) {
  if (local == "history") return &history_;
  if (local == "ui") return &ui_;
  if (local == "selection") return &selection_;
  return local == "clipboard" ? &clipboard_ : nullptr;
}

Element ActorState::child(Slot& slot, std::string_view local) {
  if (!slot) slot = vocabulary::create_element(*document_, local);
  if (!slot->node().parent()) state_.append_child(*slot);
  return *slot;
}

void ActorState::attach() {
  if (!history_ && !selection_) return;
  attached_ = true;
  const ast::NamespaceDeclaration declaration{vocabulary::kPrefix, vocabulary::kUri};
  document_->root_element()->set_attribute(declaration.to_attr(document_->arena()));
}

void ActorState::forget() {
  set_selection({});
  attached_ = false;
  // An element that was the root once, or is a copy of it, has the declaration as well.
  for (const Element element : document_->root().descendants()) {
    element.remove_attributes_if(declares_vocabulary);
  }
}

void ActorState::record(const Action& action) {
  const Element history = child(history_, "history");
  history.append_child(to_element(action, *document_));
  attach();
}

Result<std::vector<Action>> ActorState::history() const {
  std::vector<Action> actions;
  if (!history_) return actions;
  for (const Element entry : history_->child_elements()) {
    auto action = from_element(entry);
    if (!action) return Failure(action.error());
    actions.push_back(std::move(*action));
  }
  return actions;
}

Result<Ids> ActorState::stored_selection() const {
  const auto* text = selection_ ? vocabulary::get_attribute(*selection_, "ids") : nullptr;
  return text ? parse_ids(*text) : Ids();
}

Result<Ids> ActorState::get_selection() {
  if (!selection_) child(selection_, "selection");
  return stored_selection();
}

void ActorState::set_selection(const Ids& ids) {
  const Element selection = child(selection_, "selection");
  if (ids.empty()) {
    vocabulary::remove_attribute(selection, "ids");
    selection.remove();
  } else {
    vocabulary::set_attribute(*document_, selection, "ids", format_ids(ids));
    attach();
  }
}

Node* ActorState::selectable(std::uint32_t id) const {
  Node* node = document_->get(id);
  if (!node) return nullptr;
  const Node* top = node;
  while (top->parent()) top = top->parent();
  const Slot owner = top->element();
  return owner && (owner == state_ || owner == ui_ || owner == selection_) ? nullptr : node;
}

Nodes ActorState::selected_nodes(const Ids& ids) const {
  Nodes nodes;
  nodes.reserve(ids.size());
  for (const std::uint32_t id : ids) {
    if (Node* node = selectable(id)) nodes.push_back(node);
  }
  return nodes;
}

void ActorState::reindex(const Nodes& nodes) {
  attach();
  // The selection element comes or goes first, since it takes an id too.
  if (nodes.empty()) {
    set_selection({});
  } else {
    child(selection_, "selection");
  }
  const Placement placement(*document_, state_);
  document_->renumber();
  if (!nodes.empty()) set_selection(node_ids(nodes));
}

void ActorState::set_ui(const Ui& ui) {
  const Element element = child(ui_, "ui");
  const auto* dialog = std::get_if<Ui::Dialog>(&ui.value);
  vocabulary::set_attribute(*document_, element, "action", dialog ? "dialog" : "copy");
  if (dialog) {
    vocabulary::set_attribute(*document_, element, "dialog-heading", dialog->heading);
    vocabulary::set_attribute(*document_, element, "dialog-body", dialog->body);
  }
  attach();
}

void ActorState::clear_ui() {
  if (ui_) ui_->remove();
}

Result<std::optional<Ui>> ActorState::ui() const {
  if (!ui_ || !ui_->node().parent()) return std::nullopt;
  return read_ui(*ui_).map([](const Ui& ui) { return std::optional(ui); });
}

// Indentation is not written, so the nodes after it will have other ids.
Ids ActorState::ids_once_reloaded(const Ids& ids) const {
  const auto twins = [&] {
    const Placement placement(*document_, state_);
    return ast::reloaded_ids(*document_);
  }();
  Ids saved;
  for (const std::uint32_t id : ids) {
    if (id >= twins.size()) {
      saved.push_back(id);
    } else if (twins[id] && selectable(id)) {
      saved.push_back(static_cast<std::uint32_t>(*twins[id]));
    }
  }
  return saved;
}

Result<std::string> ActorState::serialise() {
  if (!attached_) return text_of(*document_);
  const auto with_state = [this] {
    const Placement placement(*document_, state_);
    return text_of(*document_);
  };
  const auto ids = stored_selection();
  if (!ids || ids->empty()) return with_state();

  const std::string saved = format_ids(ids_once_reloaded(*ids));
  const KeptAttributes live(*selection_);
  if (saved.empty()) {
    vocabulary::remove_attribute(*selection_, "ids");
  } else {
    *vocabulary::get_attribute(*selection_, "ids") = saved;
  }
  return with_state();
}

}  // namespace zuph::actions
