/*
 * Applies the conversions of `SVGTransform` to a whole list, keeping the order of its items, on
 * which their product depends. `parse` stops at the first item it cannot read and returns those
 * before it, with the parser put back to where that item began. `from_css` and `to_matrix` instead
 * give nothing as soon as one item fails.
 */
#include "collections/attribute/transform/svg_transform_list.hpp"

#include "parse/parser.hpp"

namespace zuph::collections {

std::optional<SVGTransformList> SVGTransformList::parse(parse::Parser& parser,
                                                        SVGTransform::Angles angles) {
  SVGTransformList list;
  parser.skip_whitespace();
  while (!parser.at_end()) {
    // A failed item may already have consumed its name and some numbers, so the place before it is
    // kept.
    const parse::Parser start = parser;
    auto item = SVGTransform::parse(parser, angles);
    if (!item) {
      parser = start;
      break;
    }
    list.items.push_back(*item);
    // A comma may stand between two items, but renderers ignore a list that begins or ends in
    // one. What is left of the text here is white space, or a comma for the end check.
    const parse::Parser end = parser;
    parser.skip_comma_whitespace();
    if (parser.at_end()) {
      // After `scale(2),` the parser returns to just before the comma, which stays visible as
      // trailing text.
      parser = end;
      break;
    }
  }
  return list;
}

bool SVGTransformList::is_read(std::string_view text) {
  return parse::parse_string(
             text,
             [](parse::Parser& parser) { return parse(parser, SVGTransform::Angles::AsRead); })
      .has_value();
}

std::optional<SVGTransformList> SVGTransformList::from_css(const css::TransformList& list) {
  SVGTransformList converted;
  converted.items.reserve(list.functions.size());
  for (const css::TransformFunction& function : list.functions) {
    auto item = SVGTransform::from_css(function);
    if (!item) return std::nullopt;
    converted.items.push_back(*item);
  }
  return converted;
}

css::TransformList SVGTransformList::to_css() const {
  css::TransformList list;
  list.functions.reserve(items.size());
  for (const SVGTransform& item : items) list.functions.push_back(item.to_css());
  return list;
}

std::optional<Matrix> SVGTransformList::to_matrix() const {
  css::Matrix3d product;
  for (const SVGTransform& item : items) {
    const std::optional<css::Matrix3d> matrix = item.to_matrix();
    if (!matrix) return std::nullopt;
    // Each item multiplies from the right, so the last acts first: `translate(10) scale(2)` takes
    // x from 1 to 12, not 22.
    product = product * *matrix;
  }
  return product.to_2d();
}

void write(const SVGTransformList& list, css::Printer& printer) {
  for (const SVGTransform& item : list.items) write(item, printer);
}

}  // namespace zuph::collections
