/*
 * Checks when a basic shape may be rewritten as a path, or an ellipse as a circle, and when it has
 * to stay. The conversions pin the exact path data, rounding included. The larger part lists
 * shapes that would look different, lose their animation or meet other selectors after the change:
 * unread lengths, thin strokes, huge miters, filters. Several tests end with a near miss that does
 * convert, which shows how narrow the reason for staying is.
 */
#include "job_testing.hpp"
#include "optimiser/jobs/convert_ellipse_to_circle.hpp"
#include "optimiser/jobs/convert_shape_to_path.hpp"

namespace zuph::optimiser {
namespace {

TEST(ConvertShapeToPath, Converts) {
  // Lengths become px before they are added: 1in is 96 and 1cm is 37.795, so the right edge is 96
  // + 37.795 = 133.795, and the bottom is 2 + 37.795 = 39.795. A polygon closes with `Z`, a
  // polyline of one point vanishes, and a circle becomes two half arcs from its top to its bottom
  // and back.
  expect_rewrites(
      ConvertShapeToPath{.convert_arcs = true},
      {
          {R"(<rect x="1in" y="2" width="1cm" height="10mm" fill="red"/>)",
           R"(<path fill="red" d="M96 2H133.795V39.795H96Z"/>)"},
          {R"(<rect style="stroke-width:2;marker:none" width="1" height="1"/>)",
           R"(<path style="stroke-width:2;marker:none" d="M0 0H1V1H0Z"/>)"},
          {R"(<line x2="10" y2="10"/>)", R"(<path d="M0 0 10 10"/>)"},
          {R"(<polygon points="0,0 10,0 10,10"/>)", R"(<path d="M0 0 10 0 10 10Z"/>)"},
          {R"(<polyline points="1 1"/><g/>)", "<g/>"},
          {R"(<circle cx="5" cy="5" r="5"/>)", R"(<path d="M5 0A5 5 0 1 0 5 10 5 5 0 1 0 5 0Z"/>)"},
      });
  // 2.5 and -2.5 round away from zero to 3 and -3, and the missing end point reads as 0 0. The
  // circle stays because `convert_arcs` is not set.
  expect_rewrites(
      ConvertShapeToPath{.float_precision = 0},
      {{R"(<line x1="2.5" y1="-2.5"/><circle r="1"/>)", R"(<path d="M3-3 0 0"/><circle r="1"/>)"}});
}

TEST(ConvertShapeToPath, KeepsShapesThatAPathWouldNotMatch) {
  // Percentages depend on the viewport, and an animation of `height` or `points` has no such
  // attribute to act on in a path. `marker-mid` would draw on the corners of a path but not on a
  // rect. Dashes start at the right of a circle, whereas the path made here starts at the top. On
  // the last line, rounding .0004 to 0 would flatten the box that a gradient may be fitted to.
  expect_unchanged(ConvertShapeToPath{.convert_arcs = true},
                   {
                       R"(<rect width="1" height="1" rx="0"/>)",
                       R"(<rect width="1%" height="1"/>)",
                       R"(<rect width="0" height="1"/>)",
                       R"(<rect width="1" height="1" style="rx:1px"/>)",
                       R"(<rect width="1" height="1"><animate attributeName="height"/></rect>)",
                       R"(<polyline><animate attributeName="points"/></polyline>)",
                       R"x(<g marker-mid="url(#m)"><rect width="1" height="1"/></g>)x",
                       R"(<style>[width]{fill:red}</style><rect width="1" height="1"/>)",
                       R"(<style>g PATH{fill:red}</style><line x2="1"/>)",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900">
                            <rect width="90" height="90" stroke="red"/><rect width="90" height="1"/>
                            <rect width="900" height="70.5"/></svg>)",
                       R"(<ellipse rx="1"/>)",
                       R"(<circle r="1" stroke-dasharray="1"/>)",
                       R"x(<line x2="9" y2=".0004" stroke="url(#g)"/>)x",
                   });
  expect_unchanged(ConvertShapeToPath{.float_precision = 400}, {R"(<line x2="1"/>)"});
}

// Browsers draw all of these where they are written, and none at 0.
TEST(ConvertShapeToPath, KeepsShapesWhoseGeometryItCannotRead) {
  // Reading a function as 0 would move the shape: `calc(32)` would put the rect 32 units too far
  // left. `calc(32` is a valid value too, since CSS closes open brackets at the end of the input.
  expect_unchanged(ConvertShapeToPath{.convert_arcs = true},
                   {
                       R"x(<rect x="calc(32)" width="10" height="10"/>)x",
                       R"x(<rect y="var(--y)" width="10" height="10"/>)x",
                       R"x(<rect x="min(3px, 4px)" width="10" height="10"/>)x",
                       R"x(<rect x="calc(32" width="10" height="10"/>)x",
                       R"(<rect y="1e1000" width="10" height="10"/>)",
                       R"x(<line x1="max(1px, 2px)" x2="10"/><line y2="clamp(1px, 2px, 3px)"/>)x",
                       R"x(<circle cx="calc(5)" r="5"/><ellipse rx="5" ry="5" cy="var(--c)"/>)x",
                   });
  // An empty length reads as 0, as it does in a browser.
  expect_rewrites(ConvertShapeToPath{},
                  {{R"(<rect x="" width="10" height="10"/>)", R"(<path d="M0 0H10V10H0Z"/>)"}});
}

// A browser ignores a width that it cannot read for what the rect inherits, which may be thin.
TEST(ConvertShapeToPath, KeepsRectsWithAStrokeOfUnreadWidth) {
  // Puts the stroke right after the element's name, so one helper builds both the rect and the
  // path expected from it. The shape must contain a space: without one `find` gives `npos`, and
  // the second `substr` throws.
  const auto stroked = [](std::string_view shape, std::string_view width) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900"><)")
        .append(shape.substr(0, shape.find(' ')))
        .append(R"( stroke="red" stroke-width=")")
        .append(width)
        .append("\"")
        .append(shape.substr(shape.find(' ')))
        .append("/></svg>");
  };
  constexpr std::string_view kRect = R"(rect width="90" height="90")";
  // CSS needs a digit after the point, so `20.` is not a number, nor is `20;` with its stray
  // semicolon.
  expect_unchanged(ConvertShapeToPath{}, {stroked(kRect, "20."), stroked(kRect, "none"),
                                          stroked(kRect, "20;"), stroked(kRect, "var(--w)")});
  expect_rewrites(ConvertShapeToPath{},
                  {{stroked(kRect, "20"), stroked(R"(path d="M0 0H90V90H0Z")", "20")}});
}

// Browsers draw nothing of a path whose miters reach further than a float can tell, where a rect
// or an ellipse keeps its fill.
TEST(ConvertShapeToPath, KeepsShapesWhoseMitersOverflow) {
  // The largest float is about 3.4e38. In the group the limit of 1.2e38 still fits, but even half
  // the stroke width of 6 takes it to 3.6e38. The last rect has no stroke of its own and gets one
  // through `use`.
  expect_unchanged(
      ConvertShapeToPath{.convert_arcs = true},
      {
          R"(<rect width="9" height="9" stroke="red" stroke-miterlimit="1e1000"/>)",
          R"(<g stroke="red" stroke-width="6" stroke-miterlimit="1.2e38">
               <rect width="9" height="9"/><circle r="5"/></g>)",
          R"(<rect width="9" height="9" stroke="red" stroke-width="5%" stroke-miterlimit="3e38"/>)",
          R"(<rect id="r" width="9" height="9"/>
             <use href="#r" stroke="red" stroke-miterlimit="3.5e38"/>)",
      });
  // A large limit alone is no reason to stay: 1e30 is far from overflowing, round joins have no
  // miters, and without a stroke there is nothing to join.
  expect_rewrites(
      ConvertShapeToPath{},
      {
          {R"(<rect width="9" height="9" stroke="red" stroke-miterlimit="1e30"/>)",
           R"(<path stroke="red" stroke-miterlimit="1e30" d="M0 0H9V9H0Z"/>)"},
          {R"(<rect width="9" height="9" stroke="red" stroke-miterlimit="1e39" stroke-linejoin="round"/>)",
           R"(<path stroke="red" stroke-miterlimit="1e39" stroke-linejoin="round" d="M0 0H9V9H0Z"/>)"},
          {R"(<rect width="9" height="9" stroke-miterlimit="1e39"/>)",
           R"(<path stroke-miterlimit="1e39" d="M0 0H9V9H0Z"/>)"},
      });
}

