#pragma once

#include "napi/native_class.hpp"

namespace zuph::napi {

/// The classes in which JavaScript carries the vocabulary's two kinds of bit set.
extern const NativeClass kElementCategoryClass;
extern const NativeClass kAttributeGroupClass;

}  // namespace zuph::napi
