#include "graphs/trasformate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graphs;

namespace {

constexpr int g = 96;  // a 1920-pixel screen

ImageView view(int ox = 950, int oy = 500, Single sx = 96, Single sy = 96) {
  return {ox, oy, sx, sy, g, 1900, 1000};
}

AffineParams affine(std::array<Single, 6> c) {
  AffineParams p;
  p.c = c;
  return p;
}

// The segments of the lines of a figure drawn with a pen colour.
std::vector<Segment> lines(const Figure& f, Colour pen, int width = 0) {
  std::vector<Segment> s;
  for (const Shape& sh : f)
    if (sh.kind == Shape::Kind::polyline && sh.pen == pen && sh.points.size() == 2 &&
        (width == 0 || sh.penWidth == width))
      s.push_back({sh.points[0], sh.points[1]});
  return s;
}

}  // namespace

TEST(Trasformate, RotoTranslationInPixelsOfTheGridUnit) {
  // 0 degrees about O' (0, 0): the identity, to whole pixels.
  const RotoMap id = rotoMap({0, 0, 0, false}, g);
  EXPECT_EQ(rotoImage(id, {12.25f, -7.75f}), (Offset{12, -8}));
  // O' (1, -1): one grid unit right and one down, whatever the scales.
  const RotoMap shift = rotoMap({1, -1, 0, false}, g);
  EXPECT_EQ(rotoImage(shift, {10, 20}), (Offset{10 + g, 20 - g}));
  // (100, 0) turned by 30 degrees: (86.60, 50.00), then moved to O'.
  const RotoMap turn = rotoMap({1, -1, 30, false}, g);
  EXPECT_EQ(rotoImage(turn, {100, 0}), (Offset{g + 87, -g + 50}));
  // (0, 100) turned by 90 degrees: (-100, 0).
  EXPECT_EQ(rotoImage(rotoMap({0, 0, 90, false}, g), {0, 100}), (Offset{-100, 0}));
}

TEST(Trasformate, LinearTransformationAgainstTheMapOfTheAxesUnits) {
  const ImageView v = view();
  // x' = 2x: the zeros -2, -1, 1 of the cubic go to -4, -2, 2.
  const AffineParams twice = affine({0, 2, 0, 0, 0, 1});
  for (int z : {-2, -1, 1})
    EXPECT_EQ(affineImage(twice, v, {z * 96.0f, 0}), (Offset{2 * z * 96.0f, 0}));
  // x' = x + 2y, y' = 2x + 4y: every image on Y' = 2 X', within a pixel.
  const AffineParams flat = affine({0, 1, 2, 0, 2, 4});
  for (double x = -3; x <= 3; x += 0.37) {
    const Offset q{static_cast<Single>(x * 96), static_cast<Single>((x * x - 1) * 96)};
    const Offset r = affineImage(flat, v, q);
    EXPECT_NEAR(r.Y, 2 * r.X, 1.5);
  }
  // a and a' move by their units of each axis: x' = 1 + x, y' = -2 + y with
  // scalaX 48, scalaY 24 sends (10, 10) to (58, -38).
  EXPECT_EQ(affineImage(affine({1, 1, 0, -2, 0, 1}), view(950, 500, 48, 24), {10, 10}),
            (Offset{58, -38}));
}

TEST(Trasformate, SymmetricImages) {
  const ImageView v = view(950, 500, 96, 48);
  const Offset q{96, 48};  // the point (1, 1) of the axes' units
  struct Case {
    SymmetryParams p;
    Offset image;
  } cases[] = {
      {{0, 2, -1, false}, {3 * 96, -3 * 48}},  // about (2, -1): (3, -3)
      {{1, 2, 0, false}, {3 * 96, 48}},        // x = 2: (3, 1)
      {{2, 0, -1, false}, {96, -3 * 48}},      // y = -1: (1, -3)
      {{3, 0, 0, false}, {48, 96}},            // y = x on pixel offsets
      {{4, 0, 0, false}, {-48, -96}},
  };
  for (const Case& c : cases) EXPECT_EQ(symmetricImage(c.p, v, q), c.image) << c.p.kind;
  // With scalaX twice scalaY, kind 3 sends (1, 0) to (0, 2) of the units.
  const Offset r = symmetricImage({3, 0, 0, false}, v, {96, 0});
  EXPECT_EQ(r.X / 96, 0);
  EXPECT_EQ(r.Y / 48, 2);
}

TEST(Trasformate, MarksOfTheCentreAndAxes) {
  const ImageView v = view(700, 300);  // off the client's centre
  const Shape dot = symmetryMark({0, 1, 1, true}, v);
  EXPECT_EQ(dot.kind, Shape::Kind::ellipse);
  EXPECT_EQ(dot.points, (std::vector<Point>{{794, 202}, {798, 206}}));
  EXPECT_EQ(dot.brush, Colour::red);
  EXPECT_EQ(symmetryMark({1, -2, 0, true}, v).points, (std::vector<Point>{{508, 0}, {508, 1000}}));
  EXPECT_EQ(symmetryMark({2, 0, 2, true}, v).points, (std::vector<Point>{{0, 108}, {1900, 108}}));
  // y = x through the origin: at x = ox the line is at oy.
  const Shape diag = symmetryMark({3, 0, 0, true}, v);
  ASSERT_EQ(diag.points.size(), 2u);
  const Point a = diag.points[0], b = diag.points[1];
  EXPECT_EQ(a.y + (700 - a.x) * (b.y - a.y) / (b.x - a.x), 300);
  EXPECT_LT(b.y, a.y);  // rising to the right
  const Shape anti = symmetryMark({4, 0, 0, true}, v);
  EXPECT_EQ(anti.points, (std::vector<Point>{{0, -400}, {1900, 1500}}));
}

