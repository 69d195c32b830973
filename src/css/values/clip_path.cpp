/*
 * Reads, prints and visits the value of `clip-path`. A URL and `none` stand alone, while a shape
 * and a reference box combine in either order.
 */
#include "css/values/clip_path.hpp"

#include <utility>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/overloaded.hpp"

namespace zuph::css {

std::optional<ClipPath> ClipPath::parse(Input& input) {
  if (const auto url = Url::parse(input)) return ClipPath{*url};
  if (input.eat_ident("none")) return ClipPath{};

  // The box may stand on either side of the shape. It is looked for again only if none came first,
  // so a second box is not consumed. A box without a shape is a value of its own.
  auto box = parse_geometry_box(input);
  auto shape = BasicShape::parse(input);
  if (!shape) return box ? std::optional(ClipPath{*box}) : std::nullopt;
  if (!box) box = parse_geometry_box(input);
  return ClipPath{parse::Box(Shape{std::move(*shape), box.value_or(GeometryBox::Border)})};
}

void write(const ClipPath& clip_path, Printer& printer) {
  std::visit(parse::Overloaded{
                 [&](ClipPath::None) { printer.text("none"); },
                 [&](const Url& url) { write(url, printer); },
                 [&](GeometryBox box) { write(box, printer); },
                 [&](const parse::Box<ClipPath::Shape>& clip) {
                   write(clip->shape, printer);
                   // `parse` fills in `Border` when no box is given, so it can be omitted.
                   if (clip->box == GeometryBox::Border) return;
                   printer.text(' ');
                   write(clip->box, printer);
                 },
             },
             clip_path.value);
}

void visit_urls(ClipPath& clip_path, UrlVisitor visitor) {
  if (auto* url = std::get_if<Url>(&clip_path.value)) visitor(*url);
}

}  // namespace zuph::css
