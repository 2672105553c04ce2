/*
 * Turns a number of sides n into what a polygon window needs: vertices in pixels, values, panel
 * texts and figures. The two models share the vertex and figure functions and fill their panels
 * through showPolygons. create sets the radius, so it has to run before a paint or a step. reset,
 * or for the areas the paint after it, brings n back to its first value; step then draws with n
 * before raising it. Values come from the unit circle and do not depend on the window's size.
 */
#include "calculus/poligonimath.h"

#include <cmath>
#include <numbers>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace calculus {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
// The perimeters' distances are taken from this literal, not from 2 pi.
constexpr long double shownCircumference = 6.2831853L;

int roundOffset(long double v) {
  return platform::RoundInt(v);
}

}  // namespace

// Screen y grows downward, so the cosine is subtracted. With W = 800, H = 600, rho = 160 and theta
// = pi / 2 the result is (200 + 160, 300 - 0) = (360, 300).
Point polygonVertex(int W, int H, long double rho, long double theta) {
  return {W / 4 + roundOffset(rho * std::sin(theta)), H / 2 - roundOffset(rho * std::cos(theta))};
}

std::vector<Point> inscribedVertices(int W, int H, int r, int n) {
  std::vector<Point> v;
  // One point more than the sides: the last repeats the first, so a polyline through them closes
  // by itself. n must be positive, as it divides the angle.
  v.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) v.push_back(polygonVertex(W, H, r, 2 * k * pi / n));
  return v;
}

std::vector<Point> circumscribedVertices(int W, int H, int r, int n) {
  // The sides touch the circle at their midpoints, so the vertices lie farther out: 1.414 r for n
  // = 4, 2 r for n = 3.
  const long double R = r / std::cos(pi / n);
  std::vector<Point> v;
  v.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) v.push_back(polygonVertex(W, H, R, (2 * k + 1) * pi / n));
  return v;
}

Point polygonCentre(int W, int H) {
  return {W / 4, H / 2};
}

Single polygonPerimeter(bool circumscribed, int n) {
  const long double a = pi / n;
  if (circumscribed) return platform::toSingle((2.0L * n / std::cos(a)) * std::sin(a));
  return platform::toSingle(2.0L * n * std::sin(a));
}

Single polygonArea(bool circumscribed, int n) {
  const long double a = pi / n;
  if (circumscribed) return platform::toSingle((n / std::cos(a)) * std::sin(a));
  return platform::toSingle(n * std::sin(a) * std::cos(a));
}

// value is already rounded to a Single, so the difference carries that rounding in its last
// digits. The inscribed hexagon gives 6.2831853 - 6 = 0.2831853.
long double circleDistance(PolygonTool tool, bool circumscribed, Single value) {
  const long double circle = tool == PolygonTool::area ? pi : shownCircumference;
  return circumscribed ? value - circle : circle - value;
}

PolygonTexts polygonTexts(PolygonTool tool, bool circumscribed, int n) {
  const bool area = tool == PolygonTool::area;
  const Single v = area ? polygonArea(circumscribed, n) : polygonPerimeter(circumscribed, n);
  const std::string value = panelNumber(v, 7, 10);
  const std::string distance = panelNumber(circleDistance(tool, circumscribed, v), 7, 10);
  if (area) {
    if (circumscribed) return {"s\" = " + value, "s\" - s = " + distance};
    return {"s' = " + value, "s - s' = " + distance};
  }
  if (circumscribed) return {"2p\" = " + value, "2p\" - 2p = " + distance};
  return {"2p' = " + value, "2p - 2p' = " + distance};
}

std::string circleCaption(PolygonTool tool) {
  return tool == PolygonTool::area ? "p = 3.1415927" : "2p = 6.2831853";
}

std::string distanceLabel(PolygonTool tool) {
  return tool == PolygonTool::area ? "p" : "2p";
}

std::string sidesLabel(int n) {
  return platform::Str(n) + captionTexts[12];
}

void PolygonPanels::hide() {
  // The texts stay in place; the flags alone are lowered, and the next showPolygons raises those
  // of its kinds.
  circleShown = countShown = inscribedShown = circumscribedShown = false;
}

