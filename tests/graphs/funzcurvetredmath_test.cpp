#include "graphs/funzcurvetredmath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/sharedstate.h"
#include "core/texttables.h"
#include "core/vgeneralestato.h"
#include "graphs/curveentry.h"

using namespace graphs;

namespace {

// A 1920-pixel screen: 96 pixels a unit; the client 1900 x 1000, origin (950, 500).
constexpr int W = 1900, H = 1000, ox = 950, oy = 500;

struct Drawn {
  int ticks = 0;
  std::vector<Segment> segments;
  CurveTick::Kind last = CurveTick::Kind::idle;
};

// The tool created, the dialog of the kind confirmed with texts (in the
// kind's field order), one drawing run to its end.
class SpaceCurve : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    m.create(1920);
    m.activate(W, H);
  }
  bool confirm(int kind, const std::vector<std::string>& texts, int d = 20, int item = 1) {
    SpaceTexts stored = spaceDefaults();
    stored.kind = kind;
    CurveDialogModel dlg(spaceDialog(kind), spaceCurveTexts(stored));
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) dlg.edit(i, texts[i]);
    dlg.setD(d);
    dlg.setMultiplierItem(item);
    CurveTexts kept;
    if (!dlg.ok(kept)) return false;
    m.confirm(kind, dlg.checked(), dlg.d(), dlg.multiplier());
    return true;
  }
  Drawn draw() {
    Drawn d;
    while (m.run().running() && d.ticks < 20000) {
      const CurveTick t = m.tick(W, H);
      ++d.ticks;
      d.last = t.kind;
      if (t.segment) d.segments.push_back(*t.segment);
    }
    return d;
  }

  CurvetredModel m;
};

}  // namespace

TEST(FunzCurvetredMath, TheObliqueProjectionOfPointsOfEachKind) {
  // X' = cos 22.5° (y - x), Y' = z - sin 22.5° (x + y); cos 22.5° = 0.92388,
  // sin 22.5° = 0.38268; 96 pixels a unit.
  struct Case {
    int kind;
    double a, b, c, t;
    double X, Y;  // pixels from the origin, y up
  };
  const double pi = 3.14159265358979;
  const Case cases[] = {
      {0, 1, 0, 0, 0, -88.69, -36.74},         // the x axis: lower left
      {0, 0, 1, 0, 0, 88.69, -36.74},          // the y axis: lower right
      {0, 0, 0, 1, 0, 0, 96},                  // z up
      {0, 1, 1, 1, 0, 0, 22.52},               // 1 - 2 sin 22.5°
      {1, 2, 1, 0, pi / 2, 177.38, 22.52},     // r 2, z 1 at t = 90°: (0, 2, 1)
      {2, 3, pi / 2, 0, 0, -266.08, -110.21},  // r 3 on the equator at t = 0: (3, 0, 0)
      {2, 2, 0, 0, 1, 0, 192},                 // phi 0: the pole (0, 0, 2)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.a << ", " << c.b << ", " << c.t);
    const CurvePoint p =
        spaceProjection(spacePoint(c.kind, static_cast<Single>(c.a), static_cast<Single>(c.b),
                                   static_cast<Single>(c.c), static_cast<Single>(c.t)),
                        96);
    EXPECT_NEAR(p.x, c.X, 0.01);
    EXPECT_NEAR(p.y, c.Y, 0.01);
  }
}

TEST(FunzCurvetredMath, TheAxes) {
  PlotFrame f;
  f.clientWidth = W;
  f.clientHeight = H;
  f.centreOrigin();
  const Figure axes = spaceAxes(f, false);
  ASSERT_EQ(axes.size(), 4u);
  EXPECT_EQ(axes[0].kind, Shape::Kind::clear);
  // Half the width, 950, times cos and sin 22.5°: 877.69 and 363.55.
  EXPECT_EQ(axes[1].points, (std::vector<Point>{{950, 0}, {950, 1000}}));
  EXPECT_EQ(axes[2].points, (std::vector<Point>{{950 + 878, 500 - 364}, {950 - 878, 500 + 364}}));
  EXPECT_EQ(axes[3].points, (std::vector<Point>{{950 - 878, 500 - 364}, {950 + 878, 500 + 364}}));
  for (std::size_t i = 1; i < axes.size(); ++i) EXPECT_EQ(axes[i].pen, Colour::silver);
  EXPECT_EQ(spaceAxes(f, true).size(), 3u);  // the overlay keeps the picture
}

