#include "collections/attribute/value_reader.hpp"

#include <optional>
#include <type_traits>
#include <utility>

#include "collections/attribute/keyword.hpp"
#include "collections/attribute/length.hpp"
#include "collections/attribute/list_items.hpp"
#include "collections/attribute/presentation/comma_lists.hpp"
#include "collections/attribute/property_attr.hpp"
#include "collections/content_type/content_type.hpp"
#include "css/renderer_support.hpp"
#include "parse/browser_float.hpp"

namespace zuph::collections {
namespace {

using Kind = ContentKind;
using parse::Parser;

std::optional<css::Number> parse_number(Parser& parser) {
  const auto number = parser.number32();
  if (!number) return std::nullopt;
  return css::Number{*number};
}

/// A number whose CSS number text browsers read as the same float as its own text.
std::optional<css::Number> parse_number_written_alike(Parser& parser) {
  parser.skip_whitespace();
  const std::string_view rest = parser.rest();
  const auto number = parse_number(parser);
  if (!number) return std::nullopt;
  const std::string_view text = rest.substr(0, rest.size() - parser.rest().size());
  return parse::css_text_reads_alike(text, number->value) ? number : std::nullopt;
}

/// A key time, a key point or a repeat count, which renderers read as they read clock values.
std::optional<css::Number> parse_timing_number(Parser& parser) {
  const auto number = parser.number32(parse::NumberSyntax::Timing);
  if (!number) return std::nullopt;
  return css::Number{*number};
}

/// The grammar of a number read as `reading` says.
auto number_grammar(NumberReading reading) {
  switch (reading) {
    case NumberReading::EveryDigit: return parse_number_written_alike;
    case NumberReading::Timing: return parse_timing_number;
    case NumberReading::Shortest: break;
  }
  return parse_number;
}

std::optional<css::Number> parse_repeat_count(Parser& parser) {
  const auto number = parse_timing_number(parser);
  return number && number->value > 0 ? number : std::nullopt;
}

std::optional<Integer> parse_integer(Parser& parser) {
  const auto integer = parser.integer();
  if (!integer) return std::nullopt;
  return Integer{*integer};
}

/// Whether CSS finds no token in `text`, which begins with no white space.
bool has_no_css_token(std::string_view text) {
  while (text.starts_with("/*")) {
    const std::size_t end = text.find("*/", 2);
    if (end == std::string_view::npos) return true;
    text = parse::trim_start(text.substr(end + 2));
  }
  return text.empty();
}

std::optional<Text> as_text(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return Text{*text};
}

/// Reads one attribute. Each member stores the value and returns true, or refuses.
class Reader {
 public:
  Reader(AttrId id, std::string_view text, parse::Arena& arena, Value& value)
      : id_(id),
        type_(content_type(id)),
        whole_(text),
        text_(parse::trim_start(text)),
        arena_(arena),
        value_(value) {}

  bool read() {
    // Browsers ignore a presentation attribute that holds nothing but white space and comments,
    // so that what the element inherits shows: `font-family=""` names no family.
    if (type_.inheritable && has_no_css_token(text_)) return false;
    if (type_.is_list()) return read_list();
    Parser parser(text_);
    if (type_.inheritable && parser.peek() == 'i' && parser.eat_ident("inherit")) {
      return ends_here(parser) && store(Inherit{});
    }
    if (!type_.keywords.empty()) {
      if (!type_.css_keywords) {
        // SVG's own keywords are looked up as the whole text: `spreadMethod=" reflect"` is none.
        if (const auto keyword = match_keyword(type_.keywords, whole_)) return store(*keyword);
      } else if (const auto keyword = parse_keyword(parser, type_.keywords)) {
        return ends_here(parser) && store(*keyword);
      }
    }
    if (!read_single()) return false;
    if (type_.inheritable && is_out_of_range()) value_ = Unparsed{whole_};
    return true;
  }

 private:
  bool read_single();
  bool read_list();

  template <class T>
  bool store(T held) {
    value_ = std::move(held);
    return true;
  }

  template <class T>
  bool store(std::optional<T> held) {
    return held && store(std::move(*held));
  }

  /// Path data or points, unless they stop where renderers disagree.
  bool store_path(path::Path data) {
    return !path::stops_where_renderers_differ(data) && store(std::move(data));
  }
  /// Renderers draw nothing of a list with anything unread in it, where the writer would drop it.
  bool store_path(path::Points points) { return !points.path.rest && store(std::move(points)); }

  /// Reads with one of SVG's own grammars.
  template <class T>
  bool svg() {
    return store(parse::parse_string<T>(text_));
  }

  template <class Read>
  bool svg(Read read_kind) {
    return store(parse::parse_string(text_, read_kind));
  }

  /// Reads with one of SVG's own grammars that hands a piece of the text to CSS.
  template <class Read>
  bool svg_with_css(Read read_kind) {
    return svg([&](Parser& parser) { return read_kind(parser, arena_); });
  }

  /// Reads with a grammar of CSS.
  template <class T>
  bool css() {
    return store(css::parse_css<T>(text_, arena_));
  }

