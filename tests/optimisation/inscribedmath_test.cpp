// The inscribed-figure problems on a 1024-pixel-wide screen in a 1020 x 660
// window. The numbers are checked against the closed forms of each figure
// (the lengths by Pythagoras and the sine rule, the optima by the
// derivative), not against the tool's own formulas.
#include "optimisation/inscribedmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "optimisation/qusuqumath.h"
#include "optimisation/retinscrittomath.h"
#include "optimisation/rettangolomath.h"
#include "optimisation/trainscrittomath.h"
#include "optimisation/trinscrittomath.h"

using namespace optimisation;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double rad = pi / 180;

const Shape& curveOf(const Figure& f, Colour c) {
  for (const Shape& s : f)
    if (s.kind == Shape::Kind::polyline && s.pen == c) return s;
  throw std::runtime_error("no curve");
}

// The index of the curve's highest (or lowest) vertex.
std::size_t extreme(const Shape& c, bool top) {
  auto it = std::min_element(c.points.begin(), c.points.end(),
                             [&](Point a, Point b) { return top ? a.y < b.y : a.y > b.y; });
  return static_cast<std::size_t>(it - c.points.begin());
}

// The value of the variable, among the integers of first..last, where f is
// greatest.
int argmax(int first, int last, const std::function<double(int)>& f) {
  int best = first;
  for (int v = first; v <= last; ++v)
    if (f(v) > f(best)) best = v;
  return best;
}

struct Problem {
  const char* name;
  const InscribedProblem& (*record)();
  int first, last, start;        // the range and the first position
  int optimum;                   // where both derivatives are zero
  bool qGreatest, sGreatest;     // a top (or a bottom) of each curve
  std::function<double(int)> Q;  // the closed form of Q at v, in pixels
  std::function<double(int)> S;  // of S, in square pixels
  double Sopt;                   // S at the optimum, closed form
  const char* dQzero;            // the Q' label there
  int graphIndex;                // the graph's variable at the optimum
};

// d = r = 204 (Screen.Width div 5), g = 512, c = 128.
const double d = 204, r = 204, g = 512, c = 128;

std::vector<Problem> problems() {
  return {
      // The rectangle in the circle of diameter d: sides d cos x, d sin x.
      {"rectangle in a circle", retinscrittoProblem, 0, 90, 25, 45, true, true,
       [](int x) { return 2 * d * (std::cos(x * rad) + std::sin(x * rad)); },
       [](int x) { return d * std::cos(x * rad) * d * std::sin(x * rad); },
       // The square of side d / sqrt 2 = r sqrt 2 (r = d / 2): area 2 r^2.
       2 * (d / 2) * (d / 2), "P' = 0", 45},
      // The triangle: the chord of the inscribed angle y is 2r sin y; the
      // legs face the base angles 90 - x, the base the apex angle 2x.
      {"triangle in a circle", trinscrittoProblem, 0, 90, 4, 30, true, true,
       [](int x) { return 2 * 2 * r * std::sin((90 - x) * rad) + 2 * r * std::sin(2 * x * rad); },
       [](int x) {
         const double leg = 2 * r * std::cos(x * rad);
         return 0.5 * leg * leg * std::sin(2 * x * rad);  // half of leg.leg.sin(apex)
       },
       3 * std::sqrt(3.0) / 4 * r * r, "P' = 0", 30},
      // The trapezium: the legs and the short base are chords of the
      // central angles x and 180 - 2x.
      {"trapezium in a semicircle", trainscrittoProblem, 0, 90, 4, 60, true, true,
       [](int x) {
         return 2 * r + 2 * (2 * r * std::sin(x * rad / 2)) +
                2 * r * std::sin((180 - 2 * x) * rad / 2);
       },
       [](int x) {
         // Three triangles with two radii as sides: central angles x, x, 180 - 2x.
         return 0.5 * r * r * (2 * std::sin(x * rad) + std::sin((180 - 2 * x) * rad));
       },
       3 * std::sqrt(3.0) / 4 * r * r, "P' = 0", 60},
      // The rectangle of perimeter g: sides b and g/2 - b; Q is the diagonal.
      {"rectangle of given perimeter", rettangoloProblem, -50, 256, 25, 128, false, true,
       [](int b) { return std::hypot(b, g / 2 - b); }, [](int b) { return b * (g / 2 - b); },
       // The square of side g/4.
       (g / 4) * (g / 4), "d' = 0.00", 128},
      // The square in the square of side l = 2c: the corner triangles have
      // legs x and l - x.
      {"square in a square", qusuquProblem, -128, 128, 25, 0, false, false,
       [](int t) { return 4 * std::hypot(c + t, c - t); },
       [](int t) { return 4 * c * c - 4 * 0.5 * (c + t) * (c - t); },
       // The midpoints: half the outer square.
       (2 * c) * (2 * c) / 2, "P' = 0.00", 128},
  };
}

}  // namespace

