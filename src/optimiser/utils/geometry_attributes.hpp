#pragma once

#include <optional>
#include <span>

#include "ast/context.hpp"

namespace zuph::optimiser {

/// The attribute's value in px, if it is there and a plain length in an absolute unit.
std::optional<float> absolute_length(const ast::Attr* attr);

/// Whether `shape` may become a `target` element without anything noticing. `geometry` lists the
/// attributes that shape the one or the other: no animation or CSS may set them, and no selector
/// may test them or either name.
bool may_change_shape(ast::Element shape, ast::ElementId target,
                      std::span<const ast::AttrId> geometry, ast::Context& context);

}  // namespace zuph::optimiser