PolygonLayout polygonLayout(PolygonTool tool, int W, int H, int labelHeight) {
  PolygonLayout l;
  l.panel8.width = 124;
  l.panel2.width = 80;
  l.panel2.left = 3 * W / 4 - l.panel2.width / 2;
  if (tool == PolygonTool::area) {
    const int left = 11 * W / 20;
    const int right = 19 * W / 20;
    const int q = H / 4;
    l.panel1 = {left, q + 3 * labelHeight, 120};
    l.panel3 = {left, q - 2 * labelHeight, 120};
    l.panel4 = {left, q + 8 * labelHeight, 120};
    l.panel7 = {right - 120, q, 120};
    l.panel8 = {right - 124, q + 6 * labelHeight, 124};
    l.panel2.top = 3 * H / 4 + labelHeight;
    return l;
  }
  // These tops are fixed pixels and ignore H and labelHeight, unlike those of the areas. For W =
  // 800 the panels run from 440 to 760, so Panel7 starts at 640 and Panel8, 4 wider, at 636.
  const int left = W / 2 + W / 20;
  const int right = W - W / 20;
  const bool sides = tool == PolygonTool::sides;
  l.panel1 = {left, sides ? 173 : 181, 120};
  l.panel3 = {left, 93, 120};
  l.panel4 = {left, 253, 120};
  l.panel7 = {right - 120, 133, 120};
  l.panel8 = {right - 124, 213, 124};
  l.panel2.top = sides ? 341 : 333;
  return l;
}

Figure polygonBase(PolygonTool tool, int W, int H, int r) {
  const Point c = polygonCentre(W, H);
  const Point a{c.x - r, c.y - r}, b{c.x + r, c.y + r};
  if (tool == PolygonTool::area)
    return {rectangleShape(Colour::white, Colour::black, {0, 0}, {W / 2, H}),
            ellipseShape(Colour::white, Colour::white, a, b)};
  return {rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H}),
          ellipseShape(Colour::white, Colour::black, a, b)};
}

Figure perimeterFigure(int kind, int W, int H, int r, int n) {
  Figure f = polygonBase(PolygonTool::perimeter, W, H, r);
  const Point c = polygonCentre(W, H);
  if (showsInscribed(kind)) {
    std::vector<Point> v = inscribedVertices(W, H, r, n);
    f.push_back(polylineShape(Colour::yellow, v));
    f.push_back(spokesShape(Colour::yellow, c, v));
  }
  if (showsCircumscribed(kind) && n > 3) {
    std::vector<Point> u = circumscribedVertices(W, H, r, n);
    f.push_back(polylineShape(Colour::aqua, u));
    f.push_back(spokesShape(Colour::aqua, c, u));
  }
  return f;
}

Figure areaFigure(int kind, int W, int H, int r, int n) {
  Figure f{clearShape(Colour::black)};
  const Point c = polygonCentre(W, H);
  if (showsCircumscribed(kind) && n > 3) {
    std::vector<Point> u = circumscribedVertices(W, H, r, n);
    f.push_back(polylineShape(Colour::aqua, u));
    // The fill starts at the centre and stops at the aqua outline, so it has to come after the
    // outline and before the spokes, which meet at the centre and would block it. The white disc
    // drawn next covers the inner part, leaving blue between circle and polygon.
    f.push_back(fillBorderShape(c, Colour::aqua, Colour::blue));
    f.push_back(spokesShape(Colour::aqua, c, u));
  }
  f.push_back(ellipseShape(Colour::white, Colour::white, {c.x - r, c.y - r}, {c.x + r, c.y + r}));
  if (showsInscribed(kind)) {
    std::vector<Point> v = inscribedVertices(W, H, r, n);
    f.push_back(polylineShape(Colour::yellow, v));
    f.push_back(fillBorderShape(c, Colour::yellow, Colour::olive));
    f.push_back(spokesShape(Colour::yellow, c, v));
  }
  return f;
}

namespace {

int firstSides(int kind) {
  // A circumscribed polygon is drawn from n = 4 on, so the kinds that include one start there.
  return kind == inscribedKind ? 3 : 4;
}

// The panels of one drawing with n sides: the count and both circles'
// panels shown, and those of the kinds drawn.
void showPolygons(PolygonPanels& p, PolygonTool tool, int kind, int n) {
  p.count = sidesLabel(n);
  p.circleShown = p.countShown = true;
  if (showsInscribed(kind)) {
    p.inscribed = polygonTexts(tool, false, n);
    p.inscribedShown = true;
  }
  if (showsCircumscribed(kind) && n > 3) {
    p.circumscribed = polygonTexts(tool, true, n);
    p.circumscribedShown = true;
  }
}

}  // namespace

