/*
 * Checks the geometry, texts and schedule of the function animation without a window or a clock.
 * Most geometry tests use runTo, which takes a fresh model through its ticks to the wanted step,
 * and then pick out shapes by colour, width and stroke. The expected pixels are worked out from
 * the fixed size below or by an independent cosine and sine. The last three tests drive the model
 * directly and follow how start, tick, proceed and the button clicks change its state: a first
 * start for the empty drawing, a second for the run, then one tick per step.
 */
#include "trigonometry/funztrigmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace trigonometry;
using Ink = graphs::Colour;  // trigonometry::Colour is the solver frame's
using graphs::Figure;
using graphs::Point;
using graphs::Shape;
using graphs::Stroke;

namespace {

// The centre of the circle is (252, 300). The y coordinate grows downwards, so a positive height h
// appears in the expected points as oy - h.
constexpr int W = 1008, H = 600, R = W / 8;  // R = 126
constexpr int ox = W / 4, oy = H / 2;

FunctionChoice one(int f) {
  // The second function is a filler, since the flag false makes the model leave it out.
  return {f, sineFunction, false};
}
FunctionChoice two(int f1, int f2) {
  return {f1, f2, true};
}

// A run from the start up to step c, through the model's ticks.
AnimationStep runTo(const FunctionChoice& choice, int c) {
  FunctionAnimation m;
  m.create(W, H, {8, 13});
  // The count is set before the choices because the second selector belongs to a model with two
  // functions.
  m.setFunctionCount(choice.two ? 2 : 1);
  m.chooseFirst(choice.first);
  m.chooseSecond(choice.second);
  m.start();  // the first drawing
  // The first start only brings up the empty drawing; without this second one the ticks below
  // would return none.
  m.start();
  FunctionAnimation::Tick t;
  // Steps count from 0, so reaching step c takes c + 1 ticks. The argument must not exceed 160, as
  // the tick after that returns end and not a step.
  for (int i = 0; i <= c; ++i) t = m.tick();
  EXPECT_EQ(t.kind, FunctionAnimation::Tick::Kind::step);
  EXPECT_EQ(t.step.c, c);
  return t.step;
}

// Blocks are found by function and not by position, because their order in the step can differ
// from the order of choice.
const FunctionBlock& block(const AnimationStep& s, int f) {
  for (const FunctionBlock& b : s.blocks)
    if (b.function == f) return b;
  ADD_FAILURE() << "no block for " << f;
  // ADD_FAILURE does not leave the function, so a reference must still be returned; the static
  // empty block outlives the call.
  static FunctionBlock none;
  return none;
}

std::vector<Shape> find(const Figure& f, Ink c, int width, std::optional<Stroke> stroke = {}) {
  // Matches keep their drawing order. Without a stroke argument both solid and dotted shapes are
  // taken.
  std::vector<Shape> out;
  for (const Shape& s : f)
    if (s.pen == c && s.penWidth == width && (!stroke || s.stroke == *stroke)) out.push_back(s);
  return out;
}

// The pixel values of step c by an independent computation.
int pxOf(int c) {
  // For c = 39, 126 cos 87.75 is 4.95, rounded to 5.
  return static_cast<int>(std::nearbyint(R * std::cos(c * M_PI / 80)));
}
// The ordinate is positive upwards, so tests subtract it from oy to get a picture coordinate.
int pyOf(int c) {
  return static_cast<int>(std::nearbyint(R * std::sin(c * M_PI / 80)));
}

}  // namespace

