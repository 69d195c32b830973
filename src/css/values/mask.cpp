/*
 * Reads and prints the `mask` shorthand, layer by layer. `MaskLayer::parse` starts from the
 * initial values and lets small readers take their parts in any order. The writers leave out what
 * equals those initial values, so the defaults in `MaskLayer`, the readers and the skip tests must
 * agree, or a layer would read back as a different one. Position is written before size and origin
 * before clip, since the second of each pair is known by what stands before it.
 */
#include "css/values/mask.hpp"

#include <string_view>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"
#include "css/values/comma_list.hpp"

namespace zuph::css {
namespace {

using Repeat = MaskLayer::Repeat;
using Size = MaskLayer::Size;

// Each table is indexed by the enum it is read as, so its entries must keep that enum's order.
constexpr std::string_view kFits[] = {"cover", "contain"};
constexpr std::string_view kRepeats[] = {"repeat", "space", "round", "no-repeat"};
constexpr std::string_view kComposites[] = {"add", "subtract", "intersect", "exclude"};
constexpr std::string_view kModes[] = {"match-source", "luminance", "alpha"};

bool parse_side(std::optional<LengthPercentage>& side, Input& input) {
  // `auto` succeeds and leaves `side` absent, which is how `Size` stores it.
  return input.eat_ident("auto") || assign(side, LengthPercentage::parse(input));
}

bool parse_size(MaskLayer& layer, Input& input) {
  if (assign(layer.size, parse_enum<MaskLayer::Fit>(input, kFits))) return true;
  // If no width follows, `attempt` rewinds the input but not the layer, which then holds an empty
  // `Size`, its initial value.
  Size& size = layer.size.emplace<Size>();
  if (!parse_side(size.width, input)) return false;
  // The height is optional, so the result is ignored: `10px` and `10px auto` give the same `Size`.
  parse_side(size.height, input);
  return true;
}

bool parse_placement(MaskLayer& layer, Input& input) {
  if (!assign(layer.position, Position::parse_with_offsets(input))) return false;
  // A slash without a size is left unread, for the caller to refuse.
  input.attempt([&](Input& in) { return in.eat_delim('/') && parse_size(layer, in); });
  return true;
}

bool parse_repeat(MaskLayer& layer, Input& input) {
  if (input.eat_ident("repeat-x")) {
    // `repeat_x` keeps its initial `Repeat`, so this equals `repeat no-repeat`.
    layer.repeat_y = Repeat::NoRepeat;
  } else if (input.eat_ident("repeat-y")) {
    layer.repeat_x = Repeat::NoRepeat;
  } else if (assign(layer.repeat_x, parse_enum<Repeat>(input, kRepeats))) {
    layer.repeat_y = parse_enum<Repeat>(input, kRepeats).value_or(layer.repeat_x);
  } else {
    return false;
  }
  return true;
}

void write_side(const std::optional<LengthPercentage>& side, Printer& printer) {
  if (!side) return printer.text("auto");
  write(*side, printer);
}

void write_placement(const MaskLayer& layer, Printer& printer) {
  const auto* size = std::get_if<Size>(&layer.size);
  const bool has_size = size == nullptr || *size != Size{};
  // A size can stand only after a position and a slash, so a size that is set forces out even an
  // initial position.
  if (!has_size && layer.position.is_top_left()) return;
  printer.text(' ');
  write(layer.position, printer);
  if (!has_size) return;

  printer.slash();
  if (size == nullptr) return write_enum(std::get<MaskLayer::Fit>(layer.size), kFits, printer);
  write_side(size->width, printer);
  if (!size->height) return;
  printer.text(' ');
  write_side(size->height, printer);
}

void write_repeat(Repeat x, Repeat y, Printer& printer) {
  if (x == Repeat::Repeat && y == Repeat::Repeat) return;
  printer.text(' ');
  if (x == Repeat::Repeat && y == Repeat::NoRepeat) return printer.text("repeat-x");
  if (x == Repeat::NoRepeat && y == Repeat::Repeat) return printer.text("repeat-y");
  write_enum(x, kRepeats, printer);
  if (y == x) return;
  printer.text(' ');
  write_enum(y, kRepeats, printer);
}

void write_boxes(const MaskLayer& layer, Printer& printer) {
  if (layer.origin == GeometryBox::Border && layer.clip == GeometryBox::Border) return;
  printer.text(' ');
  write(layer.origin, printer);
  // A lone box stands for both, as `parse` reads it. An absent clip equals no origin, so it goes
  // on to `no-clip`.
  if (layer.clip == layer.origin) return;
  printer.text(' ');
  if (!layer.clip) return printer.text("no-clip");
  write(*layer.clip, printer);
}

}  // namespace

std::optional<MaskLayer> MaskLayer::parse(Input& input) {
  MaskLayer layer;
  bool has_clip = false;
  const int count = parse_in_any_order(
      [&] { return assign(layer.image, Url::parse(input)) || input.eat_ident("none"); },
      [&] { return parse_placement(layer, input); }, [&] { return parse_repeat(layer, input); },
      [&] { return assign(layer.origin, parse_geometry_box(input)); },
      [&] {
        // A failed try empties `layer.clip`, which looks just like `no-clip`; `has_clip` tells the
        // two apart.
        layer.clip = parse_geometry_box(input);
        return has_clip = layer.clip || input.eat_ident("no-clip");
      },
      [&] { return assign(layer.composite, parse_enum<Composite>(input, kComposites)); },
      [&] { return assign(layer.mode, parse_enum<Mode>(input, kModes)); });
  if (count == 0) return std::nullopt;
  // Refills a clip emptied by a failed try, and makes `content-box` alone both origin and clip.
  if (!has_clip) layer.clip = layer.origin;
  return layer;
}

std::optional<Mask> Mask::parse(Input& input) { return parse_comma_list<Mask, MaskLayer>(input); }

void write(const MaskLayer& layer, Printer& printer) {
  if (layer.image) {
    write(*layer.image, printer);
  } else {
    printer.text("none");
  }
  write_placement(layer, printer);
  write_repeat(layer.repeat_x, layer.repeat_y, printer);
  write_boxes(layer, printer);
  if (layer.composite != MaskLayer::Composite::Add) {
    printer.text(' ');
    write_enum(layer.composite, kComposites, printer);
  }
  if (layer.mode != MaskLayer::Mode::MatchSource) {
    printer.text(' ');
    write_enum(layer.mode, kModes, printer);
  }
}

void write(const Mask& mask, Printer& printer) { write_comma_list(mask.layers, printer); }

void visit_urls(Mask& mask, UrlVisitor visitor) {
  for (MaskLayer& layer : mask.layers) {
    if (layer.image) visitor(*layer.image);
  }
}

}  // namespace zuph::css
