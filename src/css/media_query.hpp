#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "css/condition.hpp"

namespace zuph::css {

class Input;
class Printer;

/// One query of Media Queries 4, such as `only screen and (min-width: 10em)`.
struct MediaQuery {
  enum class Qualifier : std::uint8_t { None, Only, Not };

  Qualifier qualifier = Qualifier::None;
  /// `all`, `print` and `screen` are held in lower case, any other type as written.
  std::string_view type = "all";
  std::optional<Condition> condition;

  static std::optional<MediaQuery> parse(Input& input);
  bool operator==(const MediaQuery&) const = default;
};

/// The prelude of `@media` and the value of the `media` attribute. An empty list holds for every
/// medium and is written as nothing.
struct MediaQueryList {
  std::vector<MediaQuery> queries;

  /// Reads up to a `{` or the end of the input; a blank is the empty list.
  static std::optional<MediaQueryList> parse(Input& input);
  bool operator==(const MediaQueryList&) const = default;
};

void write(const MediaQuery& query, Printer& printer);
void write(const MediaQueryList& list, Printer& printer);

}  // namespace zuph::css
