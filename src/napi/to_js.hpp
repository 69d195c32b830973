#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "napi/value.hpp"

/// Each overload of `to_js` makes a new JavaScript value.
namespace zuph::napi {

Result<Value> boolean(Env env, bool value);

/// A template, so that a string literal does not decay to a boolean.
Result<Value> to_js(Env env, std::same_as<bool> auto value) { return boolean(env, value); }
Result<Value> to_js(Env env, double value);
Result<Value> to_js(Env env, std::string_view value);
Result<Value> to_js(Env env, const std::set<std::string, std::less<>>& values);
Result<Value> to_js(Env env, const std::map<std::string, std::string>& entries);

/// An array of `size` elements, made one by one.
Result<Value> make_array(Env env, std::size_t size,
                         parse::FunctionRef<Result<Value>(std::size_t)> element);

template <class T>
Result<Value> to_js(Env env, const std::vector<T>& items) {
  return make_array(env, items.size(), [&](std::size_t index) { return to_js(env, items[index]); });
}

/// Builds a plain object of ordinary data properties. After a failure it only remembers the error.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(Env env);
  /// Adds to an existing object.
  explicit ObjectBuilder(Value object) : env_(object.env), object_(object) {}

  ObjectBuilder& set(std::string_view key, const Result<Value>& value);

  template <class T>
  ObjectBuilder& set(std::string_view key, const T& value) {
    return object_ ? set(key, to_js(env_, value)) : *this;
  }

  /// An unset value gives no property at all.
  template <class T>
  ObjectBuilder& set(std::string_view key, const std::optional<T>& value) {
    return value ? set(key, *value) : *this;
  }

  Result<Value> finish() const { return object_; }

 private:
  Env env_;
  Result<Value> object_;
};

}  // namespace zuph::napi