TEST(AnimatedFunctions, ValuesAndPiecesOfTheSteps) {
  const struct {
    int c;
    FunctionChoice choice;
    int function;
    // A value that is zero on paper must show no minus sign: the sine at step 160 reads 0.00,
    // although sin(2 pi) in floating point is slightly below zero. Longer values are cut to five
    // characters, so -25.45 reads -25.4.
    const char* text;
    bool drawn;
    // A graph piece joins two neighbouring steps, so it is missing at an infinite value and also
    // one step later. The cosecant is infinite at 0, has a circle part but no graph at 1, and has
    // both at 2.
    bool graph;
  } cases[] = {
      {0, one(cosecantFunction), cosecantFunction, "cosec x =  inf", false, false},
      {1, one(cosecantFunction), cosecantFunction, "cosec x = 25.47", true, false},
      {2, one(cosecantFunction), cosecantFunction, "cosec x = 12.75", true, true},
      {159, one(cosecantFunction), cosecantFunction, "cosec x = -25.4", true, true},
      {39, one(tangentFunction), tangentFunction, "tan x = 25.45", true, true},
      {40, two(tangentFunction, secantFunction), tangentFunction, "tan x =  inf", false, false},
      {40, two(tangentFunction, secantFunction), secantFunction, "sec x =  inf", false, false},
      {41, one(tangentFunction), tangentFunction, "tan x = -25.4", true, false},
      {42, one(tangentFunction), tangentFunction, "tan x = -12.7", true, true},
      {80, two(tangentFunction, cotangentFunction), cotangentFunction, "cotan x =  inf", false,
       false},
      {80, two(tangentFunction, cotangentFunction), tangentFunction, "tan x = 0.00", true, true},
      {79, one(cotangentFunction), cotangentFunction, "cotan x = -25.4", true, true},
      {81, one(cotangentFunction), cotangentFunction, "cotan x = 25.45", true, false},
      {120, one(cosineFunction), cosineFunction, "cos x = 0.00", true, true},
      {160, one(sineFunction), sineFunction, "sen x = 0.00", true, true},
      {40, one(cosineFunction), cosineFunction, "cos x = 0.00", true, true},
      {20, one(sineFunction), sineFunction, "sen x = 0.71", true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "c = " << k.c << ", function " << k.function);
    const AnimationStep s = runTo(k.choice, k.c);
    const FunctionBlock& b = block(s, k.function);
    EXPECT_EQ(b.valueText, k.text);
    // An infinite value and an empty circle part go together: no segment can be drawn to infinity.
    EXPECT_EQ(b.infinite, !k.drawn);
    EXPECT_EQ(!b.circle.empty(), k.drawn);
    EXPECT_EQ(b.graph.size(), k.graph ? 1u : 0u);
    if (k.drawn) {
      // The thick segment, in the function's colour.
      EXPECT_EQ(find(b.circle, functionColour(k.function), 3).size(), 1u);
    }
  }
}

TEST(AnimatedFunctions, CosecantJoinsFromTheSecondStep) {
  const AnimationStep s = runTo(one(cosecantFunction), 2);
  const Figure& g = block(s, cosecantFunction).graph;
  ASSERT_EQ(g.size(), 1u);
  // 1 / sin(pi/80) = 25.4713, 1 / sin(pi/40) = 12.7455; X = 514 + Round(c 2.2909).
  EXPECT_EQ(g[0].points, (std::vector<Point>{{516, oy - 3209}, {519, oy - 1606}}));
  EXPECT_EQ(g[0].pen, Ink::fuchsia);
  // The thick segment up the y axis, the construction line from P.
  const auto thick = find(block(s, cosecantFunction).circle, Ink::fuchsia, 3);
  EXPECT_EQ(thick[0].points, (std::vector<Point>{{ox, oy}, {ox, oy - 1606}}));
  const auto white = find(block(s, cosecantFunction).circle, Ink::white, 1, Stroke::dotted);
  ASSERT_EQ(white.size(), 1u);
  // P at step 2 is (126, 10) from the centre, so the construction line starts at (378, 290).
  EXPECT_EQ(white[0].points[0], (Point{ox + pxOf(2), oy - pyOf(2)}));
}

