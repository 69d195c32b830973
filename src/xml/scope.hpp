#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "parse/text_map.hpp"

namespace zuph::xml {

inline constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view kXmlnsUri = "http://www.w3.org/2000/xmlns/";

/// The ways in which a declaration can break Namespaces in XML 1.0.
enum class BindingFault { XmlnsUri, XmlnsPrefix, XmlPrefixRebound, XmlUriRebound, EmptyUri };

/// Why `prefix` (empty for the default namespace) may not be bound to `uri`, if it may not.
std::optional<BindingFault> binding_fault(std::string_view prefix, std::string_view uri);

/// The namespace bindings in force at one point of a walk down a document.
///
/// The empty prefix stands for the default namespace, and `xml` is always bound. Equal URIs come
/// back as the same view, so they can be compared by address however long they are.
class Scope {
 public:
  /// A point to go back to, taken before an element's declarations are bound.
  using Mark = std::size_t;

  Scope();

  Mark mark() const { return undo_.size(); }
  void restore(Mark mark);

  /// Binds `prefix` to `uri`. Both texts must outlive the scope.
  void bind(std::string_view prefix, std::string_view uri);

  /// The URI that `prefix` stands for; empty when it is not bound.
  std::string_view uri_of(std::string_view prefix) const;

  /// A prefix, not the empty one, that stands for `uri`: the one bound last. Empty when there is
  /// none.
  std::string_view prefix_of(std::string_view uri) const;

  /// How many different URIs have been bound so far.
  std::size_t uri_count() const { return uris_.size(); }

 private:
  using Index = std::uint32_t;
  static constexpr Index kNone = UINT32_MAX;
  static constexpr std::size_t kFew = 16;

  /// Numbers texts in the order of their arrival. Hashing pays only beyond a few of them.
  class Table {
   public:
    struct Entry {
      std::string_view text;
      Index partner = kNone;  ///< A prefix's URI.
    };

    Index find(std::string_view text) const;
    Index intern(std::string_view text);
    std::size_t size() const { return entries_.size(); }
    Entry& operator[](Index index) { return entries_[index]; }
    const Entry& operator[](Index index) const { return entries_[index]; }

   private:
    boost::container::small_vector<Entry, kFew> entries_;
    parse::TextMap<Index> beyond_few_;
  };

  struct Undo {
    Index prefix;
    Index previous_uri;
  };

  Table prefixes_;
  Table uris_;
  boost::container::small_vector<Undo, kFew> undo_;
};

}  // namespace zuph::xml
