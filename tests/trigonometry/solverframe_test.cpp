/*
 * Pins the geometry, texts and state behind the solver window by comparing returned values with
 * constants, so nothing here needs a window or a bitmap. The drawing functions take a SolverFrame
 * and return lines, boxes, arcs and texts in pixels, with y growing downwards. Threshold and
 * solution lines depend on two earlier steps: a value from thresholdValue or the caller, and
 * abscissas from solutionAbscissas. The model test is the one that carries state from call to
 * call, so the order of its statements matters. Exact integer comparisons make a change of
 * rounding or truncation fail even when it moves a line by one pixel.
 */
#include "trigonometry/solverframe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "trigonometry/equatrigmath.h"

using namespace trigonometry;

namespace {

// A client area of 1000 x 600 on a screen 1024 pixels wide: R = 128,
// centre (250, 300), L = 192, graph origin (250, 150) in the bitmap, H/10 =
// 60 pixels per unit. The numbers below were worked out by hand and with
// python3.
SolverFrame frame() {
  // The third member is the radius, derived from the screen width and not from the client width:
  // 1024 / 8 = 128.
  return {1000, 600, SolverFrame::circleRadius(1024)};
}

}  // namespace

// Odd sizes show where fractions are dropped: 1021 / 2 gives 510, 1021 / 4 gives 255 and 701 / 2
// gives 350. The vertical scale is the exception, as 701 / 10 stays 70.1.
TEST(SolverFrameLayout, CentreRadiusGraphAndPanels) {
  const SolverFrame f{1021, 701, SolverFrame::circleRadius(1280)};
  EXPECT_EQ(f.radius, 160);
  EXPECT_EQ(f.centre(), (Point{255, 350}));
  EXPECT_DOUBLE_EQ(static_cast<double>(f.rayLength()), 240.0);
  EXPECT_EQ(f.graphLeft(), 510);
  EXPECT_EQ(f.graphWidth(), 510);
  EXPECT_EQ(f.graphHeight(), 350);
  EXPECT_EQ(f.graphOriginX(), 255);
  EXPECT_EQ(f.graphOriginY(), 175);
  EXPECT_EQ(f.formOriginX(), 765);
  EXPECT_DOUBLE_EQ(static_cast<double>(f.pixelsPerUnit()), 70.1);

  // Panel1 reaches the right edge, 509 + 512 = 1021, and stops above the bottom bar, 325 + 350 =
  // 675 = 701 - 26.
  const PanelLayout p = panelLayout(1021, 701, 26, 17, 5, 0, 29);
  EXPECT_EQ(p.panel1, (Placement{509, 325, 512, 350}));  // the bottom-right quarter
  EXPECT_EQ(p.panel2Top, 5);
  EXPECT_EQ(p.panel2Height, 17);
  EXPECT_EQ(p.panel3, (Placement{0, 29, 393, 25}));
  EXPECT_EQ(p.bottomBarHeight, 26);
}

TEST(SolverFrameTexts, PiFractionOfAnAngle) {
  const struct {
    int d, kind;
    bool withoutOne;
    const char* want;
  } cases[] = {
      {0, 0, false, ""},
      {-5, 0, false, ""},
      {1, 0, false, "p/180 + 2Kp"},
      {25, 0, false, "5p/36 + 2Kp"},
      {30, 0, false, "p/6 + 2Kp"},
      {90, 2, false, "p/2 + Kp"},
      {150, 0, false, "5p/6 + 2Kp"},
      {180, 0, false, "p/1 + 2Kp"},
      {180, 2, false, "p/1 + Kp"},
      {270, 1, false, "3p/2 + 2Kp"},
      {330, 0, false, "11p/6 + 2Kp"},
      {360, 0, false, "2p/1 + 2Kp"},
      {45, 2, false, "p/4 + Kp"},
      {180, 0, true, "p + 2Kp"},
      {360, 0, true, "2p + 2Kp"},
      {40, 0, true, "2p/9 + 2Kp"},
      {-10, 0, true, ""},
      {1001, 0, false, "1001p/180 + 2Kp"},  // no digit is cut
  };
  // The angle over 180 is reduced to lowest terms, so 25 / 180 becomes 5p/36. Kind 2 gives the
  // half-turn period Kp, kinds 0 and 1 give 2Kp, and withoutOne drops a denominator of 1. Zero and
  // negative angles give an empty text; firstFamilyPi covers those cases.
  for (const auto& c : cases) EXPECT_EQ(piFraction(c.d, c.kind, c.withoutOne), c.want) << c.d;
}

