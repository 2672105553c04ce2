#include "graphs/funzparamath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curveentry.h"
#include "graphs/funzpolamath.h"
#include "platform/runtimeerror.h"

namespace graphs {
namespace {

constexpr int screenW = 1920, W = 1600, H = 900;  // grid unit 96; origin (800, 450)

// The dialog opened on texts, confirmed, and the tool told.
bool confirmPara(ParaModel& m, CurveTexts texts, int d = 20, int multiplierItem = 1) {
  // The copy in texts belongs to this helper, so whatever ok writes into it leaves the caller's
  // texts alone.
  CurveDialogModel dlg(paraDialog(), texts);
  dlg.setD(d);
  dlg.setMultiplierItem(multiplierItem);
  // A refused dialog returns before confirm, so the model keeps its earlier state. Callers assert
  // the result because startCurve depends on it.
  if (!dlg.ok(texts)) return false;
  const auto& c = dlg.checked();
  m.confirm({c[0], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
  return true;
}

// The shared state is reset before create and activate, since globals outlive the model of an
// earlier test. Nothing is confirmed yet, so startCurve would still be refused.
ParaModel freshTool() {
  resetSharedState();
  ParaModel m;
  m.create(screenW);
  m.activate(W, H);
  return m;
}

// Collects the segments of a started run. Some ticks, such as the first sample, have no segment
// and are skipped. The guard ends the loop if a run never finishes.
std::vector<Segment> drawCurve(ParaModel& m) {
  std::vector<Segment> segs;
  for (int guard = 0; guard < 20000 && m.run().running(); ++guard) {
    const CurveTick k = m.tickCurve(W, H);
    if (k.segment) segs.push_back(*k.segment);
  }
  return segs;
}

TEST(ParaModelTest, DefaultCurveStartsAtOneAndAHalf) {
  ParaModel m = freshTool();
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  const ParaModel::Start s = m.startCurve(3, 3, W, H, true, false);
  ASSERT_TRUE(s.started) << s.failure;
  EXPECT_EQ(s.figure.front().kind, Shape::Kind::clear);
  const auto segs = drawCurve(m);
  ASSERT_FALSE(segs.empty());
  // t = 0: x = 3 cos(pi/3) = 1.5, y = 0: 144 pixels right of the origin.
  EXPECT_EQ(segs.front().a, (Point{800 + 144, 450}));
  EXPECT_EQ(m.run().state(), CurveRun::State::finished);
  // d = 20 with multiplier item 1 (a factor of 10) makes 200 steps, hence 201 samples counting
  // both ends.
  EXPECT_EQ(m.run().sampleIndex(), 201);
  EXPECT_TRUE(m.curveComplete());
  EXPECT_TRUE(graphReady);
  // The read-out inverts the drawing scale: (896 - 800) / 96 = 1.00, and (450 - 402) / 96 = 0.50
  // because pixel rows grow downwards.
  EXPECT_EQ(*m.readout(800 + 96, 450 - 48), "x = 1.00 ; y = 0.50");
}

TEST(ParaModelTest, NothingBeforeAConfirmationAndAfterAnActivation) {
  ParaModel m = freshTool();
  EXPECT_FALSE(m.startCurve(3, 3, W, H, true, false).started);
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  // Activating again withdraws the confirmation, so the next startCurve must fail and hand back an
  // empty figure, with nothing to erase or paint.
  m.activate(W, H);
  const ParaModel::Start s = m.startCurve(3, 3, W, H, true, false);
  EXPECT_FALSE(s.started);
  EXPECT_TRUE(s.figure.empty());
  EXPECT_FALSE(m.readout(0, 0));  // no curve yet: no read-out (no division by a zero scale)
}

TEST(ParaModelTest, StartFailures) {
  ParaModel m = freshTool();
  CurveTexts t = paraDefaults();
  // The dialog accepts "1/0" because it is well formed. The division fails only when startCurve
  // evaluates the limits, and the message names the limit concerned.
  t.texts[2] = "1/0";
  ASSERT_TRUE(confirmPara(m, t));
  EXPECT_EQ(m.startCurve(3, 3, W, H, true, false).failure, "Division by 0 in t min  ");
  EXPECT_FALSE(m.run().running());
}

TEST(ParaModelTest, UndefinedFirstSampleStopsTheTractrix) {
  ParaModel m = freshTool();
  CurveTexts t = paraDefaults();
  // At t = 0 the logarithm's argument is sin 0 / cos 0 = 0, so x is undefined at the very first
  // sample. Both limits are valid, so the start itself succeeds.
  t.texts = {"3 * ln(sin(t/2)/cos(t/2)) + 3 * cos t", "3 * sin t", "0", "pi"};
  ASSERT_TRUE(confirmPara(m, t));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  EXPECT_EQ(m.tickCurve(W, H).kind, CurveTick::Kind::stopped);
  EXPECT_EQ(ParaModel::undefinedText(), "Error");
  language = 0;
  EXPECT_EQ(ParaModel::undefinedText(), "Errore");
  EXPECT_FALSE(m.curveComplete());
  EXPECT_FALSE(m.readout(10, 10));
}

// Samples fall at whole values of t: 10 times 10 steps over 0 to 100. exp(88) still fits a Single
// and exp(89) does not, so the run must stop at t = 89, which is why t is expected above 88.
TEST(ParaModelTest, OverflowGivesOneBox) {
  ParaModel m = freshTool();
  CurveTexts t = paraDefaults();
  t.texts = {"exp(t)", "t", "0", "100"};
  ASSERT_TRUE(confirmPara(m, t, 10, 1));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  int boxes = 0;
  // The loop goes far beyond the 101 samples on purpose. tickCurve must mark the run as stopped
  // before the exception leaves it, otherwise later ticks would throw again and the count would
  // exceed one.
  for (int i = 0; i < 300; ++i) {
    try {
      m.tickCurve(W, H);
    } catch (const platform::RuntimeError&) {
      ++boxes;
    }
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(m.run().state(), CurveRun::State::stopped);
  EXPECT_GT(m.run().t(), 88.f);  // exp(88.7) is the last value within Single
}

TEST(ParaModelTest, ConfirmingStopsARunningDrawing) {
  ParaModel m = freshTool();
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  m.tickCurve(W, H);
  // A confirmation in mid-run replaces the formulas, so the old run may not go on with them. Later
  // ticks report idle instead of adding segments.
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  EXPECT_FALSE(m.run().running());
  EXPECT_EQ(m.tickCurve(W, H).kind, CurveTick::Kind::idle);
  // Deactivation abandons too.
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  m.deactivate();
  EXPECT_EQ(m.run().state(), CurveRun::State::abandoned);
}

// A symmetry about the x axis as the image rule.
CurvePoint mirror(const CurvePoint& p) {
  // The defined flag is passed on, so a gap in the curve stays a gap in its image.
  return {p.x, -p.y, p.defined};
}

// graphReady is shared, so the polar tool can set it while this tool has drawn nothing. startImage
// and readout must therefore depend on the model's own completed curve as well.
TEST(ParaRecordTest, ImagesNeedTheToolsOwnCompleteCurve) {
  ParaModel m = freshTool();
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  // The polar tool finishes a curve: graphReady, but this curve is not drawn.
  PolaModel p;
  p.create(screenW);
  p.activate(W, H);
  CurveDialogModel dlg(polaDialog(), polaDefaults());
  CurveTexts pt;
  ASSERT_TRUE(dlg.ok(pt));
  p.confirm({dlg.checked()[0], dlg.checked()[1], dlg.checked()[2]}, dlg.d(), dlg.multiplier());
  ASSERT_TRUE(p.startCurve(3, W, H, true).started);
  while (p.run().running()) p.tick(W, H);
  EXPECT_TRUE(graphReady);
  EXPECT_FALSE(m.startImage(CurveWindow::curve, mirror));
  EXPECT_FALSE(m.readout(100, 100));
}

TEST(ParaRecordTest, SlotsWrittenLaterChangeNoCurveNorImage) {
  ParaModel m = freshTool();
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  drawCurve(m);
  // Another tool (or the coefficient fields) writes the slots; a dialog is
  // opened, another x(t) and d typed, and cancelled.
  expressionSlots[0] = "t";
  // Slot 2 holds the lower limit. An image or redraw that read the slots would begin at t = 1
  // instead of t = 0.
  expressionSlots[2] = "1";
  {
    // The dialog is destroyed without ok, so neither the typed x(t) nor d = 5 may reach the model.
    // divisionCount is checked below for the old 20.
    CurveDialogModel dlg(paraDialog(), paraDefaults());
    dlg.edit(0, "t^2");
    dlg.setD(5);
  }
  ASSERT_TRUE(m.startImage(CurveWindow::curve, mirror));
  std::vector<Segment> segs;
  while (m.imageRun().running()) {
    const CurveTick k = m.tickImage(W, H);
    if (k.segment) segs.push_back(*k.segment);
  }
  EXPECT_EQ(m.imageRun().sampleIndex(), 201);  // the old N + 1 samples
  EXPECT_EQ(segs.front().a, (Point{944, 450}));
  EXPECT_EQ(divisionCount, 20);
  // A scale change and a redraw: still from t = 0 (1.5, 0), not t = 1 (-2.99, 2.52).
  m.scaleChanged();
  // After a scale change the recorded curve no longer matches the screen, so images are refused
  // until the curve is drawn again.
  EXPECT_FALSE(m.startImage(CurveWindow::curve, mirror));
  ASSERT_TRUE(m.startCurve(4, 4, W, H, true, false).started);  // scale "2": 48 px a unit
  const auto redraw = drawCurve(m);
  EXPECT_EQ(redraw.front().a, (Point{800 + 72, 450}));
  // The new curve made the images stale; they redraw with the new scales.
  EXPECT_FALSE(symmetryImageReady);
  ASSERT_TRUE(m.startImage(CurveWindow::curve, mirror));
  // The first sample only sets the starting point; the second tick joins to it. That point lies on
  // the x axis, so the mirror leaves it at 800 + 1.5 * 48 = 872.
  const CurveTick first = m.tickImage(W, H);
  EXPECT_FALSE(first.segment);
  const CurveTick second = m.tickImage(W, H);
  ASSERT_TRUE(second.segment);
  EXPECT_EQ(second.segment->a, (Point{872, 450}));
}

TEST(ParaModelTest, CurveStopsAtAPole) {
  ParaModel m = freshTool();
  CurveTexts t = paraDefaults();
  t.texts = {"t", "1/(t - 1)", "0", "2"};
  // d = 2 with multiplier item 0 (a factor of 1) gives steps of 1. t = 0 yields y = -1, and t = 1
  // divides by zero, which stops the run without an exception.
  ASSERT_TRUE(confirmPara(m, t, 2, 0));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, false, false).started);
  EXPECT_EQ(m.tickCurve(W, H).kind, CurveTick::Kind::sample);
  EXPECT_EQ(m.tickCurve(W, H).kind, CurveTick::Kind::stopped);  // t = 1
  EXPECT_FALSE(m.curveComplete());
}

}  // namespace
}  // namespace graphs

namespace graphs {
namespace {

TEST(ParaRecordTest, ImageRulesAndTheirSavedPictures) {
  ParaModel m = freshTool();
  ASSERT_TRUE(confirmPara(m, paraDefaults()));
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  drawCurve(m);
  const CurvePoint q{144, 0, true};  // t = 0: (1.5, 0) units, 96 pixels a unit
  struct Case {
    TrasfMode mode;
    CurvePoint image;
  };
  symmetryKind = 0;  // about the point (1, 1): (2 - 1.5, 2 - 0)
  symmetryCentreX = symmetryCentreY = 1;
  rotoAngle = 90;  // a quarter turn, then O' one unit right and one down
  rotoOriginX = 1;
  rotoOriginY = -1;
  affineCoefValues = {1, 2, 0, 0, 0, 1};  // x' = 1 + 2x, y' = y
  for (const Case& c :
       {Case{TrasfMode::symmetry, {48, 192, true}}, Case{TrasfMode::roto, {96, 144 - 96, true}},
        Case{TrasfMode::affine, {96 + 288, 0, true}}}) {
    const CurvePoint p = m.imageRule(c.mode)(q);
    EXPECT_FLOAT_EQ(p.x, c.image.x) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(p.y, c.image.y) << static_cast<int>(c.mode);
  }
  EXPECT_EQ(ParaModel::imageWindow(TrasfMode::symmetry), CurveWindow::curve);
  EXPECT_EQ(ParaModel::imageWindow(TrasfMode::affine), CurveWindow::wide);

  // A picture is shown again only for this drawing and these parameters.
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  m.imageDrawn(TrasfMode::symmetry);
  EXPECT_TRUE(m.imageReady(TrasfMode::symmetry));
  EXPECT_TRUE(symmetryImageReady);
  EXPECT_FALSE(graphChanged);
  symmetryKind = 3;
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  symmetryKind = 0;
  EXPECT_TRUE(m.imageReady(TrasfMode::symmetry));
  // The same curve drawn again after a scale change: stale, though
  // nothing the symmetry dialog compares has changed.
  m.scaleChanged();
  ASSERT_TRUE(m.startCurve(3, 3, W, H, true, false).started);
  drawCurve(m);
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  EXPECT_FALSE(symmetryImageReady);
  // Without the axes option the symmetric image goes over the curve; the
  // other two always prepare the window.
  showAxes = false;
  EXPECT_FALSE(m.imagePreparation(TrasfMode::symmetry).plainAxes);
  EXPECT_TRUE(m.imagePreparation(TrasfMode::affine).plainAxes);
}

}  // namespace
}  // namespace graphs
