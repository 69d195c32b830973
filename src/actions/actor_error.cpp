/*
 * Builds the failed results of the actions, each holding nothing but a finished message. Every
 * factory formats its text and hands it to one of two helpers, of which `fail_in_state` adds where
 * the fault lies and then calls `fail`.
 */
#include "actions/actor_error.hpp"

#include <utility>

#include <fmt/format.h>

namespace zuph::actions {
namespace {

Failure fail(std::string message) { return Failure(ActorError{std::move(message)}); }

// `fault` comes without a full stop, as the suffix ends the sentence. The suffix says `zuph` even
// where the document's state has another prefix, such as `zuph1`.
Failure fail_in_state(const std::string& fault) {
  return fail(fault + " within `zuph:state` element.");
}

}  // namespace

Failure ActorError::no_root_element() { return fail("Document has no root element"); }

Failure ActorError::parse_item(std::string_view reason) {
  return fail(fmt::format("Could not parse item: {}", reason));
}

Failure ActorError::invalid_selector(std::string_view query) {
  return fail(fmt::format("Invalid or unsupported query selector given: `{}`", query));
}

Failure ActorError::random_number() { return fail("Could not generate random number"); }

Failure ActorError::unexpected_xmlns() { return fail_in_state("Unexpected xmlns"); }

Failure ActorError::unexpected_element(std::string_view local) {
  return fail_in_state(fmt::format("Unexpected element `{}`", local));
}

Failure ActorError::unexpected_attribute(std::string_view text) {
  return fail_in_state(fmt::format("Unexpected attribute `{}`", text));
}

Failure ActorError::missing_attribute(std::string_view local) {
  return fail_in_state(fmt::format("Missing `{}` attribute", local));
}

Failure ActorError::missing_element(std::string_view local) {
  return fail_in_state(fmt::format("Missing `{}` element", local));
}

// Both parameters are views, so swapped arguments still compile: the value comes first, as in
// "Invalid value `x` on `action` found".
Failure ActorError::invalid_value(std::string_view value, std::string_view name) {
  return fail_in_state(fmt::format("Invalid value `{}` on `{}` found", value, name));
}

}  // namespace zuph::actions
