#include "napi/binding_error.hpp"

#include <array>
#include <cstddef>

#include <fmt/format.h>

namespace zuph::napi {
namespace {

const char* status_name(napi_status status) {
  // clang-format off
  static constexpr std::array kNames{
      "Ok", "InvalidArg", "ObjectExpected", "StringExpected", "NameExpected", "FunctionExpected",
      "NumberExpected", "BooleanExpected", "ArrayExpected", "GenericFailure", "PendingException",
      "Cancelled", "EscapeCalledTwice", "HandleScopeMismatch", "CallbackScopeMismatch", "QueueFull",
      "Closing", "BigintExpected", "DateExpected", "ArrayBufferExpected",
      "DetachableArraybufferExpected", "WouldDeadlock", "NoExternalBuffersAllowed"};
  // clang-format on
  const auto index = static_cast<std::size_t>(status);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

void throw_error(napi_env env, napi_status status, std::string_view reason) {
  bool pending = false;
  napi_is_exception_pending(env, &pending);
  if (pending) return;

  // Not `napi_throw_error`, which would cut the reason at a NUL that it quotes.
  napi_value code = nullptr;
  napi_value message = nullptr;
  napi_value error = nullptr;
  napi_create_string_utf8(env, status_name(status), NAPI_AUTO_LENGTH, &code);
  if (napi_create_string_utf8(env, reason.data(), reason.size(), &message) != napi_ok)
    message = code;
  napi_create_error(env, code, message, &error);
  napi_throw(env, error);
}

}  // namespace

BindingError BindingError::on(std::string_view record, std::string_view key) const {
  return {status, fmt::format("{} on {}.{}", reason, record, key)};
}

Failure fail(napi_status status, std::string_view reason) {
  return Failure(BindingError{status, std::string(reason)});
}

void throw_binding_error(napi_env env, const BindingError& error) noexcept {
  throw_error(env, error.status, error.reason);
}

void throw_internal_error(napi_env env, const char* reason) noexcept {
  throw_error(env, napi_generic_failure, reason);
}

}  // namespace zuph::napi
