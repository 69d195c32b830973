#include "napi/call.hpp"

#include <exception>

#include <fmt/format.h>

#include "optimiser/job_names.hpp"

namespace zuph::napi {

napi_value guard(napi_env env, parse::FunctionRef<Result<Value>()> body) noexcept {
  try {
    const Result<Value> result = body();
    if (result) return *result;
    throw_binding_error(env, result.error());
  } catch (const std::exception& exception) {
    throw_internal_error(env, exception.what());
  } catch (...) {
    throw_internal_error(env, "Unknown internal error");
  }
  return nullptr;
}

napi_value dispatch(napi_env env, napi_callback_info info) noexcept {
  return guard(env, [&]() -> Result<Value> {
    Call call{{env}, info};
    std::size_t count = call.arguments.size();
    void* entry = nullptr;
    const napi_status status =
        napi_get_cb_info(env, info, &count, call.arguments.data(), &call.self.handle, &entry);
    if (status != napi_ok) return fail(status, "Failed to initialize napi function call.");
    return reinterpret_cast<Entry>(entry)(call);
  });
}

Result<Value> make_function(Env env, const char* name, Entry entry) {
  return produce(
      env, fmt::format("Failed to register function `{}`", optimiser::to_snake_case(name)),
      napi_create_function, name, NAPI_AUTO_LENGTH, dispatch, reinterpret_cast<void*>(entry));
}

}  // namespace zuph::napi
