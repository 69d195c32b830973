/*
 * Edits the two parallel arrays of a path together, since only the codes tell which arguments
 * belong to which command.
 */
#include "path/path.hpp"

#include <algorithm>
#include <cmath>

namespace zuph::path {

void Path::append(const Path& other) {
  codes_.insert(codes_.end(), other.codes_.begin(), other.codes_.end());
  args_.insert(args_.end(), other.args_.begin(), other.args_.end());
}

void Path::pop_back() {
  // The path must not be empty. Its last code says how many arguments to drop, so they go before
  // the code does.
  args_.resize(args_.size() - argument_count(id_of(codes_.back())));
  codes_.pop_back();
}

void Path::clear() {
  codes_.clear();
  args_.clear();
}

void Path::reserve(std::size_t commands, std::size_t arguments) {
  codes_.reserve(commands);
  args_.reserve(arguments);
}

void Path::make_start_absolute() {
  if (empty() || id_of(codes_[0]) != CommandId::MoveBy) return;
  // The arguments can stay: a leading relative move counts from the origin.
  codes_[0] = static_cast<std::uint8_t>(CommandId::MoveTo);
  // The letterless line of `m1 1 2 2` is relative, which `M` no longer implies.
  if (size() > 1 && id_of(codes_[1]) != CommandId::LineTo) codes_[1] &= ~kImplicit;
}

bool Path::is_finite() const {
  return std::all_of(args_.begin(), args_.end(), [](double value) { return std::isfinite(value); });
}

}  // namespace zuph::path
