/*
 * Turns C++ values into JavaScript ones through Node-API. Scalars take a single call of `produce`,
 * while containers are built from converted parts: arrays by `make_array`, objects by
 * `ObjectBuilder`, and a set by way of an array. Failures travel as `Result` values, and the first
 * one met is what the caller gets.
 */
#include "napi/to_js.hpp"

#include <fmt/format.h>

namespace zuph::napi {
namespace {

/// Defines where an assignment would run a prototype's setter: `__proto__` is a valid attribute
/// name.
Result<> define(Value object, std::string_view key, Value value) {
  // The key becomes a JavaScript string by pointer and length, so it need not end in a null byte.
  return to_js(object.env, key).and_then([&](Value name) {
    const napi_property_descriptor property{
        .name = name, .value = value, .attributes = napi_default_jsproperty};
    // `napi_default_jsproperty` makes the property writable, enumerable and configurable, just as
    // an assignment would.
    return check(napi_define_properties(object.env, object, 1, &property),
                 "Failed to set property");
  });
}

}  // namespace

Result<Value> boolean(Env env, bool value) {
  return produce(env, "Failed to create boolean", napi_get_boolean, value);
}

Result<Value> to_js(Env env, double value) {
  return produce(env, "Failed to create number", napi_create_double, value);
}

Result<Value> to_js(Env env, std::string_view value) {
  return produce(env, "Failed to create string", napi_create_string_utf8, value.data(),
                 value.size());
}

// Node-API has no call that makes a `Set`, so this runs the equivalent of `new Set(array)` with
// the global constructor. A JavaScript set iterates in insertion order, hence its entries come out
// in the sorted order of `values`.
Result<Value> to_js(Env env, const std::set<std::string, std::less<>>& values) {
  const auto constructor =
      produce(env, "Failed to get global object", napi_get_global).and_then([](Value global) {
        return global.get("Set");
      });
  if (!constructor) return Failure(constructor.error());
  // The views borrow the strings of `values`, which outlive this call, so no string is copied on
  // the C++ side.
  return to_js(env, std::vector<std::string_view>(values.begin(), values.end()))
      .and_then([&](Value array) {
        return produce(env, "Create new instance failed", napi_new_instance, *constructor, 1U,
                       &array.handle);
      });
}

Result<Value> to_js(Env env, const std::map<std::string, std::string>& entries) {
  ObjectBuilder object(env);
  for (const auto& [name, value] : entries) object.set(name, value);
  return object.finish();
}

Result<Value> make_array(Env env, std::size_t size,
                         parse::FunctionRef<Result<Value>(std::size_t)> element) {
  auto array = produce(env, "Failed to create napi Array", napi_create_array_with_length, size);
  // If the array could not be made, the loop is skipped and that error is returned below.
  for (std::uint32_t index = 0; array && index < size; ++index) {
    auto item = element(index);
    // The element's own error is passed on unchanged, and the partly filled array is dropped.
    if (!item) return item;
    const napi_status status = napi_set_element(env, *array, index, *item);
    if (status != napi_ok)
      return fail(status, fmt::format("Failed to set element with index `{}`", index));
  }
  return array;
}

ObjectBuilder::ObjectBuilder(Env env)
    : env_(env), object_(produce(env, "Failed to create object", napi_create_object)) {}

// On failure the error takes the place of the object, so later calls in a chain do nothing and
// `finish` reports the first error. The caller can thus write a whole chain and check once at its
// end.
ObjectBuilder& ObjectBuilder::set(std::string_view key, const Result<Value>& value) {
  if (!object_) return *this;
  const auto result = value.and_then([&](Value made) { return define(*object_, key, made); });
  if (!result) object_ = Failure(result.error());
  return *this;
}

}  // namespace zuph::napi
