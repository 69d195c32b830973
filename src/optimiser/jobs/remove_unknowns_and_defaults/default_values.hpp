#pragma once

#include "collections/attribute/attr.hpp"

namespace zuph::optimiser {

/// Whether the attribute says what its absence would, inheritance and templates aside.
bool equals_default(const collections::Attr& attr);

}  // namespace zuph::optimiser
