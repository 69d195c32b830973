#include "actions/actor.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace zuph::actions {
namespace {

using Kind = ActionKind;

Actor open(std::string source) { return Actor::make(std::move(source)).value(); }

void run(Actor& actor, std::initializer_list<Action> actions) {
  for (const Action& action : actions) ASSERT_TRUE(actor.dispatch(action));
}

Result<DerivedState> state_of(const std::string& content) {
  return Actor::make("<svg xmlns:s='urn:zuph:state'><s:state>" + content + "</s:state> </svg>")
      .and_then([](const Actor& actor) { return actor.derive_state(); });
}

/// What a refused action must leave as it was: the saved text, and the state that it may not show.
std::string snapshot(Actor& actor) {
  std::string text = actor.document().value();
  const auto state = actor.derive_state();
  if (!state) return text + '\n' + state.error().message;
  for (const Action& action : state->history) text.append("\n").append(signature(action.kind).name);
  for (const std::uint32_t id : state->selection) text.append(" ").append(std::to_string(id));
  return text + (state->ui ? "\nnotice" : "");
}

/// Runs an action that may be refused, and checks that a refusal changes nothing.
bool attempt(Actor& actor, const Action& action) {
  const std::string before = snapshot(actor);
  if (actor.dispatch(action)) return true;
  EXPECT_EQ(snapshot(actor), before) << signature(action.kind).name;
  return false;
}

std::string entry(const std::string& name, std::initializer_list<std::string> args) {
  std::string text = "<s:history><s:action s:id='" + name + "'>";
  for (const std::string& arg : args) text += "<s:arg>" + arg + "</s:arg><!---->";
  return text + "</s:action></s:history>";
}

TEST(Actor, SavesTheSelectionAsItWillBeNumbered) {
  Actor actor = open("<svg>\n <a/>\n <b/>\n <c/>\n</svg>");
  run(actor, {{Kind::Select, {"5 2 999"}}, {Kind::Translate, {}, {1e20F, 1e-7F}}});
  const std::string saved = actor.document().value();
  EXPECT_EQ(saved.substr(saved.find("<zuph:state>")),
            "<zuph:state><zuph:history>"
            R"(<zuph:action zuph:id="Select"><zuph:arg>5 2 999</zuph:arg></zuph:action>)"
            R"(<zuph:action zuph:id="Translate"><zuph:arg>100000000000000000000</zuph:arg>)"
            "<zuph:arg>0.0000001</zuph:arg></zuph:action>"
            R"(</zuph:history><zuph:selection zuph:ids="3"/></zuph:state></svg>)");
  EXPECT_EQ(actor.derive_state()->selection, (Ids{5, 2, 999}));

  // What was saved is saved again as it was, until `forget`.
  Actor resumed = open(saved);
  EXPECT_EQ(resumed.document().value(), saved);
  run(resumed, {{Kind::Delete}, {Kind::Forget}});
  EXPECT_EQ(resumed.document().value(), "<svg><a/><c/></svg>");
}

TEST(Actor, ReadsAStateThatWasWrittenByHand) {
  EXPECT_EQ(state_of(entry("Rotate", {"+1e3", "-INF", "1e-99"}))->history[0].numbers,
            (std::vector{1000.F, -std::numeric_limits<float>::infinity(), 0.F}));

  const std::pair<std::string, std::string> faults[] = {
      {"<g/>", "Unexpected xmlns"},
      {"<s:other/>", "Unexpected element `other`"},
      {"<s:history><s:action/></s:history>", "Missing `id` attribute"},
      {entry("copy", {}), "Unexpected attribute `copy`"},
      {entry("Rotate", {"1", "2"}), "Missing `arg` element"},
      {entry("Scale", {" 1"}), "Invalid value ` 1` on `Scale` found"},
      {"<s:ui s:action='dialog'/>", "Missing `dialog-heading` attribute"},
      {"<s:ui s:action='x'/>", "Invalid value `x` on `action` found"},
  };
  for (const auto& [content, fault] : faults) {
    const auto state = state_of(content);
    ASSERT_FALSE(state) << content;
    EXPECT_EQ(state.error().message, fault + " within `zuph:state` element.");
  }

  // A selection that does not parse fails what reads it, until a new one replaces it.
  Actor actor =
      open("<svg xmlns:s='urn:zuph:state'><s:state><s:selection s:ids='1 x'/></s:state></svg>");
  const auto unreadable = actor.derive_state();
  ASSERT_FALSE(unreadable);
  EXPECT_TRUE(unreadable.error().message.starts_with("Could not parse item: "));
  EXPECT_FALSE(attempt(actor, {Kind::Delete}));
  EXPECT_FALSE(attempt(actor, {Kind::Translate, {}, {1}}));
  run(actor, {{Kind::Select, {"svg"}}});
  EXPECT_EQ(actor.derive_state()->selection, Ids{1});
}

TEST(Actor, RefusesToNestBeyondWhatLoads) {
  std::string source = "<a/><b/>";
  for (int depth = 1; depth < 1024; ++depth) source = "<g>" + source + "</g>";
  Actor actor = open("<svg><c/>" + source + "</svg>");
  // `c` comes first, and could take each edit.
  run(actor, {{Kind::Select, {"a"}}, {Kind::Copy}, {Kind::Select, {"c, a"}}});
  for (const Action& action : {Action{Kind::Group}, Action{Kind::Paste}, Action{Kind::StepIn},
                               Action{Kind::Insert, {"g"}}, Action{Kind::AnchorLink, {"#"}}}) {
    EXPECT_FALSE(attempt(actor, action)) << signature(action.kind).name;
  }
  run(actor, {{Kind::Select, {"4"}}});
  EXPECT_FALSE(attempt(actor, {Kind::Copy}));
  run(actor, {{Kind::FirstChild}, {Kind::Copy}, {Kind::Select, {"3 2"}}});
  EXPECT_FALSE(attempt(actor, {Kind::Clone}));
  EXPECT_TRUE(Actor::make(actor.document().value()));

  // One level higher, `a` takes one wrapper, but not a second one around an ancestor.
  Actor lower = open("<svg>" + source.substr(3, source.size() - 7) + "</svg>");
  run(lower, {{Kind::Select, {"svg > g, a"}}});
  EXPECT_FALSE(attempt(lower, {Kind::Group}));
  run(lower, {{Kind::Select, {"a"}}, {Kind::Group}});
}

TEST(Actor, WritesWhatTheEditedTreeMeans) {
  const struct {
    std::string source;
    std::vector<Action> actions;
    std::string expected;
  } cases[] = {
      {"<html xmlns='http://www.w3.org/1999/xhtml'/>",
       {{Kind::Select, {":root"}}, {Kind::Group}},
       R"(<g xmlns="http://www.w3.org/2000/svg"><html xmlns="http://www.w3.org/1999/xhtml"/></g>)"},
      // Renderers ignore the first, and read the second as written.
      {"<svg><g transform='translate(1em)'/></svg>",
       {{Kind::Select, {"g"}}, {Kind::Rotate, {}, {9}}},
       R"-(<svg><g transform="rotate(9)"/></svg>)-"},
      {"<svg><g transform='rotate(99999999999999999999)'/></svg>",
       {{Kind::Select, {"g"}}, {Kind::Scale, {}, {2}}},
       R"-(<svg><g transform="rotate(99999999999999999999) scale(2)"/></svg>)-"},
      // As loading the text would hold the value, and read the texts.
      {"<svg><style>[fill='#ff0000']{stroke:red}</style><rect/></svg>",
       {{Kind::Select, {"rect"}}, {Kind::Attr, {"fill", "#ff0000"}}},
       R"(<svg><style>[fill="#ff0000"]{stroke:red}</style><rect fill="#ff0000"/></svg>)"},
      {"<svg><style type='text/less'>a > b{}</style></svg>",
       {{Kind::Select, {"style"}}, {Kind::Attr, {"type", "text/css"}}},
       R"(<svg><style type="text/css">a&gt;b{}</style></svg>)"},
  };
  for (const auto& [source, actions, expected] : cases) {
    Actor actor = open(source);
    for (const Action& action : actions) ASSERT_TRUE(actor.dispatch(action)) << source;
    ASSERT_TRUE(actor.dispatch({Kind::Forget}));
    EXPECT_EQ(actor.document().value(), expected);
    EXPECT_EQ(open(expected).document().value(), expected);
  }

  // A sheet would keep nothing of the rect.
  Actor styled = open("<svg><style type='text/less'><rect/></style></svg>");
  run(styled, {{Kind::Select, {"style"}}});
  EXPECT_FALSE(attempt(styled, {Kind::Attr, {"type", "text/css"}}));
}

/// Loads what `actor` saves, and checks that the new one goes on as the old one would: it saves
/// the same text, has the same history, and edits the selection and pastes the clipboard alike.
Actor reloaded(Actor& actor) {
  const std::string saved = actor.document().value();
  Actor loaded = open(saved);
  EXPECT_EQ(loaded.document().value(), saved);
  const DerivedState before = actor.derive_state().value();
  const DerivedState after = loaded.derive_state().value();
  // Only `forget` leaves the state out, and then it is gone.
  if (saved.find("<zuph:state") == std::string::npos) {
    EXPECT_TRUE(after.history.empty()) << saved;
    return loaded;
  }
  EXPECT_EQ(after.history, before.history) << saved;
  // Ids go for what the saved text does not hold; the rest may be renumbered.
  if (after.selection.size() != before.selection.size()) return loaded;
  const auto probed = [](Actor& editor) {
    EXPECT_TRUE(editor.dispatch({Kind::Class, {"probe"}}));
    EXPECT_TRUE(editor.dispatch({Kind::Paste}));
    return editor.document().value();
  };
  EXPECT_EQ(probed(loaded), probed(actor)) << saved;
  return open(saved);
}

// Ids reach what selectors cannot: texts, the document node, deleted nodes and the state's own.
TEST(Actor, SurvivesEveryActionOnAnyNodesAndEverySave) {
  const std::string texts[] = {"style", "g", "p:q", "a  b", " ", "{{{", "xmlns"};
  std::minstd_rand random(1);
  for (int round = 0; round < 200; ++round) {
    Actor actor = open(R"(<?xml version="1.0"?><!--a--><svg><style>g{fill:red}</style>)"
                       R"(<g xmlns:p="urn:p" class="a\ x"><p:q/><path d="M0 0h9v9z"/>)"
                       R"(<path d="M5 0a4 4 0 110 8z"/></g></svg><?c?>)");
    for (int step = 0; step < 20; ++step) {
      const std::string ids = std::to_string(random() % 12) + ' ' + std::to_string(random() % 60);
      run(actor, {{Kind::Select, {ids}}});
      Action action{static_cast<Kind>(random() % kActionCount)};
      action.texts.assign(signature(action.kind).texts, texts[random() % std::size(texts)]);
      // A name whose prefix means another namespace around it, or names the default one, is
      // saved with another prefix than it has in memory, which a later paste would show.
      if (action.kind == Kind::InsertNS) action = {Kind::Insert, {action.texts[1]}};
      action.numbers.assign(signature(action.kind).numbers, 2);
      attempt(actor, action);
      ASSERT_TRUE(actor.derive_state());
      if (random() % 5 == 0) actor = reloaded(actor);
      if (HasFailure()) return;
    }
    reloaded(actor);
  }
}

/// Loads what `actor` saves, which must be saved again as it was.
Actor loaded_again(Actor& actor) {
  const std::string saved = actor.document().value();
  Actor loaded = open(saved);
  EXPECT_EQ(loaded.document().value(), saved);
  return loaded;
}

/// The text of `actor`, with the ids that `clone` draws at random numbered in order instead.
std::string text_of(Actor& actor) {
  std::string text = actor.document().value();
  std::vector<std::string> drawn;
  for (std::size_t at = text.find("clone"); at != std::string::npos; at = text.find("clone", at)) {
    at += 5;
    const std::size_t end = text.find_first_not_of("0123456789", at);
    const std::string id = text.substr(at, end - at);
    auto found = std::ranges::find(drawn, id);
    if (found == drawn.end()) found = drawn.insert(drawn.end(), id);
    text.replace(at, id.size(), std::to_string(found - drawn.begin()));
  }
  return text;
}

// Ids reach what selectors cannot, as above, and the texts of a document hold no white space
// that its saved text would lose, so that the two see the same nodes.
TEST(Actor, GoesOnAfterReloadingAsItWouldWithout) {
  const std::string sources[] = {
      R"(<?xml version="1.0"?><!--a--><svg><style>g{fill:red}</style>)"
      R"(<g xmlns:p="urn:p" class="a\ x"><p:q/><path d="M0 0h9v9z"/>)"
      R"(<path d="M5 0a4 4 0 110 8z"/></g><text>a<a>b</a>c</text></svg><?c?>)",
      R"(<svg xmlns:zuph="urn:mine"><style>[fill="#ff0000"]{stroke:red}</style>)"
      R"(<rect fill="#ff0000" style="fill:tan;stroke:rgb(1,2,3"/><zuph:note zuph:x="1"/>)"
      R"(<text>a<tspan>b</tspan></text></svg><!--z-->)",
  };
  const std::string texts[] = {"style", "g", "p:q", "a  b", " ", "{{{", "fill", "#ff0000"};
  std::minstd_rand random(3);
  for (const std::string& source : sources) {
    for (int round = 0; round < 150; ++round) {
      Actor still = open(source);
      Actor reloading = open(source);
      for (int step = 0; step < 20; ++step) {
        const std::string ids = std::to_string(random() % 14) + ' ' + std::to_string(random() % 40);
        Action action{static_cast<Kind>(random() % kActionCount)};
        action.texts.assign(signature(action.kind).texts, texts[random() % std::size(texts)]);
        action.numbers.assign(signature(action.kind).numbers, 2);
        for (const Action& each : {Action{Kind::Select, {ids}}, action}) {
          const bool done = attempt(reloading, each);
          EXPECT_EQ(attempt(still, each), done) << signature(each.kind).name;
        }
        if (random() % 3 == 0) {
          reloading = loaded_again(reloading);
          // Only `forget` leaves the state out, and then it is gone for both.
          if (text_of(reloading).find("<zuph:state") == std::string::npos) {
            still = loaded_again(still);
          }
        }
        EXPECT_EQ(text_of(reloading), text_of(still)) << signature(action.kind).name;
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace zuph::actions