TEST(InscribedFigures, RangeOptimumAndLabelsAgreeWithTheClosedForms) {
  const CellMeasure m;
  for (const Problem& p : problems()) {
    SCOPED_TRACE(p.name);
    InscribedModel model(p.record());
    model.create(1020, 660, 1024);
    EXPECT_EQ(model.sposta.min, p.first);
    EXPECT_EQ(model.sposta.max, p.last);
    EXPECT_EQ(model.v, p.start);
    ASSERT_EQ(model.labels.size(), p.record().labels.size());

    // The optimum of the closed form is the integer value where the tool's
    // derivatives both read 0.
    const int sSign = p.sGreatest ? 1 : -1, qSign = p.qGreatest ? 1 : -1;
    EXPECT_EQ(argmax(p.first, p.last, [&](int v) { return sSign * p.S(v); }), p.optimum);
    EXPECT_EQ(argmax(p.first, p.last, [&](int v) { return qSign * p.Q(v); }), p.optimum);
    model.spostaClick(p.optimum);
    const auto has = [&](const std::string& text) {
      return std::find(model.labels.begin(), model.labels.end(), text) != model.labels.end();
    };
    EXPECT_TRUE(has(p.dQzero));
    EXPECT_TRUE(has("S' = 0"));

    // The value of S on its label is the closed form's, within the rounding
    // of the lengths (a pixel on each side).
    const std::string& sLabel = model.labels.back();
    ASSERT_EQ(sLabel.rfind("S = ", 0), 0u);
    const double shown = std::stod(sLabel.substr(4));
    EXPECT_NEAR(shown, p.Sopt, 2 * std::sqrt(p.Sopt) + 1);
    EXPECT_NEAR(p.S(p.optimum), p.Sopt, 1e-6 * p.Sopt);

    // Both curves have their top (or bottom) under the marker.
    const Figure graph = model.graphBitmap(m);
    const Split sp = model.split();
    for (Colour colour : {Colour::lime, Colour::aqua}) {
      const Shape& curve = curveOf(graph, colour);
      const std::size_t i = extreme(curve, colour == Colour::lime ? p.qGreatest : p.sGreatest);
      const Point under = curve.points[static_cast<std::size_t>(p.graphIndex)];
      EXPECT_EQ(under.x + sp.graphAt().x, model.markerX()) << static_cast<int>(colour);
      EXPECT_EQ(under.y, curve.points[i].y) << static_cast<int>(colour);
    }
    // The curves follow the closed forms at their scales, to a pixel.
    const Shape& sc = curveOf(graph, Colour::aqua);
    const double sScale =
        (sp.origin().y - sc.points[static_cast<std::size_t>(p.graphIndex)].y) / p.Sopt;
    for (int v = std::max(p.first, 0); v <= p.last; v += 7) {
      const int index = p.record().graphVariable(model.K, v);
      EXPECT_NEAR(sp.origin().y - sc.points[static_cast<std::size_t>(index)].y, p.S(v) * sScale,
                  1.5)
          << v;
    }
  }
}

