/*
 * Turns an action into an element and back. Going out, the texts are written first and the numbers
 * after them, one child each; coming in, the action's signature tells how many of each to read in
 * that same order, so both directions must keep it. A text whose white space would not survive as
 * content goes into an attribute, which the reader prefers. Numbers are spelled so that the parser
 * here reads back the same float.
 */
#include "actions/history.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "actions/vocabulary.hpp"

namespace zuph::actions {
namespace {

// The fixed format of `to_chars` would spell 1e20 as 100000002004087734272.
std::string format_float_arg(float value) {
  std::array<char, 64> buffer{};
  const auto spell = [&](std::chars_format format) {
    char* start = buffer.data();
    return std::string(start, std::to_chars(start, start + buffer.size(), value, format).ptr);
  };
  std::string fixed = spell(std::chars_format::fixed);
  constexpr float kFirstInexactInteger = 0x1p24F;
  // From 2^24 on the digits come from the scientific form: 1.5e+10 has the exponent 10, so a size
  // of 11, and 15 is filled up to 15000000000. Infinity and NaN would pass this line too, and
  // `stoul` would then throw for want of an exponent.
  if (std::abs(value) < kFirstInexactInteger) return fixed;

  std::string digits = spell(std::chars_format::scientific);
  const std::size_t exponent_at = digits.find('e');
  // A minus sign takes one more place, so -1e+20 becomes 22 characters.
  const std::size_t size = std::stoul(digits.substr(exponent_at + 1)) + (value < 0 ? 2 : 1);
  digits.resize(exponent_at);
  std::erase(digits, '.');
  digits.resize(size, '0');
  return digits;
}

std::optional<float> parse_float_arg(const std::string& text) {
  // Unlike us, `from_chars` takes `nan(1)` and refuses `+1`.
  if (text.ends_with(')') || text.starts_with("+-")) return std::nullopt;
  const char* end = text.data() + text.size();
  float value = 0;
  const auto [stop, error] =
      std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
  // On an empty text or a lone `+` nothing is read, yet `stop` equals `end`, so the error must be
  // asked as well.
  if (stop != end || error == std::errc::invalid_argument) return std::nullopt;
  // Out of range leaves `value` at 0, so `strtof` decides instead: 1e50 becomes infinity.
  return error == std::errc::result_out_of_range ? std::strtof(text.c_str(), nullptr) : value;
}

/// Whether a text comes back as it is from the content of an element of ours, where white space
/// is written collapsed. An attribute keeps every character of any other.
bool is_written_as_it_is(std::string_view text) {
  return text.find_first_of("\t\n\r") == std::string_view::npos && !text.starts_with(' ') &&
         !text.ends_with(' ') && text.find("  ") == std::string_view::npos;
}

/// Hands out the texts of the `zuph:arg` children of an entry.
class ArgReader {
 public:
  explicit ArgReader(ast::Element entry) : rest_(entry.child_elements()) {}

  bool at_end() const { return rest_.empty(); }

  Result<std::string> next() {
    if (at_end()) return ActorError::missing_element("arg");
    const ast::Element arg = *rest_;
    ++rest_;
    return vocabulary::expect_element(arg, "arg").map([&] {
      const std::string_view* kept = vocabulary::get_attribute(arg, "text");
      return kept ? std::string(*kept) : arg.node().text_content();
    });
  }

 private:
  decltype(std::declval<ast::Element>().child_elements()) rest_;
};

Result<Action> read_arguments(ActionKind kind, ArgReader args) {
  const Signature& takes = signature(kind);
  Action action{kind};
  while (action.texts.size() < takes.texts) {
    auto text = args.next();
    if (!text) return Failure(text.error());
    action.texts.push_back(std::move(*text));
  }
  while (action.numbers.size() < takes.numbers + takes.optional_numbers) {
    // Optional numbers come all or none: with one required and two optional, the list may end
    // after one or after three, while a second without a third is a missing argument.
    if (action.numbers.size() == takes.numbers && args.at_end()) break;
    const auto text = args.next();
    if (!text) return Failure(text.error());
    const auto number = parse_float_arg(*text);
    if (!number) return ActorError::invalid_value(*text, takes.name);
    action.numbers.push_back(*number);
  }
  return action;
}

}  // namespace

ast::Element to_element(const Action& action, ast::Document& document,
                        const collections::Prefix& prefix) {
  const ast::Element entry = vocabulary::create_element(document, prefix, "action");
  vocabulary::set_attribute(document, entry, prefix, "id", signature(action.kind).name);
  const auto append_arg = [&](std::string_view text) {
    const ast::Element arg = vocabulary::create_element(document, prefix, "arg");
    if (is_written_as_it_is(text)) {
      arg.node().set_text_content(text);
    } else {
      vocabulary::set_attribute(document, arg, prefix, "text", text);
    }
    entry.append_child(arg);
  };
  for (const std::string& text : action.texts) append_arg(text);
  for (const float number : action.numbers) append_arg(format_float_arg(number));
  return entry;
}

Result<Action> from_element(ast::Element element) {
  return vocabulary::expect_element(element, "action")
      .and_then([&] { return vocabulary::expect_attribute(element, "id"); })
      .and_then([&](std::string_view name) -> Result<Action> {
        // The kind must be known before any argument is read, since its signature sets how many
        // there are.
        const auto kind = find_action(name);
        if (!kind) return ActorError::unexpected_attribute(name);
        return read_arguments(*kind, ArgReader(element));
      });
}

}  // namespace zuph::actions
