/*
 * Checks the geometry of drawn vectors and the state of the window tool built on it. The plain
 * tests call free functions or a VectorLayer, while the VectorWindow tests drive a VectorModel in
 * a fixed order: input by a committed dialog form or by the mouse, then result, then in some cases
 * zoomClick. A step returns a VectorRun whose figures are shape lists, so arrows are looked up in
 * drawing order and compared in whole pixels. Screen y grows downwards and ten pixels make one
 * unit, which explains the flipped signs and the factors of 10 and 100.
 */
#include "geometry/vettorimath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/texttables.h"
#include "core/vgenerale.h"
#include "geometry/immivetmath.h"

namespace geometry {
namespace {

constexpr int W = 1008, H = 600, top = 30, bar = 26;
const double pi = std::acos(-1.0);

using K = Shape::Kind;

// The arrows of a figure: the shafts (pen lines followed by a head).
struct Shaft {
  Colour colour;
  Point from, to;
  int width;
};
// A two-point polyline counts as a shaft when the next shape is a three-point polygon whose middle
// point is the line's end, since heads are drawn with the tip in the middle. Axes and grey sides
// have no such head and are passed over. The result keeps drawing order, which the tests rely on
// when they take the front or back element.
std::vector<Shaft> shafts(const Figure& f) {
  std::vector<Shaft> out;
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty figure, such as
  // the one a refused decomposition gives.
  for (std::size_t i = 0; i + 1 < f.size(); ++i)
    if (f[i].kind == K::polyline && f[i + 1].kind == K::polygon && f[i + 1].points.size() == 3 &&
        f[i].points.size() == 2 && f[i + 1].points[1] == f[i].points[1])
      out.push_back({f[i].pen, f[i].points[0], f[i].points[1], f[i].penWidth});
  return out;
}

TEST(VectorArrow, DirectionsOfTheFourWaysAndOfAPoint) {
  // Angles are measured with y downwards, so straight down is pi/2. Straight up is expected as
  // 3*pi/2 and not -pi/2, although up and to the right gives -pi/4. The zero vector has no
  // direction and takes the value of straight down.
  struct Case {
    int x1, y1;
    double direction;
  };
  const Case cases[] = {
      {0, -10, 4.712389}, {0, 10, 1.5707964},     {10, 0, 0.0},       {-10, 0, pi},
      {0, 0, 1.5707964},  {-10, -10, 5 * pi / 4}, {10, -10, -pi / 4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(arrowDirection(0, 0, c.x1, c.y1), c.direction, 1e-6) << c.x1 << "," << c.y1;
  // A vector of length zero collapses onto its tip.
  const ArrowGeometry g = arrowGeometry(40, 50, 40, 50, 1, W, H);
  // Index 0 is the tail, 1 the tip, 2 and 3 the ends of the barbs. With no length the barbs shrink
  // to nothing too, so all four points coincide.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(g.x[i], 40);
    EXPECT_FLOAT_EQ(g.y[i], 50);
  }
}

TEST(VectorArrow, BarbsOpenTwentyDegreesAndATenthOfTheDrawnLength) {
  ArrowGeometry g = arrowGeometry(100, 100, 200, 100, 1, 1000, 600);
  EXPECT_FLOAT_EQ(g.length, 100);
  // The length of 100 gives barbs of 10, so c is about 9.40 back along the shaft and s about 3.42
  // to either side of it.
  const double c = 10 * std::cos(20 * pi / 180), s = 10 * std::sin(20 * pi / 180);
  EXPECT_NEAR(g.x[2], 200 - c, 1e-4);
  EXPECT_NEAR(g.y[2], 100 + s, 1e-4);
  EXPECT_NEAR(g.x[3], 200 - c, 1e-4);
  EXPECT_NEAR(g.y[3], 100 - s, 1e-4);
  // At zoom 2 both ends move halfway to the centre (500, 300) and the
  // barbs are half as long.
  g = arrowGeometry(100, 100, 200, 100, 2, 1000, 600);
  // The distance to the centre is divided by the zoom: 500 - (500 - 100) / 2 = 300 for the tail
  // and 500 - (500 - 200) / 2 = 350 for the tip.
  EXPECT_FLOAT_EQ(g.x[0], 300);
  EXPECT_FLOAT_EQ(g.y[0], 200);
  EXPECT_FLOAT_EQ(g.x[1], 350);
  EXPECT_FLOAT_EQ(g.length, 50);
  EXPECT_NEAR(g.x[2], 350 - c / 2, 1e-4);
  // The layer writes the shared arrow and draws it from it; the icon
  // ignores the zoom.
  VectorLayer layer;
  layer.create(VectorTool::operations, 1000, 600, top, bar);
  layer.zoomDivisor = 2;
  // The 3 selects the colour and the last 2 is the pen width. The call also overwrites the global
  // arrowX, which is why the check on it must come before the next call to arrow.
  const Figure f = layer.arrow(100, 100, 200, 100, 3, ArrowTarget::picture, 2);
  EXPECT_FLOAT_EQ(arrowX[1], 350);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{300, 200}, {350, 200}}));
  EXPECT_EQ(f[0].pen, Colour::red);
  EXPECT_EQ(f[1].penWidth, 2);
  layer.arrow(100, 100, 200, 100, 0, ArrowTarget::icon);
  EXPECT_FLOAT_EQ(arrowX[1], 200);
}

