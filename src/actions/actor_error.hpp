#pragma once

#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace zuph::actions {

struct ActorError;

/// Converts to any failed `Result`.
using Failure = tl::unexpected<ActorError>;

/// Why a document could not be opened, or an action did not complete.
struct ActorError {
  std::string message;

  static Failure no_root_element();
  /// Text that cannot be read, or that the document could not hold.
  static Failure parse_item(std::string_view reason);
  static Failure invalid_selector(std::string_view query);
  static Failure random_number();

  /// Faults in the state element of a document that was edited by hand.
  static Failure unexpected_xmlns();
  static Failure unexpected_element(std::string_view local);
  static Failure unexpected_attribute(std::string_view text);
  static Failure missing_attribute(std::string_view local);
  static Failure missing_element(std::string_view local);
  static Failure invalid_value(std::string_view value, std::string_view name);
};

template <class T = void>
using Result = tl::expected<T, ActorError>;

}  // namespace zuph::actions
