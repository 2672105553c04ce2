/*
 * Checks the solid of revolution as plain computation, from single meridian points up to whole
 * drawings. SolidModel goes through create, activate, confirm, curve, meridians, two ticks and
 * secondStage, and the drawing stages return figures that are searched for colours and points. The
 * meridians stage fixes what the second stage uses, so changes made to the model in between do not
 * reach a solid already begun.
 */
#include "calculus/solrotazionemath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "graphs/entrychecks.h"

namespace calculus {
namespace {

using graphs::Sample;

// One unit is 96 pixels and the centre is (500, 350), so x = 1.5 lies 144 pixels to the right of a
// centred origin.
constexpr int W = 1000, H = 700, screen = 1920;  // unitaGriglia 96

graphs::Evaluator typed(const std::string& text) {
  EXPECT_TRUE(graphs::checkText(text, 1)) << text;
  // The text goes only to checkText, and the compiler reads the shared expressionText, so the
  // check has to run first: without it an earlier formula would be compiled.
  return formulaEvaluator(compileFormula(expressionText, 1));
}

// Every segment's pen, end points counted per colour.
int pointsIn(const Figure& f, Colour c) {
  int n = 0;
  for (const Shape& s : f)
    if (s.pen == c) n += static_cast<int>(s.points.size());
  return n;
}

bool hasPoint(const Figure& f, Colour c, Point p) {
  for (const Shape& s : f)
    if (s.pen == c)
      for (const Point& q : s.points)
        if (q == p) return true;
  return false;
}

TEST(SolidMeridians, PointsAboutEachAxis) {
  // Independent values: theta = k pi/30 + pi/60 (python3).
  struct Case {
    int axis, k, ox, oy;
    Single Xs, Ys;
    double x, y;
  } cases[] = {
      {1, 0, 500, 300, 96, 50, 595.86844, 249.49757},
      {1, 45, 500, 300, -30, 10, 498.42992, 287.00411},
      {0, 7, 400, 350, -48, 120, 343.51472, 265.14719},
      {0, 59, 400, 350, 10, -200, 408.95328, 549.72591},
  };
  // In the first case theta is 3 degrees: x = 500 + 96 cos 3 = 595.868 and y = 300 - 50 - 9.6 sin
  // 3 = 249.498, the circle being flattened to a tenth. About the x axis the flattening is in x:
  // for k = 7, theta is 45 degrees, x = 400 - 48 - 12 sin 45 = 343.515 and y = 350 - 120 cos 45 =
  // 265.147.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const ScreenPoint p = meridianPoint(c.axis, c.k, c.ox, c.oy, c.Xs, c.Ys);
    EXPECT_NEAR(p.x, c.x, 1e-3);
    EXPECT_NEAR(p.y, c.y, 1e-3);
  }
  // Meridians are 6 degrees apart and begin at 3, so the last of the 60 is at 59 * 6 + 3 = 357.
  EXPECT_NEAR(meridianAngle(59), 357 * M_PI / 180, 1e-12);
}

TEST(SolidMeridians, TestAtItsStrictBounds) {
  const int w = 100, h = 50;
  const ScreenPoint base{50, 25};
  auto at = [&](Single x, Single y, ScreenPoint prev) {
    return meridianVisible(true, {x, y}, prev, w, h);
  };
  EXPECT_TRUE(at(50, 25, base));
  // The flag decides first: when false, even a point in the middle that has not moved is hidden.
  EXPECT_FALSE(meridianVisible(false, base, base, w, h));
  // The previous point is kept within 50 of the new one, so only the bound on position can decide.
  // The bound itself is excluded: -200 fails and -199.5 passes.
  EXPECT_FALSE(at(50, -200, {50, -150}));  // -4H
  EXPECT_TRUE(at(50, -199.5f, {50, -150}));
  EXPECT_FALSE(at(50, 300, {50, 250}));  // 6H
  EXPECT_TRUE(at(50, 299.5f, {50, 250}));
  EXPECT_FALSE(at(-200, 25, {-150, 25}));  // -2W
  EXPECT_TRUE(at(-199.5f, 25, {-150, 25}));
  EXPECT_FALSE(at(300, 25, {250, 25}));  // 3W
  EXPECT_TRUE(at(299.5f, 25, {250, 25}));
  // The move from the previous point is held below W on both axes, the vertical one too: 125 - 25
  // = 100 fails and 99.5 passes.
  EXPECT_FALSE(at(50, 125, base));  // moved W
  EXPECT_TRUE(at(50, 124.5f, base));
  EXPECT_FALSE(at(150, 25, base));
  EXPECT_TRUE(at(149.5f, 25, base));
}

TEST(SolidColourSets, FromOneToFourThenBackToZero) {
  SolidModel m;
  m.create(screen);
  const Colour curves[] = {Colour::aqua, Colour::red, Colour::lime, Colour::fuchsia,
                           Colour::yellow};
  const Colour darks[] = {Colour::purple, Colour::olive, Colour::maroon, Colour::green,
                          Colour::teal};
  const Colour brights[] = {Colour::fuchsia, Colour::yellow, Colour::red, Colour::lime,
                            Colour::aqua};
  for (int i = 0; i < 5; ++i) {
    m.confirm();
    // confirm advances the set before anything is drawn, so the first solid uses set 1 and the
    // fifth set 0. The lists above are in that order.
    EXPECT_EQ(m.colourSet, (i + 1) % 5);
    EXPECT_EQ(solidColours(m.colourSet).curve, curves[i]);
    EXPECT_EQ(solidColours(m.colourSet).dark, darks[i]);
    EXPECT_EQ(solidColours(m.colourSet).bright, brights[i]);
  }
  EXPECT_EQ(rgb(Colour::purple), (Rgb{128, 0, 128}));
}

struct Drawn {
  SolidModel m;
  Figure curve, meridians, second;
  int timer = 0;
};

Drawn drawSolid(const std::string& f, Single x1, Single x2, int axis, bool endsOk = true) {
  Drawn d;
  d.m.create(screen);
  d.m.activate(W, H);
  d.m.rotationAxis = static_cast<Byte>(axis);
  d.m.confirm();
  const graphs::Evaluator e = typed(f);
  d.curve = d.m.curve(e, W, H, 3, 3, false).figure;
  // Each end is a value with a flag that says whether it was defined.
  const SolidModel::Stage s = d.m.meridians(e, {x1, endsOk}, {x2, endsOk}, W, H);
  d.meridians = s.figure;
  d.timer = s.timer;
  // The stage names the timer to start: 1 about the y axis, 2 about the x axis, 0 for none. The
  // two ticks stand in for it, the first only counting. With 0 the second figure stays empty.
  if (s.timer != 0) {
    EXPECT_FALSE(d.m.tick());
    EXPECT_TRUE(d.m.tick());
    d.second = d.m.secondStage(e).figure;
  }
  return d;
}

TEST(SolidStages, DefaultAboutTheYAxis) {
  const Drawn d = drawSolid("e^x", -1.5f, 1.5f, 1);
  EXPECT_EQ(d.m.unitaGriglia, 96);
  EXPECT_EQ(d.m.ox, 500);  // the first activation: no scales yet
  EXPECT_EQ(d.m.oy, 350);
  EXPECT_GT(pointsIn(d.curve, Colour::aqua), 100);
  EXPECT_EQ(d.timer, 1);
  EXPECT_GT(pointsIn(d.meridians, Colour::purple), 0);
  EXPECT_GT(pointsIn(d.meridians, Colour::fuchsia), 0);
  // The top circle at x = 1.5: fuchsia through meridian 0's point there.
  const ScreenPoint top = meridianPoint(1, 0, 500, 350, 1.5f * 96, std::exp(1.5f) * 96);
  EXPECT_TRUE(
      hasPoint(d.second, Colour::fuchsia, {graphs::roundPixel(top.x), graphs::roundPixel(top.y)}));
  // The base spokes at x = -1.5 from (ox, oy - e^-1.5 scalaY).
  EXPECT_TRUE(
      hasPoint(d.second, Colour::purple, {500, graphs::roundPixel(350 - std::exp(-1.5) * 96)}));
  EXPECT_TRUE(d.m.label2Shown);
  EXPECT_EQ(d.m.label2Text, " Y1 = 0.22 ; Y2 = 4.48 ");
  // A later activation centres the point (1, 1).
  SolidModel m = d.m;
  m.activate(W, H);
  m.curve(typed("e^x"), W, H, 3, 3, false);
  // A scale is known from the first drawing, so the origin can now move one unit of 96 left and
  // one down, to (404, 446). The move takes effect in curve, not in activate.
  EXPECT_EQ(m.ox, 500 - 96);
  EXPECT_EQ(m.oy, 350 + 96);
}

TEST(SolidStages, EndsSwappedAboutTheXAxis) {
  const Drawn d = drawSolid("e^x", 2, -1, 0);
  EXPECT_EQ(d.timer, 2);
  EXPECT_EQ(d.m.lowerEnd, -1);
  EXPECT_EQ(d.m.upperEnd, 2);
  EXPECT_EQ(d.m.label2Text, " X1 = -1.00 ; X2 = 2.00 ");
  EXPECT_FALSE(d.second.empty());
}

TEST(SolidStages, UndefinedEndsDrawNothingAndStartNoTimer) {
  const Drawn d = drawSolid("e^x", 1, 2, 1, false);
  EXPECT_EQ(d.timer, 0);
  EXPECT_TRUE(d.meridians.empty());
}

TEST(SolidStages, FunctionUndefinedOnTheWholeIntervalFinishes) {
  for (int axis : {0, 1}) {
    const Drawn d = drawSolid("ln(-x)", 1, 2, axis);
    EXPECT_TRUE(d.meridians.empty());
    EXPECT_TRUE(d.second.empty());
    // This label needs the function's values at the ends, which do not exist here. About the x
    // axis it is made from the ends alone, so nothing is asked of it.
    if (axis == 1) {
      EXPECT_FALSE(d.m.label2Shown);
    }
  }
}

TEST(SolidStages, HugeIntervalSpansWhereTheEngineDefinesXSquared) {
  for (int axis : {0, 1}) {
    SCOPED_TRACE(axis);
    const Drawn d = drawSolid("x^2", -1000000, 1000000, axis);
    EXPECT_FALSE(d.meridians.empty());
    EXPECT_FALSE(d.second.empty());
  }
}

TEST(SolidStages, SecondStageKeepsWhatTheMeridiansFixed) {
  Drawn d;
  d.m.create(screen);
  d.m.activate(W, H);
  d.m.confirm();
  const graphs::Evaluator e = typed("e^x");
  d.m.curve(e, W, H, 3, 3, false);
  d.m.meridians(e, {-1.5f, true}, {1.5f, true}, W, H);
  // Computed on a copy, because secondStage can change the model it runs on, and d.m has to stay
  // as the meridians left it.
  const Figure expected = [&] {
    SolidModel copy = d.m;
    return copy.secondStage(e).figure;
  }();
  // An activation and a new confirmation come before the second tick.
  d.m.activate(W, H);
  d.m.confirm();
  d.m.rotationAxis = 0;
  EXPECT_EQ(d.m.secondStage(e).figure, expected);
}

TEST(SolidStages, OverlayKeepsTheOriginOfTheAxesDrawn) {
  SolidModel m;
  m.create(screen);
  m.activate(W, H);
  const graphs::Evaluator e = typed("x");
  m.curve(e, W, H, 3, 3, false);
  m.activate(W, H);  // would move the origin to show (1, 1) at the centre
  // The last argument asks for an overlay: the curve has to fit the axes already on the picture,
  // so the pending move is held back. The next plain drawing applies it, 500 - 96 = 404.
  m.curve(e, W, H, 3, 3, true);
  EXPECT_EQ(m.ox, 500);
  m.curve(e, W, H, 3, 3, false);
  EXPECT_EQ(m.ox, 404);
}

TEST(SolidSampling, CountsSamplesAndCapsThem) {
  const Sampling s = sampling(-1.5, 1.5, 1.0 / 96);
  // The width 3 at 96 steps a unit makes 288 steps, and counting both ends gives 289 samples.
  EXPECT_EQ(s.count, 289);
  const Sampling wide = sampling(-1e6, 1e6, 1.0 / 96);
  EXPECT_EQ(wide.count, maxStageSamples);
  // When the count is capped the step is stretched, so the last sample still falls on the upper
  // end.
  EXPECT_DOUBLE_EQ(wide.at(wide.count - 1), 1e6);
  // A reversed or infinite interval yields no samples, so a loop over them does not run.
  EXPECT_EQ(sampling(2, 1, 0.1).count, 0);
  EXPECT_EQ(sampling(0, INFINITY, 0.1).count, 0);
}

}  // namespace
}  // namespace calculus
