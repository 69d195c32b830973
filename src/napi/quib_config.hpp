#pragma once

#include "napi/value.hpp"
#include "optimiser/jobs.hpp"

namespace zuph::napi {

/// The configuration that a Quib plugin list asks for. An item is "preset-default", the name of a
/// job or `{name, params}`, and replaces what earlier items set for the same job.
Result<optimiser::Jobs> from_quib_config(Value plugins);

}  // namespace zuph::napi
