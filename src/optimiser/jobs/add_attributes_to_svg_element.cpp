#include "optimiser/jobs/add_attributes_to_svg_element.hpp"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "ast/context.hpp"

namespace zuph::optimiser {
namespace {

JobResult add_attribute(ast::Element svg, const std::string& written, std::string_view value,
                        parse::Arena& arena) {
  const auto name = svg.attr_id_from_name(written, arena);
  if (!name) {
    return tl::unexpected(
        JobsError{JobsError::Kind::InvalidName, "Invalid attribute name `" + written + "`"});
  }
  if (svg.find(*name) == nullptr) {
    svg.append_attribute(ast::Attr::parse(*name, arena.keep(value), arena));
  }
  return {};
}

}  // namespace

JobResult run(const AddAttributesToSVGElement& options, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg)) return {};
  const std::size_t existing = svg->attributes().size();

  // Declarations first: `app:version` sorts before the `xmlns:app` that it needs.
  for (const bool declarations : {true, false}) {
    for (const auto& [name, value] : options.attributes) {
      if (name.starts_with("xmlns:") != declarations) continue;
      if (JobResult added = add_attribute(*svg, name, value, context.arena()); !added) return added;
    }
  }
  const std::span<const ast::Attr> attributes = svg->attributes();
  std::vector<std::size_t> sources(attributes.size());
  std::iota(sources.begin(), sources.end(), 0);
  std::sort(sources.begin() + static_cast<std::ptrdiff_t>(existing), sources.end(),
            [&](std::size_t a, std::size_t b) {
              return attributes[a].name.to_string() < attributes[b].name.to_string();
            });
  svg->reorder_attributes(sources);
  // An `onload` brings a script into a document that may have been seen to have none.
  if (attributes.size() != existing) context.forget_facts();
  return {};
}

}  // namespace zuph::optimiser
