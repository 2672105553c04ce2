// The calculus tools' results against values computed apart from the
// program (python3 with mpmath or fractions: closed forms, exact sums,
// exact integrals), as the shown texts read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "calculus/derivatamath.h"
#include "calculus/lagrangmath.h"
#include "calculus/poligonimath.h"
#include "calculus/solrotazionemath.h"
#include "calculus/superficiemath.h"
#include "calculus/sviluppomath.h"
#include "calculus/trapezoidimath.h"
#include "core/vgenerale.h"
#include "graphs/entrychecks.h"

namespace calculus {
namespace {

using graphs::Evaluator;
using graphs::PlotFrame;

class Reference : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    language = 0;
  }
  void TearDown() override { resetSharedState(); }
};

Evaluator typed(const std::string& text) {
  EXPECT_TRUE(graphs::checkText(text, 1)) << text;
  return formulaEvaluator(compileFormula(expressionText, 1));
}

// A client of 1000 x 600 on a screen 1920 wide (96 pixels a unit at "1").
PlotFrame frameFor(int itemX = 3, int itemY = 3) {
  PlotFrame f;
  f.clientWidth = 1000;
  f.clientHeight = 600;
  f.unitaGriglia = 96;
  f.readScales(itemX, itemY);
  f.centreOrigin();
  return f;
}

// Perimeters 2n sin(pi/n), 2n tan(pi/n) and areas n sin cos, n tan, each
// rounded to a Single, and their distances from 6.2831853 and from pi.
TEST_F(Reference, PolygonValuesAndDistances) {
  struct Case {
    PolygonTool tool;
    bool circumscribed;
    int n;
    const char* value;
    const char* distance;
  } cases[] = {
      {PolygonTool::perimeter, false, 5, "5.8778524", "0.4053329"},
      {PolygonTool::perimeter, true, 5, "7.2654252", "0.9822399"},
      {PolygonTool::perimeter, false, 12, "6.2116570", "0.0715283"},
      {PolygonTool::perimeter, true, 12, "6.4307804", "0.1475951"},
      {PolygonTool::perimeter, false, 100, "6.2821517", "0.0010336"},
      {PolygonTool::perimeter, true, 100, "6.2852530", "0.0020677"},
      {PolygonTool::perimeter, false, 199, "6.2829242", "0.0002611"},
      {PolygonTool::perimeter, true, 199, "6.2837071", "0.0005218"},
      {PolygonTool::area, false, 5, "2.3776412", "0.7639515"},
      {PolygonTool::area, true, 5, "3.6327126", "0.4911199"},
      {PolygonTool::area, false, 12, "3.0000000", "0.1415927"},
      {PolygonTool::area, true, 12, "3.2153902", "0.0737976"},
      {PolygonTool::area, false, 100, "3.1395259", "0.0020668"},
      {PolygonTool::area, true, 100, "3.1426265", "0.0010339"},
      {PolygonTool::area, false, 200, "3.1410758", "0.0005168"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << (c.circumscribed ? " circumscribed" : ""));
    const PolygonTexts t = polygonTexts(c.tool, c.circumscribed, c.n);
    EXPECT_EQ(t.value.substr(t.value.find("= ") + 2), c.value);
    EXPECT_EQ(t.distance.substr(t.distance.rfind("= ") + 2), c.distance);
  }
}

// The lower and upper sums of h over n strips summed exactly, plus the base
// area (W div 10) H; the exact area from the integral of h.
TEST_F(Reference, StripSumsOnOtherScreens) {
  struct Case {
    int W, H, screen, n;
    const char* lower;
    const char* upper;
    const char* width;
  } cases[] = {
      {1008, 600, 1024, 3, "89118.695", "114109.273", "84.0000"},
      {1008, 600, 1024, 10, "98057.270", "105554.443", "25.2000"},
      {1008, 600, 1024, 129, "101533.150", "102114.327", "1.9535"},
      {1900, 1000, 1920, 2, "269282.521", "400948.801", "237.5000"},
      {1900, 1000, 1920, 3, "292277.217", "380054.736", "158.3333"},
      {1900, 1000, 1920, 64, "334844.281", "338958.852", "7.4219"},
      {1900, 1000, 1920, 130, "335889.912", "337915.547", "3.6538"},
      {1356, 700, 1366, 10, "162190.376", "175525.187", "33.9000"},
      {1356, 700, 1366, 130, "168376.713", "169402.467", "2.6077"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.n);
    TrapModel m;
    m.create(c.W, c.H, c.screen);
    m.reset(bothKinds, c.W);
    while (m.n < c.n) m.mouseDown();
    m.step(bothKinds, c.W, c.H);
    EXPECT_EQ(m.panels.lower, std::string("s = ") + c.lower);
    EXPECT_EQ(m.panels.upper, std::string("S = ") + c.upper);
    EXPECT_EQ(m.panels.width, std::string(" s = ") + c.width);
  }
  TrapModel m;
  m.create(1900, 1000, 1920);
  m.reset(circumscribedKind, 1900);
  EXPECT_EQ(m.panels.exact, "S = 336903.102");
  EXPECT_EQ(m.panels.upper, "S = 453332.563");  // one strip, held in a Single
  m.create(1356, 700, 1366);
  EXPECT_EQ(m.panels.exact, "S = 168889.779");
}

