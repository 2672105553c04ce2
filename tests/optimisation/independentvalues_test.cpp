// The maximum-and-minimum tools against values computed independently of
// their code (the physics and geometry in closed form, the displayed
// numbers by hand from the definitions: Round to the even neighbour on an
// exact half, Str with the decimals, the text cut to the label's width but
// never through a whole digit), on screens and windows other than the test
// desktop's.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "optimisation/anvismaxmath.h"
#include "optimisation/camriflmath.h"
#include "optimisation/camrifrmath.h"
#include "optimisation/inscribedmath.h"
#include "optimisation/prismamath.h"
#include "optimisation/qusuqumath.h"
#include "optimisation/retinscrittomath.h"
#include "optimisation/rettangolomath.h"
#include "optimisation/trainscrittomath.h"
#include "optimisation/trinscrittomath.h"

using namespace optimisation;

namespace {

constexpr double pi = std::numbers::pi;

// The number at the end of a label.
double tail(const std::string& label) {
  return std::stod(label.substr(label.find_last_of(' ') + 1));
}

}  // namespace

// Light from A to B by the mirror: the shortest path reflects at equal
// angles, at CO = CD AC / (AC + BD), and has the length of the straight
// line from A's image to B.
TEST(IndependentValues, ReflectionLeastTimeAtEqualAngles) {
  struct Case {
    int W, H;
    int best;  // the position of the least time
    const char *ao, *ob, *sinI, *sinR, *dt, *t;
  };
  for (const Case& c : {
           Case{800, 600, 153, "AO  =  381.98", "OB  =  218.10", "sen i  =  0.401",
                "sen r  =  0.399", "t'  =  0.000165", "t  =  60.00835"},
           Case{1600, 900, 305, "AO  =  607.17", "OB  =  347.31", "sen i  =  0.502",
                "sen r  =  0.504", "t'  =  -0.00015", "t  =  95.44766"},
           Case{640, 480, 122, "AO  =  305.42", "OB  =  174.64", "sen i  =  0.399",
                "sen r  =  0.401", "t'  =  -0.00013", "t  =  48.00667"},
       }) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    CrifleModel m;
    m.create(c.W, c.H);
    const double AC = (7 * c.H) / 12, BD = c.H / 3, CD = (3 * c.W) / 10;
    EXPECT_NEAR(c.best, CD * AC / (AC + BD), 0.5);
    int best = m.presi.min;
    for (int co = m.presi.min; co <= m.presi.max; ++co)
      if (m.time(co) < m.time(best)) best = co;
    EXPECT_EQ(best, c.best);
    m.presiClick(c.best);
    EXPECT_EQ(m.Label10, c.ao);
    EXPECT_EQ(m.Label11, c.ob);
    EXPECT_EQ(m.Label12, c.sinI);
    EXPECT_EQ(m.Label13, c.sinR);
    EXPECT_EQ(m.Label14, c.dt);
    EXPECT_EQ(m.Label15, c.t);
    EXPECT_NEAR(tail(m.Label15), std::hypot(AC + BD, CD) / 10, 1e-3);
    EXPECT_NEAR(tail(m.Label12), tail(m.Label13), 0.003);
  }
}

