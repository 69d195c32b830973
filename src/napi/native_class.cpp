#include "napi/native_class.hpp"

#include <string>

#include <fmt/format.h>

#include "napi/to_js.hpp"

namespace zuph::napi {

Result<Value> make_class(Env env, const NativeClass& definition) {
  const std::string reason = fmt::format("Failed to register class `{}`", definition.name);
  auto constructor =
      produce(env, reason, napi_define_class, definition.name, NAPI_AUTO_LENGTH, dispatch,
              reinterpret_cast<void*>(definition.constructor), 0U, nullptr);

  // Methods given to `napi_define_class` would answer a foreign `this` with the engine's "Illegal
  // invocation" before they could report anything themselves.
  return constructor.and_then([](Value made) { return made.get("prototype"); })
      .and_then([&](Value prototype) {
        ObjectBuilder builder(prototype);
        for (const auto& [name, entry] : definition.methods)
          builder.set(name, make_function(env, name, entry));
        return builder.finish();
      })
      .and_then([&](Value) { return constructor; });
}

Result<Value> attach(const Call& call, const napi_type_tag& tag, void* native,
                     napi_finalize release) {
  // Called without `new`, `this` is the global object or any other that the caller chose.
  napi_value target = nullptr;
  napi_status status = napi_get_new_target(call.env, call.info, &target);
  if (status == napi_ok && target == nullptr) status = napi_invalid_arg;
  if (status == napi_ok) status = napi_type_tag_object(call.env, call.self, &tag);
  if (status == napi_ok) status = napi_wrap(call.env, call.self, native, release, nullptr, nullptr);
  if (status != napi_ok) return fail(status, "Failed to initialize class `constructor`");
  return call.self;
}

Result<void*> attached(const Call& call, const napi_type_tag& tag, std::string_view class_name) {
  void* native = nullptr;
  bool tagged = false;
  napi_status status = napi_unwrap(call.env, call.self, &native);
  if (status == napi_ok) status = napi_check_object_type_tag(call.env, call.self, &tag, &tagged);
  if (tagged) return native;
  return fail(
      status == napi_ok ? napi_invalid_arg : status,
      fmt::format("Failed to unwrap exclusive reference of `{}` type from napi value", class_name));
}

}  // namespace zuph::napi