TEST(InscribedFigures, TheEndsOfTheRangeKeepTheValueAndTheFigureCollapses) {
  for (const Problem& p : problems()) {
    SCOPED_TRACE(p.name);
    InscribedModel model(p.record());
    model.create(1020, 660, 1024);
    const StepKeys keys = model.frame().keys;
    const Arrow up = keys == StepKeys::UpDown ? Arrow::Up : Arrow::Right;
    const Arrow down = keys == StepKeys::UpDown ? Arrow::Down : Arrow::Left;
    model.spostaClick(p.last);
    const auto atLast = model.labels;
    model.keyDown(up);
    EXPECT_EQ(model.v, p.last);
    EXPECT_EQ(model.labels, atLast);
    model.spostaClick(p.first);
    model.keyDown(down);
    EXPECT_EQ(model.v, p.first);
    model.keyDown(Arrow::Other);
    EXPECT_EQ(model.v, p.first);
    model.keyDown(up);
    EXPECT_EQ(model.v, p.first + 1);
  }
}

TEST(InscribedFigures, RectangleInACircle) {
  struct Case {
    int x, b, h;
    long long P, dP, S, dS;
  };
  // d = 204: b = d cos x, h = d sin x; P' = 2b - 2h; S' = d cos 2x.
  for (const Case& k :
       {Case{25, 185, 86, 542, 198, 185 * 86, 131}, Case{0, 204, 0, 408, 408, 0, 204},
        Case{90, 0, 204, 408, -408, 0, -204}, Case{45, 144, 144, 576, 0, 144 * 144, 0}}) {
    const RetinscValues v = retinscValues(204, k.x);
    EXPECT_EQ(v.b, k.b) << k.x;
    EXPECT_EQ(v.h, k.h) << k.x;
    EXPECT_EQ(v.P, k.P) << k.x;
    EXPECT_EQ(v.dP, k.dP) << k.x;
    EXPECT_EQ(v.S, k.S) << k.x;
    EXPECT_EQ(v.dS, k.dS) << k.x;
  }
  InscribedModel model(retinscrittoProblem());
  model.create(1020, 660, 1024);
  EXPECT_EQ(model.labels, (std::vector<std::string>{"x = 25\xB0", "h = 86", "b = 185", "P' = 198",
                                                    "P = 542", "S' = 131", "S = 15910"}));
  // On a wide screen S has six digits: all of them show.
  model.create(1020, 660, 2560);
  model.spostaClick(45);
  EXPECT_EQ(model.labels.back(), "S = " + std::to_string(362LL * 362));
  // The arc of the angle x at the lower right corner only for 5 < x < 86.
  const CellMeasure m;
  model.create(1020, 660, 1024);
  auto arcs = [&](int x) {
    model.spostaClick(x);
    const Figure f = model.paint(m);
    return std::count_if(f.begin(), f.end(),
                         [](const Shape& s) { return s.kind == Shape::Kind::arc; });
  };
  EXPECT_EQ(arcs(5), 0);
  EXPECT_EQ(arcs(6), 1);
  EXPECT_EQ(arcs(85), 1);
  EXPECT_EQ(arcs(86), 0);
  model.spostaClick(25);
  const Figure f = model.paint(m);
  EXPECT_EQ(f[0], rectangleShape(Colour::white, Colour::black, {0, 0}, {510, 660}));
  EXPECT_EQ(f[1], ellipseShape(Colour::white, Colour::black, {255 - 204, 330 - 204},
                               {255 + 204, 330 + 204}));
  EXPECT_EQ(f[2].points.front(), (Point{255 - 185, 330 - 86}));
  EXPECT_EQ(f.back(), lineShape(Colour::white, {561 + 75 + 2, 55}, {563 + 75, 297}));
}

