// The graphical solution of equations, the transforms of functions and the
// surfaces on hostile functions and parameters: every drawing ends within
// its sample count, a run-time error ends it as an undefined sample (or, in
// the surfaces, stops the run with the error), and every pixel drawn is a
// pixel the client area can be near.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzerimath.h"
#include "graphs/funzsupermath.h"
#include "graphs/funztrasfmath.h"
#include "platform/runtimeerror.h"

using namespace graphs;

namespace {

const char* const hostile[] = {
    // A typed "1e30" is 1 times the number "e30", 0: powers of ten instead.
    "0",          "3",        "10^30",         "10^30*x",      "3*10^38*x^2", "10^4000",
    "10^-38*x",   "1/x",      "1/(x - 0.5)^7", "sin(1/x)",     "x^x",         "sqrt(-1-x^2)",
    "ln(-x^2-1)", "exp(x^2)", "exp(exp(x))",   "sin(1000x)",   "x^20",        "(-x)^(1/3)",
    "2500^x",     "x^-1",     "abs(x)^0.5",    "1/(1-abs(x))", "ln(abs(x))",  "x/0",
};

void fresh(int mode = 1) {
  resetSharedState();
  for (auto& s : expressionSlots) s.clear();
  angleFactor = 1;
  variableMode = static_cast<Byte>(mode);
}

bool nearClient(const Segment& s) {
  // Far ends are fine for the canvas, but never anything no pixel holds.
  const long long lim = 1LL << 30;
  for (const Point& p : {s.a, s.b})
    if (std::llabs(p.x) > lim || std::llabs(p.y) > lim) return false;
  return true;
}

// The number of samples a sweep of the view can take: its width over the
// step, plus the Single steps that nextafter takes far from the origin.
std::size_t sampleBound(const PlotFrame& f, double stepUnits) {
  return static_cast<std::size_t>((f.lastX() - f.firstX()) / stepUnits) + 4;
}

}  // namespace

TEST(HostileGraphs, EquationAndTransformDrawingsEndWithinTheirSamples) {
  for (const char* text : hostile) {
    for (int item : {0, 3, 6}) {
      SCOPED_TRACE(testing::Message() << text << " at item " << item);
      fresh();
      std::string stored;
      if (!verificaFunzione(text, 1, 0, stored)) continue;
      ASSERT_TRUE(compileSlot(0));
      const Evaluator f = engineEvaluator();

      ZeriModel m;
      m.confirm(1900, 1000);
      m.scaleChanged(item);
      const PlotFrame zf = m.frame(1900, 1000, 96);
      const CurveDrawing z = drawEquation(zf, f);
      EXPECT_LE(z.segments.size(), sampleBound(zf, 1.0 / 96));
      for (const Segment& s : z.segments) ASSERT_TRUE(nearClient(s));

      PlotFrame tf;
      tf.clientWidth = 1900;
      tf.clientHeight = 1000;
      tf.unitaGriglia = 96;
      tf.centreX = 50;
      tf.centreY = -50;
      tf.readScales(item, 6 - item);
      tf.computeOrigin();
      // Each drawing's progress runs from 0 up to 100 and never back.
      bool monotone = true;
      auto watch = [&monotone] {
        return ProgressHook([&monotone, last = -1](int p) mutable {
          monotone = monotone && p >= last && p >= 0 && p <= 100;
          last = p;
        });
      };
      const ProgressHook hook = watch();
      const CurveDrawing g = drawTrasfGraph(tf, f, hook);
      EXPECT_LE(g.segments.size(), 2 * sampleBound(tf, 1.0 / 96));
      AffineParams huge;
      huge.c = {1e30f, -1e30f, 1e30f, -3e38f, 1e-30f, 3e38f};
      const CurveDrawing images[] = {
          drawSymmetricImage(tf, {0, 50, -50, true}, f, watch()),
          drawSymmetricImage(tf, {4, 0, 0, false}, f, watch()),
          drawRotoImage(tf, {50, -50, 359, true}, f, watch()),
          drawAffineImage(tf, huge, f, watch()),
      };
      for (const CurveDrawing& d : images) {
        EXPECT_LE(d.segments.size(), 5 * sampleBound(tf, 1.0 / 96));
        for (const Segment& s : d.segments) ASSERT_TRUE(nearClient(s));
      }
      EXPECT_TRUE(monotone);
    }
  }
}

TEST(HostileGraphs, SurfacesEndWithinTheirTicks) {
  const char* const surfaces[] = {
      "10^30*x*y",     "10^4000",       "1/(x*y)",    "sqrt(-1-x^2-y^2)",
      "exp(exp(x+y))", "x^y",           "ln(x-y)",    "10^38*x^2*y^2",
      "sin(1000x*y)",  "1/(x^2+y^2-4)", "0",          "(x-y)^-3",
      "x/0",           "y^x^x",         "10^-38*x/y",
  };
  for (const char* text : surfaces) {
    for (int resolution : {1, 2}) {
      SCOPED_TRACE(testing::Message() << text << " at resolution " << resolution);
      fresh(3);
      SuperModel m;
      m.create(1920);
      m.activate(1900, 1000);
      if (!checkText(text, 3)) continue;
      m.confirm(expressionText);
      ASSERT_TRUE(m.startDrawing({resolution, true, 2}, 1900, 1000).started);
      // 36 r + 3 ticks a row, 37 or 74 rows, and the end.
      const int bound = (36 * resolution + 3) * (37 * resolution + 1) + 2;
      int ticks = 0;
      try {
        while (m.run().running() && ticks <= bound) {
          const SurfaceTick t = m.tick(1900, 1000);
          ++ticks;
          for (const Shape& s : t.figure)
            for (const Point& p : s.points) {
              ASSERT_LT(std::abs(p.x), 1 << 30);
              ASSERT_LT(std::abs(p.y), 1 << 30);
            }
        }
      } catch (const platform::RuntimeError&) {
        // The error box; the run has stopped.
      }
      EXPECT_LE(ticks, bound);
      EXPECT_FALSE(m.run().running());
    }
  }
}