TEST(SolverFrameTexts, ValuesAnglesAndFamilies) {
  // The text is held to seven characters including the sign, so a minus costs a decimal. It is
  // cut, not rounded: tan(-60) = -1.73205 shows as -1.7320. Zeros must come out without a minus
  // sign.
  EXPECT_EQ(valueText(0.42262L), "0.42262");
  EXPECT_EQ(valueText(-0.42262L), "-0.4226");
  EXPECT_EQ(valueText(functionValue(cosineIndex, 90)), "0.00000");
  EXPECT_EQ(valueText(functionValue(tangentIndex, 180)), "0.00000");
  EXPECT_EQ(valueText(functionValue(sineIndex, -90)), "-1.0000");
  EXPECT_EQ(valueText(functionValue(tangentIndex, -60)), "-1.7320");
  EXPECT_EQ(valueText(functionValue(tangentIndex, 89)), "57.2899");
  EXPECT_EQ(angleText(-90), "-90");

  // The last argument adds the trailing blank. The degree sign is the single byte B0, so these
  // texts are not UTF-8.
  EXPECT_EQ(familyText("x", 155, 360, true), " x = 155\xB0 + k 360\xB0 ");
  EXPECT_EQ(familyText("x", 25, 180, false), " x = 25\xB0 + k 180\xB0");
  // Negative angles are first moved up by a full turn, -25 + 360 = 335, and a zero angle leaves
  // only the period term.
  EXPECT_EQ(firstFamilyText("x", 0), " x = k 360\xB0");
  EXPECT_EQ(firstFamilyText("x", -25), " x = 335\xB0 + k 360\xB0");
  EXPECT_EQ(firstFamilyText("x1", 90), " x1 = 90\xB0 + k 360\xB0");
  EXPECT_EQ(firstFamilyText("x2", -108), " x2 = 252\xB0 + k 360\xB0");
  EXPECT_EQ(firstFamilyPi(0, 0), " 2Kp");
  EXPECT_EQ(firstFamilyPi(0, 2), " Kp");
  // The same shift comes before the reduction: 335 / 180 = 67/36, and for -108, 252 / 180 = 7/5.
  EXPECT_EQ(firstFamilyPi(-25, 0), "67p/36 + 2Kp");
  EXPECT_EQ(firstFamilyPi(-120, 0, true), "4p/3 + 2Kp");
  EXPECT_EQ(firstFamilyPi(-108, 0, true), "7p/5 + 2Kp");

  EXPECT_EQ(functionName(tangentIndex), "tan x");
  EXPECT_EQ(nameMeasureText(sineIndex), "senxxx");
  EXPECT_EQ(nameMeasureText(tangentIndex), "cosxxx");
}

TEST(SolverFrameGraph, FiveHundredSinglePrecisionSamples) {
  const auto xs = sampleAbscissas();
  ASSERT_EQ(xs.size(), 500u);
  EXPECT_EQ(xs.front(), -7.8539815f);
  // The step is pi / 100, from -5 pi / 2. Computed directly, the last sample would be 7.8225657;
  // the expected value is about 6e-6 higher, the drift of adding the step repeatedly in Single.
  // Deriving samples from their index would fail this tolerance.
  EXPECT_NEAR(xs.back(), 7.822571754455566, 1e-6);
  EXPECT_NEAR(xs[250], 0.0, 1e-5);
}

