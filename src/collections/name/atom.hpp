#pragma once

#include <string_view>

namespace zuph::collections {

/// The text of a name or a value: a constant, a piece of the source, or kept by the document's
/// `parse::Arena`. It owns nothing.
using Atom = std::string_view;

}  // namespace zuph::collections
