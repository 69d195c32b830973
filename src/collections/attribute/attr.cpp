/*
 * Builds attributes from XML text or from CSS declarations, and compares, tests and writes their
 * values. Each task that depends on the kind of value goes through `value`, a variant whose
 * alternatives may be boxed. `read_value` fills it from text, while `from_property` moves it out
 * of a declaration.
 */
#include "collections/attribute/attr.hpp"

#include <utility>

#include "collections/attribute/property_attr.hpp"
#include "collections/attribute/value_reader.hpp"
#include "collections/attribute/value_writer.hpp"
#include "parse/overloaded.hpp"

namespace zuph::collections {

Attr::Attr(AttrName attr_name, Value&& attr_value) noexcept
    : name(attr_name), value(std::move(attr_value)) {}

Attr::Attr(const Attr& other) = default;
Attr::Attr(Attr&& other) noexcept = default;
Attr& Attr::operator=(const Attr& other) = default;
Attr& Attr::operator=(Attr&& other) noexcept = default;
Attr::~Attr() = default;

Attr Attr::parse(AttrName name, std::string_view text, parse::Arena& arena) {
  // The raw text is in place before `read_value` gets the value by reference, so the attribute
  // stays `Unparsed` unless a typed value replaces it.
  Attr attr(name, Unparsed{text});
  read_value(name.id(), text, arena, attr.value);
  return attr;
}

std::optional<Attr> Attr::from_property(css::Declaration declaration) {
  if (declaration.id == css::PropertyId::Other) {
    const AttrName known =
        AttrName::from_groups(AttributeGroup::Presentation, Prefix::SVG, declaration.name);
    const css::TokenList* tokens = declaration.tokens();
    if (known.is_unknown() || tokens == nullptr) return std::nullopt;
    // The record outlives the local `known`, because an `AttrName` made from an id points into the
    // static `kRecords`.
    return Attr({AttrId::Unknown, &known.qual_name()}, *tokens);
  }
  const AttrId id = from_property_id(declaration.id);
  return std::visit(
      parse::Overloaded{
          [id](css::TransformList& functions) -> std::optional<Attr> {
            // Transform functions are the one kind that needs converting, and the conversion can
            // fail. The other kinds match the generic overload and are moved unchanged out of the
            // by-value declaration.
            auto list = SVGTransformList::from_css(functions);
            if (!list) return std::nullopt;
            return Attr(id, std::move(*list));
          },
          [id](auto& shared) -> std::optional<Attr> { return Attr(id, std::move(shared)); },
      },
      declaration.value);
}

bool Attr::is_empty() const {
  // An empty `AutoFocus` still counts as a value.
  if (const std::string_view* held = text()) return held->empty() && name != AttrId::AutoFocus;
  constexpr parse::Overloaded kIsEmpty{
      [](const css::TokenList& tokens) { return tokens.text().empty(); },
      [](const SVGTransformList& list) { return list.items.empty(); },
      [](const path::Points& points) { return points.path.empty(); },
      [](const css::MediaQueryList& list) { return list.queries.empty(); },
      [](const css::FontFamily& list) { return list.families.empty(); },
      [](const ColorProfile& profile) { return profile.text.empty(); },
      [](const css::Mask& mask) { return mask.layers.empty(); },
      [](const auto& other) {
        // Kinds without an overload of their own are asked for `empty()` if they have it. The
        // others, such as single values, are never empty.
        if constexpr (requires { other.empty(); }) {
          return other.empty();
        } else {
          return false;
        }
      },
  };
  // Boxes are opened first, so that the overloads match the type inside.
  return std::visit([&](const auto& held) { return kIsEmpty(parse::unbox(held)); }, value);
}

void Attr::write_value(css::Printer& printer) const { write(value, content_type(id()), printer); }

std::string Attr::to_value_string() const {
  std::string out;
  css::Printer printer(out, false);
  write_value(printer);
  return out;
}

bool Attr::operator==(const Attr& other) const {
  // Testing this side for a token list is enough: if only the other side holds one, the variants
  // hold different alternatives and compare unequal.
  return name == other.name && get<css::TokenList>() == nullptr && value == other.value;
}

}  // namespace zuph::collections