// The refraction from speed 10 to speed v2 is least in time where
// sin i / sin r = 10 / v2 (Snell's law); at v2 = 10 the path is straight.
TEST(IndependentValues, RefractionLeastTimeObeysSnellsLaw) {
  struct Case {
    int W, H, v2;
    int best;
    const char *ao, *od, *sinI, *ratio, *sinR, *dt, *t;
  };
  for (const Case& c : {
           Case{800, 600, 10, 200, "AO  =  128.06", "OD  =  256.12", "sen i     0.781",
                "------  =  ---------  =  1.000", "sen r     0.781", "t'  =  0.000000",
                "t  =  38.41874"},
           Case{800, 600, 20, 262, "AO  =  88.57", "OD  =  306.99", "sen i     0.429",
                "------  =  ---------  =  0.503", "sen r     0.853", "t'  =  -0.00023",
                "t  =  24.20622"},
           Case{1200, 700, 8, 196, "AO  =  195.23", "OD  =  309.86", "sen i     0.789",
                "------  =  ---------  =  1.247", "sen r     0.633", "t'  =  0.000187",
                "t  =  58.25637"},
           Case{640, 480, 5, 68, "AO  =  183.52", "OD  =  144.94", "sen i     0.937",
                "------  =  ---------  =  1.998", "sen r     0.469", "t'  =  0.000109",
                "t  =  47.34038"},
       }) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " v2 " + std::to_string(c.v2));
    CrifraModel m;
    m.create(c.W, c.H);
    m.pvelociClick(c.v2);
    m.aggiorna();
    int best = 0;
    for (int on = m.presi.min; on <= m.presi.max; ++on)
      if (m.time(on) < m.time(best)) best = on;
    EXPECT_EQ(best, c.best);
    m.presiClick(c.best);
    EXPECT_EQ(m.Label10, c.ao);
    EXPECT_EQ(m.Label11, c.od);
    EXPECT_EQ(m.Label12, c.sinI);
    EXPECT_EQ(m.Label17, c.ratio);
    EXPECT_EQ(m.Label13, c.sinR);
    EXPECT_EQ(m.Label14, c.dt);
    EXPECT_EQ(m.Label15, c.t);
    // One pixel moves the ratio by a few thousandths near the optimum.
    EXPECT_NEAR(tail(m.Label17), 10.0 / c.v2, 0.01);
  }
}

// A prism of index 2 and apex angle a deviates least, by
// D = 2 arcsin(2 sin(a/2)) - a, at the incidence arcsin(2 sin(a/2)).
TEST(IndependentValues, PrismMinimumDeviation) {
  struct Case {
    int W, H;
    const char* a;
    int best;  // the whole degree nearest the incidence of least deviation
    const char *i, *r, *d;
  };
  for (const Case& c : {
           Case{800, 600, "0.58291 rad", 35, "i   =   0.61087 rad", "r   =   0.61360 rad",
                "0.64155 rad"},
           Case{1200, 800, "0.65099 rad", 40, "i   =   0.69813 rad", "r   =   0.68973 rad",
                "0.73687 rad"},
           Case{900, 900, "0.44263 rad", 26, "i   =   0.45379 rad", "r   =   0.45524 rad",
                "0.46640 rad"},
           Case{1280, 720, "0.76101 rad", 48, "i   =   0.83776 rad", "r   =   0.83667 rad",
                "0.91342 rad"},
           Case{640, 800, "0.35619 rad", 21, "i   =   0.36652 rad", "r   =   0.35783 rad",
                "0.36816 rad"},
       }) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    PrismModel m;
    m.create(c.W, c.H);
    EXPECT_EQ(m.Label2, c.a);
    const double a = 2 * std::atan(0.225 * c.W / c.H);
    const double incidence = std::asin(2 * std::sin(a / 2));
    EXPECT_NEAR(c.best, incidence * 180 / pi, 0.5);
    EXPECT_EQ(m.leastPosition, c.best);
    m.presiClick(c.best);
    EXPECT_EQ(m.Label3, c.i);
    EXPECT_EQ(m.Label5, c.r);
    EXPECT_EQ(m.Label8, c.d);
    EXPECT_TRUE(m.dRed);
    // Within half a degree of the least the deviation is flat to 1e-4.
    EXPECT_NEAR(std::stod(m.Label8), 2 * std::asin(2 * std::sin(a / 2)) - a, 1e-4);
    m.presiClick(c.best + 1);
    EXPECT_FALSE(m.dRed);
    EXPECT_GT(std::stod(m.Label8), 2 * std::asin(2 * std::sin(a / 2)) - a);
  }
}

// The picture between the heights OC and OB = 4 OC is seen under the
// largest angle from d = sqrt(OB OC) = 2 OC: arctan 2 - arctan 1/2.
TEST(IndependentValues, ViewingAngleOnOtherScreens) {
  struct Case {
    int screenHeight, d;
    const char* angle;
  };
  for (const Case& c : {Case{1080, 270, "a = 36 52 12 "}, Case{1080, 30, "a = 9 20 56 "},
                        Case{1080, 540, "a = 30 57 50 "}, Case{900, 112, "a = 30 57 50 "},
                        Case{900, 225, "a = 36 52 11 "}, Case{600, 75, "a = 30 57 50 "}}) {
    SCOPED_TRACE(std::to_string(c.screenHeight) + " " + std::to_string(c.d));
    VisioneModel m;
    m.create(1020, 660, c.screenHeight);
    const int OC = c.screenHeight / 8, OB = 4 * OC;
    int best = m.sposta.min;
    for (int k = m.sposta.min; k <= m.sposta.max; ++k)
      if (viewingAngle(OB, OC, k) > viewingAngle(OB, OC, best)) best = k;
    EXPECT_EQ(best, static_cast<int>(std::lround(std::sqrt(1.0 * OB * OC))));
    m.spostaClick(c.d);
    EXPECT_EQ(m.Label2, c.angle);
    EXPECT_EQ(m.Label3, "OA = d = " + std::to_string(c.d) + " ");
  }
}

