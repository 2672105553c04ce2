/*
 * Drives the cube window through its handlers and reads back pixels, controls and model state.
 * Time moves by advancing TickSource, so a rotation goes only as far as a test steps it. The usual
 * path is ready(), which activates the window and draws the initial cube, then BitBtnClick(n) to
 * start a rotation, then fire() for single frames or runToEnd() for the rest. Rotations have to be
 * taken in the order 1, 2, 3, because completing one is what enables the next button, and
 * completing the third enables nuovo.
 */
#include "geometry/cubo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "geometry/spaziorot.h"
#include "platform/runtimeerror.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

// Pixels are compared with these for exact equality, so they have to match the drawn palette. lime
// is full-strength green and green is the half-strength one; they mark two different faces, 4 and
// 3.
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor lime(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor aqua(0, 255, 255);
const QColor green(0, 128, 0);
const QColor fuchsia(255, 0, 255);

class TuncuboTest : public ToolWindowTest<Tuncubo> {
 protected:
  // One firing of the axis's timer (50 ms: four ticks of 15.625 ms).
  void fire(int axis) {
    // The count is sampled first and the loop stops at its first change, so one call covers one
    // firing. A stopped timer leaves the count alone: the call then returns after eight ticks
    // without failing.
    const long long before = w->cadenza[static_cast<std::size_t>(axis)]->fireCount();
    for (int i = 0; i < 8 && w->cadenza[static_cast<std::size_t>(axis)]->fireCount() == before; ++i)
      platform::TickSource::advanceTicks(1);
  }
  // Runs the timers until none of the three is enabled (bounded).
  void runToEnd() {
    // The longest rotation used here has 151 frames and a completing tick; at four ticks each that
    // is 608, well inside 4000. Reaching the bound raises no failure, so the tests check the
    // outcome afterwards.
    for (int i = 0; i < 4000 && anyTimer(); ++i) platform::TickSource::advanceTicks(1);
  }
  // Covers the axis timers alone; the legend's Timer1 may still be running when this returns
  // false.
  bool anyTimer() const {
    for (auto* t : w->cadenza)
      if (t->enabled()) return true;
    return false;
  }
  // The ready state: activated, the initial frame drawn.
  void ready() {
    // The axis is read from the settings because activation starts the timer of the first
    // rotation's axis, whichever that is.
    w->formactivate();
    fire(w->model().settings.axis[0]);
  }
  QRect panel(int i) const {
    const CubeGeometry& g = w->model().geometry;
    const Point o = panelOrigin(g, i);
    return QRect(o.x, o.y, g.pictureWidth, g.pictureHeight);
  }
  // The colour of the panel's picture at its centre plus an offset.
  QColor at(int panelIndex, int dx, int dy) const {
    // The same offset names the same spot in each panel, which lets at(1, 0, 0) be compared with
    // at(0, 0, 0) after a copy.
    const CubeGeometry& g = w->model().geometry;
    const Point o = panelOrigin(g, panelIndex);
    return w->backingImage().pixelColor(o.x + g.panelCentreX + dx, o.y + g.panelCentreY + dy);
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TuncuboTest, CreationThenTheFirstActivationMakesTheReadyState) {
  EXPECT_FALSE(toolClosed[35]);
  EXPECT_EQ(w->velo->value(), 150);
  for (auto* t : w->cadenza) {
    EXPECT_EQ(t->interval(), 50);
    EXPECT_FALSE(t->enabled());
  }
  EXPECT_FALSE(w->barrasotto->isVisible());
  for (auto* b : w->buttons) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(w->cubePicture().size(), QSize(w->width() / 3 - 2, w->height() / 2));

  w->formactivate();
  EXPECT_TRUE(w->barrasotto->isVisible());
  EXPECT_TRUE(w->buttons[0]->isEnabled());
  EXPECT_TRUE(w->Timer1->enabled());
  EXPECT_TRUE(w->cadenza[axisX]->enabled());
  fire(axisX);
  // One frame, then the timer stops: the initial cube in the left panel
  // with the red front (+X) as its cap; the other panels black.
  EXPECT_FALSE(w->cadenza[axisX]->enabled());
  EXPECT_EQ(at(0, 0, 0), red);
  EXPECT_GT(countColour(w->backingImage(), panel(0), aqua), 100);  // the top
  EXPECT_EQ(countNot(w->backingImage(), panel(1), black), 0);
  EXPECT_EQ(countNot(w->backingImage(), panel(2), black), 0);

  // The legend after a second: the hidden faces and the visible ones.
  for (int i = 0; i < 70 && w->Timer1->enabled(); ++i) platform::TickSource::advanceTicks(1);
  // Seventy ticks are about 1.09 s, so a one-second timer has had time to fire; it must then have
  // switched itself off.
  EXPECT_FALSE(w->Timer1->enabled());
  const CubeGeometry& g = w->model().geometry;
  const QRect legend(3 * g.clientWidth / 5, g.legendTop, 8 * g.legendUnit, 2 * g.legendUnit);
  for (QColor c : {lime, fuchsia, blue, aqua, red, green})
    EXPECT_GT(countColour(w->backingImage(), legend, c), 5) << c.name().toStdString();
  saveToGallery(w, QStringLiteral("cubo-ready"));
  saveToGallery(w->backingImage().copy(legend.adjusted(-10, -20, 10, 10)),
                QStringLiteral("cubo-legend"));
}

TEST_F(TuncuboTest, TheDefaultSequenceRunsPanelByPanel) {
  ready();
  w->BitBtnClick(1);
  EXPECT_FALSE(w->buttons[0]->isEnabled());
  EXPECT_EQ(w->labels[0]->text(), "X 2");
  EXPECT_TRUE(w->images[3]->isVisible());  // clockwise: the pair's second
  EXPECT_FALSE(w->images[0]->isVisible());
  for (int i = 0; i < 50; ++i) fire(axisX);  // half way: a quarter turn
  // Starting at 50 in steps of 2, 24 firings reach 2, the 25th wraps to 400 and 25 more reach 350.
  // A full circle is 400 units, so these 100 units are a quarter turn.
  EXPECT_EQ(w->model().turnAngle[axisX], 400 - 50);
  saveToGallery(w, QStringLiteral("cubo-rotation1-partway"));
  runToEnd();
  // 101 frames and the completing tick: the result in the middle panel,
  // blue (6) on top, lime (4) on the right, red (2) in front.
  EXPECT_TRUE(w->buttons[1]->isEnabled());
  EXPECT_EQ(w->model().frameCounter, 50);
  // A reference into the model, so the later checks through r see the rings as each further
  // rotation leaves them.
  const FaceRings& r = w->model().rings;
  EXPECT_EQ((std::array<int, 3>{r.y[0], r.x[0], r.x[1]}), (std::array<int, 3>{2, 4, 6}));
  EXPECT_EQ(at(1, 0, 0), at(0, 0, 0));  // the last frame copied
  saveToGallery(w, QStringLiteral("cubo-rotation1-ended"));

  w->BitBtnClick(2);
  EXPECT_EQ(w->labels[1]->text(), "Y 1");
  for (int i = 0; i < 25; ++i) fire(axisY);
  saveToGallery(w, QStringLiteral("cubo-rotation2-partway"));
  runToEnd();
  EXPECT_TRUE(w->buttons[2]->isEnabled());
  EXPECT_EQ((std::array<int, 3>{r.y[0], r.x[0], r.x[1]}), (std::array<int, 3>{1, 4, 2}));
  saveToGallery(w, QStringLiteral("cubo-rotation2-ended"));

  w->BitBtnClick(3);
  EXPECT_EQ(w->labels[2]->text(), "Z 3");
  for (int i = 0; i < 75; ++i) fire(axisZ);
  saveToGallery(w, QStringLiteral("cubo-rotation3-partway"));
  runToEnd();
  EXPECT_TRUE(w->nuovo->isEnabled());
  // Three clockwise quarter turns about z equal one anticlockwise: front face 1 moves to the
  // right, face 3 comes from the left to the front, and 2 stays on top.
  EXPECT_EQ((std::array<int, 3>{r.y[0], r.x[0], r.x[1]}), (std::array<int, 3>{3, 1, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_GT(countNot(w->backingImage(), panel(i), black), 1000) << i;
  saveToGallery(w, QStringLiteral("cubo-three-panels"));
}

TEST_F(TuncuboTest, PauseFreezesTheFrameAndReleaseGoesOn) {
  ready();
  w->BitBtnClick(1);
  for (int i = 0; i < 10; ++i) fire(axisX);
  // Ten firings take the angle from 50 to 30, far enough from the wrap at 2 for the plain "angle -
  // 2" below to hold.
  const int angle = w->model().turnAngle[axisX];
  w->pausab->click();
  const QImage frozen = w->backingImage().copy(panel(0));
  for (int i = 0; i < 20; ++i) fire(axisX);
  EXPECT_TRUE(w->cadenza[axisX]->enabled());  // still copying
  EXPECT_EQ(w->model().turnAngle[axisX], angle);
  EXPECT_EQ(w->backingImage().copy(panel(0)), frozen);
  w->pausab->click();
  fire(axisX);
  EXPECT_EQ(w->model().turnAngle[axisX], angle - 2);
}

TEST_F(TuncuboTest, AnActivationKeepsTheDemonstrationAndResumesTheXAxis) {
  ready();
  w->BitBtnClick(1);
  for (int i = 0; i < 10; ++i) fire(axisX);
  w->formdeactivate();  // only the x timer stops
  EXPECT_FALSE(w->cadenza[axisX]->enabled());
  const int angle = w->model().turnAngle[axisX];
  w->formactivate();
  EXPECT_TRUE(w->cadenza[axisX]->enabled());
  EXPECT_EQ(w->model().turnAngle[axisX], angle);
  runToEnd();
  // A copy, so that the activation below cannot change both sides of the comparison.
  const FaceRings rings = w->model().rings;
  w->formactivate();
  EXPECT_TRUE(w->buttons[1]->isEnabled());
  EXPECT_EQ(w->model().rings, rings);
  EXPECT_EQ(w->labels[0]->text(), "X 2");
}

TEST_F(TuncuboTest, NewRotationsCancelCommitsNothingAndOkPreparesThem) {
  ready();
  for (int n = 1; n <= 3; ++n) {
    w->BitBtnClick(n);
    runToEnd();
  }
  ASSERT_TRUE(w->nuovo->isEnabled());
  const RotationSettings before = w->model().settings;
  // The answer is registered before nuovoClick, since a modal dialog holds up its caller until
  // something closes it.
  answerModal<Tcuborot>([](Tcuborot* d) {
    d->updowns[0]->stepBy(1);
    d->anticlockwiseClick(0);
    d->BitBtn2->click();
  });
  w->nuovoClick();
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(w->model().settings, before);
  for (auto* b : w->buttons) EXPECT_FALSE(b->isEnabled());
  for (auto* l : w->labels) EXPECT_TRUE(l->text().isEmpty());
  for (auto* i : w->images) EXPECT_FALSE(i->isVisible());
  EXPECT_TRUE(w->nuovo->isEnabled());
  EXPECT_FALSE(anyTimer());

  answerModal<Tcuborot>([](Tcuborot* d) {
    d->axisItems[0][2]->click();  // z
    d->updowns[0]->stepBy(-1);    // 1
    d->anticlockwiseClick(0);
    d->BitBtn1->click();
  });
  w->nuovoClick();
  EXPECT_EQ(w->model().settings.axis[0], axisZ);
  // One step down gave 1, so the dialog opened at 2 again: the cancelled step up to 3 left no
  // trace.
  EXPECT_EQ(w->model().settings.quarterTurns[0], 1);
  EXPECT_FALSE(w->model().settings.clockwise[0]);
  EXPECT_FALSE(w->nuovo->isEnabled());
  EXPECT_TRUE(w->buttons[0]->isEnabled());
  EXPECT_TRUE(w->cadenza[axisZ]->enabled());
  fire(axisZ);
  w->BitBtnClick(1);
  EXPECT_TRUE(w->images[0]->isVisible());  // anticlockwise: the pair's first
  runToEnd();
  // Anticlockwise about z by one quarter turn: face 4 comes to the front.
  EXPECT_EQ(w->model().rings.y[0], 4);
}

TEST_F(TuncuboTest, ARunTimeErrorStopsTheRotationAfterOneBox) {
  ready();
  w->BitBtnClick(1);
  for (int i = 0; i < 5; ++i) fire(axisX);
  platform::resetServiceRecords();
  // Replaces the timer's own handler, so the next firing of the running rotation raises the error.
  w->cadenza[axisX]->setOnTimer([] { platform::raiseRuntimeError(platform::kFloatOverflow); });
  // 200 ticks leave room for 50 firings; a single error proves that the first one stopped the
  // timer.
  for (int i = 0; i < 200; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  EXPECT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_FALSE(w->cadenza[axisX]->enabled());
  // The model's flag has to fall with the timer, or the activation below could take the rotation
  // for an interrupted one and resume it.
  EXPECT_FALSE(w->model().timerEnabled[axisX]);
  EXPECT_TRUE(w->nuovo->isEnabled());  // a new start is offered
  w->formactivate();
  for (int i = 0; i < 50; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
}

TEST_F(TuncuboTest, TheCloseFreesThePictureAndStopsTheTimers) {
  ready();
  w->BitBtnClick(1);
  const int live = Tstrumento::liveBitmapCount();
  EXPECT_GE(live, 1);
  w->close();
  EXPECT_TRUE(toolClosed[35]);
  for (auto* t : w->cadenza) EXPECT_FALSE(t->enabled());
  platform::TickSource::advanceTicks(20);  // no tick draws on a freed picture
  // Deferred deletion needs an event loop or this explicit call; until it runs, the closed window
  // still exists and w is not null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
}

TEST_F(TuncuboTest, RotationOnePressedBeforeTheInitialFrameRunsToTheEnd) {
  w->formactivate();
  w->BitBtnClick(1);  // within the tick of the activation
  runToEnd();
  // The first frame of the rotation stands in for the initial one. Waiting for the initial frame
  // first would have made it 103 firings.
  EXPECT_EQ(w->cadenza[axisX]->fireCount(), 2 * 50 + 2);  // 101 frames and the end
  EXPECT_TRUE(w->buttons[1]->isEnabled());
  EXPECT_EQ(w->model().rings.x[1], 6);
}
