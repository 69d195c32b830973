/*
 * Reads a run of filter functions and URLs, writes them back without default arguments, and lets
 * visitors reach the URLs and colours inside. FilterList::parse calls parse_filter until it fails;
 * parse_filter takes a URL or a function token, whose arguments parse_arguments reads by name.
 * Writing picks a write_filter overload by the type held. A lone URL is stored outside the boxed
 * list, so code that walks a list must handle both forms.
 */
#include "css/values/filter.hpp"

#include <span>
#include <string_view>
#include <utility>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"

namespace zuph::css {
namespace {

// In the order of `ColorAdjustment::Kind`, since parse_arguments casts an index in this table to
// that enum.
constexpr std::string_view kAdjustments[] = {"brightness", "contrast", "grayscale", "invert",
                                             "opacity",    "saturate", "sepia"};

std::optional<Filter> parse_drop_shadow(Input& input) {
  DropShadow shadow;
  // The colour may stand before or after the lengths but is read only once. Both offsets are
  // required; a missing blur or colour keeps its default.
  const bool color_first = assign(shadow.color, Color::parse(input));
  if (!assign(shadow.x, Length::parse(input)) || !assign(shadow.y, Length::parse(input))) {
    return std::nullopt;
  }
  assign(shadow.blur, Length::parse(input));
  if (!color_first) assign(shadow.color, Color::parse(input));
  return shadow;
}

/// Unlike `drop-shadow()`, `blur()` takes no bare number, even in an attribute: `blur(4)` is
/// ignored.
std::optional<Filter> parse_blur(Input& input) {
  // The setting belongs to the shared input, so it must be restored before returning; otherwise
  // lengths in later filters of the same value would be read under the wrong rule.
  const bool allowed_bare_lengths = input.allows_bare_lengths();
  input.allow_bare_lengths(false);
  auto radius = Length::parse(input);
  input.allow_bare_lengths(allowed_bare_lengths);
  return Blur{std::move(radius).value_or(Length{})};
}

std::optional<Filter> parse_arguments(const Token& function, Input& input) {
  if (function.is_function("blur")) return parse_blur(input);
  if (function.is_function("hue-rotate"))
    return HueRotate{Angle::parse_or_zero(input).value_or(Angle{})};
  if (function.is_function("drop-shadow")) return parse_drop_shadow(input);

  const auto kind = find_keyword(kAdjustments, function.value);
  if (!kind) return std::nullopt;
  ColorAdjustment adjustment{static_cast<ColorAdjustment::Kind>(*kind)};
  // With neither a number nor a percentage the amount stays 1, so `sepia()` equals `sepia(1)`.
  if (!assign(adjustment.amount, Number::parse(input)))
    assign(adjustment.amount, Percentage::parse(input));
  return adjustment;
}

std::optional<Filter> parse_filter(Input& input) {
  if (const auto url = Url::parse(input)) return *url;
  if (!input.peek().is(TokenKind::Function)) return std::nullopt;
  const Token function = input.next();
  return input.block([&](Input& arguments) { return parse_arguments(function, arguments); });
}

void write_filter(const Url& url, Printer& printer) { write(url, printer); }

void write_filter(const Blur& blur, Printer& printer) {
  printer.text("blur(");
  // A zero radius can go, because parse_blur reads `blur()` as zero.
  if (blur.radius != Length{}) write(blur.radius, printer);
  printer.text(')');
}

void write_filter(const ColorAdjustment& adjustment, Printer& printer) {
  write_enum(adjustment.kind, kAdjustments, printer);
  printer.text('(');
  std::visit(
      [&]<class Amount>(const Amount& amount) {
        if (amount != Amount{1}) write(amount, printer);
      },
      adjustment.amount);
  printer.text(')');
}

void write_filter(const HueRotate& rotation, Printer& printer) {
  printer.text("hue-rotate(");
  if (rotation.angle.value != 0) write(rotation.angle, printer);
  printer.text(')');
}

void write_filter(const DropShadow& shadow, Printer& printer) {
  printer.text("drop-shadow(");
  write(shadow.x, printer);
  printer.text(' ');
  write(shadow.y, printer);
  // The colour goes last wherever it was read: `drop-shadow(red 1px 2px)` is written with `red`
  // after the offsets.
  if (shadow.blur != Length{}) {
    printer.text(' ');
    write(shadow.blur, printer);
  }
  if (!shadow.color.is_current_color()) {
    printer.text(' ');
    write(shadow.color, printer);
  }
  printer.text(')');
}

/// The filters of a list that is neither `none` nor a lone URL.
std::span<Filter> boxed_filters(FilterList& list) {
  // Empty for `none` and for a lone URL, so visit_urls has to look for the lone URL itself.
  auto* filters = std::get_if<FilterList::Filters>(&list.value);
  return filters != nullptr ? **filters : std::span<Filter>();
}

}  // namespace

std::optional<FilterList> FilterList::parse(Input& input) {
  if (input.eat_ident("none")) return FilterList{};
  auto filter = input.attempt(parse_filter);
  const Url* url = filter ? std::get_if<Url>(&*filter) : nullptr;
  // Looks one filter ahead to tell a lone URL from a list that starts with one. `url` points into
  // `filter`, which must therefore not be moved from before the check below.
  auto next = input.attempt(parse_filter);
  if (url != nullptr && !next) return FilterList{*url};

  Filters filters;
  // Each step moves the filter read ahead into `filter` and reads another into `next`. For two
  // filters the loop runs twice, then ends on the empty `next`. If nothing was read at all, the
  // result is an empty list, not `none`.
  for (; filter; filter = std::exchange(next, input.attempt(parse_filter))) {
    filters->push_back(std::move(*filter));
  }
  return FilterList{std::move(filters)};
}

void write(const FilterList& list, Printer& printer) {
  if (list.is_none()) return printer.text("none");
  if (const auto* url = std::get_if<Url>(&list.value)) return write(*url, printer);
  const std::vector<Filter>& filters = *std::get<FilterList::Filters>(list.value);
  for (const Filter& filter : filters) {
    if (&filter != filters.data()) printer.optional_space();
    std::visit([&](const auto& function) { write_filter(function, printer); }, filter);
  }
}

void visit_urls(FilterList& list, UrlVisitor visitor) {
  if (auto* url = std::get_if<Url>(&list.value)) visitor(*url);
  for (Filter& filter : boxed_filters(list)) {
    if (auto* url = std::get_if<Url>(&filter)) visitor(*url);
  }
}

void visit_colors(FilterList& list, ColorVisitor visitor) {
  for (Filter& filter : boxed_filters(list)) {
    if (auto* shadow = std::get_if<DropShadow>(&filter)) visitor(shadow->color);
  }
}

}  // namespace zuph::css