// y' = c d x0^(d-1); the first secant 1.2 to the right: delta y =
// c ((x0 + 1.2)^d - x0^d), its slope delta y / 1.2, dy = 1.2 y'(x0).
TEST_F(Reference, DerivativeAndDifferentialOfEachDegree) {
  struct Case {
    int degree, position;
    const char *derivative, *deltaY, *slope, *dy;
  } cases[] = {
      {1, 5, "1.000000", "1.200000", "1.000000", "1.200000"},
      {2, 5, "0.500000", "1.320000", "1.100000", "0.600000"},
      {2, 12, "1.200000", "2.160000", "1.800000", "1.440000"},
      {3, 8, "0.384000", "1.497600", "1.248000", "0.460800"},
      {3, 12, "0.864000", "2.419200", "2.016000", "1.036800"},
      {4, 5, "0.050000", "0.828960", "0.690800", "0.060000"},
      {4, 9, "0.291600", "1.879200", "1.566000", "0.349920"},
      {4, 11, "0.532400", "2.652000", "2.210000", "0.638880"},
  };
  const DerivMetrics metrics{7, 36, 14, 21, 28, 24, 13, 13};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degree << " " << c.position);
    DerivModel m(true);
    m.create(1024);
    m.abscissaClick(c.position);
    m.reset(c.degree - 1, c.position, 1008, 600, metrics);
    ASSERT_TRUE(m.step(1008, 600).drawn);
    EXPECT_EQ(m.panels.derivative, "y' (" + m.abscissaText + ") = " + c.derivative);
    EXPECT_EQ(m.panels.dx, "x = 1.200000");
    EXPECT_EQ(m.panels.increment, "dx = 1.200000");
    EXPECT_EQ(m.panels.dy, std::string("y = ") + c.deltaY);
    EXPECT_EQ(m.panels.slope, std::string("y /   x = ") + c.slope);
    EXPECT_EQ(m.panels.differential, std::string("dy = ") + c.dy);
  }
}

struct Animation {
  LagrangeAnimation anim;
  long ticks = 0;
  bool ended = false;
};

// The animation to its end, or to a bound far beyond the ticks it needs.
Animation animate(const PlotFrame& fr, const Evaluator& f, Single a, Single b) {
  Animation r;
  const LagrangeSecant s = lagrangeSecant(fr, a, b, f);
  EXPECT_TRUE(s.ok);
  r.anim.start(a, b, s.k);
  while (r.ticks < 200000) {
    if (r.anim.tick(fr, f).ended) {
      r.ended = true;
      break;
    }
    ++r.ticks;
  }
  return r;
}

// The points c with f'(c) = (f(b) - f(a)) / (b - a), and f(c), to 2
// decimals; line 0 shows that slope.
TEST_F(Reference, LagrangePointsOfSeveralFunctions) {
  struct Case {
    const char* f;
    Single a, b;
    int itemY;
    std::vector<std::string> lines;
  } cases[] = {
      // c = 2 / sqrt 3 = 1.1547, c^3 = 1.5396.
      {"x^3", 0, 2, 3, {"m = 4.00", "x = 1.15;  y = 1.54"}},
      {"x^3", -2, 2, 3, {"m = 4.00", "x = -1.15;  y = -1.54", "x = 1.15;  y = 1.54"}},
      {"x^3", 0, 2, 4, {"m = 4.00", "x = 1.15;  y = 1.54"}},  // y scale "2"
      {"x^2", -1, 2, 3, {"m = 1.00", "x = 0.50;  y = 0.25"}},
      {"sin x", 0, std::numbers::pi_v<Single>, 3, {"m = 0.00", "x = 1.57;  y = 1.00"}},
      // c = ln(e - 1) = 0.5413, e^c = 1.7183.
      {"e^x", 0, 1, 3, {"m = 1.72", "x = 0.54;  y = 1.72"}},
      // c = e - 1, ln c = 0.5413.
      {"ln x", 1, std::numbers::e_v<Single>, 3, {"m = 0.58", "x = 1.72;  y = 0.54"}},
      {"x^(1/2)", 0, 4, 3, {"m = 0.50", "x = 1.00;  y = 1.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << " on [" << c.a << ", " << c.b << "]");
    const Animation r = animate(frameFor(3, c.itemY), typed(c.f), c.a, c.b);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.anim.tableLines(), c.lines);
  }
}

// Far from 0 a Single cannot tell x - 0.001 from x + 0.001: there the slope
// is unknown, not 0, and no tangent is taken for parallel to a level
// secant. cos x on [-20000, 20000] has its points at the multiples of pi.
TEST_F(Reference, LagrangeRecordsNoPointWhereTheSlopeCannotBeTaken) {
  const Animation r = animate(frameFor(), typed("cos x"), -20000, 20000);
  ASSERT_TRUE(r.ended);
  const std::vector<std::string> lines = r.anim.tableLines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "x = %lf;  y = %lf", &x, &y), 2) << lines[i];
    const double k = std::round(x / std::numbers::pi);
    EXPECT_NEAR(x, k * std::numbers::pi, 0.01) << lines[i];
    EXPECT_NEAR(std::fabs(y), 1, 0.005) << lines[i];
  }
}

