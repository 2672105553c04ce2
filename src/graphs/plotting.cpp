/*
 * Turns function units into client pixels and back, and decides which neighbouring samples a curve
 * may join. It returns geometry and text and draws nothing itself. A PlotFrame needs unitaGriglia
 * first, then readScales, then computeOrigin, since each step uses the result of the one before.
 * For every sample, Continuity expects one of its tests and then advance.
 */
#include "graphs/plotting.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/pascal.h"
#include "platform/runtimeerror.h"

namespace graphs {

int roundPixel(double v) {
  return platform::RoundInt(v);
}

std::string fixedText(double v, int decimals) {
  if (std::isnan(v)) return "Nan";
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  return platform::Str(v, 1, decimals);
}

std::string cutText(const std::string& text, std::size_t n) {
  return platform::cut(text, static_cast<int>(n));
}

Single scaleFor(int comboItem, int unitaGriglia) {
  // An index outside the table, such as the -1 of a combo with no selection, falls back to entry
  // 3.
  if (comboItem < 0 || comboItem >= static_cast<int>(scaleSteps.size())) comboItem = 3;
  return scaleSteps[comboItem] * static_cast<Single>(unitaGriglia);
}

void PlotFrame::readScales(int itemX, int itemY) {
  scalaX = scaleFor(itemX, unitaGriglia);
  scalaY = scaleFor(itemY, unitaGriglia);
}

void PlotFrame::computeOrigin() {
  const Single cx = static_cast<Single>(centreX) * scalaX;
  const Single cy = static_cast<Single>(centreY) * scalaY;
  // Puts the chosen centre in the middle of the client area: with width 800, centreX 2 and scalaX
  // 40 the origin is 400 - 80 = 320, so x = 2 lands on pixel 400. The ordinate is added because
  // pixels grow downwards.
  originX = clientWidth / 2 - roundPixel(cx);
  originY = clientHeight / 2 + roundPixel(cy);
}

void PlotFrame::centreOrigin() {
  originX = clientWidth / 2;
  originY = clientHeight / 2;
}

Single PlotFrame::firstX() const {
  return static_cast<Single>(-originX) / scalaX;
}

Single PlotFrame::lastX() const {
  return static_cast<Single>(clientWidth - originX) / scalaX;
}

bool visibleSample(Single v, Single prevV, bool ok, int clientHeight, int lowerBound,
                   Single centreShift) {
  if (!ok) return false;
  const long double h = clientHeight;
  const long double d = static_cast<long double>(v) - centreShift;
  // Written as negated comparisons so that a NaN fails and counts as not visible.
  if (!(d > lowerBound * h)) return false;
  if (!(d < 5 * h)) return false;
  return closeToPrevious(v, prevV, clientHeight);
}

bool closeToPrevious(Single v, Single prevV, int clientHeight) {
  // Less than 1.1 client heights apart, 1.1 taken exactly.
  const long double jump = std::fabs(static_cast<long double>(v) - prevV);
  // Multiplied out because 1.1 has no exact binary value: at height 600 a jump of 659 passes and
  // 660 does not.
  return 10 * jump < 11 * static_cast<long double>(clientHeight);
}

bool Continuity::test(Single v, bool ok, int clientHeight, int lowerBound, Single centreShift) {
  currentVisible = visibleSample(v, prevV, ok, clientHeight, lowerBound, centreShift);
  return previousVisible && currentVisible;
}

bool Continuity::testUnbroken(Single v, bool ok, int clientHeight) {
  currentVisible = ok && closeToPrevious(v, prevV, clientHeight);
  return previousVisible && currentVisible;
}

void Continuity::advance(Single x, Single v) {
  prevV = v;
  // prevX stays at the last visible abscissa across a gap, while prevV follows hidden samples too.
  if (currentVisible) prevX = x;
  previousVisible = currentVisible;
}

AxesPicture axesPicture(const PlotFrame& f, bool grid) {
  AxesPicture p;
  const int L = grid ? f.clientWidth : 3;
  const int u = f.unitaGriglia;
  std::array<int, 20> xs{}, ys{};
  for (int i = 0; i < 20; ++i) {
    // Aligns the lines with the origin: originX 320 and u 40 give xs[8] = 320, running from 0 to
    // 760.
    xs[i] = (i - f.originX / u) * u + f.originX;
    ys[i] = (i - f.originY / u) * u + f.originY;
  }
  p.grayLines.reserve(40);
  p.grayPoints.reserve(400);
  for (int i = 0; i < 20; ++i) {
    p.grayLines.push_back({{xs[i], f.originY - L}, {xs[i], f.originY + L}});
    p.grayLines.push_back({{f.originX - L, ys[i]}, {f.originX + L, ys[i]}});
    for (int j = 0; j < 20; ++j) p.grayPoints.push_back({xs[i], ys[j]});
  }
  p.axes[0] = {{0, f.originY}, {f.clientWidth, f.originY}};
  p.axes[1] = {{f.originX, 0}, {f.originX, f.clientHeight}};
  return p;
}

std::string coordinateText(const PlotFrame& f, int px, int py, int decimals) {
  const Single x = static_cast<Single>(px - f.originX) / f.scalaX;
  const Single y = static_cast<Single>(f.originY - py) / f.scalaY;
  // Five characters each, but a cut never goes through the whole digits.
  return "x = " + platform::fixedCutDecimals(x, decimals, 5) +
         " ; y = " + platform::fixedCutDecimals(y, decimals, 5);
}

std::array<Point, 3> arrowHead(Point tip, int dx, int dy, int back) {
  // Perpendicular of the axis direction.
  const int px = -dy, py = dx;
  // Tip (100, 50), direction (1, 0) and back 5 give corners (95, 53) and (95, 47).
  const Point base{tip.x - back * dx, tip.y - back * dy};
  return {tip, Point{base.x + 3 * px, base.y + 3 * py}, Point{base.x - 3 * px, base.y - 3 * py}};
}

}  // namespace graphs