TEST(SolverFrameGraph, AxesLabelsTicksAndCurves) {
  const SolverFrame f = frame();
  const auto sine = graphPictures(f, equationGraph(), sineIndex, 40);
  ASSERT_EQ(sine.size(), 1u);
  const GraphPicture& g = sine[0];
  EXPECT_EQ(g.axes[0], (Line{{250, 60}, {250, 270}}));
  EXPECT_EQ(g.axes[1], (Line{{50, 150}, {455, 150}}));
  const std::vector<Text> texts = {{458, 150, "x", Font::bold, Colour::white},
                                   {210, 60, "sin x", Font::bold, Colour::white},
                                   {307, 152, "p", Font::symbol, Colour::white},
                                   {368, 152, "2p", Font::symbol, Colour::white},
                                   {175, 152, "-p", Font::symbol, Colour::white},
                                   {108, 152, "-2p", Font::symbol, Colour::white}};
  EXPECT_EQ(g.texts, texts);
  EXPECT_EQ(g.arrows[0].p, (std::array<Point, 3>{{{250, 60}, {253, 65}, {247, 65}}}));
  // The first point is the tip. It lies at 458, three pixels beyond the end of the axis line at
  // 455.
  EXPECT_EQ(g.arrows[1].p, (std::array<Point, 3>{{{458, 150}, {453, 153}, {453, 147}}}));
  ASSERT_EQ(g.ticks.size(), 5u);
  // Ticks stand at multiples of pi with 20 pixels per radian: 20 pi = 62.8 rounds to 63, and 40 pi
  // = 125.7 to 126.
  for (size_t i = 0; i < 5; ++i) {
    const int x = 250 + std::array{-126, -63, 0, 63, 126}[i];
    EXPECT_EQ(g.ticks[i], (Line{{x, 145}, {x, 155}}));
  }
  // The sine starts at its minimum and always draws: 500 segments, each
  // from the previous sample.
  ASSERT_EQ(g.curve.size(), 500u);
  // The first segment has no length, which is why the number of segments equals the number of
  // samples.
  EXPECT_EQ(g.curve[0], (Line{{93, 210}, {93, 210}}));
  // Sample i lies at (i - 250) pi / 100. For i = 125 that is -1.25 pi: x = 250 - 78.5 gives 171,
  // and the sine 0.7071 gives y = 150 - 42.4, rounded to 108.
  const std::pair<int, Point> sineAt[] = {{1, {94, 210}},    {50, {124, 150}},  {100, {156, 90}},
                                          {125, {171, 108}}, {250, {250, 150}}, {375, {329, 192}},
                                          {499, {406, 90}}};
  for (const auto& [i, p] : sineAt) EXPECT_EQ(g.curve[i].b, p) << i;
  for (size_t i = 1; i < g.curve.size(); ++i) EXPECT_EQ(g.curve[i].a, g.curve[i - 1].b);

  const auto cosine = graphPictures(f, equationGraph(), cosineIndex, 40)[0];
  EXPECT_EQ(cosine.texts[1], (Text{210, 60, "cos x", Font::bold, Colour::white}));
  EXPECT_EQ(cosine.curve[0].a, (Point{93, 150}));
  const std::pair<int, Point> cosAt[] = {
      {1, {94, 148}}, {125, {171, 192}}, {250, {250, 90}}, {499, {406, 148}}};
  for (const auto& [i, p] : cosAt) EXPECT_EQ(cosine.curve[i].b, p) << i;
}

TEST(SolverFrameGraph, TangentBranchesAreNotJoined) {
  const SolverFrame f = frame();
  const auto g = graphPictures(f, equationGraph(), tangentIndex, 40)[0];
  // 376 of the 500 samples lie inside the band |y| < H div 4.
  EXPECT_EQ(g.curve.size(), 376u);
  for (const Line& l : g.curve) {
    // At 60 pixels per unit, 150 pixels correspond to a tangent of 2.5, so the steep ends of each
    // branch are left out.
    EXPECT_LT(std::abs(l.b.y - 150), 150);
    // No segment crosses an asymptote (x = 250 + 20 (2k + 1) pi / 2).
    for (double asymptote : {-3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2}) {
      // The asymptotes fall between pixel columns, for example 250 + 31.4 = 281.4, so the strict
      // comparisons cannot miss a segment ending on one. The samples start at -5 pi / 2 and stop a
      // step short of 5 pi / 2, so those two need no check.
      const double x = 250 + 20 * asymptote;
      EXPECT_FALSE(std::min(l.a.x, l.b.x) < x && x < std::max(l.a.x, l.b.x)) << l.a.x;
    }
  }
  // Sample 60 is drawn at (131, 131); sample 100, where |cos x| <= 1e-4,
  // keeps the height of sample 99 and is only moved to.
  bool found = false;
  // Searched by end point, because skipped samples make curve indexes differ from sample indexes.
  for (const Line& l : g.curve) found = found || l.b == Point{131, 131};
  EXPECT_TRUE(found);
}

