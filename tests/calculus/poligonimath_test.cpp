/*
 * Checks the numbers, texts and figures of regular polygons drawn inside and about a circle of
 * radius 1. The perimeter and area models are driven without a window: create with the client
 * width, choose the kind through reset or a first paint, then call step once for each polygon. A
 * step leaves its texts in panels and returns the shapes in painting order. The sides model has no
 * stepping: one update finds n for a tolerance and draws it. The labels read the global language,
 * so the fixture resets the shared state around each test.
 */
#include "calculus/poligonimath.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/vgenerale.h"

namespace calculus {
namespace {

// The drawing takes the left half of the client, 504 by 600, which puts the centre at (252, 300).
// The circle's box runs from 51 to 453, so the radius is 201.
constexpr int W = 1008, H = 600;

class PolygonFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    // Set after the reset, so it holds whatever the reset leaves there. With 0 the count label
    // reads "lati", with 1 it reads "sides".
    language = 0;
  }
  void TearDown() override { resetSharedState(); }
};

// Steps of one model until the given n has been drawn.
void stepTo(PolygonModel& m, int kind, int n) {
  while (m.n < n) m.step(kind, W, H);
  // A step draws the current n and then moves it on, so the loop ends with the wanted n still
  // undrawn and this call draws it. From 3 to 6 the loop draws 3, 4 and 5. A target above 200
  // would never end, because n stays at 200.
  m.step(kind, W, H);
}

// (kind, n, value, difference): closed forms 2n sin(pi/n), 2n tan(pi/n),
// less or above 6.2831853, each held in a Single.
TEST_F(PolygonFamily, PerimetersStepByStep) {
  // Kind 0 is inscribed and kind 1 circumscribed. For the inscribed square, 8 sin 45 = 5.6568542,
  // and 6.2831853 - 5.6568542 = 0.6263311.
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {0, 3, "5.1961522", "1.0870331"},   {0, 4, "5.6568542", "0.6263311"},
      {0, 6, "6.0000000", "0.2831853"},   {0, 200, "6.2829270", "0.0002583"},
      {1, 4, "8.0000000", "1.7168147"},   {1, 6, "6.9282031", "0.6450178"},
      {1, 200, "6.2837019", "0.0005166"},
  };
  for (const auto& [kind, n, value, difference] : cases) {
    PolygonModel m(PolygonTool::perimeter);
    m.create(W);
    m.reset(kind);
    stepTo(m, kind, n);
    SCOPED_TRACE(testing::Message() << kind << " " << n);
    const bool circ = kind == circumscribedKind;
    const PolygonTexts& t = circ ? m.panels.circumscribed : m.panels.inscribed;
    EXPECT_EQ(t.value, (circ ? "2p\" = " : "2p' = ") + std::string(value));
    // The larger term comes first in either text, so the difference is positive: the outer polygon
    // exceeds the circle and the inner one falls short of it.
    EXPECT_EQ(t.distance, (circ ? "2p\" - 2p = " : "2p - 2p' = ") + std::string(difference));
    EXPECT_EQ(m.panels.count, std::to_string(n) + " lati");
    EXPECT_TRUE(m.panels.countShown && m.panels.circleShown);
    EXPECT_EQ(m.panels.inscribedShown, !circ);
    EXPECT_EQ(m.panels.circumscribedShown, circ);
    // The count text still names the polygon just drawn while n is already the next one, except at
    // the ceiling of 200.
    EXPECT_EQ(m.n, n < 200 ? n + 1 : 200);
  }
}

TEST_F(PolygonFamily, PerimetersStayAtTwoHundredSides) {
  PolygonModel m(PolygonTool::perimeter);
  m.create(W);
  m.reset(bothKinds);
  stepTo(m, bothKinds, 200);
  // A copy, since the next step writes over the panels in place. It draws 200 sides again, so the
  // texts have to come out equal.
  const PolygonPanels before = m.panels;
  m.step(bothKinds, W, H);
  EXPECT_EQ(m.n, 200);
  EXPECT_EQ(m.panels.inscribed.value, before.inscribed.value);
  EXPECT_EQ(m.panels.circumscribed.distance, before.circumscribed.distance);
}

