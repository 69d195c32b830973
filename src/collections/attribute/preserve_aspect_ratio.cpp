/*
 * Reads an alignment and an optional `meet` or `slice`, with both words looked up in fixed lists,
 * and writes the pair back in its short form.
 */
#include "collections/attribute/preserve_aspect_ratio.hpp"

#include <string_view>

#include "collections/attribute/keyword.hpp"

namespace zuph::collections {
namespace {

constexpr std::string_view kAlign[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                       "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
constexpr std::string_view kMeetOrSlice[] = {"meet", "slice"};

}  // namespace

std::optional<PreserveAspectRatio> PreserveAspectRatio::parse(parse::Parser& parser) {
  const auto align = parse_keyword(parser, kAlign);
  if (!align) return std::nullopt;
  parser.skip_whitespace();
  const auto fit = parse_keyword(parser, kMeetOrSlice);
  // A second word that is missing or not in the list counts as `meet` and is no failure here.
  // `none slice` drops its `slice`, so it compares equal to a plain `none`.
  return PreserveAspectRatio{*align, fit && fit->name == "slice" && align->name != "none"};
}

void write(const PreserveAspectRatio& ratio, css::Printer& printer) {
  write(ratio.align, printer);
  if (ratio.slice) printer.text(" slice");
}

}  // namespace zuph::collections
