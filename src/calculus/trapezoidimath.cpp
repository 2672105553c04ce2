/*
 * Computes a fixed curve, the exact area under it and the sums of the rectangles below and above
 * it for n strips. The parameter t runs from 0 to 25 and is mapped to a width of s0 / 4, so
 * drawing and sums share the same curve. TrapModel keeps the count and the panel texts: create
 * sets the sizes, reset gives the opening state, mouseDown adds a strip and step yields the figure
 * and the new sums.
 */
#include "calculus/trapezoidimath.h"

#include <cmath>
#include <numbers>

#include "calculus/poligonimath.h"
#include "platform/pascal.h"

namespace calculus {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

void showKinds(TrapPanels& p, int kind) {
  p.upperShown = showsCircumscribed(kind);
  p.lowerShown = showsInscribed(kind);
}

std::string widthText(int W, int n) {
  return " s = " + panelNumber(static_cast<long double>(W) / (4.0L * n), 4, 10);
}

}  // namespace

// Zero at t = 0 and increasing throughout: the slope of the straight part, s0 / 80, exceeds the
// steepest fall of the sine part, pi * s0 / 480. The sums depend on this, as they take strip ends
// for the lowest and highest values.
long double curveHeight(int s0, long double t) {
  return std::sin(pi * t / 15) * s0 / 32 + s0 * t / 80;
}

Point curvePoint(int W, int H, int s0, long double t) {
  return {W / 8 + platform::RoundInt(s0 * t / 100),
          7 * H / 10 - platform::RoundInt(curveHeight(s0, t))};
}

double baseArea(int W, int H) {
  // W / 10 is an integer division done first, so a width of 805 counts as 80. The same constant
  // enters the exact area and both sums and leaves their differences unchanged.
  return static_cast<double>(W / 10) * H;
}

double exactArea(int W, int H, int s0) {
  const long double s = s0;
  // The integral of curveHeight over X = s0 * t / 100 for t from 0 to 25: the straight part gives
  // 5/128 and the sine part 3 / (1280 pi), both times s0 squared. A change to curveHeight needs
  // new constants here.
  return static_cast<double>(baseArea(W, H) + s * s * (5.0L / 128 + 3.0L / (1280 * pi)));
}

StripSums stripSums(int s0, int n) {
  StripSums sums;
  if (n < 1) return sums;
  const double dt = 25.0 / n;
  // hp starts at 0 because the curve does, so the first inscribed rectangle is empty. With n = 2,
  // t takes the values 12.5 and 25; each strip adds its right height to upper and its left height
  // to lower.
  double Xp = 0, hp = 0;
  // 25.1 ends the loop after the last strip whatever the rounding of t.
  for (double t = dt; t <= 25.1; t += dt) {
    const double X = s0 * t / 100;
    const double h = static_cast<double>(curveHeight(s0, t));
    sums.upper += (X - Xp) * h;
    sums.lower += (X - Xp) * hp;
    Xp = X;
    hp = h;
  }
  return sums;
}

Figure trapBase(int W, int H, int s0, int hhWidth) {
  const int axisY = 9 * H / 10;
  const Point o{W / 20, axisY};
  const Point yEnd{W / 20, H / 10}, xEnd{9 * W / 20, axisY};
  Figure f;
  f.push_back(lineShape(Colour::white, o, yEnd));
  f.push_back(arrowShape(Colour::white, Colour::white, yEnd, 0, -1));
  f.push_back(lineShape(Colour::white, o, xEnd));
  f.push_back(arrowShape(Colour::white, Colour::white, xEnd, 1, 0));
  f.push_back(textShape(xEnd, "x", Colour::white));
  f.push_back(textShape({W / 20 - hhWidth, 2 * H / 20}, "y", Colour::white));
  std::vector<Point> curve{{W / 8, axisY}};
  for (int i = 0; i <= 25; ++i) curve.push_back(curvePoint(W, H, s0, i));
  curve.push_back({curve.back().x, axisY});
  // The last point of a polyline is left out: the closing line reaches the
  // axis, which is drawn already.
  f.push_back(polylineShape(Colour::red, std::move(curve)));
  // The fill comes last because it needs the outline and the axis as its border. The white it
  // leaves under the curve is what trapStrips later turns yellow.
  f.push_back(fillSurfaceShape({W / 7, 4 * H / 5}, Colour::black, Colour::white));
  return f;
}

