#include "graphs/figurecanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculus/derivatamath.h"
#include "calculus/poligonimath.h"
#include "calculus/trapezoidimath.h"
#include "core/vgenerale.h"
#include "support/gallery.h"

namespace calculus {
namespace {

constexpr int W = 1008, H = 600;

QColor at(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

// A point at a distance and an angle (clockwise from up) from the centre.
QPoint polar(double rho, double theta) {
  return QPoint(252 + static_cast<int>(std::lround(rho * std::sin(theta))),
                300 - static_cast<int>(std::lround(rho * std::cos(theta))));
}

TEST(FigureCanvas, AreasOfTheOctagons) {
  resetSharedState();
  QImage picture = platform::makeBitmap(W / 2, H, qColour(Colour::silver));
  platform::Canvas canvas(&picture);
  PolygonModel m(PolygonTool::area);
  m.create(W);
  drawFigure(canvas, m.paint(bothKinds, W, H));
  while (m.n < 8) m.step(bothKinds, W, H);
  drawFigure(canvas, m.step(bothKinds, W, H));
  saveToGallery(picture, "calculus-areas-both-8");
  const double pi = std::acos(-1.0);
  // r = 201; the inscribed side lies 201 cos(pi/8) = 185.7 from the centre,
  // the circumscribed corner 201 / cos(pi/8) = 217.6.
  EXPECT_EQ(at(picture, 252 + 30, 300 - 60), qColour(Colour::olive));
  const QPoint disc = polar(194, pi / 8);
  EXPECT_EQ(at(picture, disc.x(), disc.y()), qColour(Colour::white));
  // Near a corner of the circumscribed octagon, 0.05 off its spoke.
  const QPoint ring = polar(207, pi / 8 - 0.05);
  EXPECT_EQ(at(picture, ring.x(), ring.y()), qColour(Colour::blue));
  EXPECT_EQ(at(picture, 5, 5), qColour(Colour::black));
}

TEST(FigureCanvas, PerimetersAndSides) {
  resetSharedState();
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  PolygonModel m(PolygonTool::perimeter);
  m.create(W);
  m.reset(bothKinds);
  drawFigure(canvas, m.paint(bothKinds, W, H));
  Figure f;
  while (m.n <= 6) f = m.step(bothKinds, W, H);
  drawFigure(canvas, f);
  saveToGallery(window, "calculus-perimeters-both-6");
  // The spoke to V_1 at 60 degrees passes (339, 250); the inscribed
  // vertices lie on the circumscribed sides, drawn later.
  EXPECT_EQ(at(window, 339, 250), qColour(Colour::yellow));
  EXPECT_EQ(at(window, 426, 200), qColour(Colour::aqua));
  EXPECT_EQ(at(window, 252, 300), qColour(Colour::aqua));  // spokes drawn last
  SidesModel s;
  s.create(W);
  drawFigure(canvas, s.paint(W, H));
  drawFigure(canvas, s.update(circumscribedKind, 0, W, H));
  saveToGallery(window, "calculus-sides-circumscribed-0.1");
  EXPECT_EQ(at(window, 252, 99), qColour(Colour::aqua));  // the top side touches the circle
}

TEST(FigureCanvas, StripsOverTheCurve) {
  QImage base = platform::makeBitmap(W / 2, H, Qt::black);
  platform::Canvas b(&base);
  TrapModel m;
  m.create(W, H, 1024);
  drawFigure(b, trapBase(W, H, m.s0, 14));
  EXPECT_EQ(at(base, 190, 480), qColour(Colour::white));
  EXPECT_EQ(at(base, 300, 100), qColour(Colour::black));
  m.reset(bothKinds, W);
  QImage working = base.copy();
  platform::Canvas w(&working);
  drawFigure(w, m.step(bothKinds, W, H));
  saveToGallery(working, "calculus-strips-both-2");
  // First strip, x 126..254: lower top at 420, upper top at 244.
  EXPECT_EQ(at(working, 190, 480), qColour(Colour::yellow));
  EXPECT_EQ(at(working, 250, 400), qColour(Colour::white));
  EXPECT_EQ(at(working, 130, 300), qColour(Colour::aqua));
  EXPECT_EQ(at(working, 130, 240), qColour(Colour::black));
  // Second strip, x 254..382: lower top at 244, upper top at 127, the curve
  // near 215 at x = 300.
  EXPECT_EQ(at(working, 300, 300), qColour(Colour::yellow));
  EXPECT_EQ(at(working, 300, 230), qColour(Colour::white));
  EXPECT_EQ(at(working, 300, 180), qColour(Colour::aqua));
  for (int i = 0; i < 28; ++i) m.mouseDown();
  working = base.copy();
  drawFigure(w, m.step(bothKinds, W, H));
  saveToGallery(working, "calculus-strips-both-30");
}

TEST(FigureCanvas, SecantsPartWay) {
  const DerivMetrics metrics{7, 36, 14, 21, 28, 24, 13, 13};
  for (bool differential : {false, true}) {
    QImage window = platform::makeBitmap(W, H, Qt::black);
    QImage picture = platform::makeBitmap(5 * W / 9, H, Qt::black);
    platform::Canvas win(&window), pic(&picture);
    DerivModel m(differential);
    m.create(1024);
    const DerivModel::Drawing d = m.reset(1, 7, W, H, metrics);
    drawFigure(pic, d.picture);
    drawFigure(win, d.window);
    DerivModel::Step s;
    for (int i = 0; i < 20; ++i) s = m.step(W, H);
    win.draw(0, 0, picture);
    drawFigure(win, s.figure);
    saveToGallery(window, differential ? "calculus-differential-20" : "calculus-derivative-20");
    // The yellow leg, covered by the olive one in the differential.
    const Point q{s.figure[3].points[1]};
    EXPECT_EQ(at(window, q.x, m.Y0 - 2), qColour(differential ? Colour::olive : Colour::yellow));
  }
}

}  // namespace
}  // namespace calculus