// Huge ends: the animation still ends; huge values keep their whole digits.
TEST_F(Reference, LagrangeOnHugeEndsAndValues) {
  for (Single end : {1e6f, 1e12f, 1e30f}) {
    SCOPED_TRACE(end);
    const Animation r = animate(frameFor(), typed("x"), -end, end);
    EXPECT_TRUE(r.ended);
    EXPECT_LE(r.ticks, 20001);
  }
  // A constant of 10^12: every tick is parallel to the level secant; the
  // Single 10^12 is 999999995904.
  const Animation r = animate(frameFor(), typed("10^12"), -1, 2);
  ASSERT_GE(r.anim.tableLines().size(), 2u);
  EXPECT_EQ(r.anim.tableLines()[1], "x = -1.00;  y = 999999995904");
  EXPECT_EQ(r.anim.tableLines()[0], "m = 0.00");
}

// Definite integrals, lengths and means from their closed forms.
TEST_F(Reference, AreasLengthsAndMeans) {
  const Single pi = std::numbers::pi_v<Single>;
  struct Case {
    StripKind kind;
    const char* f1;
    const char* f2;
    Single a, b;
    double exact;
    const char* label;
  } cases[] = {
      {StripKind::area, "x", "x^2", 0, 1, 1.0 / 6, " S = | 0.17 |"},
      {StripKind::area, "x", "x^2", 0, 2, -2.0 / 3, " S = | -0.67 |"},  // the parts cancel
      {StripKind::area, "sin x", nullptr, 0, pi, 2, " S = | 2.00 |"},
      {StripKind::area, "x^3", nullptr, -1, 1, 0, " S = | 0.00 |"},
      {StripKind::area, "e^x", nullptr, 0, 1, std::numbers::e - 1, " S = | 1.72 |"},
      {StripKind::area, "1/x", nullptr, 1, std::numbers::e_v<Single>, 1, " S = | 1.00 |"},
      {StripKind::area, "x^(1/2)", nullptr, 0, 4, 16.0 / 3, " S = | 5.33 |"},
      // (80 sqrt 10 - 8) / 27, sinh 1, (2 sqrt 5 + asinh 2) / 4.
      {StripKind::length, "x^(3/2)", nullptr, 0, 4, 9.0734153, " l = 9.07 "},
      {StripKind::length, "(e^x + e^(-x))/2", nullptr, 0, 1, 1.1752012, " l = 1.18 "},
      {StripKind::length, "x^2", nullptr, 0, 1, 1.4789429, " l = 1.48 "},
      {StripKind::mean, "sin x", nullptr, 0, pi, 2 / std::numbers::pi, " f(c) = 0.64 "},
      {StripKind::mean, "x^2", nullptr, 0, 3, 3, " f(c) = 3.00 "},
      {StripKind::mean, "x", nullptr, -1, 1, 0, " f(c) = 0.00 "},
      {StripKind::mean, "e^x", nullptr, 0, 2, 3.1945280, " f(c) = 3.19 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.f1 << " " << (c.f2 ? c.f2 : "") << " on [" << c.a << ", " << c.b << "]");
    StripJob job;
    job.kind = c.kind;
    job.a = c.a;
    job.b = c.b;
    job.frame = frameFor();
    job.f1 = typed(c.f1);
    if (c.f2) job.f2 = typed(c.f2);
    const StripOutcome o = runStrips(job);
    ASSERT_TRUE(o.computable);
    EXPECT_NEAR(o.value, c.exact, 2e-5);
    EXPECT_EQ(o.label, c.label);
  }
}

TEST_F(Reference, StripsRefuseValuesBeyondTheScreenAndEndsBeyondAnyNumber) {
  StripJob job;
  job.frame = frameFor();
  job.a = 0;
  job.b = 1;
  job.f1 = typed("10^20");
  for (StripKind kind : {StripKind::area, StripKind::length, StripKind::mean}) {
    job.kind = kind;
    EXPECT_FALSE(runStrips(job).computable);
  }
  job.f1 = typed("x");
  for (double a : {-INFINITY, NAN}) {
    job.a = a;
    job.b = 1;
    EXPECT_FALSE(runStrips(job).computable);
    job.a = 0;
    job.b = -a;
    EXPECT_FALSE(runStrips(job).computable);
  }
}

// The partial sums of the built-in series at x = -0.5, 1 and -2 against the
// Taylor polynomials summed with exact fractions.
TEST_F(Reference, SeriesPartialSumsAwayFromZero) {
  struct Case {
    int choice;
    Single x;
    std::vector<double> sums;
  } cases[] = {
      {1, 1, {1, 2, 2.5, 2.66666667, 2.70833333, 2.71666667, 2.71805556, 2.71825397}},
      {1, -2, {1, -1, 1, -0.333333333, 0.333333333, 0.0666666667, 0.155555556, 0.13015873}},
      {2, -2, {-2, -0.666666667, -0.933333333, -0.907936508, -0.909347443}},
      {2, 1, {1, 0.833333333, 0.841666667, 0.841468254, 0.84147101}},
      {3, -2, {1, -1, -0.333333333, -0.422222222, -0.415873016}},
      {4, -0.5f, {1, 0.75, 0.71875, 0.7109375, 0.708496094, 0.707641602}},
      {5, 1, {1, 0.5, 0.875, 0.5625, 0.8359375, 0.58984375}},
      {6,
       -0.5f,
       {-0.5, -0.625, -0.666666667, -0.682291667, -0.688541667, -0.691145833, -0.692261905,
        -0.692750186}},
      {6,
       -2,
       {-2, -4, -6.66666667, -10.6666667, -17.0666667, -27.7333333, -46.0190476, -78.0190476}},
  };
  SeriesModel m;
  m.create();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << m.seriesTerms[c.choice][0] << " at " << c.x);
    const std::vector<std::string> sums =
        partialSums(m.seriesTerms[c.choice], m.termCounts[c.choice]);
    ASSERT_EQ(sums.size(), c.sums.size() + 1);
    for (std::size_t k = 1; k < sums.size(); ++k) {
      const graphs::Sample s = typed(sums[k])(c.x);
      EXPECT_TRUE(s.ok) << sums[k];
      EXPECT_NEAR(s.value, c.sums[k - 1], 4e-7 * std::max(1.0, std::fabs(c.sums[k - 1])))
          << sums[k];
    }
  }
}

