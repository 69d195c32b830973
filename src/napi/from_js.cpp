#include "napi/from_js.hpp"

#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace zuph::napi {
namespace {

/// The type of `value`, and the value itself where it can be shown without running any script.
std::string shown(Value value) {
  static constexpr std::array kTypeNames{"undefined", "null",   "boolean",  "number",   "string",
                                         "symbol",    "object", "function", "external", "bigint"};
  const napi_valuetype type = value.type();
  const auto index = static_cast<std::size_t>(type);
  const char* name = index < kTypeNames.size() ? kTypeNames[index] : "unknown";
  if (type != napi_boolean && type != napi_number && type != napi_bigint) return name;
  const auto text =
      produce(value.env, {}, napi_coerce_to_string, value).and_then(from_js<std::string>);
  return fmt::format("{} `{}`", name, text.value_or(""));
}

template <class T>
Result<> read_number(napi_status (*get)(napi_env, napi_value, T*), Value value, T& out) {
  const napi_status status = get(value.env, value, &out);
  if (status != napi_ok) return wrong_type(status, "a number", value);
  return {};
}

constexpr std::string_view kStringFailed = "Failed to read string";

/// Replaces `out` by as many characters of a string as fit in `capacity` bytes.
Result<> copy_utf8(Value value, std::size_t capacity, std::string& out) {
  out.resize(capacity);
  std::size_t size = 0;
  const napi_status status =
      napi_get_value_string_utf8(value.env, value, out.data(), capacity + 1, &size);
  out.resize(size);
  return check(status, kStringFailed);
}

}  // namespace

Result<> read(Value value, bool& out) {
  return check(napi_get_value_bool(value.env, value, &out), "Expected a boolean");
}

Result<> read(Value value, std::uint8_t& out) {
  return from_js<std::uint32_t>(value).and_then([&](std::uint32_t wide) -> Result<> {
    if (wide > std::numeric_limits<std::uint8_t>::max()) {
      return wrong_type(napi_invalid_arg, "a number from 0 to 255", value);
    }
    out = static_cast<std::uint8_t>(wide);
    return {};
  });
}

Result<> read(Value value, std::int32_t& out) {
  return read_number(napi_get_value_int32, value, out);
}

Result<> read(Value value, std::uint32_t& out) {
  return read_number(napi_get_value_uint32, value, out);
}

Result<> read(Value value, double& out) { return read_number(napi_get_value_double, value, out); }

Result<> read(Value value, std::string& out) {
  std::size_t units = 0;
  const napi_status status = napi_get_value_string_utf16(value.env, value, nullptr, 0, &units);
  if (status != napi_ok) return wrong_type(status, "a string", value);

  // Counting UTF-8 bytes takes a pass of its own, so guess first that the text is mostly ASCII.
  // Room left for one more character proves that nothing was cut off.
  constexpr std::size_t kLongestCharacter = 4;
  const std::size_t guess = units + units / 16;
  auto result = copy_utf8(value, guess + kLongestCharacter, out);
  if (!result || out.size() <= guess) return result;

  std::size_t size = 0;
  return check(napi_get_value_string_utf8(value.env, value, nullptr, 0, &size), kStringFailed)
      .and_then([&] { return copy_utf8(value, size, out); });
}

Result<> read(Value value, std::set<std::string, std::less<>>& out) {
  const auto iterator = value.invoke("values");
  if (!iterator) return Failure(iterator.error());
  while (true) {
    const auto step = iterator->invoke("next");
    if (!step) return Failure(step.error());
    bool done = false;
    if (auto result = read_member(*step, {}, "done", done); !result || done) return result;
    std::string text;
    if (auto result = read_member(*step, {}, "value", text); !result) return result;
    out.insert(std::move(text));
  }
}

Result<> read(Value value, std::map<std::string, std::string>& out) {
  if (value.type() != napi_object) return wrong_type(napi_object_expected, "an object", value);
  const auto read_entry = [&](Value key) {
    return value.get(key).and_then([&](Value entry) -> Result<> {
      if (entry.is_undefined()) return {};
      return from_js<std::string>(key).and_then(
          [&](const std::string& name) { return read(entry, out[name]); });
    });
  };
  return value.keys().and_then([&](Value keys) { return keys.for_each(read_entry); });
}

Failure wrong_type(napi_status status, std::string_view expected, Value value) {
  return fail(status, fmt::format("Expected {}, found {}", expected, shown(value)));
}

Failure missing_field(std::string_view key) {
  return fail(napi_invalid_arg, fmt::format("Missing field `{}`", key));
}

Failure unknown_variant(std::string_view name) {
  return fail(napi_invalid_arg, fmt::format("Unknown variant `{}`", name));
}

Result<bool> visit_member(Value object, std::string_view record, const char* key,
                          parse::FunctionRef<Result<>(Value)> convert) {
  const auto value = object.get(key);
  if (value && value->is_undefined()) return false;
  const auto result = value.and_then(convert);
  if (result) return true;
  return Failure(record.empty() ? result.error() : result.error().on(record, key));
}

Result<std::string> read_variant_name(Value value, std::string_view name) {
  return value.get("type").and_then([&](Value type) -> Result<std::string> {
    if (type.is_undefined()) return missing_field("type");
    return from_js<std::string>(type).map_error(
        [&](const BindingError& error) { return error.on(name, "type"); });
  });
}

}  // namespace zuph::napi