TEST_F(PolygonFamily, AreasStepByStep) {
  // The closed forms here are n/2 sin(2 pi/n) inside and n tan(pi/n) outside, against 3.1415927.
  // The inscribed square gives 2 sin 90 = 2, which leaves 1.1415927.
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {0, 3, "1.2990381", "1.8425546"}, {0, 4, "2.0000000", "1.1415927"},
      {0, 6, "2.5980761", "0.5435165"}, {1, 4, "4.0000000", "0.8584073"},
      {1, 6, "3.4641016", "0.3225089"}, {1, 200, "3.1418509", "0.0002583"},
  };
  for (const auto& [kind, n, value, difference] : cases) {
    PolygonModel m(PolygonTool::area);
    m.create(W);
    // The area model takes its starting n in the paint that draws the base, so this paint has to
    // come before the first step. The perimeter model does the same in reset.
    m.paint(kind, W, H);
    stepTo(m, kind, n);
    SCOPED_TRACE(testing::Message() << kind << " " << n);
    const bool circ = kind == circumscribedKind;
    const PolygonTexts& t = circ ? m.panels.circumscribed : m.panels.inscribed;
    EXPECT_EQ(t.value, (circ ? "s\" = " : "s' = ") + std::string(value));
    EXPECT_EQ(t.distance, (circ ? "s\" - s = " : "s - s' = ") + std::string(difference));
  }
}

TEST_F(PolygonFamily, CaptionsAndTheCountLabelInTheLanguage) {
  language = 1;
  EXPECT_EQ(sidesLabel(7), "7 sides");
  // The sides tool works on perimeters, so its circle is captioned 6.2831853, while the area tool
  // shows 3.1415927.
  EXPECT_EQ(circleCaption(PolygonTool::sides), "2p = 6.2831853");
  EXPECT_EQ(circleCaption(PolygonTool::area), "p = 3.1415927");
  EXPECT_EQ(distanceLabel(PolygonTool::perimeter), "2p");
}

TEST_F(PolygonFamily, VerticesRoundTheirOffsetsFromTheCentre) {
  // r = 201, centre (252, 300).
  const auto v = inscribedVertices(W, H, 201, 4);
  ASSERT_EQ(v.size(), 5u);
  // Vertex 0 is at the top and the others follow clockwise, as y grows downwards. The list repeats
  // its first vertex to close the outline, so n sides take n + 1 points.
  EXPECT_EQ(v[0], (Point{252, 99}));
  EXPECT_EQ(v[1], (Point{453, 300}));
  EXPECT_EQ(v[2], (Point{252, 501}));
  EXPECT_EQ(v[3], (Point{51, 300}));
  EXPECT_EQ(v[4], v[0]);
  // The square about the circle: R = 201 sqrt 2, corners at 45 degrees.
  const auto u = circumscribedVertices(W, H, 201, 4);
  // The outer corners start half a step from the top, which keeps the top side level. Here 201
  // sqrt 2 sin 45 = 201, giving x = 252 + 201 and y = 300 - 201.
  EXPECT_EQ(u[0], (Point{453, 99}));
  EXPECT_EQ(u[1], (Point{453, 501}));
  EXPECT_EQ(u[3], (Point{51, 99}));
  EXPECT_EQ(u[4], u[0]);
  // Hexagon: 201 sin 60 = 174.07; 201 cos 60, 100.5 to the last bit of an
  // Extended, rounds to 100.
  const auto h = inscribedVertices(W, H, 201, 6);
  // The offset is rounded before it is applied to the centre, so these two vertices stay symmetric
  // about it, 100 above and 100 below.
  EXPECT_EQ(h[1], (Point{252 + 174, 300 - 100}));
  EXPECT_EQ(h[2], (Point{252 + 174, 300 + 100}));
}

TEST_F(PolygonFamily, PerimeterStepDrawsBothPolygonsWithSpokes) {
  PolygonModel m(PolygonTool::perimeter);
  m.create(W);
  // A reset that includes the circumscribed kind starts at 4 sides, not 3.
  m.reset(bothKinds);
  m.step(bothKinds, W, H);                   // n = 4
  m.step(bothKinds, W, H);                   // n = 5
  const Figure f = m.step(bothKinds, W, H);  // n = 6
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[0].kind, Shape::Kind::rectangle);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{0, 0}, {504, 600}}));
  EXPECT_EQ(f[1].kind, Shape::Kind::ellipse);
  EXPECT_EQ(f[1].points, (std::vector<Point>{{51, 99}, {453, 501}}));
  EXPECT_EQ(f[2].pen, Colour::yellow);
  EXPECT_EQ(f[2].points, inscribedVertices(W, H, 201, 6));
  EXPECT_EQ(f[3].kind, Shape::Kind::segments);
  // Segments are stored as pairs of points, each spoke beginning at the centre. The closed list of
  // 7 vertices gives 7 pairs, 14 points.
  EXPECT_EQ(f[3].points.size(), 14u);
  EXPECT_EQ(f[3].points[0], (Point{252, 300}));
  EXPECT_EQ(f[4].pen, Colour::aqua);
  EXPECT_EQ(f[4].points, circumscribedVertices(W, H, 201, 6));
  EXPECT_EQ(f[5].pen, Colour::aqua);
}

