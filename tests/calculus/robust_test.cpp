// Every model on client areas and screens from none at all to 8K: each
// lifecycle ends, and nothing reaches a pixel conversion out of range.
#include <gtest/gtest.h>

#include <utility>

#include "calculus/derivatamath.h"
#include "calculus/poligonimath.h"
#include "calculus/trapezoidimath.h"
#include "core/vgenerale.h"

namespace calculus {
namespace {

// Client width and height, beginning with an empty client and a single pixel, where half widths
// and radii can come out as zero.
const std::pair<int, int> clients[] = {{0, 0}, {1, 1}, {320, 200}, {1008, 600}, {7680, 4320}};
const int screens[] = {0, 63, 1024, 7680};

TEST(CalculusRobust, PolygonsOnEverySize) {
  resetSharedState();
  for (const auto& [W, H] : clients) {
    for (int kind = 0; kind < 3; ++kind) {
      PolygonModel p(PolygonTool::perimeter), a(PolygonTool::area);
      p.create(W);
      a.create(W);
      p.reset(kind);
      a.paint(kind, W, H);
      // At most 197 steps lead from 3 sides to 200, so the last ones also try the stay at the
      // ceiling.
      for (int i = 0; i < 205; ++i) {
        EXPECT_NO_THROW(p.step(kind, W, H));
        EXPECT_NO_THROW(a.step(kind, W, H));
      }
      EXPECT_EQ(p.n, 200);
      EXPECT_EQ(a.n, 200);
    }
    SidesModel s;
    s.create(W);
    for (int i = 0; i < toleranceCount; ++i) EXPECT_NO_THROW(s.update(circumscribedKind, i, W, H));
  }
}

TEST(CalculusRobust, StripsOnEverySize) {
  for (const auto& [W, H] : clients)
    for (int screen : screens) {
      TrapModel m;
      m.create(W, H, screen);
      m.reset(bothKinds, W);
      // There have to be enough presses to reach maxStrips, or the check after the loop fails.
      for (int i = 0; i < 140; ++i) {
        m.mouseDown();
        EXPECT_NO_THROW(m.step(bothKinds, W, H));
      }
      EXPECT_EQ(m.n, maxStrips);
    }
}

TEST(CalculusRobust, SecantsOnEverySize) {
  const DerivMetrics metrics{7, 36, 14, 21, 28, 24, 13, 13};
  for (const auto& [W, H] : clients)
    for (int screen : screens)
      for (int degree = 0; degree < 4; ++degree)
        for (int position : {5, 12}) {
          DerivModel m(true);
          m.create(screen);
          m.abscissaClick(position);
          try {
            m.reset(degree, position, W, H, metrics);
          } catch (...) {
            // A throw from reset is recorded with its sizes and the case is left, since stepping a
            // model whose reset did not finish would prove nothing.
            ADD_FAILURE() << W << "x" << H << " screen " << screen << " degree " << degree << " x0 "
                          << position;
            continue;
          }
          int steps = 0;
          while (m.step(W, H).drawn) ++steps;
          // The loop has no limit of its own and stops when a step reports nothing drawn. A model
          // that drew for ever would hang there, before this bound is read.
          EXPECT_LE(steps, 100);
          EXPECT_FALSE(m.continuaEnabled);
        }
}

}  // namespace
}  // namespace calculus
