/*
 * Gives JavaScript the class `Actor`, a wrapper around `actions::Actor`. `construct` makes the
 * actor from a source text and wraps it in an `ActorBinding`. Methods that run an action read it
 * first, then unwrap `this`, dispatch, and return undefined, while `deriveState` and `document`
 * return a converted value. Errors of the actor pass through `action_error_to_js` on the way out.
 */
#include "napi/actor_class.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "actions/actor.hpp"
#include "napi/action_objects.hpp"
#include "napi/from_js.hpp"
#include "napi/to_js.hpp"

namespace zuph::napi {
namespace {

using actions::Action;
using actions::ActionKind;

/// An `Actor` whose size the engine knows. Its JavaScript object is tiny, and would otherwise give
/// the collector no reason to run.
class ActorBinding {
 public:
  // Node-API compares type tags to tell what an object wraps, so no other wrapped class may share
  // this one.
  static constexpr napi_type_tag kTag{0x5be07a14c93d68f2, 0x27c9e4b08d1fa635};

  ActorBinding(Env env, actions::Actor actor) : env_(env), actor_(std::move(actor)) {
    // The member is measured, since the parameter has been moved from.
    report_size(actor_.memory_size());
  }
  // Reporting zero takes back all that was reported. Without it the engine would go on counting
  // the memory of a destroyed actor.
  ~ActorBinding() { report_size(0); }
  // A copy would take back the same bytes a second time when destroyed.
  ActorBinding(const ActorBinding&) = delete;
  ActorBinding& operator=(const ActorBinding&) = delete;

  static Result<ActorBinding*> unwrap_this(const Call& call) {
    return unwrap<ActorBinding>(call, kActorClass.name);
  }

  actions::Actor& actor() { return actor_; }

  actions::Result<> dispatch(const Action& action) {
    auto result = actor_.dispatch(action);
    // The size is reported again after each action, whether it succeeded or not.
    report_size(actor_.memory_size());
    return result;
  }

 private:
  // The engine wants the change and not the total. After 1000 bytes, a size of 1500 reports 500
  // more, and the destructor then reports 1500 less. `std::exchange` stores the new size while
  // giving the old one. `total` is there only because the call requires a place for its result.
  void report_size(std::size_t size) {
    const auto bytes = static_cast<std::int64_t>(size);
    std::int64_t total = 0;
    napi_adjust_external_memory(env_, bytes - std::exchange(reported_, bytes), &total);
  }

  Env env_;
  actions::Actor actor_;
  // The size that the engine was last told, so that the next report can be a difference.
  std::int64_t reported_ = 0;
};

BindingError action_error_to_js(const actions::ActorError& error) {
  return {napi_generic_failure, error.message};
}

Result<Value> construct(const Call& call) {
  // Each step runs only if the one before succeeded, so an object is wrapped only once its actor
  // exists.
  return from_js<std::string>(call[0])
      .and_then([](std::string&& source) {
        return actions::Actor::make(std::move(source)).map_error(action_error_to_js);
      })
      .and_then([&](actions::Actor&& actor) {
        return wrap(call, std::make_unique<ActorBinding>(call.env, std::move(actor)));
      });
}

/// The action comes fully read, since a getter among the arguments may itself use this `Actor`.
Result<Value> run(const Call& call, const Result<Action>& action) {
  // An error in the arguments is therefore reported before an unsuitable `this`.
  if (!action) return Failure(action.error());
  return ActorBinding::unwrap_this(call)
      .and_then([&](ActorBinding* binding) {
        return binding->dispatch(*action).map_error(action_error_to_js);
      })
      .and_then([&] {
        return produce(call.env, "Failed to create napi undefined value", napi_get_undefined);
      });
}

// The kind is a template parameter, so each action has a plain function of its own and the table
// needs no further data.
template <ActionKind Kind>
Result<Value> method(const Call& call) {
  return run(call, read_arguments(call, Kind));
}

Result<Value> dispatch_action(const Call& call) { return run(call, read_action(call[0])); }

/// Runs a member of `Actor` that takes nothing, and converts what it gives.
template <auto Member>
Result<Value> getter(const Call& call) {
  return ActorBinding::unwrap_this(call).and_then([&](ActorBinding* binding) {
    // The error is converted before `and_then`, because `to_js` fails with a `BindingError` and
    // the chain must carry one error type.
    return (binding->actor().*Member)()
        .map_error(action_error_to_js)
        .and_then([&](const auto& value) { return to_js(call.env, value); });
  });
}

// Names are those that JavaScript sees, and two may share a kind, as `insert` and `insertNS` do.
// The kind decides through its signature which arguments a method takes, so a new action of the
// usual sort needs only a line here.
constexpr std::array kMethods{
    Method{"about", method<ActionKind::About>},
    Method{"anchorLink", method<ActionKind::AnchorLink>},
    Method{"attr", method<ActionKind::Attr>},
    Method{"back", method<ActionKind::Back>},
    Method{"class", method<ActionKind::Class>},
    Method{"clone", method<ActionKind::Clone>},
    Method{"copy", method<ActionKind::Copy>},
    Method{"delete", method<ActionKind::Delete>},
    Method{"deriveState", getter<&actions::Actor::derive_state>},
    Method{"deselect", method<ActionKind::Deselect>},
    Method{"dispatch", dispatch_action},
    Method{"document", getter<&actions::Actor::document>},
    Method{"duplicate", method<ActionKind::Duplicate>},
    Method{"firstChild", method<ActionKind::FirstChild>},
    Method{"flatten", method<ActionKind::Flatten>},
    Method{"forget", method<ActionKind::Forget>},
    Method{"front", method<ActionKind::Front>},
    Method{"group", method<ActionKind::Group>},
    Method{"insert", method<ActionKind::Insert>},
    Method{"insertNS", method<ActionKind::Insert>},
    Method{"lastChild", method<ActionKind::LastChild>},
    Method{"matrix", method<ActionKind::Matrix>},
    Method{"nextSibling", method<ActionKind::NextSibling>},
    Method{"parent", method<ActionKind::Parent>},
    Method{"paste", method<ActionKind::Paste>},
    Method{"pathIntersect", method<ActionKind::PathIntersect>},
    Method{"pathSubtract", method<ActionKind::PathSubtract>},
    Method{"pathUnion", method<ActionKind::PathUnion>},
    Method{"pathXor", method<ActionKind::PathXor>},
    Method{"previousSibling", method<ActionKind::PreviousSibling>},
    Method{"pull", method<ActionKind::Pull>},
    Method{"push", method<ActionKind::Push>},
    Method{"rotate", method<ActionKind::Rotate>},
    Method{"scale", method<ActionKind::Scale>},
    Method{"select", method<ActionKind::Select>},
    Method{"selectMore", method<ActionKind::SelectMore>},
    Method{"skewX", method<ActionKind::SkewX>},
    Method{"skewY", method<ActionKind::SkewY>},
    Method{"stepIn", method<ActionKind::StepIn>},
    Method{"stepOut", method<ActionKind::StepOut>},
    Method{"style", method<ActionKind::Style>},
    Method{"translate", method<ActionKind::Translate>},
    Method{"wrap", method<ActionKind::Wrap>},
};

}  // namespace

// `constinit` demands initialisation at compile time, so the class can be used during the start-up
// of other objects whatever their order.
constinit const NativeClass kActorClass{"Actor", construct, kMethods};

}  // namespace zuph::napi
