/*
 * Checks how an interval of t becomes a series of samples and the segments that join them. Two end
 * values, a division count and a multiplier go through evaluateEnds into a CurveRun, which is
 * started once and then ticked until it no longer runs. runAll does this and records the t values,
 * the segments and the final state, which the schedule and line-breaking tests compare. The last
 * tests tick a run by hand, to see how it behaves after an exception and after being abandoned.
 */
#include "graphs/curvefamily.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtimeerror.h"

namespace graphs {
namespace {

constexpr int W = 1600, H = 900;

CurveEnds ends(Single tmin, Single tmax, int d, int multiplier) {
  return evaluateEnds(
      [=] {
        return ConstantValue{tmin, true, ""};
      },
      [=] {
        return ConstantValue{tmax, true, ""};
      },
      d, multiplier);
}

// Runs to the end; the t of each sample and the segments drawn.
struct Trace {
  std::vector<Single> ts;
  std::vector<Segment> segments;
  CurveRun::State end;
};
// The origin passed to start is the centre of the 1600 x 900 client, so a point at (0, 0) lands on
// pixel (800, 450).
Trace runAll(const CurveEnds& e, const CurveEvaluator& f, CurveWindow w = CurveWindow::curve,
             UndefinedSample policy = UndefinedSample::stop) {
  CurveRun run;
  run.start(e, w, policy, {800, 450});
  Trace tr;
  // The guard lets a run that never ends fail its test instead of hanging it; the longest case,
  // 10001 samples, stays well under it.
  for (int guard = 0; guard < 20000 && run.running(); ++guard) {
    // Read before the tick, which moves the run on to the next t.
    const Single t = run.t();
    const CurveTick k = run.tick(f, W, H);
    if (k.kind == CurveTick::Kind::sample) tr.ts.push_back(t);
    if (k.segment) tr.segments.push_back(*k.segment);
  }
  tr.end = run.state();
  return tr;
}

CurvePoint line(Single t) {
  return {t * 10, 0, true};
}

TEST(CurveSchedule, SamplesAndSteps) {
  struct Case {
    Single tmin, tmax;
    int d, multiplier;
    std::size_t samples;
  };
  // Samples are d times multiplier plus one, since both ends count: 20 x 10 gives 201.
  const Case cases[] = {
      {0, 6.2831855f, 1, 1, 2},                // t = tmin, tmax
      {-12.566371f, 12.566371f, 20, 10, 201},  // the cycloid
      {0, 1, 100, 100, 10001},
      {5, -5, 1, 10, 11},  // steps down
  };
  for (const Case& c : cases) {
    const CurveEnds e = ends(c.tmin, c.tmax, c.d, c.multiplier);
    const Trace tr = runAll(e, line);
    EXPECT_EQ(tr.ts.size(), c.samples);
    EXPECT_EQ(tr.end, CurveRun::State::finished);
    EXPECT_FLOAT_EQ(tr.ts.front(), c.tmin);
    EXPECT_NEAR(tr.ts.back(), c.tmax, 1e-3);
  }
  // d 1 x 1: exactly tmin and tmax, one segment joining them.
  const Trace two = runAll(ends(0, 6.2831855f, 1, 1), line);
  EXPECT_EQ(two.ts[1], 6.2831855f);
  ASSERT_EQ(two.segments.size(), 1u);
  // line(6.2831855) gives x = 62.83, which rounds to 63 pixels right of 800.
  EXPECT_EQ(two.segments[0], (Segment{{800, 450}, {863, 450}}));
  // Steps down: t falls by 1 at each sample.
  EXPECT_FLOAT_EQ(runAll(ends(5, -5, 1, 10), line).ts[1], 4);
  // tmax = tmin: every sample at one point, nothing visible drawn.
  const Trace still = runAll(ends(1, 1, 20, 10), line);
  EXPECT_EQ(still.ts.size(), 201u);
  for (const Segment& s : still.segments) EXPECT_EQ(s.a, s.b);
}

TEST(CurveSchedule, DivisionsAreBounded) {
  EXPECT_EQ(curveDivisions(0, 10), 10);
  // 500 x 100 would be 50000 divisions; the product is capped at 10000, while a d of 0 above
  // counts as 1.
  EXPECT_EQ(curveDivisions(500, 100), 10000);
  EXPECT_EQ(multiplierOfItem(0), 1);
  EXPECT_EQ(multiplierOfItem(1), 10);
  EXPECT_EQ(multiplierOfItem(2), 100);
}

TEST(CurveSchedule, EndsThatFail) {
  const CurveEnds e = evaluateEnds(
      [] {
        return ConstantValue{0, true, ""};
      },
      [] {
        return ConstantValue{0, false, "Division by 0"};
      },
      20, 10);
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.failedEnd, 1);
  EXPECT_EQ(failureText(e.error, " in t max  ", 72), "Division by 0 in t max  ");
  // 80 letters and the 6 of the suffix make 86, cut to the limit of 72.
  EXPECT_EQ(failureText(std::string(80, 'e'), " in x  ", 72).size(), 72u);
}

TEST(CurveWindowTest, BoundsAreStrict) {
  // Three fifths of 1600 x 900: 960 and 540.
  EXPECT_TRUE(insideWindow(CurveWindow::curve, 959, 539, W, H));
  EXPECT_FALSE(insideWindow(CurveWindow::curve, 960, 0, W, H));
  EXPECT_FALSE(insideWindow(CurveWindow::curve, 0, -540, W, H));
  // The wide window is not symmetric: 1799 is inside above the origin, while -900 is already
  // outside below it.
  EXPECT_TRUE(insideWindow(CurveWindow::wide, -1599, 1799, W, H));
  EXPECT_FALSE(insideWindow(CurveWindow::wide, 3200, 0, W, H));
  EXPECT_FALSE(insideWindow(CurveWindow::wide, 0, -900, W, H));
}

TEST(CurveRunTest, JumpsOfAClientWidthBreakTheLine) {
  // A jump of the width on the wide window: the two samples are not joined.
  const Trace tr = runAll(
      ends(0, 2, 2, 1),
      [](Single t) {
        // The samples at t = 0, 1, 2 have x = 0, 1600, 0, so both possible segments span the full
        // width and neither is drawn; one pixel less below keeps both.
        return CurvePoint{t == 1 ? Single(W) : 0, 0, true};
      },
      CurveWindow::wide);
  EXPECT_TRUE(tr.segments.empty());
  const Trace near = runAll(
      ends(0, 2, 2, 1),
      [](Single t) {
        return CurvePoint{t == 1 ? Single(W - 1) : 0, 0, true};
      },
      CurveWindow::wide);
  EXPECT_EQ(near.segments.size(), 2u);
}

TEST(CurveRunTest, UndefinedSampleStopsACurveAndBreaksAnImage) {
  const auto hole = [](Single t) { return CurvePoint{t, 0, t != 2}; };
  const Trace curve = runAll(ends(0, 4, 4, 1), hole);
  EXPECT_EQ(curve.end, CurveRun::State::stopped);
  EXPECT_EQ(curve.ts.size(), 2u);  // the samples before the hole
  const Trace image = runAll(ends(0, 4, 4, 1), hole, CurveWindow::curve, UndefinedSample::skip);
  EXPECT_EQ(image.end, CurveRun::State::finished);
  // The undefined sample at t = 2 still counts as a sample here, but both segments that would
  // touch it are lost.
  EXPECT_EQ(image.ts.size(), 5u);
  EXPECT_EQ(image.segments.size(), 2u);  // 0-1 and 3-4
}

TEST(CurveRunTest, RunTimeErrorStopsTheRunOnce) {
  CurveRun run;
  run.start(ends(0, 10, 10, 1), CurveWindow::curve, UndefinedSample::stop, {0, 0});
  int boxes = 0;
  for (int i = 0; i < 30; ++i) {
    try {
      run.tick(
          [](Single t) -> CurvePoint {
            // The samples at 0 to 5 pass and the one at 6 throws. The run must already be stopped
            // when the exception leaves tick, or the remaining ticks would throw again and raise
            // the count above one.
            if (t > 5) platform::raiseRuntimeError("Floating point overflow");
            return {t, 0, true};
          },
          W, H);
    } catch (const platform::RuntimeError&) {
      ++boxes;
    }
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(run.state(), CurveRun::State::stopped);
}

TEST(CurveRunTest, DeactivationAbandons) {
  CurveRun run;
  run.start(ends(0, 1, 1, 10), CurveWindow::curve, UndefinedSample::stop, {0, 0});
  run.tick(line, W, H);
  run.abandon();
  EXPECT_EQ(run.state(), CurveRun::State::abandoned);
  // A tick after abandon is harmless: it reports idle and the state stays abandoned.
  EXPECT_EQ(run.tick(line, W, H).kind, CurveTick::Kind::idle);
}

}  // namespace
}  // namespace graphs