TEST(AnimatedFunctions, TangentBeforeAndAfterTheQuarterTurn) {
  // c = 39: px = 5, py = 126, Round(126 * 126 / 5) = 3175.
  const AnimationStep before = runTo(one(tangentFunction), 39);
  const FunctionBlock& b = block(before, tangentFunction);
  EXPECT_EQ(b.sideSign, 1);
  const auto aqua = find(b.circle, Ink::aqua, 3);
  ASSERT_EQ(aqua.size(), 1u);
  // The length comes from the rounded pixels of P, not from the exact tangent, which would give
  // 126 * 25.4517 = 3207 and not 3175.
  EXPECT_EQ(aqua[0].points, (std::vector<Point>{{ox + R, oy}, {ox + R, oy - 3175}}));
  // No gray extension before 90 degrees.
  EXPECT_TRUE(find(before.quadro({W, H, R, 0}), Ink::gray, 1).empty());

  // c = 41: px = -5, the construction on the left tangent line.
  const AnimationStep after = runTo(one(tangentFunction), 41);
  const FunctionBlock& a = block(after, tangentFunction);
  // The sign follows px: P has crossed to the left, so the construction stands on x = -R while the
  // thick segment stays on x = +R.
  EXPECT_EQ(a.sideSign, -1);
  ASSERT_FALSE(a.circle.empty());
  EXPECT_EQ(a.circle[0].pen, Ink::white);
  EXPECT_EQ(a.circle[0].stroke, Stroke::dotted);
  // On the left line the construction still goes up, because the radius through P meets it above
  // the axis.
  EXPECT_EQ(a.circle[0].points, (std::vector<Point>{{ox - R, oy}, {ox - R, oy - 3175}}));
  const auto aquaAfter = find(a.circle, Ink::aqua, 3);
  ASSERT_EQ(aquaAfter.size(), 1u);
  EXPECT_EQ(aquaAfter[0].points[1], (Point{ox + R, oy + 3175}));  // below the axis
  const auto gray = find(a.circle, Ink::gray, 1);
  ASSERT_EQ(gray.size(), 1u);
  // P is at (-5, 126) upwards from the centre, so the gray line starts at the opposite point of
  // the circle, 5 to the right and 126 down, and ends where the aqua segment ends.
  EXPECT_EQ(gray[0].points, (std::vector<Point>{{ox + 5, oy + 126}, {ox + R, oy + 3175}}));
  // The extended radius in the base, solid.
  const auto extension = find(after.base, Ink::gray, 1, Stroke::solid);
  ASSERT_EQ(extension.size(), 1u);
  // This piece leads from the centre to the same opposite point, so the two gray lines form one
  // continuous extension of the radius.
  EXPECT_EQ(extension[0].points, (std::vector<Point>{{ox, oy}, {ox + 5, oy + 126}}));
}

TEST(AnimatedFunctions, CotangentSideFollowsTheOrdinate) {
  // The steps stand for 135, 225 and 315 degrees, one in each quadrant after the first.
  for (int c : {60, 100, 140}) {
    SCOPED_TRACE(c);
    const AnimationStep s = runTo(two(tangentFunction, cotangentFunction), c);
    const FunctionBlock& b = block(s, cotangentFunction);
    // The side depends on the ordinate alone: step 60 is above the axis and gives 1, steps 100 and
    // 140 are below it and give -1.
    const int side = pyOf(c) > 0 ? 1 : -1;
    EXPECT_EQ(b.sideSign, side);
    ASSERT_FALSE(b.circle.empty());
    EXPECT_EQ(b.circle[0].stroke, Stroke::dotted);
    EXPECT_EQ(b.circle[0].points[0], (Point{ox, oy - side * R}));
    // The thick blue segment always on y = +R.
    const auto blue = find(b.circle, Ink::blue, 3);
    ASSERT_EQ(blue.size(), 1u);
    // At step 60, px = -89 and py = 89, so q = -126 and the blue segment ends at (126, 174). At
    // step 100 both are -89, q is 126 and the end is (378, 174), still on the upper line.
    const long double q = static_cast<long double>(R) * pxOf(c) / pyOf(c);
    EXPECT_EQ(blue[0].points[1], (Point{ox + static_cast<int>(std::nearbyint(q)), oy - R}));
    // Below the axis the radius has to be extended backwards to reach the line y = +R, hence the
    // gray line after step 80.
    EXPECT_EQ(find(b.circle, Ink::gray, 1).size(), c > 80 ? 1u : 0u);
  }
}

TEST(AnimatedFunctions, SegmentsBeyondThePictureStopAtItsEdge) {
  // sec at c = 39 is R / cos = 3209 pixels: the thick segment ends at W div 2 - 2,
  // the construction runs on and is clipped with the rest of quadro.
  const AnimationStep s = runTo(one(secantFunction), 39);
  const FunctionBlock& b = block(s, secantFunction);
  // The thick end is held at 504 - 2 = 502, while the thin construction line keeps its full length
  // of 3209.
  EXPECT_EQ(find(b.circle, Ink::red, 3)[0].points[1], (Point{W / 2 - 2, oy}));
  const int far = static_cast<int>(std::nearbyint(R / std::cos(39 * M_PI / 80)));
  EXPECT_EQ(find(b.circle, Ink::white, 1)[0].points[1], (Point{ox + far, oy}));
  const Figure q = s.quadro({W, H, R, 0});
  // The clip has to come first and the unclip last, so that long lines drawn between them stay
  // within the left half, which ends at (504, 600).
  EXPECT_EQ(q.front().kind, Shape::Kind::clip);
  EXPECT_EQ(q.front().points[1], (Point{W / 2, H}));
  EXPECT_EQ(q.back().kind, Shape::Kind::unclip);
  // The cotangent near 0 degrees, on the same edge.
  const AnimationStep c = runTo(one(cotangentFunction), 2);
  // The full length would be 126 * 126 / 10 = 1588 pixels, so the same limit of 502 applies.
  EXPECT_EQ(find(block(c, cotangentFunction).circle, Ink::blue, 3)[0].points[1],
            (Point{W / 2 - 2, oy - R}));
}

