#include "napi/optimiser_functions.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "napi/quib_config.hpp"
#include "napi/records.hpp"
#include "optimiser/job_names.hpp"

namespace zuph::napi {
namespace {

using optimiser::Extends;
using optimiser::Jobs;

Result<> check_job_key(const std::string& name) {
  if (optimiser::find_job_key(name)) return {};
  return fail(napi_generic_failure, fmt::format("Detected invalid optimise key: {}", name));
}

/// Refuses a misspelt job, which would otherwise silently stay off.
Result<> check_job_keys(Value jobs) {
  return jobs.keys().and_then([](Value keys) {
    return keys.for_each(
        [](Value key) { return from_js<std::string>(key).and_then(check_job_key); });
  });
}

Result<Value> run(Env env, std::string source, const Jobs& jobs) {
  const auto output = optimiser::optimise(std::move(source), jobs);
  if (output) return to_js(env, *output);
  const bool malformed = output.error().stage == optimiser::OptimiseError::Stage::Parse;
  return fail(malformed ? napi_invalid_arg : napi_generic_failure, output.error().message);
}

}  // namespace

Result<Value> optimise(const Call& call) {
  return from_js<std::string>(call[0]).and_then([&](std::string&& source) {
    if (call[1].is_nullish())
      return run(call.env, std::move(source), Jobs::from_extends(Extends::Default));
    Jobs jobs;
    return check_job_keys(call[1]).and_then([&] { return read(call[1], jobs); }).and_then([&] {
      return run(call.env, std::move(source), jobs);
    });
  });
}

Result<Value> extend(const Call& call) {
  return from_js<Extends>(call[0]).and_then([&](Extends preset) {
    if (call[1].is_nullish()) return to_js(call.env, Jobs::from_extends(preset));
    return from_js<Jobs>(call[1]).and_then([&](const Jobs& overrides) {
      Jobs jobs = Jobs::from_extends(preset);
      jobs.extend(overrides);
      return to_js(call.env, jobs);
    });
  });
}

Result<Value> convert_quib_config(const Call& call) {
  if (call[0].is_nullish()) return to_js(call.env, Jobs::from_extends(Extends::Default));
  return from_quib_config(call[0]).and_then(
      [&](const Jobs& jobs) { return to_js(call.env, jobs); });
}

}  // namespace zuph::napi
