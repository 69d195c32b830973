#include <array>

#include <fmt/format.h>

#include "napi/actor_class.hpp"
#include "napi/bit_set_classes.hpp"
#include "napi/optimiser_functions.hpp"

namespace zuph::napi {
namespace {

constexpr std::array kClasses{&kElementCategoryClass, &kAttributeGroupClass, &kActorClass};

constexpr std::array kFunctions{
    Method{"extend", extend},
    Method{"optimise", optimise},
    Method{"convertQuibConfig", convert_quib_config},
};

Result<> add_export(Value exports, const char* kind, const char* name, const Result<Value>& made) {
  return made.and_then([&](Value value) {
    return check(napi_set_named_property(exports.env, exports, name, value),
                 fmt::format("Failed to register {} `{}`", kind, name));
  });
}

Result<Value> initialise(Value exports) {
  for (const NativeClass* definition : kClasses) {
    const auto added =
        add_export(exports, "class", definition->name, make_class(exports.env, *definition));
    if (!added) return Failure(added.error());
  }
  for (const auto& [name, entry] : kFunctions) {
    const auto added = add_export(exports, "export", name, make_function(exports.env, name, entry));
    if (!added) return Failure(added.error());
  }
  return exports;
}

}  // namespace
}  // namespace zuph::napi

/// Node.js calls this once in each thread that loads the addon. The binding keeps no state of its
/// own, so threads share nothing.
extern "C" [[gnu::visibility("default")]] napi_value napi_register_module_v1(napi_env env,
                                                                             napi_value exports) {
  return zuph::napi::guard(env, [&] { return zuph::napi::initialise({{env}, exports}); });
}
