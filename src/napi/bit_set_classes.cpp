#include "napi/bit_set_classes.hpp"

#include <cstdint>

#include "napi/from_js.hpp"
#include "napi/to_js.hpp"

namespace zuph::napi {
namespace {

struct BitSet {
  static constexpr napi_type_tag kTag{0x8f3c51d27a9e40b6, 0xb41d06e9c5727f38};

  std::uint32_t bits;
};

Result<Value> construct(const Call& call) {
  return from_js<std::uint32_t>(call[0]).and_then(
      [&](std::uint32_t bits) { return wrap(call, std::make_unique<BitSet>(BitSet{bits})); });
}

template <const NativeClass& Class>
Result<Value> to_bits(const Call& call) {
  return unwrap<BitSet>(call, Class.name).and_then([&](const BitSet* set) {
    return to_js(call.env, set->bits);
  });
}

template <const NativeClass& Class>
constexpr std::array kMethods{Method{"toBits", to_bits<Class>}};

}  // namespace

constinit const NativeClass kElementCategoryClass{"ElementCategory", construct,
                                                  kMethods<kElementCategoryClass>};
constinit const NativeClass kAttributeGroupClass{"AttributeGroup", construct,
                                                 kMethods<kAttributeGroupClass>};

}  // namespace zuph::napi