TEST(VectorArrow, CartesianArrowsCarryTheirGreyRectangleSidesOutsideTheIcon) {
  VectorLayer layer;
  layer.create(VectorTool::cartesian, 1000, 600, top, bar);
  const Figure f = layer.arrow(500, 300, 560, 200, 1, ArrowTarget::window);
  // Two grey sides come first, then shaft and head, so the arrow is painted over its rectangle.
  // The sides run from the axes through the tail to the tip: one at the tip's height y = 200, the
  // other at the tip's x = 560.
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].pen, Colour::gray);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{500, 200}, {560, 200}}));
  EXPECT_EQ(f[1].points, (std::vector<Point>{{560, 300}, {560, 200}}));
  EXPECT_EQ(f[2].pen, Colour::yellow);
  EXPECT_EQ(layer.arrow(500, 300, 560, 200, 1, ArrowTarget::icon).size(), 2u);
  EXPECT_EQ(vectorColour(VectorTool::cartesian, 2), Colour::red);
  EXPECT_EQ(vectorColour(VectorTool::operations, 2), Colour::olive);
  EXPECT_EQ(vectorColour(VectorTool::operations, 4), Colour::white);
}

TEST(VectorZoom, MappingRoundsHalvesToEvenAndStopsAtTheToolsLimit) {
  EXPECT_EQ(zoomPoint(0, 0, 2, 1000, 600), (Point{250, 150}));
  EXPECT_EQ(zoomPoint(1, 0, 2, 1000, 600), (Point{250, 150}));  // 250.5
  EXPECT_EQ(zoomPoint(3, 0, 2, 1000, 600), (Point{252, 150}));  // 251.5
  EXPECT_EQ(zoomPoint(0, 0, 3, 1001, 600), (Point{334, 200}));  // 500.5 - 166.83
  for (VectorTool tool : {VectorTool::operations, VectorTool::cartesian}) {
    VectorLayer layer;
    layer.create(tool, W, H, top, bar);
    // The loop ends when zoomStep returns false at the limit, and that refused call isn't counted.
    // The limit differs by tool, so a divisor kept from one tool may be out of range for the
    // other.
    int steps = 0;
    while (layer.zoomStep()) ++steps;
    EXPECT_EQ(layer.zoomDivisor, zoomLimit(tool));
    EXPECT_EQ(steps, tool == VectorTool::operations ? 7 : 9);
    layer.newDrawing();
    EXPECT_EQ(layer.zoomDivisor, 1);
  }
}

TEST(VectorGrid, PointsEveryTenPixelsFromTheCornerOrAboutTheAxes) {
  VectorLayer layer;
  layer.create(VectorTool::operations, 1005, 600, top, bar);
  Figure g = layer.grid();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].kind, K::clear);
  // Both edges count where they fall on the step: x runs 0 to 1000 in 101 columns and y runs 0 to
  // 600 in 61 rows. The last 5 pixels of the width 1005 hold no column.
  EXPECT_EQ(g[1].points.size(), 101u * 61u);
  EXPECT_EQ(g[1].points.back(), (Point{1000, 600}));
  layer.create(VectorTool::cartesian, 1005, 600, top, bar);
  g = layer.grid();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[1].points.size(), 101u * 61u);
  // The grid must pass through the axis at x = 1005 / 2 = 502, so its first column is 502 mod 10 =
  // 2 and its last 1002, again 101 columns.
  EXPECT_EQ(g[1].points.front(), (Point{2, 0}));
  EXPECT_EQ(g[2].points, (std::vector<Point>{{0, 300}, {1005, 300}}));
  EXPECT_EQ(g[3].points, (std::vector<Point>{{502, 0}, {502, 600}}));
}

