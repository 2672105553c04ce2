/*
 * Turns an item number and a window frame into lists of shapes for a function and its inverse.
 * Items 1 to 6 are sampled in units, then scaled to pixels, with the coordinates exchanged first
 * for the inverse; item 0 is a straight line computed directly in pixels. The item number indexes
 * both name tables and selects the switch case, so their orders must agree. The functions keep no
 * state, and the same frame must be passed for both figures to match.
 */
#include "graphs/fuzinversamath.h"

#include <cmath>
#include <numbers>

namespace graphs {

const std::array<const char*, inverseFunctionCount> inverseItems = {
    "y = 3x", "y = x^2", "y = sin x", "y = cos x", "y = tg x", "y = ctg x", "y = e^x"};
const std::array<const char*, inverseFunctionCount> inverseNames = {
    "y = x/3",     "y = sqrt(x)",  "y = arc sen x", "y = arc cos x",
    "y = arctg x", "y = arcctg x", "y = ln x"};

namespace {

// Maps an index outside 0 to 6 to item 0, so that the table lookups stay in bounds; a combo box
// without a selection reports -1.
int clampItem(int item) {
  if (item < 0 || item >= inverseFunctionCount) return 0;
  return item;
}

double scaleOf(const InverseFrame& f) {
  return static_cast<double>(f.screenWidth) / 10.0;
}

// x = start + k pi / 20 for k = 0 .. count - 1.
std::vector<UnitPoint> trigSamples(int firstStep, int count, double (*fn)(double)) {
  std::vector<UnitPoint> s;
  s.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    // Each x is computed from the integer step, so rounding errors do not add up along the curve.
    const double x = static_cast<double>(firstStep + k) * std::numbers::pi / 20.0;
    s.push_back({x, fn(x)});
  }
  return s;
}

}  // namespace

std::vector<UnitPoint> inverseSamples(int item, const InverseFrame& f) {
  std::vector<UnitPoint> s;
  switch (clampItem(item)) {
    case 0:
      break;
    // With clientWidth 800 and originX 400, x could run to 200, but the square stops it first: the
    // last sample is x = 19.9, y = 396.01, as 20 squared is not below 400.
    case 1: {
      // From the origin, x = k / 10 while x < ClientWidth div 4, joined only
      // while x^2 < originX.
      s.push_back({0, 0});
      const double end = f.clientWidth / 4;
      for (int k = 1;; ++k) {
        const double x = k / 10.0;
        if (!(x < end) || !(x * x < f.originX)) break;
        s.push_back({x, x * x});
      }
      break;
    }
    case 2:
      // Steps -10 to 10 give -pi/2 to pi/2, both ends included.
      s = trigSamples(-10, 21, [](double x) { return std::sin(x); });
      break;
    case 3:
      s = trigSamples(0, 21, [](double x) { return std::cos(x); });
      break;
    case 4:
      // Steps -9 to 9 stop at 9 pi/20 on either side, short of the poles at pi/2 where the cosine
      // vanishes.
      s = trigSamples(-9, 19, [](double x) { return std::sin(x) / std::cos(x); });
      break;
    case 5:
      // Steps 1 to 19 leave out 0 and pi, where the sine is zero.
      s = trigSamples(1, 19, [](double x) { return std::cos(x) / std::sin(x); });
      break;
    // For a client of 800 by 600, x starts at -400 and the limit is 300: the last sample is x =
    // 5.7, since e^5.8 is about 330.
    case 6: {
      // From -ClientWidth / 2 in steps of 0.1 while x < 8, joined only while
      // e^x < ClientHeight div 2.
      const double start = -f.clientWidth / 2.0;
      const double top = f.clientHeight / 2;
      for (long k = 0;; ++k) {
        const double x = start + k / 10.0;
        if (!(x < 8)) break;
        const double y = std::exp(x);
        if (!(y < top)) break;
        s.push_back({x, y});
      }
      break;
    }
  }
  return s;
}

Point samplePixel(const InverseFrame& f, UnitPoint p) {
  const double k = scaleOf(f);
  // Pixel rows grow downwards, so y is subtracted. With screenWidth 1000 the scale is 100, and the
  // sample (2, 4) lands 200 pixels right of the origin and 400 above it.
  return {f.originX + roundPixel(p.x * k), f.originY - roundPixel(p.y * k)};
}

Point mirrorPixel(const InverseFrame& f, UnitPoint p) {
  // Exchanging units before scaling keeps the scale and rounding the same: (2, 4) is plotted as
  // (4, 2).
  return samplePixel(f, {p.y, p.x});
}

std::vector<Point> functionPolyline(int item, const InverseFrame& f) {
  if (clampItem(item) == 0) {
    const int h = f.clientHeight;
    // A line through the origin needs no scale, only the slope: a height of 600 gives 200 pixels
    // across for 600 up.
    return {{f.originX + h / 3, f.originY - h}, {f.originX - h / 3, f.originY + h}};
  }
  std::vector<Point> pts;
  for (const UnitPoint& p : inverseSamples(item, f)) pts.push_back(samplePixel(f, p));
  return pts;
}

std::vector<Point> inversePolyline(int item, const InverseFrame& f) {
  if (clampItem(item) == 0) {
    const int h = f.clientHeight;
    return {{f.originX - h, f.originY + h / 3}, {f.originX + h, f.originY - h / 3}};
  }
  std::vector<Point> pts;
  for (const UnitPoint& p : inverseSamples(item, f)) pts.push_back(mirrorPixel(f, p));
  return pts;
}

Segment bisector(const InverseFrame& f) {
  const int h = f.clientHeight;
  // Equal runs of h / 2 on both sides over a height of h make a 45 degree line.
  return {{f.originX + h / 2, 0}, {f.originX - h / 2, h}};
}

namespace {

// A polyline draws every line but leaves its last point out: the last
// point is added once more so that it shows too.
Shape curve(Colour pen, std::vector<Point> pts) {
  // The check is needed because back() is undefined on an empty list.
  if (!pts.empty()) pts.push_back(pts.back());
  return polylineShape(pen, std::move(pts));
}

}  // namespace

Figure functionFigure(int item, const InverseFrame& f) {
  Figure fig;
  // The clear shape comes first so that it does not cover the axes and the curve.
  fig.push_back(clearShape(Colour::black));
  fig.push_back(lineShape(Colour::silver, {0, f.originY}, {f.clientWidth, f.originY}));
  fig.push_back(lineShape(Colour::silver, {f.originX, 0}, {f.originX, f.clientHeight}));
  fig.push_back(curve(Colour::yellow, functionPolyline(item, f)));
  return fig;
}

Figure inverseFigure(int item, const InverseFrame& f) {
  Figure fig;
  const Segment b = bisector(f);
  fig.push_back(lineShape(Colour::red, b.a, b.b));
  fig.push_back(curve(Colour::white, inversePolyline(item, f)));
  return fig;
}

std::string functionPanel(int item) {
  return std::string("  ") + inverseItems[static_cast<std::size_t>(clampItem(item))] + "  ";
}

std::string inversePanel(int item) {
  return std::string("  ") + inverseNames[static_cast<std::size_t>(clampItem(item))] + "  ";
}

}  // namespace graphs
