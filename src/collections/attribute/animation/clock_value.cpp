#include "collections/attribute/animation/clock_value.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "collections/attribute/keyword.hpp"
#include "parse/number_text.hpp"

namespace zuph::collections {
namespace {

constexpr std::string_view kMetrics[] = {"h", "min", "s", "ms"};

/// Hours and minutes are whole numbers. `1.5:30` is no clock, and `01:30` would make it one.
std::optional<std::int32_t> whole_field(float number) {
  if (number >= 0x1p31F || number != std::trunc(number)) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

/// The field after a colon.
std::optional<float> later_field(parse::Parser& parser) {
  if (!parser.expect_char(':')) return std::nullopt;
  const auto number = parser.number32(parse::NumberSyntax::Timing);
  if (!number || *number < 0) return std::nullopt;
  return std::abs(*number);
}

/// Renderers take no minutes or seconds of 60 or more in a clock: `00:60` is no minute.
bool is_below_60(float field) { return field < 60; }

/// Reads the rest of a clock whose first field is `first`.
std::optional<ClockValue> parse_clock(parse::Parser& parser, float first) {
  const auto leading = whole_field(first);
  const auto second = later_field(parser);
  if (!leading || !second) return std::nullopt;
  if (parser.peek() != ':') {
    if (!is_below_60(first) || !is_below_60(*second)) return std::nullopt;
    return ClockValue{.form = ClockValue::Form::Partial, .minutes = *leading, .value = *second};
  }
  const auto minutes = whole_field(*second);
  const auto seconds = later_field(parser);
  if (!minutes || !seconds || !is_below_60(*second) || !is_below_60(*seconds)) return std::nullopt;
  return ClockValue{
      .form = ClockValue::Form::Full, .hours = *leading, .minutes = *minutes, .value = *seconds};
}

/// Whether a clock is spelt as renderers read it: `[h…:]mm:ss[.f…]`, with two digits in each
/// field but the hours, and no sign or exponent. They ignore `2:30`, where `02:30` is 150s.
bool has_clock_shape(std::string_view text) {
  const auto take_digits = [&text] {
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count;
  };
  std::array<std::size_t, 3> widths{};
  std::size_t fields = 0;
  do {
    widths[fields++] = take_digits();
  } while (fields < widths.size() && text.starts_with(':') && (text.remove_prefix(1), true));
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    if (take_digits() == 0) return false;
  }
  return text.empty() && fields >= 2 && widths[0] != 0 && widths[fields - 2] == 2 &&
         widths[fields - 1] == 2;
}

ClockValue parse_timecount(parse::Parser& parser, float count) {
  const auto unit = parse_keyword(parser, kMetrics);
  if (!unit) return {.value = count};
  return {.metric = static_cast<ClockMetric>(*css::find_keyword(kMetrics, unit->name)),
          .value = count};
}

/// The shortest digits, without an exponent.
template <class Float>
void write_fixed(Float number, css::Printer& printer) {
  char text[64];  // The smallest float has 45 places.
  const char* end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr;
  printer.text({text, end});
}

/// The number that the CSS number text of `number` spells.
double six_digits(float number) {
  std::string text;
  parse::append_css_number(text, number);
  return parse::Parser(text).number().value_or(0);
}

void write_field(std::int32_t field, css::Printer& printer) {
  if (field < 10) printer.text('0');
  printer.integer(field);
  printer.text(':');
}

}  // namespace

std::optional<ClockValue> ClockValue::parse(parse::Parser& parser) {
  parser.skip_whitespace();
  const std::string_view start = parser.rest();
  const bool has_minus = !parser.expect_char('+') && parser.expect_char('-');
  const auto first = parser.number32(parse::NumberSyntax::Timing);
  if (!first) return std::nullopt;
  if (parser.peek() == ':') {
    auto clock = parse_clock(parser, std::abs(*first));
    const std::string_view text = start.substr(0, start.size() - parser.rest().size());
    if (!clock || !has_clock_shape(text)) return std::nullopt;
    return clock;
  }
  ClockValue count = parse_timecount(parser, std::abs(*first));
  if (count.value != 0) count.negative = has_minus != std::signbit(*first);
  return count;
}

void write(const ClockValue& clock, css::Printer& printer) {
  if (clock.negative) printer.text('-');
  if (clock.form == ClockValue::Form::Timecount) {
    write_fixed(six_digits(clock.value), printer);
    if (clock.metric != ClockMetric::Seconds) css::write_enum(clock.metric, kMetrics, printer);
    return;
  }
  if (clock.form == ClockValue::Form::Full) write_field(clock.hours, printer);
  write_field(clock.minutes, printer);
  if (clock.value < 10) printer.text('0');
  write_fixed(clock.value, printer);
}

}  // namespace zuph::collections