TEST(VectorIconPanel, CornersSizesAndClicks) {
  VectorLayer l;
  l.create(VectorTool::operations, W, H, top, bar);
  EXPECT_EQ(l.iconHalf, 100);
  // Position is the panel's top left corner. Corner 0 is the upper right, 2 * 100 + 2 pixels from
  // the right edge and 2 below top; corner 2 is the lower left, 2 pixels above the bar.
  EXPECT_EQ(l.iconPosition(0), (Point{W - 202, 32}));
  EXPECT_EQ(l.iconPosition(2), (Point{2, H - 200 - bar - 2}));
  EXPECT_TRUE(l.iconClick());
  EXPECT_EQ(l.iconCorner, 1);
  // Changing the size also moves the panel: to corner 2 for the small icon, to corner 1 when
  // enlarged. In both of these sizes a click is refused and leaves the corner alone; at normal
  // size it moves the panel on.
  l.chooseIconSize(IconSize::icon);
  EXPECT_EQ(l.iconHalf, H / 25);
  EXPECT_EQ(l.iconCorner, 2);
  EXPECT_FALSE(l.iconClick());
  l.chooseIconSize(IconSize::enlarged);
  EXPECT_EQ(l.iconCorner, 1);
  EXPECT_FALSE(l.iconClick());
  EXPECT_EQ(l.iconCorner, 1);
  l.chooseIconSize(IconSize::normal);  // one corner on
  EXPECT_EQ(l.iconCorner, 2);
  // The note keeps 5 pixels from the edges where the icon panel keeps 2: 1008 - 200 - 5 = 803 and
  // 600 - 40 - 26 - 5 = 529. Its corner is counted apart from the icon's, so the click below gives
  // 1 while iconCorner is 2.
  EXPECT_EQ(l.notePosition(3, 200, 40), (Point{W - 205, H - 40 - bar - 5}));
  l.noteClick();
  EXPECT_EQ(l.noteCorner, 1);
}

TEST(VectorIconView, ObliqueProjectionAndAnEmptyPicture) {
  IconInput in;
  in.ax = 100;
  in.ay = 0;
  in.bx = 0;
  in.by = -100;
  in.rx = 100;
  in.ry = -100;
  in.c = 10000;
  // Extents: 100, 0; 50, 86.6; 150, 86.6; c/100 = 100 -> M = 150, k = 95.
  const IconProjection p = obliqueProjection(in, 100);
  // The depth direction is drawn slanted: a screen vector (x, y) goes to (x - y/2, 0.866y), so r =
  // (100, -100) becomes (150, -86.6). The largest extent sets one common scale, which keeps the
  // proportions and fits the longest part into k pixels: 150 becomes 95, and the height 100
  // becomes 63.
  EXPECT_EQ(p.scale, 150);
  EXPECT_EQ(p.v0, (Point{63, 0}));
  EXPECT_EQ(p.v1, (Point{32, -55}));  // 50 * 95/150 = 31.67, -86.6 * 95/150 = -54.85
  EXPECT_EQ(p.r, (Point{95, -55}));
  EXPECT_EQ(p.height, 63);
  EXPECT_EQ(p.arcRadius, 63);
  VectorLayer l;
  l.create(VectorTool::operations, W, H, top, bar);
  // An input of zeros has the largest extent 0, by which nothing can be scaled, so the vectors are
  // left out.
  const Figure frame = iconFigure(l, IconInput{});  // M = 0: the frame only
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].kind, K::clear);
  EXPECT_EQ(frame[1].points.back(), (Point{0, 0}));
}

TEST(VectorOperations, ParallelFlag) {
  struct Case {
    int dx0, dy0, dx1, dy1;
    bool parallel;
  };
  // The expected flags agree with an integer cross product of zero, which needs no slope and so
  // covers vertical vectors. For (10, 5) and (20, 11) it is 110 - 100 = 10, not parallel. A zero
  // vector counts as parallel to any other.
  const Case cases[] = {
      {10, 0, 0, 7, false},  {0, -3, 8, 0, false},   {10, 0, -20, 0, true},
      {10, 5, 20, 10, true}, {10, 5, 20, 11, false}, {0, 10, 0, -5, true},
      {0, 0, 5, 5, true},    {5, 5, 0, 0, true},     {100, 1, 100, 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parallelVectors(c.dx0, c.dy0, c.dx1, c.dy1), c.parallel)
        << c.dx0 << " " << c.dy0 << " " << c.dx1 << " " << c.dy1;
}

TEST(VectorOperations, SlideFramesWhereTRoundsToEven) {
  const std::vector<SlideFrame> f = slideFrames({100, 50}, 5, 0);
  // The time advances by 0.5 and a frame is kept when t rounds to an even number, with halves
  // going to even: 0.5 gives 0 and is kept, 1 and 3 are dropped. The position is 100 - t rounded
  // the same way, so 99.5 becomes 100 and 97.5 becomes 98.
  const std::vector<float> ts{0.5f, 1.5f, 2, 2.5f, 3.5f, 4, 4.5f};
  const std::vector<int> xs{100, 98, 98, 98, 96, 96, 96};
  ASSERT_EQ(f.size(), ts.size());
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_FLOAT_EQ(f[i].t, ts[i]);
    EXPECT_EQ(f[i].at, (Point{xs[i], 50}));
  }
  EXPECT_TRUE(slideFrames({0, 0}, 0, 0).empty());
  // The last frame of a long slide is near the goal s - o.
  const std::vector<SlideFrame> g = slideFrames({300, 300}, -40, 120);
  // The offset is subtracted from the start: 300 - (-40) = 340 and 300 - 120 = 180.
  EXPECT_EQ(g.back().at, (Point{340, 180}));
}

