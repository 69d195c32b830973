#pragma once

#include <optional>
#include <variant>

#include "css/keyword.hpp"
#include "css/property.hpp"
#include "css/token_list.hpp"
#include "css/values/clip_path.hpp"
#include "css/values/color.hpp"
#include "css/values/cursor.hpp"
#include "css/values/dash_array.hpp"
#include "css/values/display.hpp"
#include "css/values/filter.hpp"
#include "css/values/font.hpp"
#include "css/values/font_family.hpp"
#include "css/values/length.hpp"
#include "css/values/marker.hpp"
#include "css/values/mask.hpp"
#include "css/values/overflow.hpp"
#include "css/values/paint.hpp"
#include "css/values/position.hpp"
#include "css/values/spacing.hpp"
#include "css/values/text_decoration.hpp"
#include "css/values/transform.hpp"
#include "parse/box.hpp"

namespace zuph::css {

/// The value of a declaration. Each typed property has one kind: `Number` for
/// `stroke-miterlimit`, `LengthPercentage` for `stroke-width` and `stroke-dashoffset`, `Position`
/// for `transform-origin`, and `Keyword` for all that take a single word.
using PropertyValue =
    std::variant<TokenList, Keyword, Number, Alpha, LengthPercentage, Color, Paint, DashArray,
                 Marker, Display, Overflow, FontFamily, FontWeight, FontStretch, FontStyle,
                 FontSize, parse::Box<Font>, Spacing, parse::Box<TextDecoration>, FilterList,
                 ClipPath, Mask, parse::Box<Cursor>, TransformList, parse::Box<Position>>;

static_assert(sizeof(PropertyValue) <= 32, "A kind of more than 24 bytes belongs in a box");

/// Reads a value of the property's own kind, never a token list. What follows it is left unread.
std::optional<PropertyValue> parse_property_value(PropertyId id, Input& input);

void write(const PropertyValue& value, Printer& printer);

}  // namespace zuph::css