TEST_F(PolygonFamily, NoCircumscribedTriangle) {
  PolygonModel m(PolygonTool::perimeter);
  m.create(W);
  // Without a reset n is still 3. Only the base, the circle, the triangle and its spokes are
  // drawn, 4 shapes instead of 6.
  const Figure f = m.step(bothKinds, W, H);  // n = 3 from the creation
  EXPECT_EQ(f.size(), 4u);
  EXPECT_FALSE(m.panels.circumscribedShown);
  EXPECT_TRUE(m.panels.inscribedShown);
}

TEST_F(PolygonFamily, PerimeterResetHidesAndRestartsForTheKind) {
  PolygonModel m(PolygonTool::perimeter);
  m.create(W);
  m.step(inscribedKind, W, H);
  m.reset(circumscribedKind);
  EXPECT_EQ(m.n, 4);
  EXPECT_FALSE(m.panels.countShown || m.panels.inscribedShown || m.panels.circleShown);
  // The count text is already made for the first polygon to come, although its panel is hidden
  // until a step.
  EXPECT_EQ(m.panels.count, "4 lati");
  m.reset(inscribedKind);
  EXPECT_EQ(m.n, 3);
  EXPECT_TRUE(m.tipoEnabled);
  EXPECT_EQ(m.paint(inscribedKind, W, H).size(), 2u);  // the base only
}

TEST_F(PolygonFamily, AreaBaseAtTheFirstPaintAndAfterAChangeOfKind) {
  PolygonModel m(PolygonTool::area);
  m.create(W);
  EXPECT_TRUE(m.basePending);
  const Figure base = m.paint(circumscribedKind, W, H);
  ASSERT_EQ(base.size(), 2u);
  EXPECT_EQ(base[1].brush, Colour::white);  // the disc
  EXPECT_EQ(m.n, 4);
  // The base is handed out once per request. A paint with none pending returns no shapes and
  // leaves n at 4.
  EXPECT_TRUE(m.paint(circumscribedKind, W, H).empty());  // the picture is copied again
  m.step(circumscribedKind, W, H);
  m.step(circumscribedKind, W, H);
  EXPECT_EQ(m.n, 6);
  // For the area tool a reset only asks for a new base. The old n survives until the paint, which
  // then sets the start for the new kind.
  m.reset(inscribedKind);
  EXPECT_FALSE(m.tipoEnabled);
  EXPECT_FALSE(m.panels.countShown);
  EXPECT_EQ(m.n, 6);  // until the paint
  m.paint(inscribedKind, W, H);
  EXPECT_EQ(m.n, 3);
  m.step(inscribedKind, W, H);
  EXPECT_TRUE(m.tipoEnabled);
}

TEST_F(PolygonFamily, AreaStepFillsOutsideInThenInside) {
  PolygonModel m(PolygonTool::area);
  m.create(W);
  m.paint(bothKinds, W, H);
  const Figure f = m.step(bothKinds, W, H);
  using K = Shape::Kind;
  ASSERT_EQ(f.size(), 8u);
  // Both fills start from the centre and stop at their target colour, so the order matters. The
  // outer polygon is filled blue first, then the disc and the inner polygon go over it; filled
  // last, the blue would cover them.
  EXPECT_EQ(f[0].kind, K::clear);
  EXPECT_EQ(f[1].pen, Colour::aqua);
  EXPECT_EQ(f[2].kind, K::fillBorder);
  EXPECT_EQ(f[2].target, Colour::aqua);
  EXPECT_EQ(f[2].brush, Colour::blue);
  EXPECT_EQ(f[2].points[0], (Point{252, 300}));
  EXPECT_EQ(f[4].kind, K::ellipse);
  EXPECT_EQ(f[5].pen, Colour::yellow);
  EXPECT_EQ(f[6].target, Colour::yellow);
  EXPECT_EQ(f[6].brush, Colour::olive);
  EXPECT_EQ(f[7].kind, K::segments);
}