TEST(VectorOperations, DecompositionAlongTwoLines) {
  // The sine is negated because window y grows downwards, so the degrees read counter-clockwise as
  // on paper.
  auto u = [](double deg) {
    return std::pair{std::cos(deg * pi / 180), -std::sin(deg * pi / 180)};
  };
  // V0 at 30 degrees (window pixels, y down) on lines at 30 and 150.
  const auto [a1x, a1y] = u(30);
  const auto [a2x, a2y] = u(150);
  Decomposition d = decompose(100 * a1x, 100 * a1y, a1x, a1y, a2x, a2y);
  EXPECT_FALSE(d.parallel);
  EXPECT_NEAR(d.a, 100, 1e-9);  // along the line itself
  EXPECT_NEAR(d.b, 0, 1e-9);
  // Lines at 5 and 185 degrees are one line.
  const auto [b1x, b1y] = u(5);
  const auto [b2x, b2y] = u(185);
  // Sines and cosines of opposite directions are rounded, so their determinant may miss zero by a
  // hair. The parallel test therefore needs a tolerance and not a comparison with 0.
  EXPECT_TRUE(decompose(10, 10, b1x, b1y, b2x, b2y).parallel);
  // Lines 0.2 degrees apart (|sin| = 0.0035) count as parallel; 0.3 (0.0052) not.
  const auto [c1x, c1y] = u(40.2);
  const auto [c2x, c2y] = u(40.3);
  const auto [e1x, e1y] = u(40);
  EXPECT_TRUE(decompose(10, 10, e1x, e1y, c1x, c1y).parallel);
  EXPECT_FALSE(decompose(10, 10, e1x, e1y, c2x, c2y).parallel);
  // A line with no direction (a click on the application point).
  EXPECT_TRUE(decompose(10, 10, 0, 0, 1, 0).parallel);
}

TEST(VectorOperations, TextsNeverLoseWholeDigits) {
  // The text is made with the wanted decimals and then cut to six characters, unless the whole
  // part needs more. So 100.250 loses its last 0, while -518400 keeps all seven characters.
  EXPECT_EQ(valueText(15.4979, 3), "15.498");
  EXPECT_EQ(valueText(7.0, 3), "7.000");
  EXPECT_EQ(valueText(10.0, 3), "10.000");
  EXPECT_EQ(valueText(100.25, 3), "100.25");
  EXPECT_EQ(valueText(-518400, 0), "-518400");
  EXPECT_EQ(valueText(-1234.5678, 3), "-1234.");    // decimals first, the point kept as cut
  EXPECT_EQ(crossProduct(100, 0, 0, -100), 10000);  // counter-clockwise
  EXPECT_EQ(crossProduct(100, 0, 0, 100), -10000);
}

// The whole tool, from the dialog's first opening.
class VectorWindow : public ::testing::Test {
 protected:
  // The reset comes before create so that the model starts from known globals, whatever an earlier
  // test left in them.
  void SetUp() override {
    resetSharedState();
    m.create(W, H, top, bar);
  }
  // Takes the dialog's route without a window: open the form from the model, commit it unedited,
  // then draw. The operation goes into both form and choice, and the two must agree. The caller
  // still has to call result for the third vector.
  VectorRun dialog(int operation, bool parallelogram = true) {
    NewDrawingChoice choice;
    choice.operation = operation;
    choice.parallelogramRule = parallelogram;
    choice.inputByDialog = true;
    DativetForm f = openDativet(m, operation);
    commitDativet(f, m);
    return m.dialogDrawing(choice);
  }
  VectorModel m;
};

