/*
 * Drives the animated function window through a simulated clock: nothing moves until a test
 * advances the ticks, so the step reached after each command is exact. The first tick lets Timer1
 * paint the empty axes, after which functions are chosen, aggiorna starts the run and cadenza
 * draws one step at a time. The results are read from the panels, the model's step index and two
 * images, quadro for the circle on the left half and the window's backing image for the graph on
 * the right. Other tests cover step mode, the pause, an error inside a step and closing in the
 * middle of a run.
 */
#include "trigonometry/funztrig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <stdexcept>

#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace trigonometry;

namespace {

// White is the circle and the axes; lime marks the sine, yellow the cosine, aqua the tangent and
// blue the cotangent, so a count of one colour tells whether that function was drawn.
const QColor white(255, 255, 255);
const QColor lime(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor aqua(0, 255, 255);
const QColor blue(0, 0, 255);

class TftrigonTest : public ToolWindowTest<Tftrigon> {
 protected:
  // Timer1's first painting, then the functions chosen.
  void choose(int first, int second = -1) {
    // This tick has to come before aggiorna, since the first painting belongs to Timer1, which
    // then switches itself off.
    platform::TickSource::advanceTicks(1);
    // The count is raised to 2 before the second function is chosen because tipofunz2 is disabled
    // while there is one function. The default of -1 leaves the window with a single function.
    if (second >= 0) {
      w->pnumfunz->setValue(2);
      w->tipofunz2->setCurrentIndex(second);
    }
    w->tipofunz1->setCurrentIndex(first);
  }
  // One tick of cadenza at speed 195 (a 5 ms interval: every tick).
  void fast() { w->veloci->setValue(195); }
  void pressEnter() {
    // The key goes straight to the window and is handled before sendEvent returns, so the test
    // depends neither on keyboard focus nor on a running event loop.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w, &press);
  }
  QRect rightHalf() const {
    // Subtracting the integer half keeps the last column when the width is odd: 1021 gives a start
    // of 510 and a width of 511.
    return QRect(w->width() / 2, 0, w->width() - w->width() / 2, w->height());
  }
  QString panel(QLabel* p) const { return p->text(); }
};

// Two decimals of an exact value, as the panels write it (cut to 5).
std::string two(double v) {
  // The cut comes after the rounding and costs negative values a decimal: -25.4517 is printed as
  // -25.45 and kept as -25.4.
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return std::string(b).substr(0, 5);
}

}  // namespace

TEST_F(TftrigonTest, OpensOnTheEmptyAxesAndWaitsForNew) {
  EXPECT_FALSE(toolClosed[ftrigonTool]);
  EXPECT_EQ(hintHookOwner(), w.data());
  EXPECT_TRUE(w->Timer1->enabled());
  EXPECT_FALSE(w->cadenza->enabled());
  // The interval is 200 minus the position of veloci, here 200 - 50.
  EXPECT_EQ(w->cadenza->interval(), 150);
  EXPECT_EQ(w->veloci->value(), 50);
  EXPECT_EQ(w->tipofunz1->count(), 6);
  EXPECT_EQ(w->tipofunz1->itemText(3), "cosecant");
  EXPECT_FALSE(w->tipofunz2->isEnabled());
  EXPECT_FALSE(w->continua->isEnabled());
  EXPECT_TRUE(w->normale->isChecked());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  EXPECT_TRUE(w->Panel4->text().isEmpty());
  EXPECT_FALSE(w->Panel3->isVisibleTo(w));
  EXPECT_FALSE(w->Label1->isVisibleTo(w));
  EXPECT_EQ(w->quadro->geometry(), QRect(0, 0, w->width() / 2, w->height()));

  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->cadenza->enabled());
  // The circle on quadro (white outline through (W/4 + R, H/2)), the axes of
  // the graph on the right half, nothing coloured.
  const int W = w->width(), H = w->height(), R = W / 8;
  // The small rectangle around the circle's rightmost point leaves room for a pixel of rounding.
  EXPECT_GT(countColour(w->quadroImage(), QRect(W / 4 + R - 2, H / 2 - 10, 4, 20), white), 0);
  // Equality with the bare circle shows that no radius or segment has been drawn yet.
  EXPECT_EQ(w->quadroImage(), w->circlePicture());
  EXPECT_GT(countColour(w->backingImage(), rightHalf(), white), W / 3);
  EXPECT_EQ(countColour(w->backingImage(), rightHalf(), lime), 0);
  // Nothing moves before aggiorna.
  platform::TickSource::advanceTicks(50);
  EXPECT_TRUE(w->Panel4->text().isEmpty());
}

