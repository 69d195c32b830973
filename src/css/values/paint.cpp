/*
 * Reads a paint as a keyword, a colour or a URL, in that order, and prints or visits what it
 * holds. A URL is stored plainly when no fallback follows, and boxed together with the fallback
 * otherwise. The accessors and visitors therefore look in both places.
 */
#include "css/values/paint.hpp"

#include <utility>

#include "css/keyword.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kKeywords[] = {"none", "context-fill", "context-stroke"};

void write(PaintKeyword keyword, Printer& printer) { write_enum(keyword, kKeywords, printer); }

void write(const UrlWithFallback& paint, Printer& printer) {
  write(paint.url, printer);
  printer.text(' ');
  if (!paint.fallback) return printer.text("none");
  write(*paint.fallback, printer);
}

}  // namespace

std::optional<Paint> Paint::parse(Input& input) {
  if (const auto keyword = parse_enum<PaintKeyword>(input, kKeywords)) return Paint{*keyword};
  if (auto plain = Color::parse(input)) return Paint{std::move(*plain)};

  const auto server = Url::parse(input);
  if (!server) return std::nullopt;
  auto fallback = Color::parse(input);
  // `none` is kept as an absent fallback in the boxed form, while a URL with nothing after it gets
  // no box. Any other word stays unread.
  if (!fallback && !input.eat_ident("none")) return Paint{*server};
  return Paint{UrlWithFallback{*server, std::move(fallback)}};
}

const Url* Paint::url() const {
  const auto* boxed = std::get_if<parse::Box<UrlWithFallback>>(&value);
  return boxed != nullptr ? &(*boxed)->url : std::get_if<Url>(&value);
}

// The object is not const here, so the cast only takes back what `as_const` added.
Url* Paint::url() { return const_cast<Url*>(std::as_const(*this).url()); }

void write(const Paint& paint, Printer& printer) {
  std::visit([&](const auto& kind) { write(parse::unbox(kind), printer); }, paint.value);
}

void visit_urls(Paint& paint, UrlVisitor visitor) {
  if (Url* url = paint.url()) visitor(*url);
}

void visit_colors(Paint& paint, ColorVisitor visitor) {
  if (Color* color = paint.color()) return visitor(*color);
  auto* boxed = std::get_if<parse::Box<UrlWithFallback>>(&paint.value);
  if (boxed != nullptr && (*boxed)->fallback) visitor(*(*boxed)->fallback);
}

}  // namespace zuph::css