  /// Whether a presentation attribute holds what its property forbids, which renderers ignore
  /// in an attribute as they do in a declaration: `stroke-width="-1"`, `font-weight="0"`.
  bool is_out_of_range() const {
    const css::PropertyId property = to_property_id(id_);
    return std::visit(
        [property](const auto& kind) {
          const auto& held = parse::unbox(kind);
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, css::LengthPercentage>) {
            return css::is_out_of_range(property, held);
          } else if constexpr (requires { css::is_invalid(held); }) {
            return css::is_invalid(held);
          }
          return false;
        },
        value_);
  }

  bool ends_here(const Parser& parser) const { return parse::trim_start(parser.rest()).empty(); }

  /// A filter's input names a result untrimmed: `in=" SourceAlpha"` is a result of that name.
  bool read_result_name() {
    Parser parser(whole_);
    const auto name = parser.ident();
    return parser.at_end() && store(as_text(name));
  }

  /// An angle as SVG's own grammars read it: no `calc()`, and the unit in lower case.
  bool read_svg_angle() {
    const auto angle = css::parse_css<css::Angle>(text_, arena_);
    if (!angle) return false;
    const std::string_view text = parse::trim_end(text_);
    const std::string_view unit = css::name_of(angle->unit);
    return text.ends_with(unit) &&
           (angle->unit == css::AngleUnit::Rad || type_.numbers != NumberReading::EveryDigit ||
            parse::css_text_reads_alike(text.substr(0, text.size() - unit.size()), angle->value)) &&
           store(*angle);
  }

  /// A percentage as SVG's own grammars read it, with no `calc()`.
  bool read_svg_percentage() {
    return store(css::parse_css(text_, arena_, [](css::Input& input) {
      return input.peek().is(css::TokenKind::Percentage) ? css::Percentage::parse(input)
                                                         : std::nullopt;
    }));
  }

  /// Renderers refuse a list of lengths that begins with white space, though not one that ends
  /// with it.
  bool starts_with_space() const { return text_.size() != whole_.size() && !text_.empty(); }

  /// Renderers refuse key times, key points and key splines with nothing between two semicolons,
  /// though they take a `begin` so.
  bool has_empty_item() const {
    for (std::size_t at = text_.find(';'); at != std::string_view::npos;
         at = text_.find(';', at + 1)) {
      if (parse::trim_start(text_.substr(at + 1)).starts_with(';')) return true;
    }
    return false;
  }

  /// Renderers refuse a repeat count that ends with white space, though not one that begins so.
  bool ends_with_space() const { return parse::trim_end(text_).size() != text_.size(); }

  bool read_color_profile_name() {
    Parser parser(text_);
    if (!parse::equals_ignoring_case(parser.ident().value_or(""), "srgb"))
      return store(Text{text_});
    return ends_here(parser) && store(css::Keyword{"sRGB"});
  }

  /// `none red` would be written `none`: see `css::is_written_whole`.
  bool read_text_decoration() {
    const auto decoration = css::parse_css<css::TextDecoration>(text_, arena_);
    return decoration && css::is_written_whole(*decoration) && store(*decoration);
  }

  bool read_css_keyword() {
    const auto read = css::parse_css(text_, arena_, [this](css::Input& input) {
      return css::parse_property_value(to_property_id(id_), input);
    });
    return read && store(std::get<css::Keyword>(*read));
  }

  /// `read_item` is a function from an item's text to an optional.
  template <class Read>
  bool list(Read read_item) {
    std::vector<typename std::invoke_result_t<Read, std::string_view>::value_type> items;
    const bool is_valid = split_list(text_, type_.separator, [&](std::string_view text) {
      auto item = read_item(text);
      if (item) items.push_back(std::move(*item));
      return item.has_value();
    });
    return is_valid && store(std::move(items));
  }

  /// `read_item` is one of SVG's own grammars. Only the first item may not end in white space.
  template <class Read>
  bool svg_list(Read read_item) {
    return list([&](std::string_view text) {
      Parser parser(text);
      auto item = read_item(parser);
      if (text.data() != text_.data()) parser.skip_whitespace();
      return parser.at_end() ? item : std::nullopt;
    });
  }

