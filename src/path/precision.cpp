#include "path/precision.hpp"

#include <cstdlib>

namespace zuph::path {

Precision::Precision(int digits) : digits_(digits) {
  double square = 10;
  for (auto exponent = std::abs(std::int64_t{digits}); exponent != 0; exponent /= 2) {
    if (exponent % 2 != 0) power_ *= square;
    square *= square;
  }
  factor_ = digits < 0 ? 1 / power_ : power_;
}

void round_commands(Path& path, const Precision& precision) {
  auto argument = path.args_mut().begin();
  for (const Command command : path) {
    for (std::size_t i = 0; i < command.args.size(); ++i, ++argument) {
      if (!is_flag(command.id, i)) *argument = precision.round(*argument);
    }
  }
}

}  // namespace zuph::path
