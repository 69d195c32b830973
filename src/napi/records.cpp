/*
 * Hand-written conversions for the two types that the templates of the header do not fit: a whole
 * configuration, and a generator whose `field0` counts for one variant alone.
 */
#include "napi/records.hpp"

namespace zuph::napi {

using optimiser::Jobs;
using optimiser::PrefixGenerator;

Result<> read(Value value, Jobs& out) { return read_members(value, "Jobs", out); }

// The type is read first, as it decides whether `field0` is looked at; for other types
// `out.field0` stays as it was.
Result<> read(Value value, PrefixGenerator& out) {
  auto result = read(value, out.type);
  if (!result || out.type != PrefixGenerator::Type::Prefix) return result;
  return read_member(value, {}, "field0", out.field0);
}

Result<Value> to_js(Env env, const Jobs& jobs) { return write_members(env, jobs); }

Result<Value> to_js(Env env, const PrefixGenerator& generator) {
  // This makes the object that holds the type; `field0` is then added to that same object, so both
  // lie side by side as `read` expects.
  auto object = to_js(env, generator.type);
  if (!object || generator.type != PrefixGenerator::Type::Prefix) return object;
  return ObjectBuilder(*object).set("field0", generator.field0).finish();
}

}  // namespace zuph::napi