// Needs trapBase's picture beneath it, since the fills start from its colours: black above the
// curve becomes aqua, white below it becomes yellow. The loop makes n + 1 passes, the first at t =
// 0 drawing the left edge.
Figure trapStrips(int kind, int W, int H, int s0, int n) {
  Figure f;
  if (n < 1) return f;
  const int axisY = 9 * H / 10;
  const double dt = 25.0 / n;
  int xp = W / 8, yp = axisY;
  for (double t = 0; t <= 25.001; t += dt) {
    const Point p = curvePoint(W, H, s0, t);
    // The blue vertical at a strip's left end must reach the top of that strip, which is the
    // curve's height one step further on. At the last end there is no next strip, so it stops at
    // the curve.
    const int yn = t < 24.9 ? curvePoint(W, H, s0, t + dt).y : p.y;
    if (showsCircumscribed(kind)) {
      f.push_back(lineShape(Colour::blue, {p.x, axisY}, {p.x, yn}));
      f.push_back(lineShape(Colour::blue, {xp, p.y}, p));
      f.push_back(fillSurfaceShape({(xp + p.x) >> 1, p.y + 2}, Colour::black, Colour::aqua));
    }
    if (showsInscribed(kind)) {
      f.push_back(lineShape(Colour::olive, {p.x, axisY}, p));
      f.push_back(lineShape(Colour::olive, {xp, yp}, {p.x, yp}));
      f.push_back(fillSurfaceShape({(xp + p.x) >> 1, 8 * H / 10}, Colour::white, Colour::yellow));
    }
    xp = p.x;
    yp = p.y;
  }
  return f;
}

void TrapModel::create(int W, int H, int screenWidth) {
  // Widened to 64 bits so that the addition cannot overflow before checkedInt sees the result.
  s0 = platform::checkedInt(static_cast<std::int64_t>(screenWidth) + 1);
  area = baseArea(W, H);
  exact = exactArea(W, H, s0);
  n = 1;
  tipoEnabled = true;
  panels = TrapPanels{};
  panels.exact = "S = " + panelNumber(exact, 3, 10);
}

void TrapModel::reset(int kind, int W) {
  n = 1;
  // The single circumscribed rectangle, s0 / 4 wide and as high as the curve's end; the inscribed
  // one is 0 because the curve starts at 0.
  const Single upper = platform::toSingle(s0 / 4.0L * curveHeight(s0, 25));
  const Single lower = 0;
  showKinds(panels, kind);
  panels.upper = "S = " + panelNumber(area + upper, 3, 10);
  panels.lower = "s = " + panelNumber(area + lower, 3, 10);
  panels.width = widthText(W, 1);
  // The panels show one strip, but the next drawing shows two.
  n = 2;
  tipoEnabled = false;
}

void TrapModel::mouseDown() {
  // At maxStrips further presses leave the count alone, and the click redraws the same strips.
  if (n < maxStrips) ++n;
}

// Leaves n unchanged, so Enter or a repeated paint gives the same figure. Both sums are refreshed
// whatever the kind, including one whose panel is hidden.
Figure TrapModel::step(int kind, int W, int H) {
  tipoEnabled = true;
  panels.width = widthText(W, n);
  Figure f = trapStrips(kind, W, H, s0, n);
  const StripSums sums = stripSums(s0, n);
  // A step only shows; the reset alone hides.
  if (showsCircumscribed(kind)) panels.upperShown = true;
  if (showsInscribed(kind)) panels.lowerShown = true;
  panels.upper = "S = " + panelNumber(area + sums.upper, 3, 10);
  panels.lower = "s = " + panelNumber(area + sums.lower, 3, 10);
  return f;
}

}  // namespace calculus
