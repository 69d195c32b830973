#pragma once

#include <compare>
#include <cstddef>
#include <string>

#include "collections/id_set.hpp"
#include "collections/name/qual_name.hpp"

namespace zuph::collections {

/// What `ElementName` and `AttrName` share: an id that says what the name means, and a record
/// that says how it is written. `svg:rect` has the id of `rect` and a record of its own.
template <DenseId Id>
class Name {
 public:
  /// `record` is a constant, or lives as long as the document.
  constexpr Name(Id id, const QualName* record) : record_(record), id_(id) {}

  constexpr Id id() const { return id_; }
  constexpr const QualName& qual_name() const { return *record_; }
  constexpr const Prefix& prefix() const { return record_->prefix; }
  constexpr Atom local_name() const { return record_->local; }

  constexpr bool is_unknown() const { return id_ == Id::Unknown; }
  /// Whether this is a known name under a prefix other than its standard one.
  constexpr bool is_aliased() const { return !is_unknown() && prefix() == Prefix::Aliased; }

  constexpr bool operator==(Id id) const { return id_ == id; }
  /// The same meaning, whatever the prefix texts. Only unknown names compare text.
  constexpr bool operator==(const Name& other) const {
    return id_ == other.id_ && (!is_unknown() || *record_ == *other.record_);
  }

  /// Orders by spelling alone, so it can disagree with `==` either way.
  constexpr std::strong_ordering cmp(const Name& other) const {
    return record_->cmp(*other.record_);
  }

  /// The length of the written name in bytes.
  constexpr std::size_t len() const { return record_->len(); }
  /// Appends the name as written.
  void append_to(std::string& out) const { record_->append_to(out); }
  /// The name as written.
  std::string to_string() const {
    std::string text;
    append_to(text);
    return text;
  }

 private:
  const QualName* record_;
  Id id_;
};

}  // namespace zuph::collections