TEST(InscribedFigures, TriangleInACircle) {
  // r = 204, x = 4: l = 2r cos x, h = l cos x, the base 2 Round(l sin x).
  TrinscValues v = trinscValues(204, 4);
  EXPECT_EQ(v.l, 407);
  EXPECT_EQ(v.b, 56);
  EXPECT_EQ(v.h, 406);
  EXPECT_EQ(v.dP, 751);
  EXPECT_EQ(v.P, 870);
  EXPECT_EQ(v.S, 56 * 406 / 2);
  EXPECT_EQ(v.dS, 162430);
  // Equilateral at 30: the side r sqrt 3 = 353.3, the height 3r/2.
  v = trinscValues(204, 30);
  EXPECT_EQ(v.l, 353);
  EXPECT_EQ(v.b, 354);
  EXPECT_EQ(v.h, 306);
  EXPECT_EQ(v.P, 1060);
  EXPECT_EQ(v.S, 354 * 306 / 2);
  EXPECT_EQ(v.dP, 0);
  EXPECT_EQ(v.dS, 0);
  // Collapsed at 0 (the diameter) and 90 (the apex).
  v = trinscValues(204, 0);
  EXPECT_EQ(v.l, 408);
  EXPECT_EQ(v.h, 408);
  EXPECT_EQ(v.b, 0);
  EXPECT_EQ(v.dS, 4 * 204 * 204);
  v = trinscValues(204, 90);
  EXPECT_EQ(v.l, 0);
  EXPECT_EQ(v.h, 0);
  EXPECT_EQ(v.P, 0);
  EXPECT_EQ(v.dP, -8 * 204);
  EXPECT_EQ(v.dS, 0);
  InscribedModel model(trinscrittoProblem());
  model.create(1020, 660, 1024);
  EXPECT_EQ(model.labels,
            (std::vector<std::string>{"x = 4\xB0", "h = 406", "b = 56", "l = 407", "P' = 751",
                                      "P = 870", "S' = 162430", "S = 11368"}));
}

TEST(InscribedFigures, TrapeziumInASemicircleStartsWithTheRoundedHeight) {
  InscribedModel model(trainscrittoProblem());
  model.create(1020, 660, 1024);
  EXPECT_EQ(model.labels,
            (std::vector<std::string>{"x = 4\xB0", "l = 14", "h = 14", "bm = 408", "P' = 380",
                                      "P = 844", "S' = 82827", "S = 5712"}));
  model.keyDown(Arrow::Up);
  model.keyDown(Arrow::Down);
  EXPECT_EQ(model.labels[4], "P' = 379");
  // Half a regular hexagon at 60: every side r.
  TrainscValues v = trainscValues(204, 60);
  EXPECT_EQ(v.l, 204);
  EXPECT_EQ(v.bm, 204);
  EXPECT_EQ(v.h, 177);
  EXPECT_EQ(v.P, 1020);
  EXPECT_EQ(v.S, (408 + 204) * 177 / 2);
  EXPECT_EQ(v.dP, 0);
  EXPECT_EQ(v.dS, 0);
  // At 90 the triangle on the diameter with its apex at the top: S = r^2.
  v = trainscValues(204, 90);
  EXPECT_EQ(v.bm, 0);
  EXPECT_EQ(v.l, 288);  // r sqrt 2
  EXPECT_EQ(v.S, 204 * 204);
  v = trainscValues(204, 0);
  EXPECT_EQ(v.h, 0);
  EXPECT_EQ(v.l, 0);
  EXPECT_EQ(v.S, 0);
}

TEST(InscribedFigures, RectangleOfGivenPerimeter) {
  InscribedModel model(rettangoloProblem());
  model.create(1020, 660, 1024);
  EXPECT_EQ(model.labels, (std::vector<std::string>{"b = 25", "h = 231", "d' = -0.89", "d = 232",
                                                    "S' = 206", "S = 5775"}));
  model.spostaClick(0);
  EXPECT_EQ(model.labels[2], "d' = -1.00");
  EXPECT_EQ(model.labels[3], "d = 256");
  model.spostaClick(256);
  EXPECT_EQ(model.labels, (std::vector<std::string>{"b = 256", "h = 0", "d' = 1.00", "d = 256",
                                                    "S' = -256", "S = 0"}));
  // A negative base: the mirrored rectangle, its area negative and whole.
  model.spostaClick(-50);
  EXPECT_EQ(model.labels[1], "h = 306");
  EXPECT_EQ(model.labels[5], "S = -15300");
  const CellMeasure m;
  const Figure f = model.paint(m);
  EXPECT_EQ(f[1].points.front(), (Point{255 + 25, (660 - 306) / 2}));
  EXPECT_EQ(f[1].points[1], (Point{255 - 25, (660 - 306) / 2}));
  // The graph: the bases from 0 to g/2 only.
  const Figure graph = model.graphBitmap(m);
  const Shape& dCurve = curveOf(graph, Colour::lime);
  ASSERT_EQ(dCurve.points.size(), 257u);
  EXPECT_EQ(dCurve.points.front(), (Point{51, 297 - 128}));
}