TEST(SolverFrameGraph, MembersDifferByTheirValues) {
  const SolverFrame f = frame();
  const auto two = graphPictures(f, inequalityGraph(), sineIndex, 40);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].axes[1], (Line{{50, 150}, {458, 150}}));
  // The second copy is the first moved down by half the height, 150 + 300 = 450; its labels, ticks
  // and curve move with it.
  EXPECT_EQ(two[1].axes[1], (Line{{50, 450}, {458, 450}}));
  EXPECT_EQ(two[1].axes[0], (Line{{250, 360}, {250, 570}}));
  EXPECT_EQ(two[0].texts[2].x, 305);
  EXPECT_EQ(two[1].texts[3], (Text{364, 452, "2p", Font::symbol, Colour::white}));
  EXPECT_EQ(two[0].curve[0].colour, Colour::aqua);
  EXPECT_EQ(two[1].curve[0].colour, Colour::yellow);
  EXPECT_EQ(two[1].curve[250].b, (Point{250, 450}));
  EXPECT_EQ(two[1].ticks[0].a.y, 445);
  // Two stacked copies need the full height, while one copy needs 601 div 2 = 300.
  EXPECT_EQ(inequalityGraph().bitmapHeight(601), 601);
  EXPECT_EQ(equationGraph().bitmapHeight(601), 300);
  EXPECT_EQ(graphPictures(f, equationGraph(), sineIndex, 40)[0].curve[0].colour, Colour::white);

  const auto half = graphPictures(f, coefficientGraph(), cosineIndex, 40)[0];
  ASSERT_EQ(half.ticks.size(), 9u);
  // This graph also has ticks at odd multiples of pi / 2: 10 pi = 31.4 gives 31 and 30 pi = 94.2
  // gives 94.
  const int offsets[] = {-126, -94, -63, -31, 0, 31, 63, 94, 126};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(half.ticks[i].a.x, 250 + offsets[i]);
  EXPECT_EQ(half.axes[1].b.x, 455);
}

TEST(SolverFrameCircle, SineFullAndLight) {
  const SolverFrame f = frame();
  const CirclePicture full = circlePicture(f, sineIndex, 25, Redraw::full, {});
  EXPECT_EQ(full.background, (Box{0, 0, 498, 600}));
  EXPECT_EQ(full.circle, (Box{122, 172, 378, 428}));
  // Rays have length L = 192, so 25 degrees ends at (250 + 174, 300 - 81). The sine's second ray
  // is the supplementary angle, 155 degrees, mirrored to x = 76.
  const std::vector<Line> rays = {{{250, 300}, {424, 219}}, {{250, 300}, {76, 219}}};
  EXPECT_EQ(full.rays, rays);
  // The chord ends on the circle, so it uses R = 128 where the rays use L: 128 cos 25 = 116 and
  // 128 sin 25 = 54.
  const std::vector<Line> chord = {{{366, 246}, {134, 246}, Colour::white, 1, true}};
  EXPECT_EQ(full.chords, chord);
  const std::vector<Line> axes = {{{50, 300}, {450, 300}, Colour::gray},
                                  {{250, 120}, {250, 480}, Colour::gray}};
  EXPECT_EQ(full.axes, axes);
  ASSERT_EQ(full.arrows.size(), 2u);
  EXPECT_EQ(full.arrows[0].p, (std::array<Point, 3>{{{450, 300}, {446, 303}, {446, 297}}}));
  EXPECT_EQ(full.arrows[1].p, (std::array<Point, 3>{{{250, 120}, {253, 124}, {247, 124}}}));
  const std::vector<Line> value = {{{250, 300}, {250, 246}, Colour::lime, 3}};
  EXPECT_EQ(full.valueSegment, value);

  const CirclePicture light = circlePicture(f, sineIndex, 25, Redraw::light, {});
  // A light redraw runs the axes across the whole half window and drops the arrowheads; the rays
  // stay the same.
  const std::vector<Line> lightAxes = {{{0, 300}, {500, 300}, Colour::gray},
                                       {{250, 0}, {250, 600}, Colour::gray}};
  EXPECT_EQ(light.axes, lightAxes);
  EXPECT_TRUE(light.arrows.empty());
  EXPECT_EQ(light.rays, rays);
}

