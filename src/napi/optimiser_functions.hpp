#pragma once

#include "napi/call.hpp"

namespace zuph::napi {

/// `optimise(svg, jobs?)`
Result<Value> optimise(const Call& call);
/// `extend(preset, overrides?)`
Result<Value> extend(const Call& call);
/// `convertQuibConfig(plugins?)`
Result<Value> convert_quib_config(const Call& call);

}  // namespace zuph::napi
