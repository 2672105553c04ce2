/*
 * Turns the secant-to-tangent construction into shapes and panel texts that the window only has to
 * draw. reset fixes the degree, x0 and the pixel position of P0, builds the background and rewinds
 * t to 1; each successful step then asks secantAt for Q at t, returns one secant's figure and
 * lowers t by 0.01. Positions exist twice: the Single ones (X0f, Y0f, Xqf, Yqf) feed the slope and
 * the panel numbers, the rounded ones place the lines, so whole-pixel rounding stays out of the
 * displayed values.
 */
#include "calculus/derivatamath.h"

#include <array>
#include <cmath>

#include "platform/pascal.h"

namespace calculus {

namespace {

// Row i holds degree i + 1, because powerFunction indexes by degree - 1. The derivative texts are
// written out, not computed: 0.2 * 3 gives the 0.6 of the third row, so changing a coefficient
// means changing both of its texts.
const std::array<PowerFunction, 4> functions{{
    {1, 1.0f, "y = 1.0 x", " ", "y' = 1.0", " "},
    {2, 0.5f, "y = 0.5 x", "2", "y' = 1.0 x", " "},
    {3, 0.2f, "y = 0.2 x", "3", "y' = 0.6 x", "2"},
    {4, 0.1f, "y = 0.1 x", "4", "y' = 0.4 x", "3"},
}};

// Q never gets this close to the origin before the stop rule holds; the
// bound only keeps the sequence finite whatever the sizes.
constexpr int maxSecants = 100;

std::string number(long double v, int width) {
  return panelNumber(v, 6, width);
}

}  // namespace

const PowerFunction& powerFunction(int degree) {
  if (degree < 1 || degree > 4) degree = 2;
  return functions[static_cast<std::size_t>(degree - 1)];
}

// At x = 0 the logarithm is minus infinity and exp brings it back to 0, so an x0 at the origin
// still works; a negative x would give NaN.
long double powerValue(int degree, long double x) {
  const PowerFunction& f = powerFunction(degree);
  return f.c * std::exp(f.degree * std::log(x));
}

long double derivativeValue(int degree, Single x0) {
  const PowerFunction& f = powerFunction(degree);
  return static_cast<long double>(f.c) * f.degree *
         std::pow(static_cast<long double>(x0), f.degree - 1);
}

// A screen 1280 wide gives 20, so one plane unit takes 200 pixels. The floor of 1 keeps the scale,
// by which step divides, from being zero.
int gridUnit(int screenWidth) {
  const int u = screenWidth / 64;
  return u < 1 ? 1 : u;
}

DerivPanelTops derivPanelTops(int H, int labelHeight) {
  DerivPanelTops p{};
  const int gap = 2 * labelHeight;
  p.panel7 = H / 3;
  p.panel8 = p.panel7 + gap;
  p.panel3 = p.panel8 + gap;
  p.panel1 = p.panel3 + gap;
  p.panel2 = p.panel1 + gap;
  p.panel4 = p.panel2 + gap;
  return p;
}

int panelLeft(int W, int width) {
  return 3 * W / 4 - width / 2;
}

void DerivModel::create(int screenWidth) {
  u = gridUnit(screenWidth);
  abscissaText = "0.7";
  panels = DerivPanels{};
  t = 1;
  steps = 0;
}

void DerivModel::abscissaClick(int position) {
  abscissaText = platform::fixedCut(position / 10.0L, 1, 3);
  aggiornaEnabled = true;
  continuaEnabled = false;
}

// The combo stays locked through the next reset, which leaves tipoEnabled alone; the first step
// after it unlocks it.
void DerivModel::degreeChange() {
  tipoEnabled = false;
  continuaEnabled = false;
  aggiornaEnabled = true;
}

// At t = 1 Q lies 1.2 units to the right of P0, and lowering t shrinks its abscissa toward the
// origin. For x0 = 0.7 it starts at 1.9 and meets P0 near t = 0.7 / 1.9, about 0.37, so some 63
// secants fit.
bool DerivModel::secantAt(Single tq, int W, int H, Secant& s) const {
  const long double scale = 10.0L * u;
  const long double xq = (static_cast<long double>(x0) + 1.2L) * tq;
  s.Xqf = platform::toSingle(W / 20.0L + scale * xq);
  s.Yqf = platform::toSingle(9.0L * H / 10 - scale * powerValue(degree, xq));
  // Requiring Q to be strictly right of and above P0 makes both differences positive, so the slope
  // below is finite and secantLine can divide by it. On false, s already holds the new Xqf and Yqf
  // but its other fields are unchanged.
  if (platform::RoundInt(s.Xqf) <= X0 || s.Yqf >= Y0f) return false;
  s.Xq = platform::RoundInt(s.Xqf);
  s.Yq = platform::RoundInt(s.Yqf);
  s.m = platform::toSingle((static_cast<long double>(Y0f) - s.Yqf) /
                           (static_cast<long double>(s.Xqf) - X0f));
  return true;
}

// Going back from P0 by f(x0) / m reaches the x axis. For degree 2 and x0 = 0.7 the first secant
// has m = 1.56 / 1.2 = 1.3, so it crosses 0.245 / 1.3 = 0.19 units left of P0. The right end is
// extended from Q, subtracting because pixel ordinates grow downward.
graphs::Segment DerivModel::secantLine(const Secant& s, int W, int H) const {
  const long double fx0 = powerValue(degree, x0);
  const int axisY = 9 * H / 10;
  return {{X0 - platform::RoundInt(10.0L * u * fx0 / s.m), axisY},
          {11 * W / 20, s.Yq - platform::RoundInt((11.0L * W / 20 - s.Xq) * s.m)}};
}

DerivModel::Drawing DerivModel::reset(int degreeIndex, int position, int W, int H,
                                      const DerivMetrics& m) {
  aggiornaEnabled = false;
  continuaEnabled = true;
  panels.hide();
  // A combo index of -1 becomes degree 0, which powerFunction reads as 2; storing the row's own
  // degree keeps the member within 1 to 4.
  degree = powerFunction(degreeIndex + 1).degree;
  x0 = platform::toSingle(position / 10.0L);
  const PowerFunction& fn = powerFunction(degree);
  const long double scale = 10.0L * u;
  const int left = W / 20;
  const int axisY = 9 * H / 10;
  const Point o{left, axisY};

  Drawing d;
  Figure& p = d.picture;
  p.push_back(clearShape(Colour::black));
  const Point yEnd{left, H / 10}, xEnd{W / 2, axisY};
  p.push_back(lineShape(Colour::white, o, yEnd));
  p.push_back(arrowShape(Colour::white, Colour::white, yEnd, 0, -1));
  p.push_back(lineShape(Colour::white, o, xEnd));
  p.push_back(arrowShape(Colour::white, Colour::white, xEnd, 1, 0));

  Shape ticks;
  ticks.kind = Shape::Kind::segments;
  ticks.pen = Colour::white;
  for (int i = 1; i <= 28; ++i) {
    const int e = i % 10 == 0 ? 5 : 2;
    ticks.points.push_back({left + i * u, axisY - e});
    ticks.points.push_back({left + i * u, axisY + e});
  }
  for (int i = 1; i <= 34; ++i) {
    const int e = i % 10 == 0 ? 5 : 2;
    ticks.points.push_back({left - e, axisY - i * u});
    ticks.points.push_back({left + e, axisY - i * u});
  }
  p.push_back(std::move(ticks));

  const int px = left + platform::RoundInt(scale * x0);
  const int y0 = axisY - platform::RoundInt(scale * powerValue(degree, x0));
  p.push_back(polylineShape(Colour::white, {{left, y0}, {px, y0}, {px, axisY}}, Stroke::dotted));

  for (int i = 0; i <= 2; ++i)
    p.push_back(
        textShape({left + 10 * u * i - m.width2 / 2, axisY + 5}, platform::Str(i), Colour::white));
  for (int i = 1; i <= 3; ++i)
    p.push_back(textShape({left - m.widthAAAA, axisY - 10 * u * i - m.width2 / 2}, platform::Str(i),
                          Colour::white));
  p.push_back(textShape(xEnd, "x", Colour::white));
  p.push_back(textShape({left - m.widthhh, H / 10}, "y", Colour::white));

  std::vector<Point> curve{o};
  Single x = 0;
  for (int k = 0; k < 100000; ++k) {
    x = platform::toSingle(x + 0.1L);
    const Point q{left + platform::RoundInt(scale * x),
                  axisY - platform::RoundInt(scale * powerValue(degree, x))};
    // The point that leaves the picture is added before the test, so the curve runs up to the edge
    // instead of stopping short of it.
    curve.push_back(q);
    // The curve rises: past the top of the picture nothing more shows, and
    // its ordinates soon leave the pixel range.
    if (q.x > W / 2 || q.y < 0) break;
  }
  p.push_back(polylineShape(Colour::fuchsia, std::move(curve)));

  // These keep the fractions of the margins that left and axisY drop, as secantAt does for Q, so
  // the margins cancel in the differences. They must be set before the first secantAt call.
  X0f = platform::toSingle(W / 20.0L + scale * x0);
  Y0f = platform::toSingle(9.0L * H / 10 - scale * powerValue(degree, x0));
  X0 = platform::RoundInt(X0f);
  Y0 = platform::RoundInt(Y0f);

  if (differential_) {
    // The last secant before Q reaches P0, the nearest to the tangent.
    Secant last, s;
    // This runs the sequence of step on a local tq, so t and steps remain ready for the user's
    // first click. last is a separate copy because the failing call overwrites part of s; if even
    // t = 1 fails, no red line is drawn.
    bool any = false;
    Single tq = 1;
    for (int k = 0; k < maxSecants && secantAt(tq, W, H, s); ++k) {
      last = s;
      any = true;
      tq = platform::toSingle(tq - 0.01L);
    }
    if (any) {
      const graphs::Segment line = secantLine(last, W, H);
      p.push_back(lineShape(Colour::red, line.a, line.b));
    }
  }

  Figure& w = d.window;
  const int L = 3 * W / 4 - W / 12, R = 3 * W / 4 + W / 12, T = H / 8, h = m.heightA;
  w.push_back(rectangleShape(Colour::gray, Colour::black, {L, T}, {R, 3 * h + T}));
  w.push_back(rectangleShape(Colour::gray, Colour::black, {L, 4 * h + T}, {R, 7 * h + T}));
  w.push_back(polylineShape(Colour::white, {{L, 3 * h + T}, {R, 3 * h + T}, {R, T}}));
  w.push_back(polylineShape(Colour::white, {{L, 7 * h + T}, {R, 7 * h + T}, {R, 4 * h + T}}));
  const int mid = 3 * W / 4;
  w.push_back(textShape({mid + m.widthaaa, h / 2 + T}, fn.exponent, Colour::white));
  w.push_back(textShape({mid - m.widthaaaa, m.height5 + T}, fn.text, Colour::white));
  w.push_back(
      textShape({mid + m.widthaaaQuote, 9 * h / 2 + T}, fn.derivativeExponent, Colour::white));
  w.push_back(textShape({mid - m.widthaaaa, 5 * m.height5 + T}, fn.derivativeText, Colour::white));

  // The derivative depends on x0 alone, so its text is made once here; the panel stays hidden
  // until the first step sets secantShown.
  panels.derivative = "y' (" + abscissaText + ") = " + number(derivativeValue(degree, x0), 10);
  t = 1;
  steps = 0;
  return d;
}

DerivModel::Step DerivModel::step(int W, int H) {
  tipoEnabled = true;
  Step r;
  Secant s;
  if (steps >= maxSecants || !secantAt(t, W, H, s)) {
    aggiornaEnabled = true;
    continuaEnabled = false;
    return r;
  }
  r.drawn = true;
  panels.secantShown = true;
  panels.differentialShown = differential_;
  const int left = W / 20;
  const int axisY = 9 * H / 10;
  Figure& f = r.figure;
  f.push_back(
      polylineShape(Colour::white, {{left, s.Yq}, {s.Xq, s.Yq}, {s.Xq, axisY}}, Stroke::dotted));
  const graphs::Segment line = secantLine(s, W, H);
  f.push_back(lineShape(Colour::white, line.a, line.b));
  f.push_back(lineShape(Colour::aqua, {X0, Y0}, {s.Xq, Y0}));
  f.push_back(lineShape(Colour::yellow, {s.Xq, Y0}, {s.Xq, s.Yq}));

  const long double scale = 10.0L * u;
  const long double dxPixels = static_cast<long double>(s.Xqf) - X0f;
  panels.dx = "x = " + number(dxPixels / scale, 8);
  if (differential_) {
    // Both axes share one scale, so the slope applies directly to pixels. For degree 2 at x0 = 0.7
    // the first step shows dy = 0.7 * 1.2 = 0.84 beside an increment of 1.56.
    const long double dyPixels = derivativeValue(degree, x0) * dxPixels;
    f.push_back(lineShape(Colour::olive, {s.Xq, Y0}, {s.Xq, Y0 - platform::RoundInt(dyPixels)}));
    panels.differential = "dy = " + number(dyPixels / scale, 8);
    panels.increment = "dx = " + number(dxPixels / scale, 8);
  }
  panels.dy = "y = " + number((static_cast<long double>(Y0f) - s.Yqf) / scale, 8);
  panels.slope = "y /   x = " + number(s.m, 8);
  t = platform::toSingle(t - 0.01L);
  ++steps;
  return r;
}

}  // namespace calculus
