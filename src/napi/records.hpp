#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "napi/from_js.hpp"
#include "napi/to_js.hpp"
#include "optimiser/jobs.hpp"

/// Option records, enumerations and whole configurations to and from JavaScript, all driven by
/// their `describe` functions.
namespace zuph::napi {

template <class T>
concept Record = requires { T::kName; };

template <class T>
concept Enum = std::is_enum_v<T> && requires(T value) { describe(value); };

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

Result<> read(Value value, optimiser::Jobs& out);
Result<> read(Value value, optimiser::PrefixGenerator& out);
Result<Value> to_js(Env env, const optimiser::Jobs& jobs);
Result<Value> to_js(Env env, const optimiser::PrefixGenerator& generator);

template <Enum T>
Result<> read(Value value, T& out) {
  static constexpr auto kEnumeration = describe(T{});
  return read_variant_name(value, kEnumeration.name)
      .and_then([&](std::string_view name) -> Result<> {
        const auto& variants = kEnumeration.variants;
        const auto found = std::find(variants.begin(), variants.end(), name);
        if (found == variants.end()) return unknown_variant(name);
        out = static_cast<T>(found - variants.begin());
        return {};
      });
}

template <Enum T>
Result<Value> to_js(Env env, T value) {
  return ObjectBuilder(env)
      .set("type", describe(value).variants[static_cast<std::size_t>(value)])
      .finish();
}

/// Reads the members of `out` in order, until one fails.
template <class T>
Result<> read_members(Value value, std::string_view name, T& out) {
  Result<> result;
  T::describe(out, [&](const char* key, auto& member) {
    if (!result) return;
    member = {};
    // `field0` stands for its whole record, so an error has nothing to add about it.
    result = read_member(value, key == std::string_view("field0") ? "" : name, key, member);
  });
  return result;
}

template <Record T>
Result<> read(Value value, T& out) {
  if (auto result = read_members(value, T::kName, out); !result) return result;
  // `false` has no members, so it would pass for an empty record and switch its job on.
  if (value.type() == napi_boolean && from_js<bool>(value) == false) {
    return wrong_type(napi_object_expected, "an object", value);
  }
  return {};
}

/// Writes the required members first, then the optional ones that are set.
template <class T>
Result<Value> write_members(Env env, const T& record) {
  ObjectBuilder object(env);
  T::describe(record, [&]<class Member>(const char* key, const Member& member) {
    if constexpr (!kIsOptional<Member>) object.set(key, member);
  });
  T::describe(record, [&]<class Member>(const char* key, const Member& member) {
    if constexpr (kIsOptional<Member>) object.set(key, member);
  });
  return object.finish();
}

template <Record T>
Result<Value> to_js(Env env, const T& record) {
  return write_members(env, record);
}

}  // namespace zuph::napi
