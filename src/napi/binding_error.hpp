#pragma once

#include <string>
#include <string_view>

#include <js_native_api.h>
#include <tl/expected.hpp>

namespace zuph::napi {

/// What becomes a JavaScript `Error`: its `code` is the status's name, its `message` the reason.
struct BindingError {
  napi_status status;
  std::string reason;

  /// Names the member of a record at which the error arose.
  BindingError on(std::string_view record, std::string_view key) const;
};

template <class T = void>
using Result = tl::expected<T, BindingError>;

/// Converts to any failed `Result`.
using Failure = tl::unexpected<BindingError>;

Failure fail(napi_status status, std::string_view reason);

/// The outcome of a Node-API call.
inline Result<> check(napi_status status, std::string_view reason) {
  if (status != napi_ok) return fail(status, reason);
  return {};
}

/// Throws into JavaScript, unless an exception is pending there already (a getter's, say), which
/// the caller then receives instead.
void throw_binding_error(napi_env env, const BindingError& error) noexcept;

/// The same for a C++ exception's text. Allocates nothing, since that may be what failed.
void throw_internal_error(napi_env env, const char* reason) noexcept;

}  // namespace zuph::napi
