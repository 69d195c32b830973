/*
 * Reads and writes attribute values made of up to two or exactly four bare numbers. The
 * four-number types share one parser, and a view box is then checked for its size. Parsing stops
 * after the last number and leaves any further text in the parser. Writing puts one space between
 * numbers, so a value read with commas comes back without them.
 */
#include "collections/attribute/number_tuple.hpp"

#include <array>
#include <cstddef>

namespace zuph::collections {
namespace {

template <class T>
std::optional<T> parse_four_numbers(parse::Parser& parser) {
  std::array<float, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i != 0) parser.skip_comma_whitespace();
    const auto number = parser.number32();
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  // Fills the fields by position, so `T` must declare them in the order in which the text gives
  // them.
  return T{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

std::optional<NumberOptionalNumber> NumberOptionalNumber::parse(parse::Parser& parser) {
  const auto first = parser.number32();
  if (!first) return std::nullopt;
  const bool has_space = parser.take_whitespace();
  const bool has_comma = parser.expect_char(',');
  // Space at the end is no separator: `3 ` gives one number, while `3 4` and `3,4` go on to a
  // second. A comma demands that second number, so `3,` is refused.
  if (!has_comma && (!has_space || parser.at_end())) return NumberOptionalNumber{*first};
  const auto second = parser.number32();
  if (!second) return std::nullopt;
  return NumberOptionalNumber{*first, second};
}

std::optional<ViewBox> ViewBox::parse(parse::Parser& parser) {
  // Renderers ignore a box of negative size, though one of no size hides the picture.
  const auto box = parse_four_numbers<ViewBox>(parser);
  if (box && (box->width < 0 || box->height < 0)) return std::nullopt;
  return box;
}

std::optional<KeySpline> KeySpline::parse(parse::Parser& parser) {
  return parse_four_numbers<KeySpline>(parser);
}

void write(const NumberOptionalNumber& numbers, css::Printer& printer) {
  printer.exact_number(numbers.first);
  if (!numbers.second) return;
  printer.text(' ');
  printer.exact_number(*numbers.second);
}

void write(const ViewBox& box, css::Printer& printer) {
  printer.exact_number(box.min_x);
  for (const float number : {box.min_y, box.width, box.height}) {
    printer.text(' ');
    printer.exact_number(number);
  }
}

void write(const KeySpline& spline, css::Printer& printer) {
  printer.number(spline.x1);
  for (const float number : {spline.y1, spline.x2, spline.y2}) {
    printer.text(' ');
    printer.number(number);
  }
}

}  // namespace zuph::collections
