#include "napi/name_objects.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "napi/to_js.hpp"

namespace zuph::napi {
namespace {

using collections::Namespace;
using collections::Prefix;
using Pair = std::vector<std::string_view>;

/// A standard prefix has the name of its namespace.
std::string_view type_of(const Namespace& ns) {
  static constexpr std::array kTypes{"SVG", "HTML", "XML", "XMLNS", "XLink", "MathML", "Unknown"};
  return kTypes[static_cast<std::size_t>(ns.kind())];
}

Result<Value> namespace_object(Env env, const Namespace& ns) {
  ObjectBuilder object(env);
  object.set("type", type_of(ns));
  if (ns == Namespace::Unknown) object.set("field0", ns.uri());
  return object.finish();
}

Result<Value> prefix_object(Env env, const Prefix& prefix) {
  const std::string_view type = type_of(prefix.ns());
  const auto text = prefix.value().empty() ? std::nullopt : std::optional(prefix.value());
  ObjectBuilder object(env);
  if (prefix == Prefix::Aliased) {
    object.set("type", "Aliased").set("prefix", Pair{type, type}).set("alias", text);
  } else if (prefix == Prefix::Unknown) {
    object.set("type", type).set("ns", namespace_object(env, prefix.ns())).set("prefix", text);
  } else {
    object.set("type", type);
  }
  return object.finish();
}

template <class Id>
Result<Value> name_object(Env env, const collections::Name<Id>& name) {
  ObjectBuilder object(env);
  if (name.is_unknown()) {
    ObjectBuilder spelling(env);
    spelling.set("prefix", prefix_object(env, name.prefix())).set("local", name.local_name());
    object.set("type", "Unknown").set("field0", spelling.finish());
  } else if (name.is_aliased()) {
    const std::string quoted = '"' + std::string(name.local_name()) + '"';
    object.set("type", "Aliased")
        .set("prefix", prefix_object(env, name.prefix()))
        .set("name", Pair{variant_name(name.id()), quoted});
  } else {
    object.set("type", variant_name(name.id()));
  }
  return object.finish();
}

}  // namespace

Result<Value> to_js(Env env, const collections::ElementName& name) {
  return name_object(env, name);
}

Result<Value> to_js(Env env, const collections::AttrName& name) { return name_object(env, name); }

}  // namespace zuph::napi
