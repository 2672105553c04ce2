// Pictures of the animated functions, the reduction and the associated arcs,
// drawn from their figures as the windows draw them.
#include <gtest/gtest.h>

#include <QImage>

#include "core/vgenerale.h"
#include "graphs/figurecanvas.h"
#include "support/gallery.h"
#include "trigonometry/associatimath.h"
#include "trigonometry/funztrigmath.h"
#include "trigonometry/riduzionemath.h"

using namespace trigonometry;
using Ink = graphs::Colour;  // trigonometry::Colour is the solver frame's
using graphs::qColour;

namespace {

constexpr int W = 1008, H = 600;
constexpr int ox = W / 4, oy = H / 2;

QColor at(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

// The window of the animation: circlePicture and the client area.
struct AnimationWindow {
  FunctionAnimation model;
  QImage circle = platform::makeBitmap(W / 2, H, Qt::black);
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas circleCanvas{&circle};
  platform::Canvas windowCanvas{&window};

  void start() {
    const FunctionAnimation::Start s = model.start();
    graphs::drawFigure(circleCanvas, s.circlePicture);
    graphs::drawFigure(windowCanvas, s.rightHalf);
    windowCanvas.draw(0, 0, circle);
  }
  // One tick: a step, or the end of the run.
  FunctionAnimation::Tick::Kind tick() {
    const FunctionAnimation::Tick t = model.tick();
    if (t.kind == FunctionAnimation::Tick::Kind::end) windowCanvas.draw(0, 0, circle);
    if (t.kind == FunctionAnimation::Tick::Kind::step) {
      for (const Box& b : t.restore) {
        const QRect r = platform::edgeRect(b.left, b.top, b.right, b.bottom);
        windowCanvas.copyRect(r, circle, r);
      }
      graphs::drawFigure(windowCanvas, t.step.quadro(model.geometry()));
      graphs::drawFigure(windowCanvas, t.step.window());
    }
    last = t.step;
    return t.kind;
  }
  AnimationStep last;
};

}  // namespace

TEST(TrigonometryPictures, TangentAndCotangentPastTheQuarterTurn) {
  AnimationWindow w;
  w.model.create(W, H, {7, 13});
  w.start();
  w.model.setFunctionCount(2);
  w.model.chooseFirst(tangentFunction);
  w.model.chooseSecond(cotangentFunction);
  w.start();
  for (int c = 0; c <= 41; ++c) w.tick();
  saveToGallery(w.window, "trigonometry-functions-tan-cot-41");
  const int R = W / 8;
  // The aqua segment on x = +R, below the axis (to oy + 3175, off the picture).
  EXPECT_EQ(at(w.window, ox + R, oy + 100), qColour(Ink::aqua));
  // The dotted construction on x = -R above the axis, a dot of it.
  int white = 0;
  for (int y = oy - 60; y > oy - 120; --y) white += at(w.window, ox - R, y) == qColour(Ink::white);
  EXPECT_GT(white, 20);
  EXPECT_LT(white, 40);
  // The cotangent's blue segment on y = +R, 5 pixels left of the y axis.
  EXPECT_EQ(at(w.window, ox - 3, oy - R), qColour(Ink::blue));
  // The tangent's graph: its last segment before 90 degrees at the top.
  EXPECT_EQ(at(w.window, w.model.geometry().stepX(38), oy - 1581), QColor());  // off the image
  // tan 22.5 = 0.41: px = 116, py = 48, Round(126 * 48 / 116) = 52.
  EXPECT_EQ(at(w.window, w.model.geometry().stepX(10), oy - 52), qColour(Ink::aqua));
}

TEST(TrigonometryPictures, QuadroIsClippedToTheLeftHalf) {
  AnimationWindow w;
  w.model.create(W, H, {7, 13});
  w.start();
  w.model.chooseFirst(secantFunction);
  w.start();
  for (int c = 0; c <= 39; ++c) w.tick();
  // The secant's construction runs to 3209 pixels right of the centre on the
  // x axis; it stops at the left half's edge.
  EXPECT_EQ(at(w.window, W / 2 - 3, oy), qColour(Ink::red));  // the thick segment's end
  EXPECT_EQ(at(w.window, W / 2 + 4, oy), qColour(Ink::black));
}

TEST(TrigonometryPictures, AFullRunOfSineAndCosine) {
  AnimationWindow w;
  w.model.create(W, H, {7, 13});
  w.start();
  w.model.setFunctionCount(2);
  w.model.chooseSecond(cosineFunction);
  w.start();
  int steps = 0;
  while (w.tick() == FunctionAnimation::Tick::Kind::step) ++steps;
  EXPECT_EQ(steps, 161);
  EXPECT_FALSE(w.model.running());
  saveToGallery(w.window, "trigonometry-functions-sin-cos-run");
  const auto& g = w.model.geometry();
  const int R = g.radius;
  EXPECT_EQ(at(w.window, g.stepX(40), oy - R), qColour(Ink::lime));
  EXPECT_EQ(at(w.window, g.stepX(120), oy + R), qColour(Ink::lime));
  EXPECT_EQ(at(w.window, g.stepX(80), oy + R), qColour(Ink::yellow));
  EXPECT_EQ(at(w.window, g.stepX(0), oy - R), qColour(Ink::yellow));
  // The circle is clean again: the y axis white, no thick segment.
  EXPECT_EQ(at(w.window, ox, oy - 60), qColour(Ink::white));
  EXPECT_EQ(at(w.window, ox + 1, oy - 60), qColour(Ink::black));
}

TEST(TrigonometryPictures, EachStepErasesTheLastOne) {
  // Restoring only what the previous step drew leaves the left half as a
  // whole copy of the circle picture would, at every step of a run.
  for (const auto& [first, second] : {std::pair{tangentFunction, cotangentFunction},
                                      std::pair{secantFunction, cosecantFunction}}) {
    AnimationWindow w;
    w.model.create(W, H, {7, 13});
    w.start();
    w.model.setFunctionCount(2);
    w.model.chooseFirst(first);
    w.model.chooseSecond(second);
    w.start();
    int mismatches = 0;
    while (w.tick() == FunctionAnimation::Tick::Kind::step) {
      QImage fresh = w.circle.copy();
      platform::Canvas f(&fresh);
      graphs::drawFigure(f, w.last.quadro(w.model.geometry()));
      if (w.window.copy(0, 0, W / 2, H) != fresh) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0) << first << " and " << second;
  }
}

namespace {

// The reduction and associated-arc windows: a silver client area.
QImage discWindow() {
  return platform::makeBitmap(W, H, qColour(Ink::silver));
}

}  // namespace

TEST(TrigonometryPictures, ReductionOfTwoAngles) {
  language = 0;
  constexpr int screenW = 1024, R = screenW / 5;  // 204
  for (int alpha : {150, 300}) {
    QImage window = discWindow();
    platform::Canvas canvas(&window);
    ReductionModel m;
    m.create(W, H, screenW);
    graphs::drawFigure(canvas, m.paint(7));
    m.alpha = alpha;
    m.chooseMode(alpha == 300 ? 1 : 0);
    graphs::drawFigure(canvas, m.press());
    graphs::drawFigure(canvas, m.press());
    saveToGallery(
        window, alpha == 300 ? "trigonometry-reduction-300-octant" : "trigonometry-reduction-150");
    if (alpha == 150) {
      // cos 150 white to the left, the reduced cosine red to the right.
      EXPECT_EQ(at(window, ox - 100, oy), qColour(Ink::white));
      EXPECT_EQ(at(window, ox + 100, oy), qColour(Ink::red));
      EXPECT_EQ(at(window, ox, oy - 64), qColour(Ink::fuchsia));  // sin 30 over sin 150
      EXPECT_EQ(at(window, ox + 1, oy - 64), qColour(Ink::yellow));
    } else {
      // 300: the cosine 102 white, the sine 177 down in yellow; 30: the
      // cosine 177 red, the sine 102 up in fuchsia.
      EXPECT_EQ(at(window, ox + 150, oy), qColour(Ink::red));
      EXPECT_EQ(at(window, ox, oy + 150), qColour(Ink::yellow));
      EXPECT_EQ(at(window, ox, oy - 100), qColour(Ink::fuchsia));
    }
    EXPECT_EQ(at(window, W / 2 + 10, 10), qColour(Ink::silver));
    EXPECT_EQ(at(window, ox + R - 54, oy + R - 104), qColour(Ink::black));
  }
  resetSharedState();
}

TEST(TrigonometryPictures, AssociatedArcsOfFifty) {
  constexpr int screenW = 1024;
  for (int item : {0, 7}) {
    QImage window = discWindow();
    platform::Canvas canvas(&window);
    AssociatedModel m;
    m.create(W, H, screenW);
    graphs::drawFigure(canvas, m.paint(7));
    m.chooseArc(item);
    graphs::drawFigure(canvas, m.press());
    saveToGallery(window, item == 0 ? "trigonometry-associated-50-item0"
                                    : "trigonometry-associated-50-item7");
    // The mark of -50 at R div 2 = 102 runs through 180 degrees; that of 40
    // does not.
    bool onLeft = false;
    for (int x = ox - 104; x <= ox - 100; ++x) onLeft |= at(window, x, oy) == qColour(Ink::white);
    EXPECT_EQ(onLeft, item == 7);
  }
}
