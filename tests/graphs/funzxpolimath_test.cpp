#include "graphs/funzxpolimath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"

using namespace graphs;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The view of a 1920 x 1080 screen at scale "1": 96 pixels per unit.
PlotFrame screenFrame(int itemX = 3, int itemY = 3, int cx = 0, int cy = 0) {
  PlotFrame f;
  f.clientWidth = 1920;
  f.clientHeight = 1000;
  f.unitaGriglia = 1920 / 20;
  f.centreX = cx;
  f.centreY = cy;
  f.readScales(itemX, itemY);
  f.computeOrigin();
  return f;
}

Evaluator fn(double (*g)(double)) {
  return [g](Single x) {
    const double v = g(x);
    if (!std::isfinite(v)) return Sample{0, false};
    return Sample{static_cast<Single>(v), true};
  };
}

PreciseEvaluator precise(double (*g)(double)) {
  return [g](Single x) {
    const double v = g(x);
    if (!std::isfinite(v)) return PreciseSample{0, false};
    return PreciseSample{v, true};
  };
}

double cubic(double x) {
  return x * x * x + 2 * x * x - x - 2;
}

}  // namespace

namespace {

// Compiles a typed function into the engine, as the entry dialog and the
// drawing do.
void compileTyped(const char* text) {
  resetSharedState();
  for (auto& s : expressionSlots) s.clear();
  angleFactor = 1;
  std::string stored;
  ASSERT_TRUE(verificaFunzione(text, 1, 0, stored)) << text;
  ASSERT_TRUE(compileSlot(0)) << text;
}

// What the table shows of a list, and what it should show of the exact
// values (each rounded to two decimals).
std::vector<std::string> shown(const PointList& l) {
  std::vector<std::string> v;
  for (Single p : l.p)
    if (p != emptyPoint) v.push_back(tableCell(p));
  return v;
}
std::vector<std::string> shown(const std::vector<double>& exact) {
  std::vector<std::string> v;
  for (double p : exact) v.push_back(" " + fixedText(p, 2));
  return v;
}

using Points = std::optional<std::vector<double>>;  // nullopt: not checked

}  // namespace