TEST_F(TftrigonTest, ARunOfSineAndCosineDrawsBothGraphsAndEndsOnTheTickAfterTheLastStep) {
  choose(sineFunction, cosineFunction);
  EXPECT_TRUE(w->tipofunz2->isEnabled());
  EXPECT_EQ(w->nfunz->text(), "2");
  w->aggiornaClick();
  EXPECT_TRUE(w->cadenza->enabled());
  for (QWidget* c : std::initializer_list<QWidget*>{w->tipofunz1, w->tipofunz2, w->pnumfunz,
                                                    w->aggiorna, w->passo, w->normale})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(w->paus->isEnabled());
  EXPECT_TRUE(w->Panel3->isVisibleTo(w));
  EXPECT_TRUE(w->Panel2->styleSheet().contains(lime.name()));
  EXPECT_TRUE(w->Panel3->styleSheet().contains(yellow.name()));

  // 150 ms a step: ten ticks of 15.625 ms.
  const int perStep = platform::TickSource::ticksFor(150);
  // 150 / 15.625 is 9.6, and a timer can fire only on a whole tick, hence 10.
  EXPECT_EQ(perStep, 10);
  platform::TickSource::advanceTicks(perStep * 41);  // steps 0 .. 40
  // The index names the next step, so it is 41 once step 40 is drawn. A step is 2.25 degrees,
  // which puts step 40 at 90.
  EXPECT_EQ(w->model().stepIndex(), 41);
  EXPECT_EQ(w->Panel4->text(), QString::fromUtf8("x = 90° = 1.57 rad"));
  EXPECT_EQ(w->Panel2->text(), "sen x = 1.00");
  EXPECT_EQ(w->Panel3->text(), "cos x = 0.00");

  fast();
  // The speed changes in the middle of the run. An interval of 5 ms is shorter than a tick, so
  // from here one tick is one step.
  EXPECT_EQ(w->cadenza->interval(), 5);
  platform::TickSource::advanceTicks(120);  // steps 41 .. 160
  EXPECT_EQ(w->model().stepIndex(), 161);
  EXPECT_EQ(w->Panel4->text(), QString::fromUtf8("x = 360° = 6.28 rad"));
  EXPECT_TRUE(w->cadenza->enabled());
  EXPECT_NE(w->quadroImage(), w->circlePicture());  // the radius still stands
  // The run does not end with step 160 itself: the tick after it stops cadenza, frees the controls
  // and wipes the radius.
  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->cadenza->enabled());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  EXPECT_TRUE(w->tipofunz2->isEnabled());
  EXPECT_EQ(w->quadroImage(), w->circlePicture());  // the clean circle

  // One period of each: lime and yellow on the right half. The sine's top
  // at pi/2 stands R above the axis, the cosine's bottom at pi R below it.
  const int W = w->width(), H = w->height(), R = W / 8;
  const QImage& img = w->backingImage();
  EXPECT_GT(countColour(img, rightHalf(), lime), 160);
  EXPECT_GT(countColour(img, rightHalf(), yellow), 160);
  // Step c stands at W/2 + 10 + Round(c W/440), so the quarter period is step 40 and the half
  // period step 80. The rectangles of 5 by 3 pixels allow for rounding in either direction.
  const int quarter = W / 2 + 10 + static_cast<int>(std::nearbyint(40 * (W / 440.0f)));
  EXPECT_GT(countColour(img, QRect(quarter - 2, H / 2 - R - 1, 5, 3), lime), 0);
  const int half = W / 2 + 10 + static_cast<int>(std::nearbyint(80 * (W / 440.0f)));
  EXPECT_GT(countColour(img, QRect(half - 2, H / 2 + R - 1, 5, 3), yellow), 0);
  saveToGallery(w.data(), "trigonometry-ftrigon-sine-cosine-run");
}

