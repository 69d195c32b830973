#pragma once

#include "css/declaration.hpp"
#include "css/property_value.hpp"

// A renderer ignores a declaration that it does not understand, and the one before it applies.

namespace zuph::css {

/// Whether CSS forbids a value that the grammar of its kind lets through: a negative
/// `stroke-width`, a `font-weight` of 2000. Renderers refuse these in attributes too.
bool is_out_of_range(PropertyId id, const PropertyValue& value);
bool is_out_of_range(PropertyId id, const LengthPercentage& length);

/// The same for one kind, where any property that holds it forbids the value.
bool is_invalid(const FontWeight& weight);
bool is_invalid(const FontSize& size);
bool is_invalid(const FontStretch& stretch);
bool is_invalid(const FontStyle& style);
bool is_invalid(const FontFamily& list);
bool is_invalid(const Font& font);
bool is_invalid(const DashArray& array);
/// Only `stroke-miterlimit` holds a plain number.
bool is_invalid(const Number& miter_limit);
bool is_invalid(const Keyword& keyword);

/// Whether every renderer that knows the property understands this value of it.
bool is_understood_everywhere(const PropertyValue& value);

/// Whether every renderer reads a declaration of a sheet as it reads the same declaration in a
/// `style` attribute, so that it may move there. Browsers take `font-size:12` for pixels only in
/// the attribute, and resvg reads the `marker` shorthand only in a sheet.
bool reads_alike_inline(const Declaration& declaration);

}  // namespace zuph::css