// Each case is a function as a class types it, a view (scale items of x
// and y, centre ordinate) and the exact points in view, computed apart
// with a computer-algebra system (the roots of f, f' and f'').
TEST(FpoliMath, NotablePointsAreTheTrueOnesRoundedToTwoDecimals) {
  const struct {
    const char* text;
    int itemX, itemY, cy;
    Points zeros, maxima, minima, inflections;
  } cases[] = {
      {"x^3 + 2x^2 - x - 2",
       3,
       3,
       0,
       {{-2, -1, 1}},
       {{-1.5485837703548635}},
       {{0.21525043702153018}},
       {{-0.6666666666666666}}},
      // Straight lines and exponentials: no inflection point; no zero
      // where f only decays towards 0.
      {"2x + 1", 3, 3, 0, {{-0.5}}, {{}}, {{}}, {{}}},
      {"abs(x)-1", 3, 3, 0, {{-1, 1}}, {{}}, {{0}}, {{}}},
      {"exp(x)-2", 3, 3, 0, {{0.6931471805599453}}, {{}}, {{}}, {{}}},
      {"sqrt(x^2+1)", 3, 3, 0, {{}}, {{}}, {{0}}, {{}}},
      {"exp(x)", 3, 3, 0, {{}}, {{}}, {{}}, {{}}},
      {"exp(x)", 4, 4, 0, {{}}, {{}}, {{}}, {{}}},
      {"exp(-x^2)", 3, 3, 0, {{}}, {{0}}, {{}}, {{-0.7071067811865476, 0.7071067811865476}}},
      {"x*exp(-x)", 4, 4, 0, {{0}}, {{1}}, {{}}, {{2}}},
      {"(x^2-1)/(x^2+1)",
       4,
       4,
       0,
       {{-1, 1}},
       {{}},
       {{0}},
       {{-0.5773502691896257, 0.5773502691896257}}},
      // Poles and singularities are never points.
      {"x+1/x", 3, 3, 0, {{}}, {{-1}}, {{1}}, {{}}},
      {"1/(x^2-4)", 3, 3, 0, {{}}, {{0}}, {{}}, {{}}},
      {"1/x", 3, 6, 0, {{}}, {{}}, {{}}, {{}}},
      {"ln(x^2)", 3, 3, 0, {{-1, 1}}, {{}}, {{}}, {{}}},
      // Steep crossings at a coarse y scale, or far from the centre.
      {"exp(x)-50", 3, 0, 0, {{3.912023005428146}}, {{}}, {{}}, {{}}},
      {"x^5-32", 3, 0, 0, {{2}}, {{}}, {{}}, {{0}}},
      {"x^2-4", 3, 3, 40, {{-2, 2}}, {{}}, {{0}}, {{}}},
      {"20x - x^3",
       2,
       1,
       0,
       {{-4.47213595499958, 0, 4.47213595499958}},
       {{2.581988897471611}},
       {{-2.581988897471611}},
       {{0}}},
      // Touching zeros.
      // Their corners are extrema, not inflection points.
      {"abs(x^2-4)", 3, 3, 0, {{-2, 2}}, {{0}}, {{-2, 2}}, {{}}},
      {"abs(x^2-2)",
       3,
       3,
       0,
       {{-1.4142135623730951, 1.4142135623730951}},
       {{0}},
       {{-1.4142135623730951, 1.4142135623730951}},
       {{}}},
      {"(sin(x))^2",
       2,
       2,
       0,
       {{-3.141592653589793, 0, 3.141592653589793}},
       {{-4.71238898038469, -1.5707963267948966, 1.5707963267948966, 4.71238898038469}},
       {{-3.141592653589793, 0, 3.141592653589793}},
       {{-3.9269908169872414, -2.356194490192345, -0.7853981633974483, 0.7853981633974483,
         2.356194490192345, 3.9269908169872414}}},
      // Thirteen zeros k pi, k = -6 .. 6: the first ten and the last.
      {"(sin(x))^2",
       4,
       4,
       0,
       {{-18.84955592153876, -15.707963267948966, -12.566370614359172, -9.42477796076938,
         -6.283185307179586, -3.141592653589793, 0, 3.141592653589793, 6.283185307179586,
         9.42477796076938, 18.84955592153876}},
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"x^2 + 0.01", 3, 3, 0, {{}}, {{}}, {{0}}, {{}}},
      // Corners where the concavity changes (at -1 and 1) are none either;
      // x abs(x) has a true one.
      {"abs(x^3-x)",
       3,
       3,
       0,
       {{-1, 0, 1}},
       {{-0.5773502691896257, 0.5773502691896257}},
       {{-1, 1}},
       {{}}},
      {"x abs(x)", 3, 3, 0, {{0}}, {{}}, {{}}, {{0}}},
      // Elementary functions over the view -10 .. 10.
      {"sin(x)",
       3,
       3,
       0,
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}},
       {{-4.71238898038469, 1.5707963267948966, 7.853981633974483}},
       {{-7.853981633974483, -1.5707963267948966, 4.71238898038469}},
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}}},
      {"sin(x)/cos(x)",
       3,
       3,
       0,
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}},
       {{}},
       {{}},
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}}},
      {"ln(x)", 3, 3, 0, {{1}}, {{}}, {{}}, {{}}},
      {"x ln(x)", 3, 3, 0, {{1}}, {{}}, {{0.36787944117144233}}, {{}}},
      {"x^3", 3, 3, 0, {{0}}, {{}}, {{}}, {{0}}},
      {"x^4", 3, 3, 0, {{0}}, {{}}, {{0}}, {{}}},
      {"x^3 - 3x", 3, 3, 0, {{-1.7320508075688772, 0, 1.7320508075688772}}, {{-1}}, {{1}}, {{0}}},
      {"x^3 - 3x + 2", 3, 3, 0, {{-2, 1}}, {{-1}}, {{1}}, {{0}}},
      {"x^2 exp(-x)", 3, 3, 0, {{0}}, {{2}}, {{0}}, {{0.5857864376269049, 3.414213562373095}}},
      {"1/(1+x^2)", 3, 3, 0, {{}}, {{0}}, {{}}, {{-0.5773502691896257, 0.5773502691896257}}},
      {"x/sqrt(1+x^2)", 3, 3, 0, {{0}}, {{}}, {{}}, {{0}}},
      // f' = -(1 + sin x) touches 0 without changing sign: no extremum.
      {"cos(x) - x",
       3,
       3,
       0,
       {{0.7390851332151607}},
       {{}},
       {{}},
       {{-7.853981633974483, -4.71238898038469, -1.5707963267948966, 1.5707963267948966,
         4.71238898038469, 7.853981633974483}}},
      {"sin(x)/x",
       3,
       3,
       0,
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 3.141592653589793,
         6.283185307179586, 9.42477796076938}},
       std::nullopt,
       {{-4.493409457909064, 4.493409457909064}},
       {{-9.205840142936665, -5.940369990572712, -2.0815759778181, 2.0815759778181,
         5.940369990572712, 9.205840142936665}}},
      // A triple zero is an inflection point, not an extremum; f' = 3x^2 + 1
      // never vanishes.
      {"(x-2)^3 (x+1)^2",
       3,
       3,
       0,
       {{-1, 2}},
       {{-1}},
       {{0.2}},
       {{-0.5348469228349534, 0.9348469228349534, 2}}},
      {"x^4 - 2x^2",
       3,
       3,
       0,
       {{-1.4142135623730951, 0, 1.4142135623730951}},
       {{0}},
       {{-1, 1}},
       {{-0.5773502691896257, 0.5773502691896257}}},
      {"x^3 + x", 3, 3, 0, {{0}}, {{}}, {{}}, {{0}}},
      {"x exp(-x^2)",
       2,
       2,
       0,
       {{0}},
       {{0.7071067811865476}},
       {{-0.7071067811865476}},
       {{-1.224744871391589, 0, 1.224744871391589}}},
      {"ln(x^2+1)", 3, 3, 0, {{0}}, {{}}, {{0}}, {{-1, 1}}},
      {"x^2 ln(x^2)",
       2,
       2,
       0,
       std::nullopt,
       std::nullopt,
       {{-0.6065306597126334, 0.6065306597126334}},
       {{-0.22313016014842982, 0.22313016014842982}}},
      // Corners with unequal slopes on either side are extrema too.
      {"abs(x-1)+x/2", 3, 3, 0, {{}}, {{}}, {{1}}, {{}}},
      {"x/2 - 2abs(x-1.3)", 6, 6, 0, {{1.04, 1.7333333333333334}}, {{1.3}}, {{}}, {{}}},
      {"abs(x^2-1)+x",
       3,
       3,
       0,
       {{-1.618033988749895, -0.6180339887498949}},
       {{0.5}},
       {{-1, 1}},
       {{}}},
      // Zeros on the edges of the view -10 .. 10 are in view.
      {"x+10", 3, 3, 0, {{-10}}, {{}}, {{}}, {{}}},
      {"(x-10)^2", 3, 3, 0, {{10}}, {{}}, {{}}, {{}}},
      // Cusps that touch the axis are zeros at every scale; one that stays
      // above it is only a minimum.
      {"sqrt(abs(x))", 3, 3, 0, {{0}}, {{}}, {{0}}, {{}}},
      {"sqrt(abs(x))", 6, 6, 0, {{0}}, {{}}, {{0}}, {{}}},
      {"sqrt(abs(x-0.37))", 0, 0, 0, {{0.37}}, {{}}, {{0.37}}, {{}}},
      {"sqrt(abs(x-0.37))", 5, 3, 0, {{0.37}}, {{}}, {{0.37}}, {{}}},
      {"sqrt(abs(x))+0.001", 3, 3, 0, {{}}, {{}}, {{0}}, {{}}},
      {"sqrt(abs(sin(x)))",
       3,
       3,
       0,
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}},
       std::nullopt,
       {{-9.42477796076938, -6.283185307179586, -3.141592653589793, 0, 3.141592653589793,
         6.283185307179586, 9.42477796076938}},
       std::nullopt},
      // Constant functions have no notable point.
      {"3", 3, 3, 0, {{}}, {{}}, {{}}, {{}}},
      {"0", 3, 3, 0, {{}}, {{}}, {{}}, {{}}},
  };
  struct Screen {
    int clientWidth, screenWidth;
  };
  for (const Screen sc : {Screen{1920, 1920}, Screen{1020, 1024}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(sc.screenWidth));
      PlotFrame f = screenFrame();
      f.clientWidth = sc.clientWidth;
      f.unitaGriglia = sc.screenWidth / 20;
      f.centreY = c.cy;
      f.readScales(c.itemX, c.itemY);
      f.computeOrigin();
      compileTyped(c.text);
      const PreciseEvaluator p = enginePreciseEvaluator();
      // On the narrower screen the view is narrower: only the points in it.
      auto inView = [&](const Points& e) {
        std::vector<double> v;
        for (double x : *e)
          if (x >= f.firstX() && x <= f.lastX()) v.push_back(x);
        return v;
      };
      if (c.zeros) {
        EXPECT_EQ(shown(searchZeros(f, p)), shown(inView(c.zeros))) << "zeros";
      }
      const Extrema e = searchExtrema(f, p);
      if (c.maxima) {
        EXPECT_EQ(shown(e.maxima), shown(inView(c.maxima))) << "maxima";
      }
      if (c.minima) {
        EXPECT_EQ(shown(e.minima), shown(inView(c.minima))) << "minima";
      }
      if (c.inflections) {
        EXPECT_EQ(shown(searchInflections(f, p)), shown(inView(c.inflections))) << "inflections";
      }
    }
  }
}

