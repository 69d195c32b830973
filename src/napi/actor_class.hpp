#pragma once

#include "napi/native_class.hpp"

namespace zuph::napi {

/// The editor of one document.
extern const NativeClass kActorClass;

}  // namespace zuph::napi
