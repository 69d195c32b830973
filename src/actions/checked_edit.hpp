#pragma once

#include <functional>

namespace zuph::actions {

/// What an action does once everything that could refuse it has been asked. It cannot fail, so
/// that an action is either refused with the document as it was, or done whole.
template <class Made = void>
using CheckedEdit = std::function<Made()>;

}  // namespace zuph::actions
