/*
 * Wraps the Node-API calls that inspect JavaScript values, turning each failed status into an
 * error with a fixed or formatted message. Property access goes through `ask`, which turns away
 * `undefined` and `null` before the engine sees them. `invoke` and `for_each` are built from the
 * smaller lookups and stop at the first failure.
 */
#include "napi/value.hpp"

#include <fmt/format.h>

namespace zuph::napi {
namespace {

constexpr std::string_view kGetFailed = "Failed to get property";

/// Like `produce`, for a function that takes an object. Node-API would answer `null` with a
/// `TypeError` of the engine's, which would hide our error and the member that it names.
template <class Function, class... Arguments>
Result<Value> ask(Value object, std::string_view reason, Function function,
                  Arguments... arguments) {
  if (object.is_nullish()) return fail(napi_object_expected, reason);
  return produce(object.env, reason, function, object, arguments...);
}

}  // namespace

void Env::discard_exception() const {
  // With no exception pending, the call just yields `undefined`, so this may be used after any
  // failure.
  napi_value exception = nullptr;
  napi_get_and_clear_last_exception(handle, &exception);
}

napi_valuetype Value::type() const {
  // Only a null handle makes the call fail.
  napi_valuetype result = napi_undefined;
  napi_typeof(env, handle, &result);
  return result;
}

bool Value::is_nullish() const {
  const napi_valuetype kind = type();
  return kind == napi_undefined || kind == napi_null;
}

Result<Value> Value::get(const char* key) const {
  return ask(*this, kGetFailed, napi_get_named_property, key);
}

Result<Value> Value::get(Value key) const { return ask(*this, kGetFailed, napi_get_property, key); }

Result<Value> Value::keys() const {
  return ask(*this, "Failed to get property names of given object", napi_get_property_names);
}

Result<Value> Value::invoke(const char* name) const {
  // A missing method is no error for `get`, which gives `undefined`; the type check then rejects
  // it with a message that names the method.
  return get(name).and_then([&](Value method) -> Result<Value> {
    if (method.type() != napi_function) {
      return fail(napi_function_expected,
                  fmt::format("Expected an object with a method `{}`", name));
    }
    // The object itself is passed as the receiver, so that the method sees it as `this`.
    return produce(env, "Failed to call method", napi_call_function, handle, method, 0U, nullptr);
  });
}

Result<std::uint32_t> Value::length() const {
  std::uint32_t result = 0;
  const napi_status status = napi_get_array_length(env, handle, &result);
  if (status != napi_ok) return fail(status, "Failed to get Array length");
  return result;
}

// An index past the end, or a hole, gives `undefined` and not a failure.
Result<Value> Value::element(std::uint32_t index) const {
  Value result{env};
  const napi_status status = napi_get_element(env, handle, index, &result.handle);
  if (status != napi_ok)
    return fail(status, fmt::format("Failed to get element with index `{}`", index));
  return result;
}

Result<> Value::for_each(parse::FunctionRef<Result<>(Value)> visit) const {
  // The length is read once, before the first visit. Elements added meanwhile are not visited, and
  // those removed meanwhile are seen as `undefined`.
  return length().and_then([&](std::uint32_t count) {
    Result<> result;
    // With three elements and a failure at index 1, index 2 is never fetched and the error of
    // index 1 is returned.
    for (std::uint32_t index = 0; result && index < count; ++index) {
      result = element(index).and_then(visit);
    }
    return result;
  });
}

}  // namespace zuph::napi
