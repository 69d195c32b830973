#include "napi/quib_config.hpp"

#include <fmt/format.h>

#include "napi/records.hpp"
#include "optimiser/job_names.hpp"

namespace zuph::napi {
namespace {

using optimiser::ApplyTransforms;
using optimiser::ConvertPathData;
using optimiser::Jobs;

/// The value of a result whose failure does not matter.
template <class T>
std::optional<T> unless_failed(Env env, const Result<T>& result) {
  if (result) return *result;
  env.discard_exception();
  return std::nullopt;
}

/// Overrides `out` with the member `key`, if there is one of the right type.
template <class T>
bool take_param(Value params, const char* key, T& out) {
  const auto value = unless_failed(params.env, params.get(key).and_then(from_js<T>));
  if (value) out = *value;
  return value.has_value();
}

/// Quib's options for paths have names of their own, which go over ours or over the defaults.
ConvertPathData path_options(Value params) {
  auto options =
      unless_failed(params.env, from_js<ConvertPathData>(params)).value_or(ConvertPathData{});

  const auto make_arcs = unless_failed(params.env, params.get("makeArcs"));
  options.arc_curves = make_arcs && !make_arcs->is_undefined();
  if (options.arc_curves) take_param(*make_arcs, "threshold", options.tolerance.positional);
  take_param(params, "floatPrecision", options.tolerance.precision);
  take_param(params, "convertToZ", options.close_segments);
  take_param(params, "collapseRepeated", options.join_nodes);
  if (take_param(params, "removeUseless", options.remove_empty_segments)) {
    options.remove_zero_segments = options.remove_empty_segments;
  }
  take_param(params, "straightCurves", options.straight_curves);
  take_param(params, "smartArcRounding", options.smart_arc_rounding);
  return options;
}

/// Quib's plugin for paths also does the work of our `applyTransforms`.
Result<> set_path_jobs(Jobs& jobs, std::optional<Value> params) {
  jobs.slot<ConvertPathData>() = params ? path_options(*params) : ConvertPathData{};
  if (!params) {
    jobs.slot<ApplyTransforms>().emplace();
    return {};
  }
  bool wanted = false;
  take_param(*params, "applyTransforms", wanted);
  if (!wanted) return {};

  ApplyTransforms& options = jobs.slot<ApplyTransforms>().emplace();
  std::optional<bool> stroked;
  return read_member(*params, {}, "transformPrecision", options.transform_precision)
      .and_then([&] { return read_member(*params, {}, "applyTransformsStroked", stroked); })
      .map([&] { options.apply_transforms_stroked = stroked.value_or(true); });
}

Result<> set_job(Jobs& jobs, std::string_view job, std::optional<Value> params) {
  if (job == "convertPathData") return set_path_jobs(jobs, params);
  Result<> result;
  Jobs::describe(jobs, [&](std::string_view key, auto& slot) {
    if (key != job) return;
    slot.emplace();
    if (params) result = read(*params, *slot);
  });
  return result;
}

Failure unknown_job(std::string_view name) {
  return fail(napi_invalid_arg, fmt::format("unknown job `{}`", name));
}

Result<> add_named(Jobs& jobs, std::string_view name) {
  if (name == "preset-default") {
    jobs.extend(Jobs::from_extends(optimiser::Extends::Default));
    return {};
  }
  const auto key = optimiser::find_job_key(name);
  if (!key) return unknown_job(name);
  return set_job(jobs, *key, std::nullopt);
}

Result<> add_with_params(Jobs& jobs, Value plugin) {
  std::optional<std::string> name;
  if (auto result = read_member(plugin, {}, "name", name); !result) return result;
  if (!name) return fail(napi_invalid_arg, "expected name to be string");
  const auto key = optimiser::find_job_key(*name);
  if (!key) return unknown_job(optimiser::to_snake_case(*name));
  return plugin.get("params").and_then([&](Value params) {
    return set_job(jobs, *key, params.is_undefined() ? std::nullopt : std::optional(params));
  });
}

Result<> add_plugin(Jobs& jobs, Value plugin) {
  switch (plugin.type()) {
    case napi_string:
      return from_js<std::string>(plugin).and_then(
          [&](std::string_view name) { return add_named(jobs, name); });
    case napi_object: return add_with_params(jobs, plugin);
    default: return fail(napi_invalid_arg, "unexpected type");
  }
}

}  // namespace

Result<Jobs> from_quib_config(Value plugins) {
  Jobs jobs;
  const auto result = plugins.for_each([&](Value plugin) { return add_plugin(jobs, plugin); });
  if (!result) return Failure(result.error());
  return jobs;
}

}  // namespace zuph::napi