TEST_F(TftrigonTest, StepModeLetsOneStepThroughForEachContinueOrEnter) {
  choose(tangentFunction, cotangentFunction);
  w->passo->click();
  EXPECT_TRUE(w->passo->isChecked());
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->paus->isEnabled());
  EXPECT_TRUE(w->Label1->isVisibleTo(w));
  // At this speed a step could pass on each tick, so only the wait for a command can hold the run
  // back.
  fast();
  w->aggiornaClick();
  platform::TickSource::advanceTicks(20);
  EXPECT_TRUE(w->Panel4->text().isEmpty());  // the run waits for the first command

  w->continuaClick();
  // Twenty ticks after a single command still show step 0: one command releases one step, however
  // long the clock runs on.
  platform::TickSource::advanceTicks(20);
  EXPECT_EQ(w->Panel4->text(), QString::fromUtf8("x = 0° = 0.00 rad"));
  EXPECT_EQ(w->Panel2->text(), "tan x = 0.00");
  EXPECT_EQ(w->Panel3->text(), "cotan x =  inf");
  pressEnter();
  platform::TickSource::advanceTicks(5);
  EXPECT_EQ(w->model().stepIndex(), 2);
  pressEnter();
  platform::TickSource::advanceTicks(5);
  EXPECT_EQ(w->Panel4->text(), QString::fromUtf8("x = 4° = 0.08 rad"));  // Round(4.5) = 4

  // On to step 41 by the button: the tangent past the quarter turn.
  for (int c = 3; c <= 41; ++c) {
    // Here the button itself is clicked, so its connection to the handler is tested as well as the
    // handler.
    w->continua->click();
    platform::TickSource::advanceTicks(1);
  }
  EXPECT_EQ(w->model().stepIndex(), 42);
  // Step 41 is 92.25 degrees, just past the asymptote, where the tangent has turned large and
  // negative.
  const double x = 41 * M_PI / 80;
  EXPECT_EQ(w->Panel2->text().toStdString(), "tan x = " + two(std::tan(x)));
  EXPECT_EQ(w->Panel2->text(), "tan x = -25.4");
  EXPECT_EQ(w->Panel3->text().toStdString(), "cotan x = " + two(1 / std::tan(x)));
  // The aqua segment on x = +R below the axis, the blue one on y = +R.
  const int W = w->width(), H = w->height(), R = W / 8;
  const QImage& q = w->quadroImage();
  // The tangent is about -25 R here, so its segment runs far down and certainly covers the pixel
  // 100 below the axis.
  EXPECT_EQ(q.pixelColor(W / 4 + R, H / 2 + 100), aqua);
  // The cotangent is about -0.039; with R = 126 its segment is 5 pixels long towards the left, and
  // the pixel at -3 lies inside it.
  EXPECT_EQ(q.pixelColor(W / 4 - 3, H / 2 - R), blue);
  // Nothing drawn for quadro crosses into the right half.
  EXPECT_EQ(q.width(), W / 2);
  EXPECT_EQ(countColour(w->backingImage(), QRect(W / 2, 0, 8, H), aqua), 0);
  saveToGallery(w.data(), "trigonometry-ftrigon-tan-cot-41");

  // Step 160 and one more command end the run.
  for (int c = 42; c <= 160; ++c) {
    w->continuaClick();
    platform::TickSource::advanceTicks(1);
  }
  // Step 160 has been drawn, but the run stays open until one more command lets the closing tick
  // through.
  EXPECT_TRUE(w->cadenza->enabled());
  w->continuaClick();
  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->cadenza->enabled());
  EXPECT_TRUE(w->aggiorna->isEnabled());
}

