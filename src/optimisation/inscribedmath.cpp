/*
 * Holds the state of one inscribed-figure problem and computes its texts and pictures, without
 * painting anything. create() must come first: it sets K, the range and the first labels, on which
 * the later calls rely. Each step clamps the position of `sposta`, copies it to v in ricalcola()
 * and asks the record's functions for new label texts. The pictures are built on request from W,
 * H, K and v, as lists of shapes in drawing order.
 */
#include "optimisation/inscribedmath.h"

#include <cmath>
#include <numbers>

#include "platform/pascal.h"

namespace optimisation {

long double sinDeg(long double degrees) {
  if (!std::isfinite(degrees)) return std::sin(degrees);
  // The angle is brought into 0..90 by exact steps (whole and half
  // degrees stay exact), so that the sines of 0, 30 and 90 degrees and
  // their neighbours by symmetry are exactly 0, 1/2 and 1: a length that
  // is exactly half a pixel then rounds to the even neighbour, and the
  // values at x and 90 - x agree.
  long double a = std::fmod(degrees, 360.0L);
  // fmod keeps the sign of its first argument. For -30 this gives 330, then 150 with sign -1, then
  // 30, and the result is -0.5.
  if (a < 0) a += 360;
  long double sign = 1;
  if (a >= 180) {
    a -= 180;
    sign = -1;
  }
  if (a > 90) a = 180 - a;
  constexpr long double toRadians = std::numbers::pi_v<long double> / 180;
  long double s;
  if (a == 0)
    s = 0;
  else if (a == 30)
    s = 0.5L;
  else if (a == 90)
    s = 1;
  else if (a <= 45)
    s = std::sin(a * toRadians);
  else
    s = std::cos((90 - a) * toRadians);
  return sign * s;
}

// Going through sinDeg() keeps the exact cases: cosDeg(60) is sinDeg(30), exactly 0.5, and
// cosDeg(90) is exactly 0.
long double cosDeg(long double degrees) {
  return sinDeg(90 - degrees);
}

std::string inscribedNumber(long long v) {
  return wholeText(v);
}

std::string inscribedNumber(float v, int capacity) {
  return panelNumber(v, 2, capacity);
}

std::string angleLabel(int x) {
  return "x = " + wholeText(x) + "\xB0";
}

void InscribedModel::create(int clientWidth, int clientHeight, int screenWidth) {
  W = clientWidth;
  H = clientHeight;
  const FrameRow& row = frame();
  sposta = {row.designMin, row.designMax, row.designPosition};
  K = problem->sizeConstant(screenWidth);
  // The range may depend on K and may move the position, so this runs after K is set and before v
  // is copied.
  if (problem->range) problem->range(sposta, K);
  v = sposta.position;
  labels = problem->labelTexts(K, v, true);
}

// K stays as it was at creation, so the label texts still hold and only the pictures change.
void InscribedModel::resize(int clientWidth, int clientHeight) {
  W = clientWidth;
  H = clientHeight;
}

void InscribedModel::spostaClick(int position) {
  sposta.setPosition(position);
  ricalcola();
}

void InscribedModel::keyDown(Arrow arrow) {
  sposta.key(arrow, frame().keys);
  ricalcola();
}

void InscribedModel::ricalcola() {
  v = sposta.position;
  labels = problem->labelTexts(K, v, false);
}

Point InscribedModel::valuePanelAt() const {
  return {(3 * W) / 4 - inscribedPanelWidth / 2, (3 * H) / 4 - problem->panelHeight / 2};
}

int InscribedModel::markerX() const {
  // The graph bitmap lies at W / 2 + 2 and its origin at W / 20 inside it, together 11W / 20 + 2.
  // With W = 800, 3 pixels per unit and a graph value of 25 the marker stands at 440 + 75 + 2 =
  // 517.
  return (11 * W) / 20 + frame().pixelsPerUnit * graphValue() + 2;
}

Figure InscribedModel::graphBitmap(const TextMeasure& m) const {
  const Split sp = split();
  const Point o = sp.origin();
  const InscribedProblem& p = *problem;
  const TextFont bold = TextFont::bold;
  Figure f = graphFrame(sp, {p.quantityName, bold, p.variableName, bold, Colour::lime}, m);
  // Both coloured names stand 2 TW("A") left of the quantity's axis.
  const int nameX = W / 20 - 2 * m.width("A", bold);
  // The name is found by its text, so the record's quantity and variable names must differ.
  for (Shape& s : f)
    if (s.kind == Shape::Kind::text && s.text == p.quantityName) s.points[0].x = nameX;
  // The scale marks, before the arrowheads (the last two shapes).
  Figure marks;
  const int t1 = o.x + p.tick1(K), t2 = o.x + p.tick2(K);
  if (p.angleScale) {
    marks.push_back(transparentText({t1, o.y + 8}, "45\xB0", Colour::white, bold));
    marks.push_back(transparentText({t2, o.y + 8}, "90\xB0", Colour::white, bold));
  }
  for (int t : {t1, t2}) marks.push_back(lineShape(Colour::white, {t, o.y}, {t, o.y + 8}));
  marks.push_back(
      transparentText({nameX, sp.axisTop() + m.height("A", bold)}, "S", Colour::aqua, bold));
  f.insert(f.end() - 2, marks.begin(), marks.end());

  const int s = frame().pixelsPerUnit;
  const int last = p.graphLast(K);
  for (bool q : {true, false}) {
    Shape c = curve(sp, 1, last, s, q ? Colour::lime : Colour::aqua,
                    [&](int i) { return static_cast<double>(q ? p.yQ(K, i) : p.yS(K, i)); });
    // The vertex for 0 comes from the start heights and goes in front, because curve() above calls
    // yQ and yS from i = 1 on.
    c.points.insert(c.points.begin(), {o.x, o.y - (q ? p.qStart(K) : p.sStart(K))});
    f.push_back(std::move(c));
  }
  return f;
}

Figure InscribedModel::clearFigureHalf() const {
  return {rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H})};
}

Figure InscribedModel::paint(const TextMeasure& m) const {
  Figure f{rectangleShape(Colour::white, Colour::black, {0, 0}, {W / 2, H})};
  Figure figure = problem->figure(split(), K, v, m);
  f.insert(f.end(), figure.begin(), figure.end());
  const int x = markerX();
  f.push_back(lineShape(Colour::white, {x, H / frame().markerTopDivisor}, {x, (9 * H) / 20}));
  return f;
}

}  // namespace optimisation
