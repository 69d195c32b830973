#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "collections/name/atom.hpp"

namespace zuph::collections {

/// An XML namespace: one of the six that the vocabulary knows, or any other URI as written.
class Namespace {
 public:
  enum class Kind : std::uint8_t { SVG, XHTML, XML, XMLNS, XLink, MathML, Unknown };

  // Not `using enum`: g++ 12 crashes when a template names a member that came in that way.
  static constexpr Kind SVG = Kind::SVG;
  static constexpr Kind XHTML = Kind::XHTML;
  static constexpr Kind XML = Kind::XML;
  static constexpr Kind XMLNS = Kind::XMLNS;
  static constexpr Kind XLink = Kind::XLink;
  static constexpr Kind MathML = Kind::MathML;
  static constexpr Kind Unknown = Kind::Unknown;

  /// A known namespace, so that `Namespace::SVG` serves wherever a `Namespace` is asked for.
  constexpr Namespace(Kind kind) : Namespace(kind, kUris[static_cast<std::size_t>(kind)]) {}

  /// The namespace of `uri`, compared byte for byte. The empty URI is unknown.
  static constexpr Namespace make(Atom uri) {
    for (const Kind kind : {SVG, XHTML, XML, XMLNS, XLink, MathML}) {
      if (Namespace(kind).uri_ == uri) return kind;
    }
    return {Unknown, uri};
  }

  constexpr Kind kind() const { return kind_; }
  constexpr Atom uri() const { return uri_; }

  constexpr bool operator==(Kind kind) const { return kind_ == kind; }
  constexpr bool operator==(const Namespace& other) const {
    return kind_ == other.kind_ && (kind_ != Unknown || uri_ == other.uri_);
  }

 private:
  static constexpr std::array<Atom, 7> kUris = {
      "http://www.w3.org/2000/svg",
      "http://www.w3.org/1999/xhtml",
      "http://www.w3.org/XML/1998/namespace",
      "http://www.w3.org/2000/xmlns/",
      "http://www.w3.org/1999/xlink",
      "http://www.w3.org/1998/Math/MathML",
      "",
  };

  constexpr Namespace(Kind kind, Atom uri) : uri_(uri), kind_(kind) {}

  Atom uri_;
  Kind kind_;
};

}  // namespace zuph::collections