TEST(InscribedFigures, SquareInASquare) {
  InscribedModel model(qusuquProblem());
  model.create(1020, 660, 1024);
  EXPECT_EQ(model.labels, (std::vector<std::string>{"l = 256", "x = 153", "l' = 184", "P' = 1.08",
                                                    "P = 736", "S' = 100", "S = 33856"}));
  model.spostaClick(0);
  EXPECT_EQ(model.labels[2], "l' = 181");
  EXPECT_EQ(model.labels[6], "S = 32761");
  model.spostaClick(128);
  EXPECT_EQ(model.labels, (std::vector<std::string>{"l = 256", "x = 256", "l' = 256", "P' = 4.00",
                                                    "P = 1024", "S' = 512", "S = 65536"}));
  model.spostaClick(-128);
  EXPECT_EQ(model.labels[3], "P' = -4.00");
  EXPECT_EQ(model.labels[5], "S' = -512");
  // The inner square's vertices on the four sides of the outer one.
  model.spostaClick(25);
  const CellMeasure m;
  const Figure f = model.paint(m);
  EXPECT_EQ(f[1], rectangleShape(Colour::white, Colour::black, {127, 202}, {384, 459}));
  EXPECT_EQ(f[2].points,
            (std::vector<Point>{{280, 202}, {383, 355}, {230, 458}, {127, 305}, {280, 202}}));
  EXPECT_EQ(f.back(), lineShape(Colour::white, {561 + 153 + 2, 82}, {716, 297}));
  // The scale marks at x = c and x = 2c.
  const Figure graph = model.graphBitmap(m);
  EXPECT_NE(std::find(graph.begin(), graph.end(),
                      lineShape(Colour::white, {51 + 128, 297}, {51 + 128, 305})),
            graph.end());
}

TEST(InscribedFigures, TheGraphBitmapHasColouredNamesAndTheAngleScale) {
  const CellMeasure m;  // 7 pixels a character, 13 a line
  InscribedModel model(retinscrittoProblem());
  model.create(1020, 660, 1024);
  const Figure g = model.graphBitmap(m);
  EXPECT_NE(std::find(g.begin(), g.end(), transparentText({51 - 14, 66}, "P", Colour::lime)),
            g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), transparentText({51 - 14, 66 + 13}, "S", Colour::aqua)),
            g.end());
  EXPECT_NE(
      std::find(g.begin(), g.end(), transparentText({51 + 135, 305}, "45\xB0", Colour::white)),
      g.end());
  EXPECT_NE(
      std::find(g.begin(), g.end(), transparentText({51 + 270, 305}, "90\xB0", Colour::white)),
      g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), transparentText({459, 297}, "x", Colour::white)),
            g.end());
  // The P curve starts at d/2 above the axis, then one vertex per degree.
  const Shape& p = curveOf(g, Colour::lime);
  ASSERT_EQ(p.points.size(), 91u);
  EXPECT_EQ(p.points[0], (Point{51, 297 - 102}));
  EXPECT_EQ(p.points[90], (Point{51 + 270, 297 - 102}));
}

TEST(InscribedFigures, EveryPositionOnTinyAndHugeScreensGivesFiniteNumbers) {
  const CellMeasure m;
  for (const Problem& p : problems()) {
    for (int screenWidth : {0, 1, 7, 9, 7680, 20000}) {
      SCOPED_TRACE(std::string(p.name) + " " + std::to_string(screenWidth));
      InscribedModel model(p.record());
      model.create(1020, 660, screenWidth);
      EXPECT_LE(model.sposta.min, model.sposta.max + (model.sposta.max < model.sposta.min));
      for (int v = model.sposta.min; v <= std::max(model.sposta.min, model.sposta.max);
           v += 1 + screenWidth / 100) {
        EXPECT_NO_THROW({
          model.spostaClick(v);
          model.graphBitmap(m);
          model.paint(m);
        }) << v;
        for (const std::string& label : model.labels)
          EXPECT_EQ(label.find("nan"), std::string::npos);
      }
    }
  }
}
