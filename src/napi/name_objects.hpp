#pragma once

#include "collections/attribute/attr_name.hpp"
#include "collections/element/element_name.hpp"
#include "napi/value.hpp"

/// Element and attribute names as JavaScript sees them: `{ type: 'Rect' }` for a known one, and
/// the whole spelling for an aliased or an unknown one. They are never read back.
namespace zuph::napi {

Result<Value> to_js(Env env, const collections::ElementName& name);
Result<Value> to_js(Env env, const collections::AttrName& name);

}  // namespace zuph::napi