// The engine's evaluator settles most samples on the double path's
// enclosures: the points, their lists and the f'' graph are those of the
// Extended samples alone, for polynomials (which have enclosures) at
// several views, near roots where the enclosures cannot settle the sign.
TEST(FpoliMath, EnclosuresChangeNoResult) {
  const char* const texts[] = {
      "x^3 + 2x^2 - x - 2", "(x-1)(x-1)(x+2)", "x^2-2x-3",   "x^5-32", "20x - x^3",
      "(x-0.1)^2 (x+3)^3",  "x^4 - 2x^2 + 1",  "0.001x^7-x", "3",      "x^2 + 0.01"};
  for (const char* text : texts) {
    for (const auto& [itemX, itemY, cy] :
         {std::tuple{3, 3, 0}, std::tuple{0, 6, 0}, std::tuple{6, 1, 0}, std::tuple{3, 3, 40}}) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(itemX) + "/" +
                   std::to_string(itemY));
      compileTyped(text);
      const PlotFrame f = screenFrame(itemX, itemY, 0, cy);
      const PreciseEvaluator both = enginePreciseEvaluator();
      const PreciseEvaluator extended = [both](Single x) { return both(x); };
      EXPECT_EQ(searchZeros(f, both).p, searchZeros(f, extended).p);
      const Extrema a = searchExtrema(f, both), b = searchExtrema(f, extended);
      EXPECT_EQ(a.maxima.p, b.maxima.p);
      EXPECT_EQ(a.minima.p, b.minima.p);
      EXPECT_EQ(searchInflections(f, both).p, searchInflections(f, extended).p);
      EXPECT_EQ(drawSecondDerivative(f, both).segments, drawSecondDerivative(f, extended).segments);
    }
  }
}