TEST_F(SpaceCurve, TheDefaultHelixOnItsProjectedPoints) {
  EXPECT_TRUE(showAxes);
  EXPECT_EQ(divisionCount, 20);
  EXPECT_EQ(variableMode, 2);
  const SpaceTexts t = spaceDefaults();
  ASSERT_TRUE(confirm(0, spaceCurveTexts(t).texts));
  const CurvetredModel::Start s = m.startDrawing(W, H, false);
  ASSERT_TRUE(s.started) << s.failure;
  EXPECT_EQ(s.figure.size(), 4u);  // cleared, and the axes
  EXPECT_FALSE(m.armed());         // the next drawing needs the dialog
  const Drawn d = draw();
  EXPECT_EQ(d.ticks, 202);  // 201 samples and the end
  EXPECT_EQ(d.segments.size(), 200u);
  EXPECT_TRUE(graphReady);
  // Starts at t = -8 pi: (2, 0, -0.8 pi) -> X' = -1.848, Y' = -2.513 - 0.765.
  EXPECT_EQ(d.segments.front().a, (Point{ox - 177, oy + 315}));
  // Every end lies on the helix: 2 cos t = x, 2 sin t = y, so from X and the
  // height Y the angle comes back, and then z = 0.1 t.
  for (const Segment& s : d.segments) {
    const double X = s.b.x - ox, Y = oy - s.b.y;
    // X = 96 cos a (2 sin t - 2 cos t) = 96 cos a 2 sqrt 2 sin(t - pi/4).
    EXPECT_LE(std::fabs(X), 96 * 0.92388 * 2 * std::sqrt(2.0) + 0.5);
    EXPECT_LE(std::fabs(Y), 96 * (std::fabs(0.1 * 10 * M_PI) + 0.38268 * 2 * std::sqrt(2.0)) + 1);
  }
}

TEST_F(SpaceCurve, UndefinedSamplesAreBridgedAndFarPointsLeftUnjoined) {
  // x = rad(t^2 - 1) is undefined at t = 0: t = -1 is joined to t = 1.
  ASSERT_TRUE(confirm(0, {"rad(t^2 - 1)", "t", "0", "-2", "2"}, 4, 0));
  ASSERT_TRUE(m.startDrawing(W, H, false).started);
  Drawn d = draw();
  EXPECT_EQ(d.ticks, 6);
  ASSERT_EQ(d.segments.size(), 3u);
  // (0, -1, 0) and (0, 1, 0): X' = -+0.924, Y' = +-0.383.
  EXPECT_EQ(d.segments[1], (Segment{{ox - 89, oy - 37}, {ox + 89, oy + 37}}));

  // e^80 is a Single, but no pixel is that far: the point is not joined,
  // and no error stops the drawing.
  ASSERT_TRUE(confirm(0, {"e^(80 t)", "0", "0", "0", "1"}, 1, 0));
  ASSERT_TRUE(m.startDrawing(W, H, false).started);
  d = draw();
  EXPECT_EQ(d.last, CurveTick::Kind::finished);
  EXPECT_TRUE(d.segments.empty());
}

