#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "collections/name/atom.hpp"
#include "collections/name/namespace.hpp"

namespace zuph::collections {

/// What stands before the colon of a name, with the namespace that it is bound to.
class Prefix {
 public:
  /// The first six are the known namespaces, in their order, under their usual texts (none for
  /// SVG). `Aliased` is a known namespace under any other text, `Unknown` any other namespace.
  enum class Kind : std::uint8_t { SVG, HTML, XML, XMLNS, XLink, MathML, Unknown, Aliased };

  // Not `using enum`: g++ 12 crashes when a template names a member that came in that way.
  static constexpr Kind SVG = Kind::SVG;
  static constexpr Kind HTML = Kind::HTML;
  static constexpr Kind XML = Kind::XML;
  static constexpr Kind XMLNS = Kind::XMLNS;
  static constexpr Kind XLink = Kind::XLink;
  static constexpr Kind MathML = Kind::MathML;
  static constexpr Kind Unknown = Kind::Unknown;
  static constexpr Kind Aliased = Kind::Aliased;

  /// One of the six standard prefixes, so that `Prefix::XLink` serves as a `Prefix`.
  constexpr Prefix(Kind standard)
      : ns_(static_cast<Namespace::Kind>(standard)), text_(standard_text(ns_)), kind_(standard) {}

  /// `text` bound to `ns`. The empty text stands for a default namespace.
  constexpr Prefix(Namespace ns, Atom text)
      : ns_(ns), text_(text), kind_(static_cast<Kind>(ns.kind())) {
    if (kind_ != Unknown && text != standard_text(ns)) kind_ = Aliased;
  }

  /// The prefix of a name as a document writes it. A name with neither URI nor text, which is
  /// what an unprefixed attribute is, counts as an SVG name.
  static constexpr Prefix make(Atom uri, Atom text) {
    if (uri.empty() && text.empty()) return SVG;
    return {Namespace::make(uri), text};
  }

  constexpr Kind kind() const { return kind_; }
  constexpr const Namespace& ns() const { return ns_; }
  /// Whether the prefix stands for `ns`, under whatever text.
  constexpr bool ns_eq(const Namespace& ns) const { return ns_ == ns; }
  /// The text as written, without the colon; empty when the name has none.
  constexpr Atom value() const { return text_; }
  /// Orders by text alone, no text first.
  constexpr std::strong_ordering cmp(const Prefix& other) const { return text_ <=> other.text_; }

  constexpr bool operator==(Kind kind) const { return kind_ == kind; }
  /// The same text bound to the same namespace.
  constexpr bool operator==(const Prefix&) const = default;

 private:
  static constexpr std::array<Atom, 7> kStandardTexts = {"",      "html",   "xml", "xmlns",
                                                         "xlink", "mathml", ""};

  static constexpr Atom standard_text(const Namespace& ns) {
    return kStandardTexts[static_cast<std::size_t>(ns.kind())];
  }

  Namespace ns_;
  Atom text_;
  Kind kind_;
};

// The constructors turn each kind into the other by a cast, which holds only while both list the
// namespaces in one order.
static_assert([] {
  const auto same = [](Prefix::Kind prefix, Namespace::Kind ns) {
    return static_cast<int>(prefix) == static_cast<int>(ns);
  };
  return same(Prefix::SVG, Namespace::SVG) && same(Prefix::HTML, Namespace::XHTML) &&
         same(Prefix::XML, Namespace::XML) && same(Prefix::XMLNS, Namespace::XMLNS) &&
         same(Prefix::XLink, Namespace::XLink) && same(Prefix::MathML, Namespace::MathML) &&
         same(Prefix::Unknown, Namespace::Unknown);
}());

}  // namespace zuph::collections