TEST(SolverFrameCircle, CosineAndTangentPieces) {
  const SolverFrame f = frame();
  const CirclePicture cosine = circlePicture(f, cosineIndex, 25, Redraw::light, {});
  // The cosine's second ray is -25 degrees, which makes the chord vertical at x = 366.
  EXPECT_EQ(cosine.rays[1], (Line{{250, 300}, {424, 381}}));
  EXPECT_EQ(cosine.chords[0], (Line{{366, 246}, {366, 354}, Colour::white, 1, true}));
  EXPECT_EQ(cosine.valueSegment[0], (Line{{250, 300}, {366, 300}, Colour::lime, 3}));

  // R tan 25 = 59.69: T = (378, 240), T' = (122, 360).
  const CirclePicture full = circlePicture(f, tangentIndex, 25, Redraw::full, {});
  EXPECT_EQ(full.rays[1], (Line{{250, 300}, {76, 381}}));
  const CirclePicture tangent = circlePicture(f, tangentIndex, 25, Redraw::light, {});
  // The light redraw draws both tangent rays as one line through the centre, starting at the far
  // end, where the full one starts the second ray at the centre.
  EXPECT_EQ(tangent.rays[1], (Line{{76, 381}, {424, 219}}));
  EXPECT_EQ(tangent.chords[0], (Line{{378, 240}, {122, 360}, Colour::white, 1, true}));
  const std::vector<Line> value = {{{378, 300}, {378, 240}, Colour::lime, 3},
                                   {{122, 300}, {122, 360}, Colour::lime, 3}};
  EXPECT_EQ(tangent.valueSegment, value);

  // At 90 only the ray of alpha is left.
  const CirclePicture vertical = circlePicture(f, tangentIndex, 90, Redraw::light, {});
  EXPECT_EQ(vertical.rays, (std::vector<Line>{{{250, 300}, {250, 108}}}));
  EXPECT_TRUE(vertical.chords.empty());
  EXPECT_TRUE(vertical.valueSegment.empty());
}

TEST(SolverFrameCircle, ArcFamily) {
  const SolverFrame f = frame();
  // Round(R (3 + k) / 3): 4R/3, 7R/6, 1.1R and 1.2R of R = 128.
  EXPECT_EQ(arcRadius(f, 1.0f), 171);
  EXPECT_EQ(arcRadius(f, 0.5f), 149);
  EXPECT_EQ(arcRadius(f, 0.3f), 141);
  EXPECT_EQ(arcRadius(f, 0.6f), 154);
  // The two signs apply to the cosine and to the screen offset of y, so -1, -1 points left and up.
  // The end point lies on a ray of length 192, not on the arc of radius 149.
  const Arc a = arcFromPositiveX(f, 0.5f, -1, -1, radians(25), Colour::yellow);
  EXPECT_EQ(a, (Arc{{101, 151, 399, 449}, {399, 300}, {76, 219}, Colour::yellow}));
  const Arc b = solutionArc(f, 1.0f, {250, 492}, {424, 219}, Colour::aqua);
  EXPECT_EQ(b, (Arc{{79, 129, 421, 471}, {250, 492}, {424, 219}, Colour::aqua}));
}