TEST(AnimatedFunctions, AngleTextsAndTheLastStep) {
  // Halves go to the even neighbour: step 2 is 4.5 degrees and reads 4, step 6 is 13.5 and reads
  // 14. The radians come from the exact angle, 2 pi / 80 = 0.0785, and not from the rounded
  // degrees.
  EXPECT_EQ(runTo(one(sineFunction), 2).angleText, "x = 4\xB0 = 0.08 rad");
  EXPECT_EQ(runTo(one(sineFunction), 6).angleText, "x = 14\xB0 = 0.24 rad");
  EXPECT_EQ(runTo(one(sineFunction), 40).angleText, "x = 90\xB0 = 1.57 rad");
  const AnimationStep last = runTo(two(sineFunction, tangentFunction), 160);
  EXPECT_EQ(last.angleText, "x = 360\xB0 = 6.28 rad");
  // At the last step the construction lines are solid, except the first line
  // of the tangent.
  const FunctionBlock& sine = block(last, sineFunction);
  EXPECT_EQ(find(sine.circle, Ink::white, 1, Stroke::solid).size(), 1u);
  const FunctionBlock& tangent = block(last, tangentFunction);
  // The count is asserted before positions 0 and 2 are read.
  ASSERT_EQ(tangent.circle.size(), 3u);
  EXPECT_EQ(tangent.circle[0].stroke, Stroke::dotted);
  EXPECT_EQ(tangent.circle[2].stroke, Stroke::solid);
  // The mark: from the positive x axis to P, which coincide: a full circle.
  const Shape& mark = last.base.back();
  EXPECT_EQ(mark.kind, Shape::Kind::arc);
  // The two points lie at different distances from the centre, 31 and 126 pixels, but on the same
  // ray, so the arc starts and ends in the same direction.
  EXPECT_EQ(mark.points[2], (Point{ox + R / 4, oy}));
  EXPECT_EQ(mark.points[3], (Point{ox + R, oy}));
}

TEST(AnimatedFunctions, BlocksOrderAndPanels) {
  // Cotangent first, cosecant second: the cosecant's block comes first.
  AnimationStep s = runTo(two(cotangentFunction, cosecantFunction), 10);
  ASSERT_EQ(s.blocks.size(), 2u);
  EXPECT_EQ(s.blocks[0].function, cosecantFunction);
  // The panels follow the order of choice even though the blocks do not: panel2 belongs to the
  // first selector and panel3 to the second.
  EXPECT_EQ(s.panel2(), block(s, cotangentFunction).valueText);
  EXPECT_EQ(s.panel3(), block(s, cosecantFunction).valueText);
  // The sine chosen twice fills both panels, the tangent only the first.
  s = runTo(two(sineFunction, sineFunction), 10);
  // Choosing a function twice yields one block, not two equal ones.
  ASSERT_EQ(s.blocks.size(), 1u);
  EXPECT_EQ(s.panel2(), "sen x = 0.38");
  EXPECT_EQ(s.panel3(), "sen x = 0.38");
  s = runTo(two(tangentFunction, tangentFunction), 10);
  EXPECT_EQ(s.panel2(), "tan x = 0.41");
  EXPECT_EQ(s.panel3(), "");
  // The second selector counts only with two functions.
  s = runTo({sineFunction, tangentFunction, false}, 50);
  EXPECT_EQ(s.blocks.size(), 1u);
  // Step 50 is 112.5 degrees, where a tangent in use would add the gray extension to the base; its
  // absence shows that the second choice has no effect.
  EXPECT_TRUE(find(s.base, Ink::gray, 1).empty());
}

