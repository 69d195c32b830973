#include "optimiser/jobs/add_attributes_to_svg_element.hpp"

#include <algorithm>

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
    svg.attributes().push_back(ast::Attr::parse(*name, arena.keep(value), arena));
  }
  return {};
}

}  // namespace

JobResult run(const AddAttributesToSVGElement& options, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg)) return {};
  ast::Attributes& attributes = svg->attributes();
  const auto existing = std::ssize(attributes);

  // Declarations first: `app:version` sorts before the `xmlns:app` that it needs.
  for (const bool declarations : {true, false}) {
    for (const auto& [name, value] : options.attributes) {
      if (name.starts_with("xmlns:") != declarations) continue;
      if (JobResult added = add_attribute(*svg, name, value, context.arena()); !added) return added;
    }
  }
  std::sort(attributes.begin() + existing, attributes.end(),
            [](const auto& a, const auto& b) { return a.name.to_string() < b.name.to_string(); });
  return {};
}

}  // namespace zuph::optimiser