// The five inscribed figures on screens 1366 and 1920 pixels wide. On a
// 1366 screen r = d = 273 is odd, so the lengths at 15, 30 and 60 degrees
// are exact halves (273/2, 3 273/2) and round to the even neighbour.
TEST(IndependentValues, InscribedFiguresOnOtherScreens) {
  struct Case {
    const InscribedProblem& (*record)();
    int screenWidth, v;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases{
      {retinscrittoProblem,
       1366,
       30,
       {"x = 30\xB0", "h = 136", "b = 236", "P' = 200", "P = 744", "S' = 136", "S = 32096"}},
      {retinscrittoProblem,
       1366,
       60,
       {"x = 60\xB0", "h = 236", "b = 136", "P' = -200", "P = 744", "S' = -136", "S = 32096"}},
      {retinscrittoProblem,
       1920,
       10,
       {"x = 10\xB0", "h = 67", "b = 378", "P' = 622", "P = 890", "S' = 361", "S = 25326"}},
      {trinscrittoProblem,
       1366,
       30,
       {"x = 30\xB0", "h = 410", "b = 472", "l = 473", "P' = 0", "P = 1418", "S' = 0",
        "S = 96760"}},
      {trinscrittoProblem,
       1366,
       60,
       {"x = 60\xB0", "h = 136", "b = 472", "l = 273", "P' = -1492", "P = 1018", "S' = -149058",
        "S = 32096"}},
      {trinscrittoProblem,
       1366,
       15,
       {"x = 15\xB0", "h = 509", "b = 272", "l = 527", "P' = 663", "P = 1326", "S' = 203617",
        "S = 69224"}},
      {trinscrittoProblem,
       1920,
       10,
       {"x = 10\xB0", "h = 745", "b = 262", "l = 756", "P' = 1177", "P = 1774", "S' = 503042",
        "S = 97595"}},
      {trainscrittoProblem,
       1366,
       30,
       {"x = 30\xB0", "l = 141", "h = 136", "bm = 472", "P' = 254", "P = 1300", "S' = 101692",
        "S = 69224"}},
      // The short base of the half hexagon: 2 Round(273/2) = 272; S' takes
      // that rounded half, so it reads Round(-273/2) = -136, not 0.
      {trainscrittoProblem,
       1366,
       60,
       {"x = 60\xB0", "l = 273", "h = 236", "bm = 272", "P' = 0", "P = 1364", "S' = -136",
        "S = 96524"}},
      {trainscrittoProblem,
       1920,
       89,
       {"x = 89\xB0", "l = 538", "h = 384", "bm = 14", "P' = -220", "P = 1858", "S' = -144678",
        "S = 150144"}},
      // g = 683 is odd: the square lies between b = 170 and b = 171.
      {rettangoloProblem,
       1366,
       170,
       {"b = 170", "h = 171", "d' = -0.01", "d = 241", "S' = 1", "S = 29070"}},
      {rettangoloProblem,
       1366,
       171,
       {"b = 171", "h = 170", "d' = 0.00", "d = 241", "S' = -1", "S = 29070"}},
      {rettangoloProblem,
       1366,
       -50,
       {"b = -50", "h = 391", "d' = -1.12", "d = 394", "S' = 441", "S = -19550"}},
      {rettangoloProblem,
       1920,
       241,
       {"b = 241", "h = 239", "d' = 0.01", "d = 339", "S' = -2", "S = 57599"}},
      {qusuquProblem,
       1366,
       -169,
       {"l = 340", "x = 1", "l' = 339", "P' = -3.99", "P = 1356", "S' = -676", "S = 114921"}},
      {qusuquProblem,
       1366,
       1,
       {"l = 340", "x = 171", "l' = 240", "P' = 0.03", "P = 960", "S' = 4", "S = 57600"}},
      {qusuquProblem,
       1920,
       120,
       {"l = 480", "x = 360", "l' = 379", "P' = 2.53", "P = 1516", "S' = 480", "S = 143641"}},
  };
  for (const Case& c : cases) {
    InscribedModel m(c.record());
    m.create(1020, 660, c.screenWidth);
    m.spostaClick(c.v);
    EXPECT_EQ(m.labels, c.labels) << c.screenWidth << " " << c.v;
  }
}

// The rectangle at x and at 90 - x is the same rectangle turned: base and
// height swap, P and S agree and their derivatives change sign, whatever
// the screen (odd radii included).
TEST(IndependentValues, RectangleInACircleIsSymmetricAbout45Degrees) {
  for (int screenWidth : {1024, 1366, 1600, 1920, 2555}) {
    const int d = screenWidth / 5;
    for (int x = 0; x <= 90; ++x) {
      const RetinscValues a = retinscValues(d, x), b = retinscValues(d, 90 - x);
      SCOPED_TRACE(std::to_string(screenWidth) + " " + std::to_string(x));
      EXPECT_EQ(a.b, b.h);
      EXPECT_EQ(a.P, b.P);
      EXPECT_EQ(a.S, b.S);
      EXPECT_EQ(a.dP, -b.dP);
      EXPECT_EQ(a.dS, -b.dS);
    }
  }
}

// Client areas without size or absurdly large ones: no tool fails or
// hangs, and the labels show numbers.
TEST(IndependentValues, DegenerateClientAreas) {
  const CellMeasure m;
  for (auto [W, H] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 500}, std::pair{500, 0},
                      std::pair{100000, 100000}}) {
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    PrismModel prism;
    ASSERT_NO_THROW(prism.create(W, H));
    for (int p = prism.presi.min; p <= prism.presi.max; ++p) {
      ASSERT_NO_THROW({
        prism.presiClick(p);
        prism.figure(m, true, true);
      }) << p;
      EXPECT_EQ(prism.Label3.find("nan"), std::string::npos);
    }
    CrifleModel crifle;
    ASSERT_NO_THROW({
      crifle.create(W, H);
      crifle.keyDown(Arrow::Right);
      crifle.graphBitmap(m);
      crifle.movingParts(m);
    });
    EXPECT_EQ(crifle.Label15.find("nan"), std::string::npos);
    CrifraModel crifra;
    ASSERT_NO_THROW({
      crifra.create(W, H);
      crifra.keyDown(Arrow::Up);
      crifra.pvelociClick(20);
      crifra.aggiorna();
      crifra.graphBitmap(m);
      crifra.movingParts(m);
    });
    EXPECT_EQ(crifra.Label15.find("nan"), std::string::npos);
    VisioneModel visione;
    ASSERT_NO_THROW({
      visione.create(W, H, H);
      visione.keyDown(Arrow::Right);
      visione.graphBitmap(m);
      visione.movingParts(m);
    });
  }
  // Without a client area the prism is flat and deviates nothing.
  PrismModel flat;
  flat.create(0, 0);
  EXPECT_EQ(flat.Label2, "0.00000 rad");
  EXPECT_EQ(flat.Label8, "0.00000 rad");
}

// On a 1366 screen the perimeter g = 683 is odd, and the area curve of the
// rectangle, S / 100 = (683 - 2b) b / 200, meets exact halves: they go to
// the even neighbour.
TEST(IndependentValues, AreaCurveOfTheRectangleRoundsHalvesToEven) {
  InscribedModel model(rettangoloProblem());
  model.create(1020, 660, 1366);
  const Figure graph = model.graphBitmap(CellMeasure{});
  const Shape* area = nullptr;
  for (const Shape& s : graph)
    if (s.kind == Shape::Kind::polyline && s.pen == Colour::aqua) area = &s;
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->points.size(), 342u);  // b from 0 to 341
  struct Vertex {
    int b, height;
  };
  // 27/2, 483/2, 561/2, 249/2; and 1 b = 10: 3315/100.
  for (const Vertex& v :
       {Vertex{4, 14}, Vertex{100, 242}, Vertex{204, 280}, Vertex{300, 124}, Vertex{10, 33}})
    EXPECT_EQ(area->points[static_cast<std::size_t>(v.b)], (Point{51 + v.b, 297 - v.height}))
        << v.b;
}