TEST_F(TftrigonTest, EnterClearsThePauseWithoutReleasingTheButton) {
  choose(sineFunction);
  fast();
  w->aggiornaClick();
  platform::TickSource::advanceTicks(3);
  w->paus->click();
  EXPECT_TRUE(w->paus->isChecked());
  platform::TickSource::advanceTicks(10);
  // Three ticks drew steps 0 to 2, and the ten ticks during the pause added none.
  EXPECT_EQ(w->model().stepIndex(), 3);
  pressEnter();
  platform::TickSource::advanceTicks(2);
  // Outside step mode Enter lifts the wait for good, so both ticks draw a step.
  EXPECT_EQ(w->model().stepIndex(), 5);
  EXPECT_TRUE(w->paus->isChecked());
  // A click toggles the wait whatever the button shows. Enter had already cleared it, so this
  // click raises the button and pauses at the same time.
  w->paus->click();  // released, and paused again
  EXPECT_FALSE(w->paus->isChecked());
  platform::TickSource::advanceTicks(2);
  EXPECT_EQ(w->model().stepIndex(), 5);
  w->paus->click();
  platform::TickSource::advanceTicks(2);
  EXPECT_EQ(w->model().stepIndex(), 7);
}

namespace {

// A window whose step fails at step 5.
class FailingFtrigon : public Tftrigon {
 public:
  using Tftrigon::Tftrigon;
  // The exception leaves before the base handler runs, so the index stays at 5 and a timer still
  // running would fail again on its next tick.
  void cadenzaTimer() override {
    if (model().stepIndex() == 5 && fail) throw std::overflow_error("floating point overflow");
    Tftrigon::cadenzaTimer();
  }
  // The test clears this flag to let a second run pass the same step.
  bool fail = true;
};

class FailingFtrigonTest : public ToolWindowTest<FailingFtrigon> {};

}  // namespace

TEST_F(FailingFtrigonTest, AnErrorInAStepShowsOneBoxAndStopsTheRun) {
  int boxes = 0;
  // The hook answers in place of the real box, which would wait for a user, and counts how often
  // one is asked for.
  ScopedMessageHook hook([&](const platform::MessageRequest&) {
    ++boxes;
    return platform::Ok;
  });
  platform::TickSource::advanceTicks(1);
  w->veloci->setValue(195);
  w->aggiornaClick();
  // Five ticks draw steps 0 to 4 and the sixth fails. The 24 left over would each bring another
  // box if the error had not stopped cadenza.
  platform::TickSource::advanceTicks(30);
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(w->cadenza->enabled());
  EXPECT_FALSE(w->model().running());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  EXPECT_TRUE(w->tipofunz1->isEnabled());
  // A new run goes to its end.
  w->fail = false;
  w->aggiornaClick();
  // A full run takes 162 ticks, 161 steps and the closing one, so 200 are enough.
  platform::TickSource::advanceTicks(200);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(w->model().stepIndex(), 161);
  EXPECT_FALSE(w->cadenza->enabled());
}

TEST_F(TftrigonTest, CloseStopsTheTimersAndFreesTheBitmap) {
  // The count is taken with the window already open and includes its one bitmap; closing must
  // therefore lower it by one.
  const int before = Tstrumento::liveBitmapCount();
  EXPECT_EQ(w->bitmapCount(), 1);
  choose(sineFunction);
  w->aggiornaClick();
  platform::TickSource::advanceTicks(30);
  // The guarded pointer turns null if closing destroys the timer, so the check below is valid
  // whether the timer is gone or merely stopped.
  QPointer<platform::WindowTimer> cadenza = w->cadenza;
  w->close();
  EXPECT_TRUE(toolClosed[ftrigonTool]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), before - 1);
  EXPECT_EQ(hintHookOwner(), nullptr);
  if (cadenza) {
    EXPECT_FALSE(cadenza->enabled());
  }
  // Deferred deletion normally waits for the event loop, which the test does not run, so the
  // pending deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  platform::TickSource::advanceTicks(30);  // no timer of the gone window fires
}
