#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "napi/value.hpp"

/// Each overload of `read` converts a JavaScript value into an empty `out`, without coercion.
namespace zuph::napi {

Result<> read(Value value, bool& out);
Result<> read(Value value, std::uint8_t& out);
Result<> read(Value value, std::int32_t& out);
Result<> read(Value value, std::uint32_t& out);
Result<> read(Value value, double& out);
/// As UTF-8, in which a lone surrogate becomes U+FFFD.
Result<> read(Value value, std::string& out);
/// From anything with a `values()` iterator: a `Set` or an array.
Result<> read(Value value, std::set<std::string, std::less<>>& out);
/// From the enumerable properties that are not `undefined`.
Result<> read(Value value, std::map<std::string, std::string>& out);

template <class T>
Result<> read(Value value, std::vector<T>& out) {
  return value.for_each([&](Value element) { return read(element, out.emplace_back()); });
}

template <class T>
Result<T> from_js(Value value) {
  T out{};
  if (auto result = read(value, out); !result) return Failure(std::move(result).error());
  return out;
}

/// The error for a value that is not what was `expected` ("an object").
Failure wrong_type(napi_status status, std::string_view expected, Value value);
Failure missing_field(std::string_view key);
Failure unknown_variant(std::string_view name);

/// Hands the property `key` to `convert` and tells whether there was one: `undefined` is none, but
/// `null` is a value. Errors name the member, unless `record` is empty.
Result<bool> visit_member(Value object, std::string_view record, const char* key,
                          parse::FunctionRef<Result<>(Value)> convert);

/// Reads a member that must be given.
template <class T>
Result<> read_member(Value object, std::string_view record, const char* key, T& out) {
  const auto given =
      visit_member(object, record, key, [&](Value value) { return read(value, out); });
  if (!given) return Failure(given.error());
  if (!*given) return missing_field(key);
  return {};
}

/// Reads a member that may be left out.
template <class T>
Result<> read_member(Value object, std::string_view record, const char* key,
                     std::optional<T>& out) {
  const auto given =
      visit_member(object, record, key, [&](Value value) { return read(value, out.emplace()); });
  if (!given) return Failure(given.error());
  return {};
}

/// The name in the member `type` of a value of the enumeration `name`.
Result<std::string> read_variant_name(Value value, std::string_view name);

}  // namespace zuph::napi
