// Documents through the Default preset.

#include "optimise_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zuph;
  // A source that is refused passes; a failed write or an unstable output aborts.
  fuzz::check_optimise(fuzz::as_text(data, size),
                       optimiser::Jobs::from_extends(optimiser::Extends::Default));
  return 0;
}