TEST(Trasformate, TicksCountFromTheLeftEdgeInWholeUnits) {
  const auto t = tickOffsets(950, g);  // 1900 div 96 = 19
  EXPECT_EQ(t.front(), -18 * g);
  EXPECT_EQ(t.back(), 21 * g);
  const auto n = tickOffsets(-950, g);  // -1900 div 96 = -19, towards zero
  EXPECT_EQ(n.front(), 20 * g);
}

TEST(Trasformate, NewAxesAtNoTurnLieOnTheOldAxes) {
  const ImageView v = view();
  const Figure f = disegnaNuoviAssi(v, rotoMap({0, 0, 0, true}, g));
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f.front().kind, Shape::Kind::rectangle);
  const auto axes = lines(f, Colour::blue, 2);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].a.y, 500);
  EXPECT_EQ(axes[0].b.y, 500);
  EXPECT_EQ(axes[1].a.x, 950);
  EXPECT_EQ(axes[1].b.x, 950);
  // The axis reaches both edges.
  EXPECT_LE(std::min(axes[0].a.x, axes[0].b.x), 0);
  EXPECT_GE(std::max(axes[0].a.x, axes[0].b.x), 1900);
  // A tick at one grid unit right of the origin: from (1046, 503) to (1046, 497).
  const auto ticks = lines(f, Colour::blue, 1);
  // 40 on each axis; those far beyond the client area are left out.
  EXPECT_LE(ticks.size(), 80u);
  EXPECT_GE(ticks.size(), 40u);
  bool found = false;
  for (const Segment& s : ticks) found |= s == Segment{{1046, 503}, {1046, 497}};
  EXPECT_TRUE(found);
}

TEST(Trasformate, AffineAxesAndGrid) {
  const ImageView v = view();
  // x' = 2x: the image of the y axis stays on the y axis.
  const Figure f = disegnaAssiAffini(v, affine({0, 2, 0, 0, 0, 1}));
  const auto axes = lines(f, Colour::blue, 2);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[1].a.x, 950);
  EXPECT_EQ(axes[1].b.x, 950);
  // The grid: 80 navy lines at most and the silver axes last.
  const Figure grid = disegnaReticoloAffine(v, affine({0, 2, 0, 0, 0, 1}));
  ASSERT_GE(grid.size(), 2u);
  EXPECT_EQ(grid.back().pen, Colour::silver);
  EXPECT_LE(lines(grid, Colour::navy).size(), 80u);
  // A singular map flattens everything onto a line; huge coefficients are
  // cut to the margin: nothing fails.
  EXPECT_NO_THROW(disegnaAssiAffini(v, affine({0, 1, 2, 0, 2, 4})));
  EXPECT_NO_THROW(disegnaReticoloAffine(v, affine({1e30f, 1e30f, -1e30f, 1e30f, 3e38f, 1})));
  for (const Shape& s : disegnaReticoloAffine(v, affine({0, 1e30f, 1e30f, 0, 1e30f, 1})))
    for (const Point& p : s.points) {
      EXPECT_GE(p.x, -1900 - 1);
      EXPECT_LE(p.x, 2 * 1900 + 1);
    }
}

TEST(Trasformate, ASavedImageIsShownOnlyForWhatItWasDrawnWith) {
  ImageRecord<SymmetryParams> r;
  const SymmetryParams p{0, 1, 1, false};
  EXPECT_FALSE(r.matches(p, "x^3"));
  r.store(p, "x^3");
  EXPECT_TRUE(r.matches(p, "x^3"));
  EXPECT_FALSE(r.matches({0, 1, 1, true}, "x^3"));  // a toggle redraws
  EXPECT_FALSE(r.matches(p, "x^3 "));               // texts are compared
  AffineParams a = affine({0, 1, 0, 0, 0, 1});
  a.texts = {"0", "1", "0", "0", "0", "1"};
  ImageRecord<AffineParams> ar;
  ar.store(a, "x");
  AffineParams b = a;
  b.texts[1] = "1.0";
  EXPECT_FALSE(ar.matches(b, "x"));
  EXPECT_TRUE(ar.matches(a, "x"));
}

TEST(Trasformate, DialogChangeTestsAndMessages) {
  const SymmetryParams stored{2, 3, -1, false};
  EXPECT_FALSE(symmetryChanged(stored, stored, false));
  EXPECT_TRUE(symmetryChanged(stored, stored, true));  // a new function
  EXPECT_TRUE(symmetryChanged({2, 3, -1, true}, stored, false));
  const RotoParams r{1, -1, 30, false};
  EXPECT_TRUE(rotoChanged({1, -1, 30, true}, r, false));
  EXPECT_FALSE(rotoChanged(r, r, false));
  AffineParams a;
  a.texts = {"0", "2", "0", "0", "0", "1"};
  AffineParams b = a;
  b.texts[5] = "1.0";
  EXPECT_TRUE(affineChanged(b, a));
  b = a;
  b.c[1] = 7;  // only the texts are compared
  EXPECT_FALSE(affineChanged(b, a));
  b.grid = true;
  EXPECT_TRUE(affineChanged(b, a));
  EXPECT_EQ(affineErrorMessage({false, true, true, true, true, false}), "Errore in:  a  c'  ");
  EXPECT_EQ(affineErrorMessage({false, false, false, false, false, false}),
            "Errore in:  a  b  c  a'  b'  c'  ");
  EXPECT_TRUE(centreControlsFor(0).x && centreControlsFor(0).y);
  EXPECT_TRUE(centreControlsFor(1).x && !centreControlsFor(1).y);
  EXPECT_TRUE(!centreControlsFor(2).x && centreControlsFor(2).y);
  EXPECT_FALSE(centreControlsFor(4).x || centreControlsFor(4).y);
}
