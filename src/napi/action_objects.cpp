/*
 * Builds an `Action` from the arguments of a method or from a tagged object, and turns actions and
 * derived state into JavaScript objects. Both readers follow the `Signature` of the kind: first
 * the required texts or numbers, then one optional slot with a number or a point. They share
 * `read_required` and `read_optional`, which append to the action, so the slots must be read in
 * order. Objects are read and written with the same keys, which come from `key_of`.
 */
#include "napi/action_objects.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "napi/from_js.hpp"
#include "napi/name_objects.hpp"
#include "napi/to_js.hpp"

namespace zuph::napi {
namespace {

using actions::Action;
using actions::ActionKind;
using actions::Signature;

constexpr std::string_view kRecord = "ActionNapi";
/// Two optional numbers are a point, which JavaScript gives as one array.
constexpr std::uint32_t kPointSize = 2;

bool has_named_keys(ActionKind kind) {
  return kind == ActionKind::Attr || kind == ActionKind::Style;
}

// `index` counts slots, not numbers, so a point takes one key. It must stay below the length of
// `kFields`, and a kind with more slots needs more names here.
const char* key_of(ActionKind kind, std::size_t index) {
  static constexpr std::array kFields{"field0", "field1", "field2", "field3", "field4", "field5"};
  if (!has_named_keys(kind)) return kFields[index];
  if (index == 1) return "value";
  return kind == ActionKind::Attr ? "name" : "property";
}

// JavaScript numbers are doubles and are narrowed to `float` here. On failure nothing is appended.
Result<> read_number(Value value, Action& action) {
  return from_js<double>(value).map(
      [&](double number) { action.numbers.push_back(static_cast<float>(number)); });
}

// A kind with any text has all its required slots read as text, so a signature cannot mix required
// texts and numbers. The text is appended before it is read, and a failed read leaves it behind,
// but both callers then give up the action.
Result<> read_required(Value value, Action& action) {
  if (signature(action.kind).texts == 0) return read_number(value, action);
  return read(value, action.texts.emplace_back());
}

/// `not_a_number` is the status for a coordinate of a point.
Result<> read_optional(Value value, Action& action, napi_status not_a_number) {
  if (signature(action.kind).optional_numbers != kPointSize) return read_number(value, action);
  const auto length = value.length();
  if (!length) return Failure(length.error());
  // Only a short array is refused. In `[10, 20, 30]` the third element is ignored.
  if (*length < kPointSize) {
    return fail(napi_invalid_arg, fmt::format("Array length < {}", kPointSize));
  }
  for (std::uint32_t index = 0; index < kPointSize; ++index) {
    const auto element = value.element(index);
    if (!element) return Failure(element.error());
    // The error of `read_number` is replaced by one with the status of the caller, which differs
    // between an object key and a method argument.
    if (!read_number(*element, action)) return wrong_type(not_a_number, "a number", *element);
  }
  return {};
}

Result<Action> read_keys(Value object, ActionKind kind) {
  const Signature& takes = signature(kind);
  const std::size_t required = takes.texts + takes.numbers;
  Action action{kind};
  for (std::size_t index = 0; index < required; ++index) {
    const char* key = key_of(kind, index);
    // `given` tells three cases apart: an error, a key that is absent, and a value that was read.
    // For a required slot the second is an error too.
    const auto given = visit_member(object, has_named_keys(kind) ? kRecord : "", key,
                                    [&](Value value) { return read_required(value, action); });
    if (!given) return Failure(given.error());
    if (!*given) return missing_field(key);
  }
  if (takes.optional_numbers == 0) return action;
  const auto convert = [&](Value value) { return read_optional(value, action, napi_invalid_arg); };
  // The flag is dropped because an absent optional key is no error: the action then holds just its
  // required values.
  return visit_member(object, {}, key_of(kind, required), convert).map([&](bool) {
    return action;
  });
}

template <class Name, class Id>
Result<Value> names(Env env, const std::vector<Id>& ids) {
  // The vector is built from a range to convert each id to `Name`, so that `to_js` gets names and
  // not ids.
  return to_js(env, std::vector<Name>(ids.begin(), ids.end()));
}

Result<Value> attribute_value_pairs(Env env, const actions::AttributeInfo& info) {
  return make_array(env, info.values.size(), [&](std::size_t index) {
    const auto& pair = info.values[index];
    return make_array(env, 2, [&](std::size_t half) {
      // The halves of a pair are members and not elements, so each index needs its own call.
      return half == 0 ? to_js(env, pair.first) : to_js(env, pair.second);
    });
  });
}

Result<Value> info_object(Env env, const actions::ElementInfo& info) {
  const auto& [elements, categories] = info.content_model;
  ObjectBuilder content_model(env);
  content_model.set("permittedElements", names<ast::ElementName>(env, elements))
      .set("permittedCategories", static_cast<std::uint32_t>(categories));

  const actions::AttributeInfo& shared = info.attributes;
  ObjectBuilder attributes(env);
  attributes.set("expectedAttributes", names<ast::AttrName>(env, shared.expected_attributes))
      .set("expectedAttributeGroups", static_cast<std::uint32_t>(shared.expected_attribute_groups))
      .set("values", attribute_value_pairs(env, shared));

  return ObjectBuilder(env)
      .set("contentModel", content_model.finish())
      .set("attributes", attributes.finish())
      .set("elementId", info.element_id)
      .set("text", info.text)
      .finish();
}

Result<Value> ui_object(Env env, const actions::Ui& ui) {
  // Whatever is not a `Dialog` is given as `Copy`, so a further alternative would need its own
  // name here.
  const auto* dialog = std::get_if<actions::Ui::Dialog>(&ui.value);
  ObjectBuilder object(env);
  object.set("type", dialog ? "Dialog" : "Copy");
  if (dialog) object.set("heading", dialog->heading).set("body", dialog->body);
  return object.finish();
}

}  // namespace

Result<Action> read_arguments(const Call& call, ActionKind kind) {
  const Signature& takes = signature(kind);
  const std::size_t required = takes.texts + takes.numbers;
  Action action{kind};
  Result<> result;
  // `result` starts as a success, and the first failure ends the loop, so the error returned is
  // that of the leftmost bad argument.
  for (std::size_t index = 0; result && index < required; ++index) {
    result = read_required(call[index], action);
  }
  // `null` and `undefined` both count as left out, so `rotate(45, null)` gives the same action as
  // `rotate(45)`.
  if (result && takes.optional_numbers != 0 && !call[required].is_nullish()) {
    result = read_optional(call[required], action, napi_number_expected);
  }
  return result.map([&] { return std::move(action); });
}

Result<Action> read_action(Value object) {
  return read_variant_name(object, kRecord).and_then([&](std::string_view name) -> Result<Action> {
    const auto kind = actions::find_action(name);
    if (!kind) return unknown_variant(name);
    return read_keys(object, *kind);
  });
}

Result<Value> to_js(Env env, const Action& action) {
  const Signature& takes = signature(action.kind);
  const std::vector<float>& numbers = action.numbers;
  ObjectBuilder object(env);
  object.set("type", takes.name);
  for (std::size_t index = 0; index < takes.texts; ++index) {
    object.set(key_of(action.kind, index), action.texts[index]);
  }
  // The count shows whether a point was given. `Rotate` with 45 and [10, 20] holds three numbers,
  // one required and two more, so 45 goes to `field0` and the pair to `field1`. With 45 alone,
  // `singles` is 1 and no second key is set.
  const bool has_point = numbers.size() == takes.numbers + kPointSize;
  const std::size_t singles = has_point ? takes.numbers : numbers.size();
  for (std::size_t index = 0; index < singles; ++index) {
    object.set(key_of(action.kind, index), numbers[index]);
  }
  if (has_point) {
    object.set(key_of(action.kind, singles), std::vector{numbers[singles], numbers[singles + 1]});
  }
  return object.finish();
}

Result<Value> to_js(Env env, const actions::DerivedState& state) {
  ObjectBuilder object(env);
  object.set("history", state.history).set("selection", state.selection);
  // An absent `info` or `ui` leaves its key out of the object.
  if (state.info) object.set("info", info_object(env, *state.info));
  if (state.ui) object.set("ui", ui_object(env, *state.ui));
  return object.finish();
}

}  // namespace zuph::napi
