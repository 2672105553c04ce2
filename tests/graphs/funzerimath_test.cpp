#include "graphs/funzerimath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"

using namespace graphs;

namespace {

constexpr int kW = 1900, kH = 1000, kG = 96;  // a 1920-pixel screen

void fresh() {
  resetSharedState();
  for (auto& s : expressionSlots) s.clear();
  angleFactor = 1;
}

// The abscissa the read-out shows where the graph crosses the x axis.
double crossingReadout(const ZeriModel& m) {
  const PlotFrame f = m.frame(kW, kH, kG);
  EXPECT_TRUE(compileSlot(0));
  const CurveDrawing d = drawEquation(f, engineEvaluator());
  EXPECT_FALSE(d.failed());
  for (const Segment& s : d.segments) {
    if ((s.a.y - f.originY) * (s.b.y - f.originY) <= 0) {
      // Where the drawn line crosses the axis, to the nearest pixel.
      const double t = s.a.y == s.b.y ? 0 : double(f.originY - s.a.y) / (s.b.y - s.a.y);
      const int px = static_cast<int>(std::lround(s.a.x + t * (s.b.x - s.a.x)));
      const std::string text = coordinateText(f, px, f.originY, 3);
      EXPECT_EQ(text.rfind("x = ", 0), 0u) << text;
      return std::atof(text.c_str() + 4);
    }
  }
  ADD_FAILURE() << "no crossing";
  return 0;
}

}  // namespace

TEST(FunzeriMath, TheRightSideIsDropped) {
  fresh();
  for (const char* typed : {"x^2-2=0", "x^2-2=", "x^2-2", "x^2-2=5=3"}) {
    SCOPED_TRACE(typed);
    std::string label;
    EXPECT_TRUE(checkEquation(typed, label));
    EXPECT_EQ(label, " x^2-2 = 0 ");
    EXPECT_TRUE(parseOk);
  }
  std::string label;
  EXPECT_TRUE(checkEquation("x^2 = 2", label));
  EXPECT_EQ(label, " x^2  = 0 ");
}

TEST(FunzeriMath, EmptyEquationsAreRefused) {
  for (const char* typed : {"=", "", "=x"}) {
    SCOPED_TRACE(typed);
    fresh();
    expressionSlots[0] = "x";
    std::string label;
    EXPECT_FALSE(checkEquation(typed, label));
    EXPECT_EQ(errorText, "Stringa vuota");
    EXPECT_EQ(label, "  = 0 ");
    EXPECT_EQ(expressionSlots[0], "x");  // the slot keeps its checked text
  }
}

TEST(FunzeriMath, ClicksRecentreByThePointerSeenDuringTheDrawing) {
  ZeriModel m;
  m.confirm(kW, kH);
  EXPECT_EQ(m.originX, 950);
  EXPECT_EQ(m.originY, 500);
  PlotFrame f = m.frame(kW, kH, kG);
  // No drawing shown: the pointer is not recorded, the read-out hidden.
  EXPECT_EQ(m.mouseMove(1200, 300, f).action, Readout::Hide);
  EXPECT_EQ(m.pointerX, 0);
  m.drawn();
  const Readout r = m.mouseMove(1046, 404, f);  // one unit right and up at scale "1"
  EXPECT_EQ(r.action, Readout::Show);
  EXPECT_EQ(r.text, "x = 1.000 ; y = 1.000");
  m.click(kW);
  EXPECT_FALSE(m.pictureValid);
  EXPECT_EQ(m.originX, 950 + 950 - 1046);
  m.click(kW);  // no drawing between: the same shift again
  EXPECT_EQ(m.originX, 950 + 2 * (950 - 1046));
  // Clicks never push the origin beyond what a pixel can hold.
  m.pointerX = -1000000000;
  for (int i = 0; i < 5; ++i) m.click(kW);
  EXPECT_EQ(m.originX, 100000000);
}