TEST_F(SpaceCurve, CylindricalAndSphericalKindsIgnoreTheZField) {
  // Cylindrical: r 3, z 0.15 t; the third text is not a field of the kind.
  EXPECT_EQ(spaceDialog(1).fields.size(), 4u);
  expressionSlots[4] = "(";  // what an earlier cartesian check may have left
  ASSERT_TRUE(confirm(1, {"3", "0,15 t", "0", "pi/2"}, 1, 0));
  ASSERT_TRUE(m.startDrawing(W, H, false).started);
  Drawn d = draw();
  ASSERT_EQ(d.segments.size(), 1u);
  // From (3, 0, 0) to (0, 3, 0.15 pi/2).
  EXPECT_EQ(d.segments[0].a, (Point{ox - 266, oy + 110}));
  EXPECT_EQ(
      d.segments[0].b,
      (Point{ox + 266, oy - static_cast<int>(std::lround(96 * (0.15 * M_PI / 2 - 1.14805)))}));

  // Spherical: r 3, phi from the pole at t = 0 to the equator at t = pi/2.
  ASSERT_TRUE(confirm(2, {"3", "t", "0", "pi/2"}, 1, 0));
  ASSERT_TRUE(m.startDrawing(W, H, false).started);
  d = draw();
  ASSERT_EQ(d.segments.size(), 1u);
  EXPECT_EQ(d.segments[0], (Segment{{ox, oy - 288}, {ox + 266, oy + 110}}));
}

TEST_F(SpaceCurve, FailuresAtTheStart) {
  // An evaluation that fails at tmin, or of an expression at tmin: "Errore".
  ASSERT_TRUE(confirm(0, {"t", "t", "t", "1/0", "1"}));
  CurvetredModel::Start s = m.startDrawing(W, H, false);
  EXPECT_FALSE(s.started);
  EXPECT_EQ(s.failure, hintTexts[156]);
  EXPECT_TRUE(m.armed());  // disegna is given back
  ASSERT_TRUE(confirm(0, {"t", "rad(t)", "t", "-1", "1"}));
  s = m.startDrawing(W, H, false);
  EXPECT_EQ(s.failure, hintTexts[156]);
  // x is evaluated at tmin, not where the last drawing or an activation left
  // xValue: 1/t on [1, 2] draws.
  xValue = 0;
  ASSERT_TRUE(confirm(0, {"1/t", "t", "0", "1", "2"}));
  EXPECT_TRUE(m.startDrawing(W, H, false).started);
  // After an activation nothing is drawn until a confirmation.
  m.activate(W, H);
  s = m.startDrawing(W, H, false);
  EXPECT_FALSE(s.started);
  EXPECT_TRUE(s.failure.empty());
  EXPECT_TRUE(s.figure.empty());
}

TEST_F(SpaceCurve, TheDialogsMessageNamesTheFailingFieldsInOrder) {
  CurveDialogModel dlg(spaceDialog(0), spaceCurveTexts(spaceDefaults()));
  dlg.edit(2, "sin(");
  dlg.edit(4, "pi $");
  CurveTexts kept;
  EXPECT_FALSE(dlg.ok(kept));
  EXPECT_EQ(dlg.errorText(), hintTexts[154] + " in: z " + " in: max ");
  dlg.edit(0, "");
  EXPECT_FALSE(dlg.ok(kept));
  EXPECT_EQ(dlg.errorText(), hintTexts[154] + " in: x " + " in: z " + " in: max ");
  // Switching to the cylindrical kind: its first example, the texts kept in
  // the tool's order (the z text unused).
  SpaceTexts t = spaceDefaults();
  t.kind = 1;
  CurveDialogModel cyl(spaceDialog(1), spaceCurveTexts(t));
  cyl.chooseExample(0);
  ASSERT_TRUE(cyl.ok(kept));
  storeSpaceTexts(kept, t);
  EXPECT_EQ(t.texts, (std::vector<std::string>{"3", "0,15 t", "0,1 t", "-8 pi", "8 pi"}));
  EXPECT_EQ(divisionCount, 50);
  EXPECT_EQ(cyl.multiplier(), 10);
  EXPECT_EQ(spaceDialog(2).examples.size(), 4u);
  EXPECT_EQ(spaceDialog(0).examples.size(), 8u);
}

TEST_F(SpaceCurve, TheOverlayButtonTakesTheAxesAway) {
  m.overlayClick(true);
  EXPECT_FALSE(showAxes);
  ASSERT_TRUE(confirm(0, spaceCurveTexts(spaceDefaults()).texts));
  EXPECT_TRUE(m.startDrawing(W, H, true).figure.empty());  // kept, no axes
  m.overlayClick(false);
  EXPECT_TRUE(showAxes);
}