// The top of the solid of y = sqrt x on [0, 4] about each axis: the circle
// of radius 4 units (about the y axis) or 2 units (about the x axis) seen
// with its depth a tenth of its radius, and the ends' label.
TEST_F(Reference, SolidTopCircleOfTheSquareRoot) {
  for (int axis : {0, 1}) {
    SCOPED_TRACE(axis);
    SolidModel m;
    m.create(1920);
    m.activate(1000, 700);
    m.rotationAxis = static_cast<Byte>(axis);
    m.confirm();
    const Evaluator f = typed("x^(1/2)");
    m.curve(f, 1000, 700, 3, 3, false);
    ASSERT_EQ(m.meridians(f, {4, true}, {0, true}, 1000, 700).timer, axis == 1 ? 1 : 2);
    m.tick();
    ASSERT_TRUE(m.tick());
    const Figure second = m.secondStage(f).figure;
    ASSERT_FALSE(second.empty());
    const Shape& top = second.back();  // the circle and its spokes, bright
    EXPECT_EQ(top.pen, solidColours(m.colourSet).bright);
    // Centre and semi-axes of the ellipse in pixels (96 a unit).
    const double cx = axis == 1 ? m.ox : m.ox + 4 * 96;
    const double cy = axis == 1 ? m.oy - 2 * 96 : m.oy;
    const double rx = axis == 1 ? 4 * 96 : 0.1 * 2 * 96;
    const double ry = axis == 1 ? 0.1 * 4 * 96 : 2 * 96;
    const double tolerance = 0.5 / std::min(rx, ry) + 0.005;  // pixels are whole
    int onCircle = 0;
    for (const Point& p : top.points) {
      const double ex = (p.x - cx) / rx, ey = (p.y - cy) / ry;
      if (std::hypot(ex, ey) < 0.5) continue;  // the spokes' centre
      ++onCircle;
      EXPECT_NEAR(std::hypot(ex, ey), 1, tolerance) << p.x << ", " << p.y;
    }
    EXPECT_EQ(onCircle, 3 * meridianCount);  // 60 chords, 60 spokes
    EXPECT_EQ(m.label2Text, axis == 1 ? " Y1 = 0.00 ; Y2 = 2.00 " : " X1 = 0.00 ; X2 = 4.00 ");
  }
}

}  // namespace
}  // namespace calculus