TEST_F(PolygonFamily, PanelPlaces) {
  const PolygonLayout p = polygonLayout(PolygonTool::perimeter, W, H, 17);
  // A place is left, top and width. The right half runs from 504 to 1008: panel 1 starts 50 inside
  // it, panels 7 and 8 end 50 before its right edge, and panel 2 is centred on 756.
  EXPECT_EQ(p.panel1, (PanelPlace{554, 181, 120}));
  EXPECT_EQ(p.panel7, (PanelPlace{958 - 120, 133, 120}));
  EXPECT_EQ(p.panel8, (PanelPlace{958 - 124, 213, 124}));
  EXPECT_EQ(p.panel2, (PanelPlace{756 - 40, 333, 80}));
  const PolygonLayout s = polygonLayout(PolygonTool::sides, W, H, 17);
  EXPECT_EQ(s.panel1.top, 173);
  EXPECT_EQ(s.panel2.top, 341);
  const PolygonLayout a = polygonLayout(PolygonTool::area, W, H, 17);
  // The tops move by multiples of the last argument, 17: 150 - 2 * 17 = 116 here and 150 + 6 * 17
  // = 252 for panel 8, whose right edge is 957 in this tool, not 958.
  EXPECT_EQ(a.panel3, (PanelPlace{554, 150 - 34, 120}));
  EXPECT_EQ(a.panel8, (PanelPlace{957 - 124, 150 + 102, 124}));
  EXPECT_EQ(a.panel2.top, 450 + 17);
}

// The least n with 2 pi - 2n sin(pi/n) (or 2n tan(pi/n) - 2 pi) below each
// tolerance.
TEST_F(PolygonFamily, SidesForEachTolerance) {
  // At position 1, tolerance 0.05, 14 inscribed sides still miss by 0.0526 and 15 miss by 0.0458.
  // The circumscribed error is about twice as large for the same n, so it needs about sqrt 2 times
  // as many sides: 1017 becomes 1438.
  const int inscribed[] = {11, 15, 33, 46, 102, 144, 322, 455, 1017};
  const int circumscribed[] = {15, 21, 46, 65, 144, 204, 455, 643, 1438};
  for (int i = 0; i < toleranceCount; ++i) {
    EXPECT_EQ(sidesForTolerance(false, i), inscribed[i]) << i;
    EXPECT_EQ(sidesForTolerance(true, i), circumscribed[i]) << i;
  }
  EXPECT_EQ(toleranceItem(1), "e = 0,05");
  EXPECT_EQ(toleranceValue(8), 0.00001f);
}

TEST_F(PolygonFamily, SidesPanelsShowTheFoundPolygon) {
  SidesModel m;
  m.create(W);
  const Figure f = m.update(inscribedKind, 0, W, H);
  EXPECT_EQ(m.n, 11);
  EXPECT_EQ(m.panels.inscribed.value, "2p' = 6.1981163");
  EXPECT_EQ(m.panels.inscribed.distance, "2p - 2p' = 0.0850690");
  EXPECT_EQ(m.panels.count, "11 lati");
  EXPECT_EQ(f[2].points.size(), 12u);
  m.update(circumscribedKind, 1, W, H);
  EXPECT_EQ(m.n, 21);
  EXPECT_EQ(m.panels.circumscribed.value, "2p\" = 6.3304815");
  EXPECT_EQ(m.panels.circumscribed.distance, "2p\" - 2p = 0.0472962");
  // The other kind's panels are left as they were.
  EXPECT_TRUE(m.panels.inscribedShown);
  EXPECT_EQ(m.panels.inscribed.value, "2p' = 6.1981163");
  // The shown difference uses the Single perimeter and the literal.
  m.update(circumscribedKind, 8, W, H);
  EXPECT_EQ(m.n, 1438);
  // The exact excess at 1438 sides is about 0.0000100. Singles near 6.28 lie about 0.0000005
  // apart, so the stored perimeter shows 0.0000102, above the tolerance that chose it.
  EXPECT_EQ(m.panels.circumscribed.distance, "2p\" - 2p = 0.0000102");
  m.hidePanels();
  EXPECT_FALSE(m.panels.inscribedShown || m.panels.circumscribedShown || m.panels.countShown);
}

}  // namespace
}  // namespace calculus
