#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <tuple>

#include "napi/call.hpp"

namespace zuph::napi {

struct Method {
  const char* name;
  Entry entry;
};

/// A JavaScript class whose instances each own a native object.
struct NativeClass {
  const char* name;
  /// Returns what `wrap` returns.
  Entry constructor;
  std::span<const Method> methods;
};

Result<Value> make_class(Env env, const NativeClass& definition);

/// The untyped forms of `wrap` and `unwrap`. `T::kTag`, 128 random bits, tells native types apart.
Result<Value> attach(const Call& call, const napi_type_tag& tag, void* native,
                     napi_finalize release);
Result<void*> attached(const Call& call, const napi_type_tag& tag, std::string_view class_name);

/// Gives `native` to the object under construction, which keeps it until it is collected.
template <class T>
Result<Value> wrap(const Call& call, std::unique_ptr<T> native) {
  const napi_finalize release = [](napi_env, void* data, void*) { delete static_cast<T*>(data); };
  auto self = attach(call, T::kTag, native.get(), release);
  if (self) std::ignore = native.release();
  return self;
}

/// The native object of `this`, if it is a `T`.
template <class T>
Result<T*> unwrap(const Call& call, std::string_view class_name) {
  return attached(call, T::kTag, class_name).map([](void* native) {
    return static_cast<T*>(native);
  });
}

}  // namespace zuph::napi