void PolygonModel::create(int W) {
  r = W / 5;
  n = 3;
  tipoEnabled = true;
  basePending = tool_ == PolygonTool::area;
  panels = PolygonPanels{};
  panels.count = sidesLabel(n);
}

void PolygonModel::reset(int kind) {
  panels.hide();
  if (tool_ == PolygonTool::area) {
    // The areas postpone the new n to the paint that has to follow; tipo stays disabled until the
    // next step.
    tipoEnabled = false;
    basePending = true;
    return;
  }
  n = firstSides(kind);
  panels.count = sidesLabel(n);
}

Figure PolygonModel::paint(int kind, int W, int H) {
  if (tool_ != PolygonTool::area) return polygonBase(tool_, W, H, r);
  // An empty figure leaves the picture with the steps drawn so far; a base here would wipe them.
  if (!basePending) return {};
  basePending = false;
  n = firstSides(kind);
  panels.count = sidesLabel(n);
  return polygonBase(tool_, W, H, r);
}

Figure PolygonModel::step(int kind, int W, int H) {
  if (tool_ == PolygonTool::area) tipoEnabled = true;
  // Panels and figure take the same n before it rises. At 200 it stays, so further steps draw the
  // same polygon again.
  showPolygons(panels, tool_, kind, n);
  Figure f =
      tool_ == PolygonTool::area ? areaFigure(kind, W, H, r, n) : perimeterFigure(kind, W, H, r, n);
  if (n < maxSteppedSides) ++n;
  return f;
}

Single toleranceValue(int index) {
  static constexpr std::array<Single, toleranceCount> values{
      0.1f, 0.05f, 0.01f, 0.005f, 0.001f, 0.0005f, 0.0001f, 0.00005f, 0.00001f};
  // An index out of range, such as the -1 of a combo without a selection, falls back to the first
  // tolerance; toleranceItem does the same, so value and item stay paired.
  if (index < 0 || index >= toleranceCount) index = 0;
  return values[static_cast<std::size_t>(index)];
}

const std::string& toleranceItem(int index) {
  static const std::array<std::string, toleranceCount> items{
      "e = 0.1",    "e = 0,05",   "e = 0.01",    "e = 0.005",  "e = 0.001",
      "e = 0.0005", "e = 0.0001", "e = 0.00005", "e = 0.00001"};
  if (index < 0 || index >= toleranceCount) index = 0;
  return items[static_cast<std::size_t>(index)];
}

int sidesForTolerance(bool circumscribed, int toleranceIndex) {
  const Single eps = toleranceValue(toleranceIndex);
  const long double twoPi = 2 * pi;
  // The errors fall below the least tolerance long before this bound.
  constexpr int maxSides = 1000000;
  // Counts up from 3 to the first n that fits, because the error falls as n grows. For the
  // tolerance 0.1 the inscribed polygon stops at 11 (error 0.085, after 0.103 at 10) and the
  // circumscribed one at 15 (0.094, after 0.108 at 14).
  int n = 3;
  for (; n < maxSides; ++n) {
    const long double a = pi / n;
    const long double e = circumscribed ? 2.0L * n * std::sin(a) / std::cos(a) - twoPi
                                        : twoPi - 2.0L * n * std::sin(a);
    if (eps > platform::toSingle(e)) break;
  }
  return n;
}

void SidesModel::create(int W) {
  r = W / 5;
  n = 0;
  panels = PolygonPanels{};
}

Figure SidesModel::paint(int W, int H) const {
  return polygonBase(PolygonTool::sides, W, H, r);
}

Figure SidesModel::update(int kind, int toleranceIndex, int W, int H) {
  const int k = kind == circumscribedKind ? circumscribedKind : inscribedKind;
  n = sidesForTolerance(k == circumscribedKind, toleranceIndex);
  showPolygons(panels, PolygonTool::sides, k, n);
  return perimeterFigure(k, W, H, r, n);
}

}  // namespace calculus