  AttrId id_;
  const ContentType& type_;
  std::string_view whole_;
  /// Without its leading white space.
  std::string_view text_;
  parse::Arena& arena_;
  Value& value_;
};

bool Reader::read_single() {
  // clang-format off
  switch (type_.kind) {
    case Kind::Anything:
    case Kind::Url:
    case Kind::MediaType:            return store(Text{whole_});
    case Kind::Id:
    case Kind::IdReference:
    case Kind::ClassName:            return store(as_text(parse_id(whole_)));
    case Kind::Target:               return store(Text{text_});
    case Kind::FilterInput:          return read_result_name();
    case Kind::ColorProfileName:     return read_color_profile_name();
    case Kind::AutoFocus:            return svg([](Parser& parser) {
                                       return as_text(parser.ident().value_or(""));
                                     });
    case Kind::Keyword:              return false;
    case Kind::CssKeyword:           return read_css_keyword();

    case Kind::Integer:              return svg(parse_integer);
    case Kind::Number:               return svg(number_grammar(type_.numbers));
    case Kind::ExactNumber:          return svg(parse_number);
    case Kind::RepeatCount:          return !ends_with_space() && svg(parse_repeat_count);
    case Kind::Opacity:              return css<css::Alpha>();
    case Kind::NumberOptionalNumber: return svg<NumberOptionalNumber>();
    case Kind::NumberOrPercentage:   return svg(parse_number) || read_svg_percentage();
    case Kind::Angle:                return css<css::Angle>();
    case Kind::Orient:               return svg(number_grammar(type_.numbers)) || read_svg_angle();
    case Kind::Length:               return store(parse_length(text_, arena_));
    case Kind::LengthPercentage:
    case Kind::LengthOrAuto:         return store(parse_length_percentage(text_, arena_));
    case Kind::LengthOrNumber:       return css<css::LengthOrNumber>();
    case Kind::ViewBox:              return svg<ViewBox>();
    case Kind::PreserveAspectRatio:  return svg<PreserveAspectRatio>();

    case Kind::SVGTransformList:     return svg<SVGTransformList>();
    case Kind::Position:             return css<css::Position>();
    case Kind::Path:                 return store_path(path::parse_path_data(text_));
    case Kind::Points:               return store_path(path::parse_points(text_));

    case Kind::ClockValue:           return svg<ClockValue>();
    case Kind::TimingValue:
    case Kind::KeySpline:            return false;  // Only ever items of a list.

    case Kind::Style:                return css<css::DeclarationBlock>();
    case Kind::MediaQueryList:       return css<css::MediaQueryList>();

    case Kind::ClipPath:             return css<css::ClipPath>();
    case Kind::Color:                return css<css::Color>();
    case Kind::Cursor:               return css<css::Cursor>();
    case Kind::Display:              return css<css::Display>();
    case Kind::Filter:               return css<css::FilterList>();
    case Kind::Font:                 return css<css::Font>();
    case Kind::FontFamily:           return svg_with_css(parse_font_family);
    case Kind::FontSize:             return css<css::FontSize>();
    case Kind::FontStretch:          return css<css::FontStretch>();
    case Kind::FontStyle:            return css<css::FontStyle>();
    case Kind::FontWeight:           return css<css::FontWeight>();
    case Kind::Marker:               return css<css::Marker>();
    case Kind::Mask:                 return svg_with_css(parse_mask);
    case Kind::Overflow:             return css<css::Overflow>();
    case Kind::Paint:                return css<css::Paint>();
    case Kind::StrokeDasharray:      return css<css::DashArray>();
    case Kind::TextDecoration:       return read_text_decoration();
    case Kind::TextSpacing:          return css<css::Spacing>();

    case Kind::BaselineShift:        return svg_with_css(BaselineShift::parse);
    case Kind::Clip:                 return svg<Clip>();
    case Kind::ColorProfile:         return svg<ColorProfile>();
    case Kind::EnableBackground:     return svg<EnableBackground>();
    case Kind::FontSizeAdjust:       return svg<FontSizeAdjust>();
    case Kind::FontVariant:          return svg<FontVariant>();
    case Kind::GlyphOrientationHorizontal: return svg_with_css(GlyphOrientation::parse_horizontal);
    case Kind::GlyphOrientationVertical:   return svg_with_css(GlyphOrientation::parse_vertical);
    case Kind::Kerning:              return svg_with_css(Kerning::parse);
    case Kind::PaintOrder:           return svg<PaintOrder>();
  }
  // clang-format on
  return false;
}

bool Reader::read_list() {
  using Item = std::string_view;
  switch (type_.kind) {
    case Kind::IdReference:
    case Kind::ClassName: return store(split_tokens(whole_));
    case Kind::Anything: return store(split_animation_values(text_));
    case Kind::Url:
      if (text_.empty()) return store(TextList{text_});
      return list([](Item item) { return std::optional(item); });
    case Kind::Keyword:
      return list([this](Item item) { return match_keyword(type_.keywords, item); });
    case Kind::Length:
      return !starts_with_space() && list([this](Item item) { return parse_length(item, arena_); });
    case Kind::LengthPercentage:
      return !starts_with_space() &&
             list([this](Item item) { return parse_length_percentage(item, arena_); });
    case Kind::Integer: return svg_list(parse_integer);
    case Kind::Number:
      return (type_.numbers != NumberReading::Timing || !has_empty_item()) &&
             svg_list(number_grammar(type_.numbers));
    case Kind::TimingValue: return svg_list(TimingValue::parse);
    case Kind::KeySpline: return !has_empty_item() && svg_list(KeySpline::parse);
    default: return false;
  }
}

}  // namespace

void read_value(AttrId id, std::string_view text, parse::Arena& arena, Value& value) {
  if (id != AttrId::Unknown) Reader(id, text, arena, value).read();
}

}  // namespace zuph::collections