// A filter may turn the rougher edges of a path into stripes: a stepped transfer table does.
TEST(ConvertShapeToPath, KeepsRectsThatAFilterDraws) {
  // The filter may sit on the rect, on an ancestor two levels up or on a `use`. In the last row
  // the path names no pattern, yet the rect inside the pattern stays.
  expect_unchanged(
      ConvertShapeToPath{},
      {
          R"x(<rect width="9" height="9" filter="url(#f)"/>)x",
          R"x(<rect width="9" height="9" style="filter:contrast(50)"/>)x",
          R"x(<style>.a{filter:blur(1px)}</style><g class="a"><g><rect width="9" height="9"/></g></g>)x",
          R"x(<defs><rect id="r" width="9" height="9"/></defs><use href="#r" filter="url(#f)"/>)x",
          R"x(<pattern id="p"><rect width="9" height="9"/></pattern><path filter="url(#f)"/>)x",
      });
  // Here the filter is on a sibling that holds nothing, so it cannot reach the rect.
  expect_rewrites(ConvertShapeToPath{}, {{R"x(<g filter="url(#f)"/><rect width="9" height="9"/>)x",
                                          R"x(<g filter="url(#f)"/><path d="M0 0H9V9H0Z"/>)x"}});
}

TEST(ConvertEllipseToCircle, ConvertsOnlyRoundOnes) {
  // A missing radius takes the value of the other one, and with both missing the circle gets 0.
  expect_rewrites(ConvertEllipseToCircle{},
                  {
                      {R"(<ellipse rx="5" ry="5" cx="1"/>)", R"(<circle cx="1" r="5"/>)"},
                      {R"(<ellipse ry="5"/>)", R"(<circle r="5"/>)"},
                      {"<ellipse/>", R"(<circle r="0"/>)"},
                  });
  // 1in equals 96, but radii in different units are not matched up. Equal percentages need not be
  // round, as `rx` is measured against the width and `ry` against the height. A rule for `circle`
  // would start to apply after the change.
  expect_unchanged(ConvertEllipseToCircle{},
                   {
                       R"(<ellipse rx="1in" ry="96"/>)",
                       R"(<ellipse rx="5%" ry="5%"/>)",
                       R"(<ellipse rx="auto" ry="5"/><ellipse rx="5" ry="5px 1"/>)",
                       // Browsers read an empty radius as 0, not as the other one.
                       R"x(<ellipse rx="" ry="5"/><ellipse rx="var(--r)" ry="5"/>)x",
                       R"(<ellipse rx="5" ry="5"><set attributeName="rx" to="9"/></ellipse>)",
                       R"(<style>circle{fill:red}</style><ellipse rx="5" ry="5"/>)",
                   });
}

}  // namespace
}  // namespace zuph::optimiser
