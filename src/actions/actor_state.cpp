#include "actions/actor_state.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actions/history.hpp"
#include "actions/tree_rules.hpp"
#include "actions/vocabulary.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/serialise.hpp"
#include "ast/tag_namespaces.hpp"
#include "ast/tested_spellings.hpp"
#include "parse/characters.hpp"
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

/// Takes a node out of the tree for as long as this lives, and puts it back where it was.
class Aside {
 public:
  explicit Aside(Node* node) : node_(node && node->parent() ? node : nullptr) {
    if (!node_) return;
    parent_ = node_->parent();
    next_ = node_->next_sibling();
    node_->remove();
  }
  ~Aside() {
    if (!node_) return;
    if (next_) {
      next_->insert_before(*node_);
    } else {
      parent_->append_child(*node_);
    }
  }
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;

 private:
  Node* node_;
  Node* parent_ = nullptr;
  Node* next_ = nullptr;
};

std::string format_ids(const Ids& ids) {
  std::string text;
  for (const std::uint32_t id : ids) {
    if (!text.empty()) text += ' ';
    parse::append_integer(text, static_cast<std::int32_t>(id));
  }
  return text;
}

/// The last element child, where no text but white space follows it. The state is saved as the
/// root's last child, so an element with a text after it is the document's own, whatever its name:
/// `<st:state/>t` would otherwise be taken for the state once `forget` leaves it last.
std::optional<Element> last_element_child(Element parent) {
  for (Node* child = parent.node().last_child(); child; child = child->previous_sibling()) {
    if (child->element()) return child->element();
    if (child->is(ast::NodeKind::Text) &&
        !std::ranges::all_of(child->text(), parse::is_xml_whitespace)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool declares_vocabulary(const ast::Attr& attr) {
  const auto declaration = ast::NamespaceDeclaration::from(attr);
  return declaration && declaration->uri == vocabulary::kUri;
}

/// Whether the names of `root` or its declarations give `prefix` a meaning other than ours.
bool takes_prefix(Element root, std::string_view prefix) {
  if (root.name().prefix().value() == prefix) return true;
  return std::ranges::any_of(root.attributes(), [&](const ast::Attr& attr) {
    const auto declaration = ast::NamespaceDeclaration::from(attr);
    if (declaration) return declaration->prefix == prefix && declaration->uri != vocabulary::kUri;
    return attr.name.prefix().value() == prefix;
  });
}

/// Whether `element` declares `prefix` for the state's namespace.
bool declares_vocabulary_as(Element element, std::string_view prefix) {
  return std::ranges::any_of(element.attributes(), [&](const ast::Attr& attr) {
    const auto declaration = ast::NamespaceDeclaration::from(attr);
    return declaration && declaration->uri == vocabulary::kUri && declaration->prefix == prefix;
  });
}

/// The one prefix of the state's names, chosen as loading the saved text chooses it again: the
/// one that a loaded state is written with; else `zuph` where the root element leaves it free;
/// else one that the root declares for the state; else `zuph1`, `zuph2`, … (so that
/// `xmlns:zuph="urn:mine"` keeps its meaning).
collections::Prefix choose_prefix(ast::Document& document, std::optional<Element> loaded) {
  if (loaded && !loaded->name().prefix().value().empty()) return loaded->name().prefix();
  const Element root = *document.root_element();
  std::string prefix(vocabulary::kPrefix);
  if (!takes_prefix(root, prefix)) return vocabulary::prefix(vocabulary::kPrefix);
  for (const ast::Attr& attr : root.attributes()) {
    const auto declaration = ast::NamespaceDeclaration::from(attr);
    if (declaration && declaration->uri == vocabulary::kUri && !declaration->prefix.empty()) {
      return vocabulary::prefix(declaration->prefix);
    }
  }
  for (int n = 1; takes_prefix(root, prefix); ++n) {
    prefix = std::string(vocabulary::kPrefix) + std::to_string(n);
  }
  return vocabulary::prefix(document.alloc_str(prefix));
}

/// Declares the state's prefix on the root element, where neither it nor the state does.
void declare_vocabulary(ast::Document& document, Element state, std::string_view prefix) {
  const Element root = *document.root_element();
  if (declares_vocabulary_as(root, prefix) || declares_vocabulary_as(state, prefix)) return;
  const ast::NamespaceDeclaration declaration{prefix, vocabulary::kUri};
  root.set_attribute(declaration.to_attr(document.arena()));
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

Result<std::string> text_of(const ast::Document& document, ast::WriteReport* report = nullptr) {
  auto text = ast::serialise(document.root(), document.source().size(), report);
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
    const collections::Prefix prefix = choose_prefix(document, std::nullopt);
    return ActorState(document, prefix, vocabulary::create_element(document, prefix, "state"));
  }

  last->remove();
  // Its nodes are numbered after the tree's, as while the editor runs, so that the ids of those
  // after the root element do not depend on the size of the state.
  document.renumber();
  ActorState state(document, choose_prefix(document, last), *last);
  // What was saved is saved again, unless `forget` takes it out.
  state.attached_ = true;
  for (const Element element : last->child_elements()) {
    if (!vocabulary::contains(element)) return ActorError::unexpected_xmlns();
    Slot* slot = state.slot_of(element.name().local_name());
    if (!slot) return ActorError::unexpected_element(element.name().local_name());
    *slot = element;
  }
  state.adopt_names();
  return state;
}

void ActorState::adopt_names() {
  // The copied nodes are the document's, whatever their names.
  const auto adopt = [&](Element element) { vocabulary::adopt(*document_, element, prefix_); };
  adopt(state_);
  for (const Element element : state_.child_elements()) adopt(element);
  if (!history_) return;
  for (const Element element : history_->descendants()) adopt(element);
}

ActorState::Slot* ActorState::slot_of(std::string_view local) {
  if (local == "history") return &history_;
  if (local == "ui") return &ui_;
  if (local == "selection") return &selection_;
  return local == "clipboard" ? &clipboard_ : nullptr;
}

Element ActorState::child(Slot& slot, std::string_view local) {
  if (!slot) slot = vocabulary::create_element(*document_, prefix_, local);
  if (slot->node().parent()) return *slot;
  // In one order, whatever order they come and go in, so that the state is written the same
  // after a reload, which loses those that were gone.
  const Slot* const order[] = {&history_, &selection_, &clipboard_, &ui_};
  const auto rank = [&](const Node& node) {
    return std::ranges::find_if(
               order, [&](const Slot* other) { return *other && &(*other)->node() == &node; }) -
           std::begin(order);
  };
  const auto own = rank(slot->node());
  for (Node& sibling : state_.children()) {
    if (rank(sibling) > own && rank(sibling) < std::ssize(order)) {
      sibling.insert_before(*slot);
      return *slot;
    }
  }
  state_.append_child(*slot);
  return *slot;
}

void ActorState::attach() {
  if (!history_ && !selection_) return;
  attached_ = true;
  declare_vocabulary(*document_, state_, prefix_.value());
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
  history.append_child(to_element(action, *document_, prefix_));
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
  // Out of the state until it holds ids, as it is once they are gone: the text does not tell the
  // two apart.
  if (!selection_) selection_ = vocabulary::create_element(*document_, prefix_, "selection");
  return stored_selection();
}

void ActorState::set_selection(const Ids& ids) {
  const Element selection = child(selection_, "selection");
  if (ids.empty()) {
    vocabulary::remove_attribute(selection, "ids");
    selection.remove();
  } else {
    vocabulary::set_attribute(*document_, selection, prefix_, "ids", format_ids(ids));
    attach();
  }
}

Node* ActorState::selectable(std::uint32_t id) const {
  Node* node = document_->get(id);
  if (!node) return nullptr;
  const Node* top = node;
  while (top->parent() && top != &state_.node()) top = top->parent();
  // A node out of the tree is not saved, so a reloaded document would not have it selected.
  return top->is(ast::NodeKind::Document) ? node : nullptr;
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
  // The clipboard's are joined as they are copied.
  const Nodes joined = join_adjacent_texts(document_->root(), nodes);
  // The state is out of the tree, and numbered after it, as loading numbers it.
  document_->renumber();
  Nodes kept;
  std::ranges::copy_if(joined, std::back_inserter(kept), [&](const Node* node) {
    return selectable(static_cast<std::uint32_t>(node->id())) != nullptr;
  });
  set_selection(node_ids(kept));
}

void ActorState::set_ui(const Ui& ui) {
  const Element element = child(ui_, "ui");
  const auto* dialog = std::get_if<Ui::Dialog>(&ui.value);
  vocabulary::set_attribute(*document_, element, prefix_, "action", dialog ? "dialog" : "copy");
  if (dialog) {
    vocabulary::set_attribute(*document_, element, prefix_, "dialog-heading", dialog->heading);
    vocabulary::set_attribute(*document_, element, prefix_, "dialog-body", dialog->body);
  } else {
    // What an earlier dialog said is gone from a reloaded document, whose notice is new.
    vocabulary::remove_attribute(element, "dialog-heading");
    vocabulary::remove_attribute(element, "dialog-body");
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

void ActorState::read_values_again() {
  std::optional<Placement> placement;
  if (attached_) placement.emplace(*document_, state_);
  // The history holds nothing but texts, and grows with every action.
  const Aside history(history_ ? &history_->node() : nullptr);
  ast::read_held_values_again(document_->root(), document_->arena());
  ast::hold_tested_values(document_->root(), document_->arena());
  // A declaration that a copy carries into the scope of the same one, or that a name needs where
  // it has left its scope, would be gone or made once loaded, and a name would take the prefix
  // that it is written with there: the next edit would write them otherwise.
  ast::name_as_written(document_->root(), document_->arena());
}

// Indentation is not written, and the state is numbered last once loaded, so the nodes after
// them will have other ids.
Ids ActorState::ids_once_reloaded(const Ids& ids, const ast::WriteReport& report) const {
  const auto& twins = report.reloaded_ids;
  const Node& state = state_.node();
  const ast::NodeId state_begin = twins[state.id()].value_or(0);
  ast::NodeId state_end = state_begin;
  for (const Node* node = &state; node; node = node->next_within(state)) {
    state_end = std::max(state_end, twins[node->id()].value_or(0) + 1);
  }
  // An id that names no node of the text names none once it is loaded either; kept, it could
  // come to name one there that it does not name here.
  Ids saved;
  for (const std::uint32_t id : ids) {
    if (id < twins.size() && twins[id] && selectable(id)) {
      const ast::NodeId twin = *twins[id];
      saved.push_back(
          static_cast<std::uint32_t>(twin < state_end ? twin : twin - (state_end - state_begin)));
    }
  }
  return saved;
}

Result<std::string> ActorState::serialise() {
  if (!attached_) return text_of(*document_);
  const Placement placement(*document_, state_);
  const auto ids = stored_selection();
  ast::Attr* const written =
      ids && !ids->empty() ? vocabulary::find_attribute(*selection_, "ids") : nullptr;
  if (!written) return text_of(*document_);

  // The ids are filled in once the text tells which ones loading it gives.
  std::string_view* const value = written->text();
  const std::string_view live = std::exchange(*value, {});
  ast::WriteReport report;
  report.marked = written;
  auto text = text_of(*document_, &report);
  *value = live;
  if (!text || !report.marked_at) return text;
  const std::size_t at = *report.marked_at;
  const std::string saved = format_ids(ids_once_reloaded(*ids, report));
  if (!saved.empty()) {
    text->insert(at, saved);
    return text;
  }
  // A selection of nothing that the text holds is saved as none, which is what loading gives.
  const std::size_t open = text->rfind('<', at);
  const std::size_t end = text->find('>', at);
  if (text->at(end - 1) == '/') {
    text->erase(open, end + 1 - open);
  } else {
    const std::size_t name_at = text->rfind(' ', at);
    text->erase(name_at, at + 1 - name_at);
  }
  return text;
}

}  // namespace zuph::actions