TEST_F(VectorWindow, ResultantAndDifferenceOfTheDialogsDefaults) {
  VectorRun run = dialog(resultantOp);
  // Whole-unit application points (500, 360) and (400, 300).
  EXPECT_EQ(m.endX[0] - m.startX[0], 12);
  EXPECT_EQ(m.endY[0] - m.startY[0], -69);
  EXPECT_EQ(m.endX[1] - m.startX[1], -64);
  EXPECT_EQ(m.endY[1] - m.startY[1], -77);
  // The label shows the modulus entered in the dialog. Measured from the rounded tip (12, -69) it
  // would be 7.004.
  EXPECT_EQ(m.labels[0], "V0 = 7.000");
  EXPECT_EQ(m.labels[1], "V1 = 10.000");
  EXPECT_TRUE(m.resultEnabled);
  EXPECT_FALSE(m.updateEnabled);
  run = m.result();
  // The resultant is measured from the rounded tips: 12 - 64 = -52 and -69 - 77 = -146 give a
  // length of 154.98 pixels, or 15.498 units.
  EXPECT_EQ(m.labels[2], "R = 15.498");
  std::vector<Shaft> s = shafts(run.after);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back().colour, Colour::red);
  EXPECT_EQ(s.back().to, (Point{500 - 52, 360 - 146}));
  EXPECT_FALSE(run.slide.empty());  // zoom 1: V1 slides to V0's application point
  EXPECT_TRUE(m.inputLocked);
  EXPECT_TRUE(m.zoomEnabled);
  EXPECT_TRUE(m.updateEnabled);
  // The parallelogram's far sides in grey.
  EXPECT_EQ(run.after.front().pen, Colour::gray);
  EXPECT_EQ(run.after.front().points.size(), 3u);

  dialog(differenceOp);
  run = m.result();
  // The difference adds -V1: 12 + 64 = 76 and -69 + 77 = 8, a length of 76.42 pixels.
  EXPECT_EQ(m.labels[2], "R = 7.642");
  s = shafts(run.after);
  EXPECT_EQ(s.back().to, (Point{500 + 76, 360 + 8}));
  // The olive copy is V1 as entered, the yellow one -V1.
  EXPECT_EQ(shafts(run.picture).front().colour, Colour::olive);
  EXPECT_EQ(shafts(run.picture).front().to, (Point{336, 223}));
  EXPECT_EQ(s[0].colour, Colour::yellow);
  EXPECT_EQ(s[0].to, (Point{564, 437}));
}

TEST_F(VectorWindow, TriangleRuleAndZoomedResultants) {
  dialog(resultantOp, false);
  VectorRun run = m.result();
  EXPECT_EQ(run.after.front().kind, K::polyline);  // no grey sides
  EXPECT_NE(run.after.front().pen, Colour::gray);
  const std::vector<Shaft> s = shafts(run.after);
  // V1 is moved to (500 + 12, 360 - 69) and ends at (448, 214), the same tip that the
  // parallelogram rule gives for the resultant.
  EXPECT_EQ(s[0].from, (Point{512, 291}));  // V1 from V0's tip
  EXPECT_EQ(s[0].to, (Point{448, 214}));
  // The slide ends at V0's tip.
  EXPECT_EQ(shafts(run.slide.back()).front().from, (Point{512, 291}));
  // zoom 3: no slide, everything a third of the way to the centre.
  m.zoomClick();
  run = m.zoomClick();
  EXPECT_EQ(m.layer.zoomDivisor, 3);
  EXPECT_TRUE(run.slide.empty());
  EXPECT_EQ(run.picture.front().kind, K::clear);
  // The tip is mapped from its unzoomed position, here to (485, 271). The stored vectors stay
  // unzoomed, so the label below doesn't change.
  EXPECT_EQ(shafts(run.after).back().to, zoomPoint(448, 214, 3, W, H));
  EXPECT_EQ(m.labels[2], "R = 15.498");
}

