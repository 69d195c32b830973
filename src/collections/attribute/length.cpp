/*
 * Reads and writes lengths held in attributes. Both readers try `bare_number` first and turn to
 * the CSS parser only when that declines.
 */
#include "collections/attribute/length.hpp"

#include "css/input.hpp"
#include "parse/number_reader.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {
namespace {

/// Most lengths are a bare number, which needs no tokenizer.
template <parse::NumberSyntax Syntax>
std::optional<css::LengthPercentage> bare_number(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto number = parse::scan_number<Syntax>(begin, end);
  // The number must fill the whole text: `10` passes, but in `10px` the scan stops before the
  // unit, so the CSS parser has to read it.
  if (number.end == nullptr || number.end != end) return std::nullopt;
  const auto pixels = parse::narrow(number.value);
  if (!pixels) return std::nullopt;
  return css::LengthPercentage{css::LengthValue{*pixels}};
}

}  // namespace

std::optional<css::LengthPercentage> parse_length_percentage(std::string_view text,
                                                             parse::Arena& arena) {
  if (auto length = bare_number<parse::NumberSyntax::Css>(text)) return length;
  return css::parse_css<css::LengthPercentage>(text, arena);
}

std::optional<css::LengthPercentage> parse_length(std::string_view text, parse::Arena& arena) {
  if (auto length = bare_number<parse::NumberSyntax::Svg>(parse::trim(text))) return length;
  // Length and percentage are tried as separate types, not as `css::LengthPercentage`, which would
  // also let `calc()` in. `50%` fails here and is read by the next line.
  if (const auto length = css::parse_css<css::LengthValue>(text, arena)) return {{*length}};
  if (const auto percentage = css::parse_css<css::Percentage>(text, arena)) return {{*percentage}};
  return std::nullopt;
}

void write_length(const css::LengthPercentage& length, css::Printer& printer) {
  const css::LengthValue* dimension = length.dimension();
  // `dimension` is null when the value isn't a plain length. That case and other units, such as
  // `2em`, go to the general writer.
  if (dimension != nullptr && dimension->unit == css::LengthUnit::Px) {
    printer.exact_number(dimension->value);
  } else {
    write(length, printer);
  }
}

}  // namespace zuph::collections