TEST(FpoliMath, ListRules) {
  const PlotFrame f = screenFrame();
  const struct {
    const char* name;
    double (*g)(double);
    std::vector<double> expected;
  } cases[] = {
      {"0.4 apart merge", [](double x) { return (x - 0.2) * (x + 0.2); }, {-0.2}},
      {"0.6 apart stay", [](double x) { return (x - 0.3) * (x + 0.3); }, {-0.3, 0.3}},
      // Two zeros closer than the samples, and a pole between samples.
      {"x^2 - 1e-6", [](double x) { return x * x - 1e-6; }, {-0.001}},
      {"tan",
       [](double x) { return std::sin(x) / std::cos(x); },
       {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}},
      // 0 on a whole stretch: no point.
      {"0", [](double) { return 0.0; }, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shown(searchZeros(f, precise(c.g))), shown(c.expected)) << c.name;

  // Zeros at every half-integer from -9.5 to 9.5: the first ten and the last.
  const PointList z = searchZeros(f, precise([](double x) { return std::cos(kPi * x); }));
  EXPECT_EQ(z.count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(z.p[i], -9.5 + i, 1e-5) << i;
  EXPECT_NEAR(z.p[10], 9.5, 1e-5);
  EXPECT_EQ(z.p[11], emptyPoint);

  // cos(2 pi x / 0.8): maxima 0.8 apart merge; cos(2 pi x / 1.5): thirteen
  // maxima 1.5 apart from -9 to 9, so ten and the last.
  const Extrema close =
      searchExtrema(f, precise([](double x) { return std::cos(2 * kPi * x / 0.8); }));
  for (int i = 1; i < close.maxima.count; ++i)
    EXPECT_GT(close.maxima.p[i] - close.maxima.p[i - 1], 1.0f);
  const Extrema apart =
      searchExtrema(f, precise([](double x) { return std::cos(2 * kPi * x / 1.5); }));
  EXPECT_EQ(apart.maxima.count, 10);
  EXPECT_NEAR(apart.maxima.p[0], -9, 1e-4);
  EXPECT_NEAR(apart.maxima.p[10], 9, 1e-4);
}

TEST(FpoliMath, PolesAndGapsGiveNoPoint) {
  const PlotFrame f = screenFrame();
  const struct {
    const char* name;
    double (*g)(double);
    int maxima, minima, inflections;
  } cases[] = {
      {"1/x^2", [](double x) { return 1 / (x * x); }, 0, 0, 0},
      {"x/abs(x)", [](double x) { return x / std::fabs(x); }, 0, 0, 0},
      // tan x: inflections at the multiples of pi only.
      {"tan", [](double x) { return std::sin(x) / std::cos(x); }, 0, 0, 7},
      // Undefined for |x| < 1: no extremum across the gap.
      {"sqrt(x^2 - 1)", [](double x) { return std::sqrt(x * x - 1); }, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const Extrema e = searchExtrema(f, precise(c.g));
    EXPECT_EQ(e.maxima.filled(), c.maxima) << c.name;
    EXPECT_EQ(e.minima.filled(), c.minima) << c.name;
    EXPECT_EQ(searchInflections(f, precise(c.g)).filled(), c.inflections) << c.name;
  }
  EXPECT_EQ(searchZeros(f, precise([](double x) { return x / std::fabs(x); })).filled(), 0);
}

TEST(FpoliMath, SearchesStayBoundedWhateverTheFunction) {
  // A function that changes sign at every sample and one that is never
  // defined, at the widest scale of the widest grid.
  const PlotFrame f = screenFrame(6, 6, 50, 0);
  for (double (*g)(double) :
       {+[](double x) { return std::sin(3000 * x); }, +[](double) { return std::nan(""); }}) {
    long calls = 0;
    const auto counted = [&](Single x) {
      ++calls;
      const double v = g(x);
      return PreciseSample{v, std::isfinite(v)};
    };
    searchZeros(f, counted);
    searchExtrema(f, counted);
    searchInflections(f, counted);
    EXPECT_LT(calls, 6000000);
  }
}

TEST(FpoliMath, ARunTimeErrorEndsTheDrawingAsAnUndefinedSample) {
  const PlotFrame f = screenFrame();
  compileTyped("exp(x^2)");
  const GraphDrawing g = drawGraph(f, engineEvaluator());
  EXPECT_TRUE(g.failed());
  EXPECT_EQ(g.error, "Floating point overflow");
  EXPECT_EQ(g.end, f.firstX());
  EXPECT_TRUE(g.f.empty());
  EXPECT_EQ(searchZeros(f, enginePreciseEvaluator(), g.end).filled(), 0);

  // exp(10x) overflows the Single at x = ln(3.4028235e38) / 10 = 8.8722839.
  compileTyped("exp(10x)");
  const GraphDrawing h = drawGraph(f, engineEvaluator());
  EXPECT_TRUE(h.failed());
  EXPECT_NEAR(h.end, 8.8722839, 0.006);
  EXPECT_FALSE(h.f.empty());
  const CurveDrawing d = drawDerivative(f, engineEvaluator());
  EXPECT_TRUE(d.failed());
  EXPECT_NEAR(d.end, 8.872, 0.02);
  // The searches ask for no point beyond the range of Single.
  EXPECT_EQ(searchExtrema(f, enginePreciseEvaluator()).maxima.filled(), 0);
  EXPECT_FALSE(drawSecondDerivative(f, enginePreciseEvaluator()).failed());

  TangentAnimation a;
  a.start(f, engineEvaluator());
  TangentAnimation::Tick t;
  for (int i = 0; i < 5000 && !t.ended; ++i) t = a.tick(engineEvaluator());
  EXPECT_TRUE(t.ended);
  EXPECT_EQ(t.error, "Floating point overflow");
  EXPECT_NEAR(a.end(), 8.872, 0.02);
}

TEST(FpoliMath, GraphSegmentsFollowTheFunction) {
  const PlotFrame f = screenFrame(3, 3, 2, 1);
  const GraphDrawing g = drawGraph(f, fn([](double x) { return 0.5 * x - 1; }));
  ASSERT_GT(g.f.size(), 3000u);
  for (const Segment& s : g.f) {
    // Independent mapping: X = origin + x*96, Y = origin - y*96.
    const double x = (s.b.x - f.originX) / 96.0;
    EXPECT_NEAR(f.originY - s.b.y, (0.5 * x - 1) * 96, 0.6);
  }
  ASSERT_EQ(g.absF.size(), g.f.size());
  for (std::size_t i = 0; i < g.f.size(); ++i) {
    EXPECT_EQ(g.absF[i].b.x, g.f[i].b.x);
    EXPECT_EQ(f.originY - g.absF[i].b.y, std::abs(f.originY - g.f[i].b.y));
  }
  // 1/x: the curve breaks at the pole.
  const GraphDrawing h = drawGraph(f, fn([](double x) { return 1 / x; }));
  for (const Segment& s : h.f) EXPECT_FALSE(s.a.x < f.originX && s.b.x > f.originX);
}

TEST(FpoliMath, DerivativeGraphsMatchTheExactDerivatives) {
  const PlotFrame f = screenFrame();
  const auto d1 = drawDerivative(f, fn(cubic)).segments;
  const auto d2 = drawSecondDerivative(f, precise(cubic)).segments;
  ASSERT_FALSE(d1.empty());
  ASSERT_FALSE(d2.empty());
  // Away from the edges, where the Singles of f are large.
  for (const Segment& s : d1) {
    const double x = (s.b.x - f.originX) / 96.0;
    if (std::fabs(x) > 4) continue;
    EXPECT_NEAR(f.originY - s.b.y, (3 * x * x + 4 * x - 1) * 96, 4) << x;
  }
  // f'' = 6x + 4 to the pixel over the whole view.
  for (const Segment& s : d2) {
    const double x = (s.b.x - f.originX) / 96.0;
    EXPECT_NEAR(f.originY - s.b.y, (6 * x + 4) * 96, 3.5) << x;
  }
}

TEST(FpoliMath, SecondDerivativeOfAQuadraticIsAStraightLineToThePixel) {
  // x^2 - 2x - 3 on 1920 x 1080: f'' = 2 at every scale and centre.
  compileTyped("x^2-2x-3");
  for (int item = 0; item <= 6; ++item) {
    for (int cx : {0, 50, -50}) {
      PlotFrame f = screenFrame(item, 3, cx, 0);
      f.clientHeight = 1080;
      f.computeOrigin();
      const CurveDrawing d = drawSecondDerivative(f, enginePreciseEvaluator());
      ASSERT_GT(d.segments.size(), 1000u) << item << " " << cx;
      const int y = f.originY - 2 * 96;
      for (const Segment& s : d.segments) {
        ASSERT_EQ(s.a.y, y) << item << " " << cx;
        ASSERT_EQ(s.b.y, y) << item << " " << cx;
      }
    }
  }
}

TEST(FpoliMath, TangentAnimationRunsAlongTheGraph) {
  const PlotFrame f = screenFrame();
  TangentAnimation a;
  a.start(f, fn(cubic));
  int ticks = 0, drawn = 0;
  bool jumped = false;
  for (;;) {
    const Single x = a.x();
    const auto t = a.tick(fn(cubic));
    if (t.ended) break;
    ++ticks;
    jumped = jumped || t.jumpSpeed;
    if (!t.draw) continue;
    ++drawn;
    // The tangent is centred on the point of the graph, 2 * (1920 div 3)
    // long, along the slope f'(x).
    const double mx = (t.tangent.a.x + t.tangent.b.x) / 2.0 - f.originX;
    const double my = f.originY - (t.tangent.a.y + t.tangent.b.y) / 2.0;
    EXPECT_NEAR(mx, x * 96, 1);
    EXPECT_NEAR(my, cubic(x) * 96, 1);
    const double dx = t.tangent.a.x - t.tangent.b.x, dy = t.tangent.b.y - t.tangent.a.y;
    EXPECT_NEAR(std::hypot(dx, dy), 2 * 640, 2);
    EXPECT_NEAR(std::atan2(dy, dx), std::atan(3 * x * x + 4 * x - 1), 0.01);
    EXPECT_GE(t.progress, 0);
    EXPECT_LE(t.progress, 100);
  }
  EXPECT_NEAR(ticks, 20 * 96, 2);
  EXPECT_GT(drawn, 200);
  EXPECT_TRUE(jumped);
  EXPECT_FALSE(a.running());
}

TEST(FpoliMath, TableCellsAndIndicator) {
  EXPECT_EQ(tableCell(-1.5f), " -1.50");
  EXPECT_EQ(tableCell(emptyPoint), " ");
  EXPECT_EQ(tableCell(-12345678.0f), " -12345678.");
  const PlotFrame f = screenFrame();
  PointList maxima, minima, infl;
  maxima.store(-1.55f, 1);
  infl.store(0.5f, -1);
  const int px = f.originX + roundPixel(-1.55f * 96);
  EXPECT_TRUE(indicatorHit(f, px + 1, maxima, minima, infl));
  EXPECT_TRUE(indicatorHit(f, px - 1, maxima, minima, infl));
  EXPECT_FALSE(indicatorHit(f, px + 2, maxima, minima, infl));
  EXPECT_TRUE(indicatorHit(f, f.originX + 48, maxima, minima, infl));
  EXPECT_FALSE(indicatorHit(f, f.originX, maxima, minima, infl));
}

// The graphs of f, f' and f'' of typed functions against their exact
// derivatives, wherever the Single samples of f are small enough to carry
// the difference of f' (|f| under 1000 pixels) and the curve is not steep.
TEST(FpoliMath, GraphsOfTypedFunctionsAndTheirDerivatives) {
  using Fn = double (*)(double);
  const struct {
    const char* text;
    Fn f, d1, d2;
  } cases[] = {
      {"sin(x)", [](double x) { return std::sin(x); }, [](double x) { return std::cos(x); },
       [](double x) { return -std::sin(x); }},
      {"x exp(-x)", [](double x) { return x * std::exp(-x); },
       [](double x) { return (1 - x) * std::exp(-x); },
       [](double x) { return (x - 2) * std::exp(-x); }},
      {"(x^2-1)/(x^2+1)", [](double x) { return (x * x - 1) / (x * x + 1); },
       [](double x) { return 4 * x / ((x * x + 1) * (x * x + 1)); },
       [](double x) { return (4 - 12 * x * x) / std::pow(x * x + 1, 3); }},
      {"ln(x)", [](double x) { return std::log(x); }, [](double x) { return 1 / x; },
       [](double x) { return -1 / (x * x); }},
      {"1/x", [](double x) { return 1 / x; }, [](double x) { return -1 / (x * x); },
       [](double x) { return 2 / (x * x * x); }},
  };
  const PlotFrame f = screenFrame(4, 4);  // 48 pixels a unit
  const double S = 48;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    compileTyped(c.text);
    // A point drawn at pixel column px stands for an x within half a pixel.
    auto check = [&](const std::vector<Segment>& segs, Fn g, Fn slope, const char* what) {
      int checked = 0;
      for (const Segment& s : segs) {
        const double x = (s.b.x - f.originX) / S;
        const double v = g(x) * S;
        const double tol = 1.5 + 0.5 * std::fabs(slope(x));
        if (!std::isfinite(v) || std::fabs(c.f(x) * S) > 1000 || tol > 6 || std::fabs(v) > 3000)
          continue;
        ++checked;
        EXPECT_NEAR(f.originY - s.b.y, v, tol) << what << " at " << x;
      }
      EXPECT_GT(checked, 150) << what;
    };
    check(drawGraph(f, engineEvaluator()).f, c.f, c.d1, "f");
    check(drawDerivative(f, engineEvaluator()).segments, c.d1, c.d2, "f'");
    // f'' has no slope formula here: its own value between neighbouring
    // columns bounds the rounding of x.
    const auto d2 = drawSecondDerivative(f, enginePreciseEvaluator()).segments;
    int checked = 0;
    for (const Segment& s : d2) {
      const double x = (s.b.x - f.originX) / S;
      const double v = c.d2(x) * S;
      const double tol = 1.5 + 0.5 * std::fabs(c.d2(x + 1 / S) - c.d2(x - 1 / S)) / 2 * S;
      if (!std::isfinite(v) || std::fabs(v) > 3000 || tol > 6) continue;
      ++checked;
      EXPECT_NEAR(f.originY - s.b.y, v, tol) << "f'' at " << x;
    }
    EXPECT_GT(checked, 150) << "f''";
  }
}

// The animation's read-out "x; s": x to two decimals and the slope in pixels
// per unit, f'(x) scalaY, of typed functions.
TEST(FpoliMath, TangentReadoutShowsTheSlopeInPixelsPerUnit) {
  const struct {
    const char* text;
    double (*d1)(double);
    int itemY;
  } cases[] = {
      {"x^2", [](double x) { return 2 * x; }, 3},
      {"sin(x)", [](double x) { return std::cos(x); }, 1},
      {"x exp(-x)", [](double x) { return (1 - x) * std::exp(-x); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    compileTyped(c.text);
    const PlotFrame f = screenFrame(3, c.itemY);
    TangentAnimation a;
    a.start(f, engineEvaluator());
    int checked = 0;
    while (a.running()) {
      const double x = a.x();
      const auto t = a.tick(engineEvaluator());
      if (t.ended) break;
      if (std::fabs(x) > 3) continue;
      const auto semi = t.readout.find("; ");
      ASSERT_NE(semi, std::string::npos) << t.readout;
      EXPECT_EQ(t.readout.substr(0, semi), fixedText(x, 2));
      const double s = std::atof(t.readout.c_str() + semi + 2);
      // The difference of two Singles of f, times 500.
      EXPECT_NEAR(s, c.d1(x) * f.scalaY, 0.02 + 2e-3 * std::fabs(c.d1(x) * f.scalaY)) << t.readout;
      ++checked;
    }
    EXPECT_GT(checked, 500);
  }
}