TEST_F(VectorWindow, ProductOfTheDefaults) {
  dialog(productOp);
  EXPECT_EQ(m.startX[1], m.startX[0]);
  EXPECT_EQ(m.startY[1], m.startY[0]);
  VectorRun run = m.result();
  // From the rounded tips the product is 12 * 77 + 69 * 64 = 5340 square pixels. Each factor has
  // ten pixels to the unit, so the divisor is 100.
  EXPECT_EQ(m.labels[2], "R = 53.400");  // 53.623 before the tips round
  EXPECT_NEAR(70 * 100 * std::sin(50 * pi / 180) / 100, 53.623, 5e-4);
  ASSERT_EQ(run.picture[0].kind, K::polygon);
  EXPECT_EQ(run.picture[0].brush, Colour::maroon);
  ASSERT_EQ(run.picture[1].kind, K::arc);
  const Shape& arc = run.picture[1];
  // The first two arc points are opposite corners of the bounding box, so their middle is the
  // centre. Points 2 and 3 give the start and end directions.
  const Point c{(arc.points[0].x + arc.points[1].x) / 2, (arc.points[0].y + arc.points[1].y) / 2};
  auto angle = [&](Point p) { return std::atan2(c.y - p.y, p.x - c.x) * 180 / pi; };
  // The rounded tips stand at about 80.1 and 129.7 degrees, hence 49.6 and not the 50 of the
  // dialog.
  EXPECT_NEAR(angle(arc.points[3]) - angle(arc.points[2]), 49.6, 0.05);
  EXPECT_TRUE(run.iconDrawn);
  EXPECT_TRUE(m.iconVisible);
  EXPECT_TRUE(m.inputLocked);
}

TEST_F(VectorWindow, ProductSignAndThePlaneOfTheIcon) {
  // V0 is fixed at 100 pixels to the right, so the sign of the product depends on V1 alone. The
  // second press may lie anywhere, because the product needs both vectors at one point.
  auto productOf = [&](int dx1, int dy1) {
    NewDrawingChoice choice;
    choice.operation = productOp;
    m.startMouseInput(choice);
    m.press(300, 300);
    m.move(400, 300);
    m.release(400, 300);
    m.press(10, 10);  // V1 starts at V0's application point anyway
    m.release(300 + dx1, 300 + dy1);
    return m.result();
  };
  // Later shapes cover earlier ones. The plane must come first when the product vector rises in
  // front of it, and last when the vector points down behind it. The cross hatch marks the plane,
  // and the first polyline of width 2 marks the vector.
  auto order = [](const Figure& icon) {  // plane before the product vector?
    int plane = -1, product = -1;
    for (std::size_t i = 0; i < icon.size(); ++i) {
      if (icon[i].hatch == graphs::Hatch::cross) plane = static_cast<int>(i);
      if (product < 0 && icon[i].penWidth == 2 && icon[i].kind == K::polyline)
        product = static_cast<int>(i);
    }
    return std::pair{plane, product};
  };
  VectorRun run = productOf(0, -100);  // counter-clockwise on the screen
  EXPECT_EQ(m.labels[2], "R = 100.00");
  auto [plane, product] = order(run.icon);
  EXPECT_LT(plane, product);
  run = productOf(0, 100);  // clockwise
  EXPECT_EQ(m.labels[2], "R = -100.0");
  std::tie(plane, product) = order(run.icon);
  EXPECT_GT(plane, product);
  EXPECT_GT(shafts(run.icon)[0].to.y, m.layer.iconHalf);  // points down
  run = productOf(200, 0);                                // parallel: c = 0, a flat plane
  EXPECT_EQ(m.labels[2], "R = 0.000");
}

TEST_F(VectorWindow, ComponentsOnTheLinesOfTheDefaults) {
  dialog(componentsOp);
  EXPECT_EQ(m.labels[2], "V = 7.000");
  VectorRun run = m.result();
  EXPECT_EQ(m.labels[0], "V = 8.264");
  EXPECT_EQ(m.labels[1], "V = 6.537");
  const std::vector<Shaft> s = shafts(run.after);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].colour, Colour::aqua);  // along 130 degrees, first
  const double a0 = std::atan2(s[0].from.y - s[0].to.y, s[0].to.x - s[0].from.x) * 180 / pi;
  // The shaft's ends are whole pixels, which turns a line of some 80 pixels by a fraction of a
  // degree.
  EXPECT_NEAR(a0, 130, 0.5);
  const double a1 = std::atan2(s[1].from.y - s[1].to.y, s[1].to.x - s[1].from.x) * 180 / pi;
  EXPECT_NEAR(a1, 5, 0.5);
  EXPECT_EQ(run.after[0].stroke, graphs::Stroke::dotted);
  EXPECT_FALSE(m.noteVisible);
  EXPECT_TRUE(m.inputLocked);
}

