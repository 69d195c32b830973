/*
 * Checks two jobs on transform attributes: one folds a path's matrix into its coordinates and
 * stroke lengths, the other shortens the transform list itself. The tests hand small SVG fragments
 * to a job and compare the text that comes back. A fragment in an unchanged list stands for a
 * condition that has to block the rewrite.
 */
#include "job_testing.hpp"
#include "optimiser/jobs/apply_transforms.hpp"
#include "optimiser/jobs/convert_transform.hpp"

namespace zuph::optimiser {
namespace {

TEST(ApplyTransforms, MovesTheTransformIntoTheData) {
  // After Z the current point is the subpath's start, so the final H5 runs from 1 1 to 5 1, which
  // the translation takes to 15 21. Swapping the axes mirrors the arc: its radii trade places and
  // its sweep flag flips. An absent stroke width counts as 1 and becomes 2; an inherited 1.5
  // becomes 3 on the path alone.
  expect_rewrites(
      ApplyTransforms{},
      {
          {R"x(<path transform="translate(10 20)" d="m1 1 4 4H9v2ZH5"/>)x",
           R"(<path d="M11 21l4 4L19 25l0 2ZL15 21"/>)"},
          {R"x(<path transform="matrix(0 1 1 0 0 0)" d="M0 0A4 2 0 0 1 8 0"/>)x",
           R"(<path d="M0 0A2 4 0 0 0 0 8"/>)"},
          {R"x(<path transform="scale(2)" d="M0 0h1" stroke="red" stroke-dasharray="1 2"/>)x",
           R"(<path d="M0 0l2 0" stroke="red" stroke-dasharray="2 4" stroke-width="2"/>)"},
          {R"x(<g stroke="red" stroke-width="1.5"><path transform="scale(2)" d="M1 1"/></g>)x",
           R"(<g stroke="red" stroke-width="1.5"><path d="M2 2" stroke-width="3"/></g>)"},
          {R"x(<path transform="scale(2)" d="M1 1" stroke="red" vector-effect="non-scaling-stroke"/>)x",
           R"(<path d="M2 2" stroke="red" vector-effect="non-scaling-stroke"/>)"},
      });
  // The precision is a multiplier: 1.23456 times 100 rounds to 123, which gives a width of 1.23.
  expect_rewrites(ApplyTransforms{.transform_precision = 100},
                  {{R"x(<path transform="scale(1.23456)" d="M0 0" stroke="red"/>)x",
                    R"(<path d="M0 0" stroke="red" stroke-width="1.23"/>)"}});
  const std::string near_circle =
      output_of(ApplyTransforms{},
                R"x(<path transform="scale(.26458334 .26458331)" d="M0 0a2 2 0 0 1 2 2"/>)x");
  EXPECT_NE(near_circle.find("a.529"), std::string::npos) << near_circle;
}

// The matrix is in single precision, so a double's seventeen digits would only be noise. The text
// is that which the path would be written as if it were read again: `l` repeats without a letter.
TEST(ApplyTransforms, WritesWhatTheMatrixCarries) {
  // Relative pairs take only the linear part of the matrix, so 1 1 becomes about .165 1.064 with
  // no translation added, and the zero-length line survives.
  EXPECT_EQ(
      output_of(ApplyTransforms{}, R"x(<path transform="matrix(.7 .3 -.3 .7 12.3 4.5) rotate(13)")x"
                                   R"x( d="m12.3 45.6l0 0 1 1z"/>)x"),
      R"x(<svg xmlns="http://www.w3.org/2000/svg"><path)x"
      R"x( d="M-.6505637 38.056816l0 0 .16479695 1.0643505Z"/></svg>)x");
  EXPECT_EQ(
      output_of(ApplyTransforms{}, R"x(<path transform="translate(1 2)" d="M0 0L1 1 2 2"/>)x"),
      R"x(<svg xmlns="http://www.w3.org/2000/svg"><path d="M1 2 2 3 3 4"/></svg>)x");
}

TEST(ApplyTransforms, KeepsATransformThatMoreDependsOn) {
  // An id lets other content reuse the path, 1e10 times 1e30 exceeds single precision, and scale(2
  // 3) would need a stroke twice as wide one way and three times the other. A style rule or an
  // animation can replace the attribute's value, so the data must not absorb it.
  expect_unchanged(
      ApplyTransforms{},
      {
          R"x(<path id="a" transform="scale(2)" d="M1 1"/>)x",
          R"x(<path transform="scale(0 1)" d="M1 1"/>)x",
          R"x(<path transform="scale(1e30)" d="M1e10 0"/>)x",
          R"x(<path transform="scale(2 3)" d="M1 1" stroke="red"/>)x",
          R"x(<path transform="scale(2)" d="M1 1" transform-origin="center"/>)x",
          R"x(<path transform="scale(2)" d="M1 1" filter="blur(1px)"/>)x",
          R"x(<g fill="url(#a)"><path transform="scale(2)" d="M1 1"/></g>)x",
          R"x(<g stroke="red" stroke-dasharray="1"><path transform="scale(2)" d="M1 1"/></g>)x",
          R"x(<g filter="url(#f)"><path transform="rotate(30)" d="M1 1"/></g>)x",
          R"x(<g clip-path="url(#c)"><path transform="rotate(30)" d="M0 0 9 9"/></g>)x",
          R"x(<g id="a"><path transform="scale(2)" d="M1 1"/></g><use href="#a" stroke="red"/>)x",
          R"x(<style>path{transform:scale(2)}</style><path transform="scale(2)" d="M1 1"/>)x",
          R"x(<style>path{stroke:red;stroke-width:2}</style><path transform="scale(2)" d="M1 1"/>)x",
          R"x(<path transform="scale(2)" d="M1 1"><animateTransform attributeName="transform"/></path>)x",
      });
  expect_unchanged(ApplyTransforms{.transform_precision = 0},
                   {R"x(<path transform="scale(2)" d="M1 1" stroke="red"/>)x"});
  expect_unchanged(ApplyTransforms{.apply_transforms_stroked = false},
                   {R"x(<path transform="scale(2)" d="M1 1" stroke="red"/>)x"});
}

TEST(ConvertTransform, Shortens) {
  expect_rewrites(
      ConvertTransform{},
      {
          {R"x(<g transform="matrix(2 0 0 2 0 0)"/>)x", R"x(<g transform="scale(2)"/>)x"},
          {R"x(<g transform="translate(1 2) translate(3.12345 4)"/>)x",
           R"x(<g transform="translate(4.123 6)"/>)x"},
          {R"x(<g transform="rotate(0)"/>)x", "<g/>"},
          {R"x(<pattern patternTransform="scale(1)"/>)x", "<pattern/>"},
      });
  // Even without collapsing, a translation, a rotation and the opposite translation fold into one
  // rotation about 10 20, while the skew stays a separate item.
  ConvertTransform apart;
  apart.collapse_into_one = false;
  expect_rewrites(apart,
                  {{R"x(<g transform="translate(10 20)rotate(45)translate(-10 -20)skewX(1)"/>)x",
                    R"x(<g transform="rotate(45 10 20)skewX(1)"/>)x"}});
}

TEST(ConvertTransform, KeepsWhatRoundingOrRemovalWouldChange) {
  // Tiny values count once magnified: .00042 under scale(5000) moves the drawing by 2.1 units. An
  // identity gradientTransform still overrides the one that the href would supply, and a selector
  // on [transform] matches by the attribute's mere presence.
  expect_unchanged(
      ConvertTransform{},
      {
          R"x(<g transform="matrix(1 0 .5 1 0 0)"/>)x",
          R"x(<g transform="scale(.0002645)"/>)x",
          R"x(<g transform="scale(5000)"><g transform="translate(.00042)"/></g>)x",
          R"x(<linearGradient href="#a" gradientTransform="scale(1)"/>)x",
          R"(<g transform="inherit"/>)",
          R"x(<style>:is(svg>[transform]){fill:red}</style><g transform="scale(1)"/>)x",
      });
  expect_unchanged(ConvertTransform{.remove_useless = false}, {R"x(<g transform="rotate(0)"/>)x"});
}

}  // namespace
}  // namespace zuph::optimiser
