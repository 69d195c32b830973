#include "optimiser/jobs/add_attributes_to_svg_element.hpp"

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

  // Declarations first, as `app:version` needs the `xmlns:app` that sorts after it. The element
  // keeps them before the rest, so each group stands in the byte order of the map.
  for (const bool declarations : {true, false}) {
    for (const auto& [name, value] : options.attributes) {
      if (name.starts_with("xmlns:") != declarations) continue;
      if (JobResult added = add_attribute(*svg, name, value, context.arena()); !added) return added;
    }
  }
  // An `onload` brings a script into a document that may have been seen to have none.
  if (svg->attributes().size() != existing) context.forget_facts();
  return {};
}

}  // namespace zuph::optimiser