TEST_F(VectorWindow, ComponentsRefusedOnlyForParallelLines) {
  // Sets both the model and the form, so the values hold whichever of them a step reads. The 130
  // fills the slot of V1's angle, which this operation doesn't use.
  auto run = [&](int v0, int l1, int l2, int modulus = 5) {
    m.angleDeg = {v0, 130, l1, l2};
    m.modulusPx[0] = modulus * 10;
    DativetForm f = openDativet(m, componentsOp);
    f.angle[0].position = v0;
    f.angle[2].position = l1;
    f.angle[3].position = l2;
    f.modulus[0].position = modulus;
    commitDativet(f, m);
    NewDrawingChoice c;
    c.operation = componentsOp;
    c.inputByDialog = true;
    m.dialogDrawing(c);
    return m.result();
  };
  // Parallel lines: nothing more, no message, the input as it was.
  VectorRun r = run(80, 20, 200);
  EXPECT_TRUE(r.after.empty());
  EXPECT_FALSE(m.inputLocked);
  EXPECT_FALSE(m.noteVisible);
  EXPECT_TRUE(m.zoomEnabled);
  // V0 at 30 degrees with a line at 150 (same sine) is decomposed.
  r = run(30, 150, 60);
  EXPECT_EQ(shafts(r.after).size(), 2u);
  // V0 along line 1: itself and a zero component along line 2.
  r = run(0, 0, 120);
  EXPECT_EQ(m.labels[0], "V = 0.000");
  EXPECT_EQ(m.labels[1], "V = 5.000");
  // A vertical V0 is decomposed like any other.
  r = run(90, 45, 135);
  // Both lines stand 45 degrees from V0, so each component is 50 / sqrt(2) = 35.36 pixels.
  EXPECT_EQ(m.labels[0], "V = 3.536");
  EXPECT_EQ(m.labels[1], "V = 3.536");
  // Lines nearly along each other put a crossing off the screen.
  m.layer.showSequence = true;
  r = run(80, 10, 12, 40);
  EXPECT_EQ(shafts(r.after).size(), 0u);
  EXPECT_TRUE(m.noteVisible);
  EXPECT_EQ(m.noteText, captionTexts[119]);
  EXPECT_TRUE(m.inputLocked);
}

TEST_F(VectorWindow, MouseInputAndIgnoredPresses) {
  EXPECT_FALSE(m.press(10, 10).ran);  // nothing before aggiorna
  NewDrawingChoice choice;
  choice.sameOrigin = true;
  choice.parallelogramRule = false;
  m.startMouseInput(choice);
  EXPECT_EQ(m.noteText, captionTexts[118]);
  EXPECT_TRUE(m.press(100, 400).ran);
  EXPECT_TRUE(m.move(150, 380).ran);
  // The release sets the final tip, not the last move: (160, 370) minus (100, 400) is (60, -30).
  m.release(160, 370);
  EXPECT_EQ(m.noteText, captionTexts[115]);
  EXPECT_EQ(m.labels[0], "V0 = 6.708");  // sqrt(60^2 + 30^2) / 10
  m.press(900, 50);                      // triangle rule with a common origin: from V0's tip
  EXPECT_EQ(m.startX[1], 160);
  EXPECT_EQ(m.startY[1], 370);
  m.release(200, 370);
  EXPECT_TRUE(m.resultEnabled);
  EXPECT_TRUE(m.pulsanteVisible);
  EXPECT_EQ(m.noteText, captionTexts[116]);
  // A third press, its drag and its release change nothing.
  const auto before = m.endX;
  EXPECT_FALSE(m.press(5, 5).ran);
  EXPECT_FALSE(m.move(6, 6).ran);
  EXPECT_FALSE(m.release(7, 7).ran);
  EXPECT_EQ(m.endX, before);
  EXPECT_EQ(m.pointIndex, 1);
}

TEST_F(VectorWindow, MouseComponentsNumberTheLines) {
  NewDrawingChoice choice;
  choice.operation = componentsOp;
  m.startMouseInput(choice);
  EXPECT_EQ(m.noteText, captionTexts[117]);
  m.press(500, 300);
  m.release(560, 220);
  EXPECT_EQ(m.noteText, captionTexts[112] + "1" + captionTexts[113]);
  const VectorRun line = m.press(600, 300);
  EXPECT_EQ(line.window.front().pen, Colour::gray);
  m.release(600, 300);
  EXPECT_EQ(m.noteText, captionTexts[112] + "2" + captionTexts[113]);
  m.press(500, 200);
  m.release(500, 200);
  EXPECT_EQ(m.noteText, captionTexts[114]);
  EXPECT_FALSE(m.press(1, 1).ran);
  m.result();
  EXPECT_EQ(m.labels[0], "V = 8.000");  // vertical line: 80 pixels
  EXPECT_EQ(m.labels[1], "V = 6.000");  // horizontal line: 60 pixels
}