TEST(SolverFrameLines, ThresholdAndSolutionLines) {
  const SolverFrame f = frame();
  // sin 25 = 0.4226: 25 pixels above the axis, in Extended and in Single.
  EXPECT_EQ(thresholdLine(f, thresholdValue(f, sineIndex, 25, Redraw::full)),
            (Line{{550, 125}, {950, 125}, Colour::lime}));
  // The light redraw passes the value through Single, so it can differ from the full redraw's
  // value in the last digits.
  EXPECT_EQ(thresholdValue(f, sineIndex, 25, Redraw::light),
            static_cast<Extended>(static_cast<Single>(functionValue(sineIndex, 25))));

  const auto sine = solutionLines(f, solutionAbscissas(sineIndex, 25), 0.42262L);
  ASSERT_EQ(sine.size(), 5u);
  // Abscissas are already pixels, degrees times pi / 9: 25 gives 8.7 and 155 gives 54.1. The
  // others are these two moved by a full turn, such as 385 giving 134.4.
  const int sineX[] = {-117, -72, 9, 54, 134};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(sine[i], (Line{{750 + sineX[i], 150}, {750 + sineX[i], 125}, Colour::lime, 1, true}));

  const std::vector<Extended> cos0 = solutionAbscissas(cosineIndex, 0);
  ASSERT_EQ(cos0.size(), 6u);
  EXPECT_NEAR(static_cast<double>(cos0[2]), 40 * M_PI, 1e-12);
  const auto cos120 = solutionLines(f, solutionAbscissas(cosineIndex, 120), -0.5L);
  ASSERT_EQ(cos120.size(), 4u);
  const int cosX[] = {42, -42, 84, -84};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(cos120[i].a, (Point{750 + cosX[i], 150}));
    // A negative value puts the end below the axis: 150 + 0.5 * 60 = 180.
    EXPECT_EQ(cos120[i].b.y, 180);
  }

  // The tangent at 90: the threshold H div 2 units up, out of the window,
  // and four lines on the asymptotes up to it.
  const Extended v = thresholdValue(f, tangentIndex, 90, Redraw::light);
  EXPECT_EQ(v, 300);
  EXPECT_EQ(thresholdLine(f, v).a.y, 150 - 18000);
  const auto asymptotes = solutionLines(f, solutionAbscissas(tangentIndex, 90), v);
  ASSERT_EQ(asymptotes.size(), 4u);
  const int tanX[] = {-94, -31, 31, 94};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(asymptotes[i].a, (Point{750 + tanX[i], 150}));
    EXPECT_LT(asymptotes[i].b.y, 0);
  }
  EXPECT_EQ(thresholdValue(f, tangentIndex, -90, Redraw::light), -300);
  // Beyond 90 the lines start one half-turn further left.
  const auto beyond = solutionAbscissas(tangentIndex, 120);
  ASSERT_EQ(beyond.size(), 5u);
  // Three half-turns of 20 pi pixels to the left of 120 degrees is -420 degrees, about -146.6
  // pixels, still inside the plotted 450 degrees.
  EXPECT_NEAR(static_cast<double>(beyond[0]), -60 * M_PI + 120 * M_PI / 9, 1e-12);
}

TEST(SolverFrameModel, StateOfTheWindow) {
  SolverModel m(equationRanges);
  m.create(1024);
  EXPECT_EQ(m.circleRadius(), 128);
  EXPECT_EQ(m.functionIndex(), sineIndex);
  EXPECT_EQ(m.alpha(), 25);
  EXPECT_EQ(m.range(), (AngleRange{-90, 90}));
  EXPECT_TRUE(m.redraw().pending());
  EXPECT_FALSE(m.toolBarVisible());

  m.step(-40);
  // step takes the new angle, not an increment: from 25 it gives -40, not -15.
  EXPECT_EQ(m.alpha(), -40);
  m.step(200);  // the up-down's bounds hold
  EXPECT_EQ(m.alpha(), 90);
  EXPECT_TRUE(m.activate());  // every full redraw starts at 25
  EXPECT_EQ(m.alpha(), 25);
  EXPECT_TRUE(m.toolBarVisible());
  // activate returns true only while a full redraw is pending and uses the request up, so the
  // second call returns false.
  EXPECT_FALSE(m.activate());

  m.step(70);
  m.chooseFunction(tangentIndex);
  // Choosing a function replaces the range and requests a full redraw, whose activation discards
  // the 70 set above.
  EXPECT_EQ(m.range(), (AngleRange{0, 180}));
  EXPECT_TRUE(m.redraw().pending());
  EXPECT_TRUE(m.activate());
  EXPECT_EQ(m.alpha(), 25);
  m.step(150);
  EXPECT_EQ(m.alpha(), 150);
  // The frame takes its radius from the screen width given to create, so only the client size is
  // passed here.
  EXPECT_EQ(m.frame(1000, 600), frame());
}
