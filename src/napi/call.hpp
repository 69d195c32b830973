#pragma once

#include <array>
#include <cstddef>

#include "napi/value.hpp"

namespace zuph::napi {

/// A call from JavaScript.
struct Call {
  static constexpr std::size_t kMaxArguments = 6;

  Env env;
  napi_callback_info info;
  Value self{env};
  std::array<napi_value, kMaxArguments> arguments{};

  /// An argument, which is `undefined` if the caller gave none.
  Value operator[](std::size_t index) const { return {env, arguments[index]}; }
};

/// What implements a function, a constructor or a method.
using Entry = Result<Value> (*)(const Call&);

/// The boundary with JavaScript: the error of `body`, or any C++ exception, is thrown there.
napi_value guard(napi_env env, parse::FunctionRef<Result<Value>()> body) noexcept;

/// The one Node-API callback. Its data is the `Entry` to run.
napi_value dispatch(napi_env env, napi_callback_info info) noexcept;

/// A JavaScript function that runs `entry`.
Result<Value> make_function(Env env, const char* name, Entry entry);

}  // namespace zuph::napi
