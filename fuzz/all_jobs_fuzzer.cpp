// Documents through every job. One job often removes what would trouble the next, so each document
// also goes through a random half of the jobs with random options.

#include <functional>
#include <random>
#include <string_view>
#include <type_traits>

#include "optimise_target.hpp"

namespace zuph::fuzz {
namespace {

using namespace optimiser;

// Switches on each job that describe visits, then gives parameters to those that are told what to
// add or remove, so that they have something to act on.
Jobs all_jobs() {
  Jobs jobs;
  Jobs::describe(jobs, [](const char*, auto& slot) { slot.emplace(); });
  jobs.slot<AddAttributesToSVGElement>()->attributes = {
      {"fill", "red"}, {"xlink:title", "<&>"}, {"xmlns:z", "urn:z"}, {"z:a", "1"}};
  jobs.slot<AddClassesToSVGElement>()->class_name = "a";
  jobs.slot<RemoveAttributesBySelector>()->field0 = {{"g > [fill]:not(.a)", {"fill", "id"}}};
  jobs.slot<RemoveAttrs>()->attrs = {"circle:(fill|stroke)", "*:opacity:0.*"};
  // Assigning to the slot itself replaces the value that emplace made.
  jobs.slot<RemoveElementsByAttr>() = {.ids = {"z"}, .classes = {"z"}};
  return jobs;
}

// Picks a branch by the shape of the type, and goes down through described structs and filled
// optionals. The test for bool comes first because bool is arithmetic too. Types that fit no
// branch, such as strings, stay as they are.
template <class Option>
void vary(Option& option, std::minstd_rand& random) {
  if constexpr (std::is_same_v<Option, bool>) {
    if (random() % 4 == 0) option = !option;
  } else if constexpr (std::is_arithmetic_v<Option>) {
    if (random() % 4 == 0) option = static_cast<Option>(random() % 9);
  } else if constexpr (requires { Option::kName; }) {
    Option::describe(option, [&](const char*, auto& member) { vary(member, random); });
  } else if constexpr (requires { option.has_value(); }) {
    if (option) vary(*option, random);
  }
}

void optimise_twice(std::string_view source) {
  static const Jobs all = all_jobs();
  check_optimise(source, all);

  // Seeding from the document makes the same text draw the same jobs and options.
  std::minstd_rand random(std::hash<std::string_view>()(source));
  Jobs some = all;
  Jobs::describe(some, [&](const char*, auto& slot) {
    if (random() % 2 == 0) slot.reset();
    // A slot that was just reset is an empty optional, which vary passes over.
    vary(slot, random);
  });
  check_optimise(source, some);
}

}  // namespace
}  // namespace zuph::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuph::fuzz::optimise_twice(zuph::fuzz::as_text(data, size));
  return 0;
}