TEST(AnimationSchedule, ContinuousRunEndsOnTheTickAfterTheLastStep) {
  FunctionAnimation m;
  m.create(W, H, {8, 13});
  EXPECT_EQ(m.interval(), 150);
  const FunctionAnimation::Start first = m.start();
  EXPECT_TRUE(first.startsTimer1);
  // The first start brings in Timer1 but not cadenza, so the model is not running and the controls
  // stay usable.
  EXPECT_FALSE(first.startsCadenza);
  EXPECT_FALSE(m.running());
  EXPECT_TRUE(m.controlsEnabled());
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::none);  // waits for aggiorna

  m.setFunctionCount(2);
  m.chooseSecond(cosineFunction);
  const FunctionAnimation::Start run = m.start();
  EXPECT_TRUE(run.startsCadenza);
  EXPECT_TRUE(run.panel3Shown);
  EXPECT_EQ(run.panel3Colour, Ink::yellow);
  EXPECT_TRUE(m.running());
  EXPECT_FALSE(m.controlsEnabled());
  // A choice made during a run is dropped, not stored for later: the first function is still the
  // sine.
  m.chooseFirst(tangentFunction);  // the selectors are disabled
  EXPECT_EQ(m.choice().first, sineFunction);
  for (int c = 0; c <= lastStep; ++c) {
    const FunctionAnimation::Tick t = m.tick();
    // The assertion stops the test at the first wrong tick, before the step of a tick without one
    // is examined.
    ASSERT_EQ(t.kind, FunctionAnimation::Tick::Kind::step);
    ASSERT_EQ(t.step.c, c);
  }
  // The model keeps the pixels of the last P, here at 360 degrees: (R, 0).
  EXPECT_EQ(m.previousX(), R);
  EXPECT_EQ(m.previousY(), 0);
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::end);
  EXPECT_FALSE(m.running());
  EXPECT_TRUE(m.secondEnabled());
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::none);
}

TEST(AnimationSchedule, StepModePassesOneStepPerCommand) {
  FunctionAnimation m;
  m.create(W, H, {8, 13});
  m.start();
  // The mode is chosen before the second start because it cannot change once the run is on.
  m.stepByStepClick();
  EXPECT_TRUE(m.continueEnabled());
  EXPECT_FALSE(m.pauseEnabled());
  EXPECT_TRUE(m.hintLabelVisible());
  m.start();
  int steps = 0;
  for (int command = 0; command <= lastStep; ++command) {
    // Two idle ticks before each command show that time alone never releases a step.
    EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::none);
    EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::none);
    m.proceed();  // continua or Enter
    if (m.tick().kind == FunctionAnimation::Tick::Kind::step) ++steps;
    // The wait returns as soon as a step has passed, so the next command is needed at once.
    EXPECT_TRUE(m.waiting());
  }
  EXPECT_EQ(steps, lastStep + 1);
  EXPECT_TRUE(m.running());  // one more command ends the run
  m.proceed();
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::end);
  EXPECT_TRUE(m.waiting());  // the next run waits for its first command
  // Returning to normal mode also lifts the wait left by the finished run; otherwise a continuous
  // run would begin halted.
  m.normalClick();
  EXPECT_FALSE(m.waiting());
  EXPECT_FALSE(m.continueEnabled());
}

TEST(AnimationSchedule, PauseSpeedAndEnter) {
  FunctionAnimation m;
  m.create(W, H, {8, 13});
  m.start();
  m.start();
  m.pauseClick();
  EXPECT_TRUE(m.pauseDown());
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::none);
  // Enter clears the wait and leaves paus down; the next click pauses again.
  m.proceed();
  EXPECT_TRUE(m.pauseDown());
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::step);
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::step);
  // The click flips the button and the wait separately. Enter had left them different, down but
  // not waiting, so now the button is up and the model waits; the following click swaps them again
  // and the run goes on.
  m.pauseClick();
  EXPECT_FALSE(m.pauseDown());
  EXPECT_TRUE(m.waiting());
  m.pauseClick();
  EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::step);
  // The speed changes during the run: 200 - position.
  m.setSpeed(5);
  EXPECT_EQ(m.interval(), 195);
  m.setSpeed(195);
  EXPECT_EQ(m.interval(), 5);
  // A position beyond the scale is held at 195; taken literally, 200 - 1000 would be a negative
  // interval.
  m.setSpeed(1000);
  EXPECT_EQ(m.interval(), 5);
  // The mode cannot change during a run.
  m.stepByStepClick();
  EXPECT_FALSE(m.stepMode());
}
