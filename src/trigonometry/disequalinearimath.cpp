/*
 * Writes the solution sets of the linear trigonometric inequality as texts and builds the figures
 * coloured by its sign. The sets come from the two roots already found plus the sign at one point
 * between them. The curve and the circle instead test the sign at each sampled point and join
 * neighbours of one colour into polylines. These functions keep no state, so the LinearSolution
 * passed in has to belong to the same coefficients.
 */
#include "trigonometry/disequalinearimath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pascal.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

using Ink = graphs::Colour;

// \xB0 is the degree sign as a single Windows-1252 byte, so the text is not UTF-8.
std::string degreesFamily(int d) {
  return platform::Str(d) + "\xB0 + k 360\xB0";
}

// ">= 0" takes its ends ("< =", "<="); "< 0" leaves them out: they are the
// roots, where the expression is 0.
std::string arcText(int from, int to, bool closedSet) {
  return degreesFamily(from) + (closedSet ? "' < = x <= " : "' < x < ") + degreesFamily(to);
}

// Gives a term the plus that joins it to the one before: "1" becomes "+1", "-1" stays.
std::string signedTerm(std::string_view text) {
  return text.starts_with('-') ? std::string(text) : "+" + std::string(text);
}

Extended expression(Extended a, Extended b, Extended c, Extended x) {
  return a * std::sin(x) + b * std::cos(x) + c;
}

}  // namespace

LinearInequalityTexts linearInequalitySets(Extended a0, Extended b0, Extended c0,
                                           const LinearSolution& s, std::string_view whole,
                                           std::string_view empty) {
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  if (a == 0 && b == 0) {
    // The expression is the constant c here; c = 0 satisfies >= 0 for every x.
    if (c >= 0) return {alwaysText, neverText};
    return {neverText, alwaysText};
  }
  // Without written roots the expression is taken as having one sign throughout. Its mean over a
  // full turn is c, so the sign of c decides.
  if (!s.written()) {
    if (c > 0) return {std::string(whole), std::string(empty)};
    return {std::string(empty), std::string(whole)};
  }
  const int hi = std::max(s.degrees1, s.degrees2);
  const int lo = std::min(s.degrees1, s.degrees2);
  // Between two neighbouring roots the sign does not change, so one test settles the whole arc.
  // With roots at 30 and 150 degrees and sin x - 0.5, the middle, 90, gives 0.5: >= 0 holds from
  // 30 to 150 and < 0 from 150 - 360 = -210 to 30.
  const Extended middle = (s.x1 + s.x2) / 2;
  if (expression(a, b, c, middle) >= 0)
    return {arcText(lo, hi, true), arcText(hi - 360, lo, false)};
  // Ends are moved back by whole turns so that each arc starts below its end: 30 and 150 give -210
  // to 30 and -330 to -210.
  return {arcText(hi - 360, lo, true), arcText(lo - 360, hi - 360, false)};
}

std::string linearInequalityTitle(std::string_view aText, std::string_view bText,
                                  std::string_view cText, Extended a, Extended b, Extended c,
                                  std::string_view sinWord) {
  std::string title;
  // Each term is cut on its own, so a long text for a cannot push out the terms of b and c.
  if (a != 0) title += platform::cut(std::string(aText) + " " + std::string(sinWord) + "x ", 15);
  if (b != 0) title += platform::cut(signedTerm(bText) + " cos x ", 15);
  if (c != 0) title += platform::cut(signedTerm(cText), 15);
  return title;
}

graphs::Figure signedCurve(const SolverFrame& frame, Extended a0, Extended b0, Extended c0) {
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  graphs::Figure f;
  const Extended n = linearGraphScale(a, b);
  // A zero scale would be divided by below, so the figure stays empty.
  if (n == 0) return f;
  const Extended unit = frame.pixelsPerUnit();
  // The curve leaves c out, so the expression is zero where the curve crosses this height, not at
  // the axis.
  const Extended level = -unit * c / n;
  bool first = true;
  graphs::Point pen;
  for (Single xs : sampleAbscissas()) {
    const Extended x = xs;
    const int y = platform::RoundInt((std::sin(x) * (a / n) + std::cos(x) * (b / n)) * unit);
    const graphs::Point p{frame.graphOriginX() + platform::RoundInt(20 * x),
                          frame.graphOriginY() - y};
    if (!first) {
      // A segment takes the colour of its end point. A change of colour starts a new polyline at
      // the previous point, which leaves no gap.
      const Ink colour = y > level ? Ink::aqua : Ink::red;
      if (!f.empty() && f.back().pen == colour) {
        f.back().points.push_back(p);
      } else {
        f.push_back(graphs::polylineShape(colour, {pen, p}));
      }
    }
    first = false;
    pen = p;
  }
  return f;
}

graphs::Figure signedCircle(const SolverFrame& frame, Extended a0, Extended b0, Extended c0) {
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  graphs::Figure f = circleHalf(frame, false);
  const Extended R = frame.radius;
  // The centre is kept unrounded, so each point of the circle is rounded only once.
  const Extended cx = static_cast<Extended>(frame.width) / 4;
  const Extended cy = static_cast<Extended>(frame.height) / 2;
  graphs::Point pen{frame.centreX() + frame.radius, frame.centreY()};
  // Starting at angle 0 and running to 360 inclusive closes the circle.
  for (int k = 1; k <= 360; ++k) {
    const Extended x = k * pi / 180;
    const graphs::Point p{platform::RoundInt(std::cos(x) * R + cx),
                          platform::RoundInt(cy - std::sin(x) * R)};
    const Ink colour = expression(a, b, c, x) >= 0 ? Ink::aqua : Ink::red;
    // The kind is tested because the first segment follows the shapes of circleHalf, which need
    // not be polylines.
    if (!f.empty() && f.back().kind == graphs::Shape::Kind::polyline && f.back().pen == colour) {
      f.back().points.push_back(p);
    } else {
      f.push_back(graphs::polylineShape(colour, {pen, p}));
    }
    pen = p;
  }
  return f;
}

graphs::Figure inequalityChordAndMarks(const SolverFrame& frame, Extended a, Extended b, Extended c,
                                       const LinearSolution& s) {
  graphs::Figure f = linearChord(frame, a, b, c);
  const graphs::Figure marks =
      linearGraphMarks(frame, a, b, c, s, {Ink::silver, Ink::silver, Ink::silver});
  // The marks come after the chord in the figure's order.
  f.insert(f.end(), marks.begin(), marks.end());
  return f;
}

}  // namespace trigonometry
