/*
 * Reads, prints and visits a marker value, where a `Marker` without a URL means `none` and an
 * empty result means that the input was refused.
 */
#include "css/values/marker.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {

std::optional<Marker> Marker::parse(Input& input) {
  if (input.eat_ident("none")) return Marker{};
  const auto reference = Url::parse(input);
  return reference ? std::optional(Marker{reference}) : std::nullopt;
}

void write(const Marker& marker, Printer& printer) {
  if (!marker.url) return printer.text("none");
  write(*marker.url, printer);
}

void visit_urls(Marker& marker, UrlVisitor visitor) {
  if (marker.url) visitor(*marker.url);
}

}  // namespace zuph::css
