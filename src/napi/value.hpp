#pragma once

#include <cstdint>
#include <string_view>

#include "napi/binding_error.hpp"
#include "parse/function_ref.hpp"

namespace zuph::napi {

/// One JavaScript thread's environment. A type of ours, so that a call of `to_js` finds overloads
/// that are declared after it.
struct Env {
  napi_env handle = nullptr;

  operator napi_env() const { return handle; }

  /// Forgets the pending exception, if any, of a failure that is being ignored.
  void discard_exception() const;
};

/// A JavaScript value, valid until the call that received or made it returns.
struct Value {
  Env env;
  napi_value handle = nullptr;

  operator napi_value() const { return handle; }

  napi_valuetype type() const;
  bool is_undefined() const { return type() == napi_undefined; }
  /// Whether this is `undefined` or `null`, as an optional argument that is not given may be.
  bool is_nullish() const;

  /// The property `key`, which is `undefined` if there is none.
  Result<Value> get(const char* key) const;
  Result<Value> get(Value key) const;
  /// An array of the enumerable string keys, those of prototypes included.
  Result<Value> keys() const;
  /// Calls the method `name` without arguments.
  Result<Value> invoke(const char* name) const;

  /// The length of an array; anything else fails.
  Result<std::uint32_t> length() const;
  Result<Value> element(std::uint32_t index) const;
  /// Visits the elements of an array until one fails. They are fetched one at a time, because a
  /// sparse array can claim a length of four thousand million at no cost.
  Result<> for_each(parse::FunctionRef<Result<>(Value)> visit) const;
};

/// The value that the Node-API function `function(env, arguments..., &result)` gives.
template <class Function, class... Arguments>
Result<Value> produce(Env env, std::string_view reason, Function function, Arguments... arguments) {
  Value result{env};
  const napi_status status = function(env, arguments..., &result.handle);
  if (status != napi_ok) return fail(status, reason);
  return result;
}

}  // namespace zuph::napi
