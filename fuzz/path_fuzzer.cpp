// Path data through every geometric operation. An input is two paths with a `|` between them.

#include <algorithm>
#include <string>
#include <string_view>

#include "path/arc_fitting.hpp"
#include "path/bool_ops/bool_ops.hpp"
#include "path/overlap_index.hpp"
#include "path/shortest_commands.hpp"
#include "target.hpp"

namespace zuph::fuzz {
namespace {

using namespace path;

// Writes the path, and expects the parser to take the whole text, leaving no rest, and to find
// exactly the same numbers.
void require_readable(const Path& path) {
  std::string text;
  write(path, text);
  require(path.is_finite(), "every number is finite", text);
  const Path again = parse_path_data(text);
  require(!again.rest && std::ranges::equal(again.args(), path.args()), "the output reads back",
          text);
}

// Takes the segments by value, because fitting arcs changes them and the caller still needs its
// own for the combination.
void shorten(SegmentPath segments, const CommandOptions& options) {
  replace_cubics_by_arcs(segments, options, 0.01);
  Path shortest;
  if (segments_to_commands(segments, options, shortest)) require_readable(shortest);
}

// The fill rule follows the parity of this path's own length, so the two paths of an input can
// differ in it.
FilledPath read(std::string_view text, const CommandOptions& options) {
  const Path path = parse_path_data(text);
  require_readable(path);
  FilledPath filled{.even_odd = text.size() % 2 == 1};
  commands_to_segments(path, filled.path, options.outline);
  shorten(filled.path, options);
  return filled;
}

// The whole length sets the options for both paths: 9 bytes give 9 % 7 - 1 = 1 digit and the
// outline numbered 0. Digits run from -1 to 5.
void operate(std::string_view text) {
  // The length picks the options, so that the input stays plain path data.
  const CommandOptions options{.digits = static_cast<int>(text.size() % 7) - 1,
                               .outline = static_cast<Outline>(text.size() % 3)};
  std::string points;
  write(parse_points(text), points);

  const std::size_t bar = text.find('|');
  const FilledPath first = read(text.substr(0, bar), options);
  // Without a bar, the substr above took the whole text, and one path has nothing to be combined
  // with.
  if (bar == text.npos) return;
  const FilledPath second = read(text.substr(bar + 1), options);

  OverlapIndex index;
  index.add(first.path);
  index.overlaps(second.path, static_cast<double>(text.size() % 2));
  if (const auto combined = combine(first, second, static_cast<BoolOp>(text.size() % 4))) {
    shorten(combined->path, options);
  }
}

}  // namespace
}  // namespace zuph::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuph::fuzz::operate(zuph::fuzz::as_text(data, size));
  return 0;
}
