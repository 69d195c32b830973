#pragma once

#include "actions/action.hpp"
#include "actions/derived_state.hpp"
#include "napi/call.hpp"

/// Actions and the derived state, to and from JavaScript.
namespace zuph::napi {

/// From the arguments of the method that runs `kind`.
Result<actions::Action> read_arguments(const Call& call, actions::ActionKind kind);

/// From an object such as `{ type: 'Rotate', field0: 45, field1: [10, 20] }`.
Result<actions::Action> read_action(Value object);

Result<Value> to_js(Env env, const actions::Action& action);
Result<Value> to_js(Env env, const actions::DerivedState& state);

}  // namespace zuph::napi
