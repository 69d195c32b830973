#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/jobs.hpp"
#include "target.hpp"

namespace zuph::fuzz {

/// `xml`, as our writer writes it, with the namespace declarations of each start tag moved ahead
/// of its other attributes. Jobs that add a declaration leave it where they put it, and a reader
/// keeps declarations first: the one change that reading and writing again may make. Whatever
/// does not look like our writer's output is left as it is.
inline std::string declarations_first(std::string_view xml) {
  std::string out;
  out.reserve(xml.size());
  std::vector<std::string_view> declarations;
  std::vector<std::string_view> attributes;
  while (!xml.empty()) {
    const std::size_t open = xml.find('<');
    if (open == std::string_view::npos || open + 1 == xml.size()) break;
    out += xml.substr(0, open);
    xml.remove_prefix(open);
    // Comments, instructions and end tags hold no attributes.
    const bool is_other = std::string_view("!?/").find(xml[1]) != std::string_view::npos;
    const std::size_t name_end = xml.find_first_of(" />");
    if (is_other || name_end == std::string_view::npos) {
      const std::size_t end = xml.find('>', xml.starts_with("<!--") ? xml.find("-->") : 0);
      if (end == std::string_view::npos) break;
      out += xml.substr(0, end + 1);
      xml.remove_prefix(end + 1);
      continue;
    }
    out += xml.substr(0, name_end);
    xml.remove_prefix(name_end);
    declarations.clear();
    attributes.clear();
    // The writer puts one space before each attribute and escapes every `"` in a value.
    while (xml.starts_with(' ')) {
      const std::size_t quote = xml.find('"');
      const std::size_t end = quote == std::string_view::npos ? quote : xml.find('"', quote + 1);
      if (end == std::string_view::npos) break;
      const std::string_view attribute = xml.substr(0, end + 1);
      const bool declares = attribute.starts_with(" xmlns=") || attribute.starts_with(" xmlns:");
      (declares ? declarations : attributes).push_back(attribute);
      xml.remove_prefix(end + 1);
    }
    for (const std::string_view attribute : declarations) out += attribute;
    for (const std::string_view attribute : attributes) out += attribute;
  }
  return out += xml;
}

/// How closely an output must come back when it is read and written again with no job.
enum class Rereading : std::uint8_t {
  /// As it was, but for where the declarations of a tag stand.
  Exact,
  /// As it came back the first time. Some jobs write a spelling that a reader stores otherwise,
  /// as transformed path data spells out every command letter, so here only what the text says
  /// must survive.
  Settled,
};

/// Runs `jobs` over `source`, which may be refused. An output must parse again, and come back
/// from reading and writing as `rereading` says.
inline void check_optimise(std::string_view source, const optimiser::Jobs& jobs,
                           Rereading rereading = Rereading::Exact) {
  const auto output = optimise(std::string(source), jobs);
  if (!output) {
    return require(output.error().stage != optimiser::OptimiseError::Stage::Write,
                   "the tree can be written", output.error().message);
  }
  const auto again = optimise(*output, optimiser::Jobs());
  if (!again) return require(false, "the output parses", again.error().message + '\n' + *output);
  if (rereading == Rereading::Exact) {
    return require(declarations_first(*again) == declarations_first(*output),
                   "the output is written again as it was", *output + '\n' + *again);
  }
  const auto settled = optimise(*again, optimiser::Jobs());
  require(settled && *settled == *again, "the output settles after one reading",
          *output + '\n' + *again + '\n' + (settled ? *settled : settled.error().message));
}

}  // namespace zuph::fuzz
