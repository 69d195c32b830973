#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "css/values/geometry_box.hpp"
#include "css/values/length.hpp"
#include "css/values/position.hpp"
#include "css/values/url.hpp"

namespace zuph::css {

/// One layer of the `mask` shorthand. Image functions, such as gradients, are refused.
struct MaskLayer {
  enum class Fit : std::uint8_t { Cover, Contain };
  enum class Repeat : std::uint8_t { Repeat, Space, Round, NoRepeat };
  enum class Composite : std::uint8_t { Add, Subtract, Intersect, Exclude };
  enum class Mode : std::uint8_t { MatchSource, Luminance, Alpha };

  /// An absent side is `auto`.
  struct Size {
    std::optional<LengthPercentage> width;
    std::optional<LengthPercentage> height;

    bool operator==(const Size&) const = default;
  };

  /// Absent for `none`.
  std::optional<Url> image;
  Position position{.x = {std::nullopt, LengthPercentage{Percentage{}}},
                    .y = {std::nullopt, LengthPercentage{Percentage{}}}};
  std::variant<Size, Fit> size;
  Repeat repeat_x = Repeat::Repeat;
  Repeat repeat_y = Repeat::Repeat;
  GeometryBox origin = GeometryBox::Border;
  /// Absent for `no-clip`.
  std::optional<GeometryBox> clip = GeometryBox::Border;
  Composite composite = Composite::Add;
  Mode mode = Mode::MatchSource;

  static std::optional<MaskLayer> parse(Input& input);
  bool operator==(const MaskLayer&) const = default;
};

/// The value of `mask`. Only a blank attribute gives an empty list.
struct Mask {
  std::vector<MaskLayer> layers;

  static std::optional<Mask> parse(Input& input);
  bool operator==(const Mask&) const = default;
};

/// Writes the image, then the parts that do not have their initial value.
void write(const MaskLayer& layer, Printer& printer);
void write(const Mask& mask, Printer& printer);

void visit_urls(Mask& mask, UrlVisitor visitor);

}  // namespace zuph::css
