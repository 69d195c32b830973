/*
 * Drops image elements whose link names a JPEG, PNG or GIF, judging by the text of the URL and not
 * by the image data. The visitor takes the link, format_of cuts the format out of it, and a match
 * goes to remove_element. Where are_siblings_counted holds, images stay.
 */
#include "optimiser/jobs/remove_raster_images.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/characters.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;

/// The subtype of a `data:` image, or the extension of any other URL's path.
std::string_view format_of(std::string_view url) {
  constexpr std::string_view kData = "data:";
  constexpr std::string_view kImage = "image/";
  if (parse::starts_with_ignoring_case(url, kData)) {
    // `data:image/png;base64,AAAA` is cut at the `;` to `data:image/png`, then loses `data:`,
    // which leaves `image/png` and so the format `png`.
    const std::string_view type =
        parse::trim_ascii(url.substr(0, url.find_first_of(",;")).substr(kData.size()));
    return type.starts_with(kImage) ? type.substr(kImage.size()) : std::string_view();
  }
  // The query and fragment go first, so that a dot in them is not taken for the extension's:
  // `a.png?v=1.2` gives `png`.
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

struct RasterRemover : ast::Visitor {
  static void element(ast::Element element, ast::Context& context) {
    if (!element.is(ast::ElementId::Image) || are_siblings_counted(context)) return;
    const std::string_view url =
        element.text_of(AttrId::Href).value_or(element.text_of(AttrId::XLinkHref).value_or(""));
    const std::string_view format = format_of(parse::trim_ascii(url));
    // The comparison heeds case, so `photo.PNG` stays.
    if (format == "jpeg" || format == "jpg" || format == "png" || format == "gif") {
      remove_element(element);
    }
  }
};

}  // namespace

JobResult run(const RemoveRasterImages&, ast::Context& context) {
  return ast::visit<JobResult>(RasterRemover{}, context);
}

}  // namespace zuph::optimiser
