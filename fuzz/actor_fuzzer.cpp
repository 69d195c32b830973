// The input is a document, a NUL, and a list of actions, between which the document may be saved
// and loaded again. Whatever they do, the saved text loads, and is saved again as it was; and
// where the document holds no white space that its text could lose, an editor that never reloads
// writes the same text as the one that does.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/actor.hpp"
#include "actions/vocabulary.hpp"

namespace {

using namespace zuph::actions;

constexpr std::string_view kFallback = R"svg(<?xml version="1.0"?><!--a-->
<svg xmlns="http://www.w3.org/2000/svg">
  <style>g { fill-rule: evenodd }</style>
  <g xmlns:p="urn:p"><p:q p:r="s"/><path d="M0 0h9v9z"/><path d="M5 0a4 4 0 110 8z"/></g>
  <text style="a;b" transform="rotate(1turn)">c <tspan>d</tspan></text>
</svg><?e f?>)svg";

constexpr std::array<std::string_view, 24> kWords{
    "*",         "svg",        "g",     "path",  "text",       "style",
    "0",         "1 2 3",      "p:q",   "xmlns", "xlink:href", "xml:space",
    "transform", "fill",       "class", "d",     "urn:p",      "",
    "red",       "zuph:state", "a",     "\"<&",  "xml:a",      "http://www.w3.org/2000/svg",
};

constexpr std::array kNumbers{
    0.F, 1.F, -2.5F, 90.F, 1e-40F, 3e38F, std::numeric_limits<float>::infinity(), .1F,
};

/// Reads actions from bytes. Past the end, every byte is zero.
class Script {
 public:
  explicit Script(std::string_view bytes) : rest_(bytes) {}

  bool at_end() const { return rest_.empty(); }

  /// Whether to save and load before the next action.
  bool reloads() { return byte() % 8 == 7; }

  Action next() {
    Action action{static_cast<ActionKind>(byte() % kActionCount)};
    const Signature& takes = signature(action.kind);
    while (action.texts.size() < takes.texts) action.texts.emplace_back(text());
    const bool has_more = takes.optional_numbers != 0 && byte() % 2 != 0;
    action.numbers.resize(takes.numbers + (has_more ? takes.optional_numbers : 0));
    for (float& number : action.numbers) number = kNumbers[byte() % kNumbers.size()];
    return action;
  }

 private:
  std::string_view take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::size_t byte() { return at_end() ? 0 : static_cast<unsigned char>(take(1).front()); }

  /// A word that is likely to mean something, or the next few bytes.
  std::string_view text() {
    const std::size_t choice = byte();
    return choice < 192 ? kWords[choice % kWords.size()] : take(choice - 192);
  }

  std::string_view rest_;
};

[[noreturn]] void report(const ActorError& error, const std::string& text) {
  std::fprintf(stderr, "%s\n%s\n", error.message.c_str(), text.c_str());
  std::abort();
}

/// Replaces `actor` by one loaded from its text, which it must write back unchanged. False when
/// the text does not load for a reason that the input brought along.
bool reload(Actor& actor, std::string_view input) {
  const auto text = actor.document();
  if (!text) report(text.error(), {});
  auto reloaded = Actor::make(*text);
  if (!reloaded) {
    // A faulty state element that the input brought along may have ended up in the last place.
    const bool is_brought_along = input.find(vocabulary::kUri) != std::string_view::npos &&
                                  reloaded.error().message.starts_with("Unexpected");
    if (!is_brought_along) report(reloaded.error(), *text);
    return false;
  }
  const auto again = reloaded->document();
  if (!again) report(again.error(), *text);
  if (*again != *text) {
    std::fprintf(stderr, "Saved again differently:\n%s\n%s\n", text->c_str(), again->c_str());
    std::abort();
  }
  actor = std::move(*reloaded);
  return true;
}

/// Runs an action, which must change nothing if it is refused, and tells whether it was done.
bool attempt(Actor& actor, const Action& action) {
  const auto before = actor.document();
  if (actor.dispatch(action)) return true;
  if (!before) return false;
  const auto after = actor.document();
  if (!after) report(after.error(), *before);
  if (*after != *before) {
    std::fprintf(stderr, "Refused, yet changed:\n%s\n%s\n", before->c_str(), after->c_str());
    std::abort();
  }
  return false;
}

/// Whether an editor of `text` holds nothing that its saved text could lose once an action has
/// moved it: white space at the edge of a text, in a run, or other than a space.
bool holds_what_it_writes(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool is_space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!is_space) continue;
    if (c != ' ' || (at > 0 && (text[at - 1] == '>' || text[at - 1] == ' '))) return false;
    if (at + 1 < text.size() && text[at + 1] == '<') return false;
  }
  return true;
}

/// The text of `actor`, with the ids that `clone` draws at random numbered in order instead.
std::string text_of(Actor& actor) {
  const auto written = actor.document();
  if (!written) report(written.error(), {});
  std::string text = *written;
  std::vector<std::string> drawn;
  for (std::size_t at = text.find("clone"); at != std::string::npos; at = text.find("clone", at)) {
    at += 5;
    const std::string id = text.substr(at, text.find_first_not_of("0123456789", at) - at);
    auto found = std::ranges::find(drawn, id);
    if (found == drawn.end()) found = drawn.insert(drawn.end(), id);
    text.replace(at, id.size(), std::to_string(found - drawn.begin()));
  }
  return text;
}

/// Checks that `still`, which never reloads, writes what `actor` does. Once `forget` has left the
/// state out of the text, it is gone for both.
void expect_twins(Actor& actor, std::optional<Actor>& still) {
  if (!still) return;
  const auto history = [](const Actor& editor) { return editor.derive_state()->history.size(); };
  if (actor.derive_state() && still->derive_state() && history(*still) != history(actor)) {
    still = Actor::make(*still->document()).value();
  }
  const std::string text = text_of(actor);
  const std::string twin = text_of(*still);
  if (text != twin) {
    std::fprintf(stderr, "Reloaded and not differ:\n%s\n%s\n", text.c_str(), twin.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view source = input.substr(0, input.find('\0'));
  auto actor = Actor::make(std::string(source));
  Script script(actor ? input.substr(std::min(source.size() + 1, size)) : input);
  if (!actor) actor = Actor::make(std::string(kFallback));
  std::optional<Actor> still;
  if (const auto text = actor->document(); text && holds_what_it_writes(*text)) {
    actor = Actor::make(*text);
    if (actor) still = Actor::make(*text).value();
  }
  if (!actor) return 0;

  // Every `paste` can square the size of the document.
  constexpr std::size_t kLargest = 1 << 16;
  while (!script.at_end() && actor->memory_size() < kLargest) {
    if (script.reloads() && !reload(*actor, input)) return 0;
    const Action action = script.next();
    const bool done = attempt(*actor, action);
    if (still && attempt(*still, action) != done) {
      std::fprintf(stderr, "Only one of the two did %s\n", signature(action.kind).name.data());
      std::abort();
    }
    expect_twins(*actor, still);
  }
  std::ignore = actor->derive_state();
  if (reload(*actor, input)) expect_twins(*actor, still);
  return 0;
}
