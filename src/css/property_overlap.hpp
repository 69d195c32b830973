#pragma once

#include <string_view>

#include "css/declaration.hpp"

namespace zuph::css {

/// Whether declaring one of the two properties may change what the other one gives: they are the
/// same but for a vendor prefix, or one is a shorthand that covers the other. Names are in lower
/// case.
bool properties_overlap(std::string_view a, std::string_view b);

/// Whether a declaration of the block overlaps `property`.
bool may_set(const DeclarationBlock& block, std::string_view property);

}  // namespace zuph::css
