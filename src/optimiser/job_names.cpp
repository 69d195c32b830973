/*
 * Finds the key of a job from a name in camel case or snake case. Both the keys and the name asked
 * for are brought to the same snake-case form, so `removeDoctype` and `remove_doctype` meet at one
 * entry. The table of keys is built on the first lookup and shared by later ones.
 */
#include "optimiser/job_names.hpp"

#include <map>

#include "optimiser/jobs.hpp"
#include "optimiser/utils/regex_memo.hpp"

namespace zuph::optimiser {
namespace {

/// Whether `text` begins with a character that has Unicode's Uppercase property.
bool begins_with_capital(std::string_view text) {
  const auto capital = regex_memo::get(
      R"(^[\p{Lu}\x{2160}-\x{216F}\x{24B6}-\x{24CF}\x{1F130}-\x{1F149}\x{1F150}-\x{1F169}\x{1F170}-\x{1F189}])");
  return capital && capital->search(text);
}

using KeysByName = std::map<std::string, std::string_view>;

// `describe` visits set and unset slots alike, so an empty configuration is enough to list the
// keys. The views stay valid because the keys lie in static storage.
KeysByName keys_by_snake_case() {
  KeysByName keys;
  Jobs::describe(Jobs::from_extends(Extends::None),
                 [&](const char* key, const auto&) { keys.emplace(to_snake_case(key), key); });
  return keys;
}

}  // namespace

std::string to_snake_case(std::string_view text) {
  constexpr unsigned char kFirstLeadByte = 0xC2;
  std::string result;
  // Twice the size is the upper bound: each byte is copied and gets at most one `_` before it.
  result.reserve(2 * text.size());
  for (; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
    const bool ascii_capital = c >= 'A' && c <= 'Z';
    // The text is walked by bytes. In UTF-8 `É` is C3 89: C3 reaches the pattern and gets the `_`,
    // while 89 lies below C2 and is copied as it is. ASCII never pays for the pattern.
    if (ascii_capital ||
        (static_cast<unsigned char>(c) >= kFirstLeadByte && begins_with_capital(text))) {
      result += '_';
    }
    result += ascii_capital ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return result;
}

// `RemoveDoctype` finds nothing, as its first capital makes it `_remove_doctype`.
std::optional<std::string_view> find_job_key(std::string_view name) {
  // Never destroyed: worker threads may still be running when the process exits.
  static const KeysByName& keys = *new KeysByName(keys_by_snake_case());
  const auto found = keys.find(to_snake_case(name));
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace zuph::optimiser
