#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "optimiser/jobs_error.hpp"

namespace zuph::ast {
class Context;
}

/// A job is an option record and an overload of `run` that takes it, together under `jobs/`.
///
/// The record's member initialisers are the options that presets and plugin lists give the job.
/// `kName` names it in errors and, with a small first letter, is the job's key. `describe` hands
/// each member with its key to a callback, and is all that the binding needs to read and write the
/// record; a member may be left out by the caller exactly when it is a `std::optional`.
namespace zuph::optimiser {

/// The base of the records of jobs without options. The driver skips a job that is switched off.
struct Toggle {
  bool field0 = true;

  static void describe(auto& record, auto&& member) { member("field0", record.field0); }
};

/// What `describe` tells of an enumeration: its name, and those of its variants in order.
template <std::size_t N>
struct Enumeration {
  std::string_view name;
  std::array<std::string_view, N> variants;
};

}  // namespace zuph::optimiser