TEST(FunzeriMath, ReadoutFindsTheRootsWithinAPixel) {
  fresh();
  ZeriModel m;
  std::string label;
  ASSERT_TRUE(checkEquation("ln x + x", label));
  EXPECT_EQ(label, zeriDefaultEquation);
  m.confirm(kW, kH);
  m.scaleChanged(0);  // "0.1": 960 pixels a unit
  const double px = 1.0 / 960;
  EXPECT_NEAR(crossingReadout(m), 0.5671433, px + 0.0005);

  // x^2 - 2 after a click at the right edge: the view runs from 0 to 1.98.
  ASSERT_TRUE(checkEquation("x^2 - 2 = 0", label));
  m.confirm(kW, kH);
  m.drawn();
  m.mouseMove(1899, 500, m.frame(kW, kH, kG));
  m.click(kW);
  EXPECT_EQ(m.originX, 1);
  EXPECT_NEAR(crossingReadout(m), 1.4142136, px + 0.0005);
}

TEST(FunzeriMath, FirstSampleIsNeverJoinedAndTheStepIsAGridStep) {
  fresh();
  std::string label;
  ASSERT_TRUE(checkEquation("x", label));
  ASSERT_TRUE(compileSlot(0));
  ZeriModel m;
  m.confirm(kW, kH);
  const CurveDrawing d = drawEquation(m.frame(kW, kH, kG), engineEvaluator());
  // x from -950/96 in Single steps of 1/96: 1900 samples up to 950/96,
  // 1899 segments, the last ending a pixel short of the right edge.
  ASSERT_EQ(d.segments.size(), 1899u);
  EXPECT_EQ(d.segments.front().a, (Point{0, 500 + 950}));
  EXPECT_EQ(d.segments.back().b, (Point{1899, 500 - 949}));
}

// The first crossing of the x axis that the drawn graph shows, read with
// the pointer, against roots computed apart; a pole is never a crossing.
TEST(FunzeriMath, ReadoutOfTheFirstCrossingAgainstTheTrueRoot) {
  const struct {
    const char* typed;
    int item;     // scale combo item
    double root;  // NAN: the graph must not cross the axis in view
  } cases[] = {
      {"cos(x) - x = 0", 0, 0.7390851332151607},  // cos x = x
      {"x^2 - x - 2", 3, -1},                     // x^2 = x + 2: -1 and 2
      {"x^3 - 2 =", 0, NAN},                      // root 1.26 beyond the view at "0.1"
      {"x^3 - 2", 3, 1.2599210498948732},
      {"exp(x) - 3", 2, 1.0986122886681098},
      {"x - 1/x", 3, -1},
      {"1/(x - 0.5)", 0, NAN},
      {"3 ln(x) - 3", 4, 2.718281828459045},
      {"sqrt(x) - 0.5", 0, 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fresh();
    ZeriModel m;
    std::string label;
    ASSERT_TRUE(checkEquation(c.typed, label));
    m.confirm(kW, kH);
    m.scaleChanged(c.item);
    const PlotFrame f = m.frame(kW, kH, kG);
    ASSERT_TRUE(compileSlot(0));
    const CurveDrawing d = drawEquation(f, engineEvaluator());
    ASSERT_FALSE(d.failed());
    bool crossed = false;
    for (const Segment& s : d.segments) {
      if ((s.a.y - f.originY) * (s.b.y - f.originY) > 0) continue;
      crossed = true;
      ASSERT_FALSE(std::isnan(c.root)) << "crossing at pixel " << s.a.x;
      const double t = s.a.y == s.b.y ? 0 : double(f.originY - s.a.y) / (s.b.y - s.a.y);
      const int px = static_cast<int>(std::lround(s.a.x + t * (s.b.x - s.a.x)));
      const std::string text = coordinateText(f, px, f.originY, 3);
      // One pixel of x and the last decimal shown (every slope here is
      // steeper than 1, so the rounding of y moves it less than a pixel).
      EXPECT_NEAR(std::atof(text.c_str() + 4), c.root, 1.0 / f.scalaX + 0.0005) << text;
      break;
    }
    EXPECT_EQ(crossed, !std::isnan(c.root));
  }
}
