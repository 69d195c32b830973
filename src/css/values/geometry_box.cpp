/*
 * Reads and writes a box keyword through one table, shared by both directions.
 */
#include "css/values/geometry_box.hpp"

#include <string_view>

#include "css/keyword.hpp"

namespace zuph::css {
namespace {

// Indexed by the enum's value, so the order here must follow `GeometryBox`.
constexpr std::string_view kBoxes[] = {"border-box", "padding-box", "content-box", "margin-box",
                                       "fill-box",   "stroke-box",  "view-box"};

}  // namespace

std::optional<GeometryBox> parse_geometry_box(Input& input) {
  return parse_enum<GeometryBox>(input, kBoxes);
}

void write(GeometryBox box, Printer& printer) { write_enum(box, kBoxes, printer); }

}  // namespace zuph::css