TEST_F(VectorWindow, ReadoutUnderTheZoomAboutTheCentre) {
  EXPECT_EQ(m.readout(0, H), "x = 0.000, y = 0.000");
  m.layer.zoomDivisor = 2;
  // The readout undoes the zoom, so the centre keeps its value and distances from it double: x = 0
  // reads 504 - 2 * 504 = -504 pixels, or -50.40. Its y counts upwards from the bottom edge.
  EXPECT_EQ(m.readout(W / 2, H / 2), "x = 50.400, y = 30.000");  // (W/20, H/20)
  EXPECT_EQ(m.readout(0, H), "x = -50.40, y = -30.00");
  m.move(0, H);  // also while the input is locked
  EXPECT_EQ(m.labels[3], "x = -50.40, y = -30.00");
}

TEST_F(VectorWindow, CancelLeavesTheToolAsItWas) {
  dialog(resultantOp);
  m.result();
  // A full copy, since later steps work on m itself.
  const VectorModel before = m;
  // aggiorna with the components chosen, then Cancel: the dialog opened
  // from the pending choice and nothing was committed.
  const DativetForm f = openDativet(m, componentsOp);
  EXPECT_TRUE(f.angle[2].enabled);
  EXPECT_EQ(m.operation, resultantOp);
  EXPECT_EQ(m.startX, before.startX);
  EXPECT_EQ(m.labels, before.labels);
  // Zoom then redraws the old resultant.
  const VectorRun run = m.zoomClick();
  EXPECT_EQ(m.labels[2], "R = 15.498");
  EXPECT_EQ(shafts(run.after).back().colour, Colour::red);
}

TEST(VectorTexts, DesignTextsInItalianAndTheTablesOtherwise) {
  const VectorWindowTexts it = vectorWindowTexts(VectorTool::operations, 0);
  // The escape ends at the n, which is no hex digit, so it stands for the single byte EC.
  EXPECT_EQ(it.inputModes[1], "f\xECnestra di dialogo");
  EXPECT_EQ(it.iconItem, "&icon");
  EXPECT_EQ(it.operations.size(), 4u);
  const VectorWindowTexts en = vectorWindowTexts(VectorTool::operations, 1);
  EXPECT_EQ(en.caption, "Vector algebra");
  EXPECT_EQ(en.operations[1], "difference");
  EXPECT_EQ(en.rules[0], "parallelogram");
  const VectorWindowTexts ct = vectorWindowTexts(VectorTool::cartesian, 0);
  EXPECT_EQ(ct.inputModes[1], "finestra di dialogo");
  EXPECT_TRUE(ct.rules.empty());
  EXPECT_EQ(vectorWindowTexts(VectorTool::cartesian, 1).caption, "Cartesian components");
  resetSharedState();
  // The hints read the global language, unlike vectorWindowTexts, which takes it as an argument.
  // The reset at the end keeps English from leaking into later tests.
  language = 1;
  EXPECT_EQ(resultHintFor(componentsOp), "draw components");
  EXPECT_EQ(resultHintFor(productOp), "draw resultant");
  EXPECT_EQ(helpContext(VectorTool::cartesian), 822);
  resetSharedState();
}

}  // namespace
}  // namespace geometry

namespace geometry {
namespace {

// The fixture is still visible here, because reopened unnamed namespaces in one translation unit
// are the same namespace.
TEST_F(VectorWindow, PointVectorsAreDrawnAsPoints) {
  m.modulusPx = {0, 0};
  DativetForm f = openDativet(m, resultantOp);
  f.modulus[0].position = 0;
  f.modulus[1].position = 0;
  commitDativet(f, m);
  NewDrawingChoice c;
  c.inputByDialog = true;
  m.dialogDrawing(c);
  VectorRun run = m.result();
  EXPECT_TRUE(run.slide.empty());  // V1 of length zero does not slide
  EXPECT_EQ(m.labels[2], "R = 0.000");
  // The product of two points: c = 0 and an icon of its frame only.
  c.operation = productOp;
  // The form is committed unedited; the moduli of zero set above carry over from the model.
  commitDativet(openDativet(m, productOp), m);
  m.dialogDrawing(c);
  run = m.result();
  EXPECT_EQ(m.labels[2], "R = 0.000");
  EXPECT_EQ(run.icon.size(), 2u);
  // Components of a point: two zero components.
  c.operation = componentsOp;
  commitDativet(openDativet(m, componentsOp), m);
  m.dialogDrawing(c);
  m.result();
  EXPECT_EQ(m.labels[0], "V = 0.000");
  EXPECT_EQ(m.labels[1], "V = 0.000");
}

}  // namespace
}  // namespace geometry
