/*
 * Turns up-down clicks, positions and typed texts into coefficients, and coefficients into roots,
 * angles and pixel heights for the solver windows. Positions and coefficients differ by a factor
 * of 100, and the same hundredths let quadraticRoots decide the sign of a discriminant in
 * integers. A root then goes through rootInRange and rootAngle to become an angle, or through
 * drawnValue and graphLevelY to become a height. CoefficientClicks is the one part that keeps
 * state between calls; the rest depends on its arguments alone.
 */
#include "trigonometry/coefsolvermath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphs/entrychecks.h"
#include "platform/pascal.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

}  // namespace

int CoefficientClicks::click(int i) {
  const auto k = static_cast<size_t>(std::clamp(i, 0, 2));
  ++clickCount_;
  // Thresholds are tried in ascending order, so the last one reached with a nonzero step wins.
  // With {5, 10, 20} the 30th click passes 10 and 25 and leaves 10. The count is shared, so an
  // up-down first clicked at that point gets the large step at once.
  for (size_t j = 0; j < accelerationThresholds.size(); ++j)
    if (clickCount_ >= accelerationThresholds[j] && acceleration_.increments[j] > 0)
      increments_[k] = acceleration_.increments[j];
  return increments_[k];
}

void CoefficientClicks::release() {
  clickCount_ = 0;
  increments_ = {1, 1, 1};
}

Extended coefficientOfPosition(int position) {
  return static_cast<Extended>(position) / 100;
}

int positionOfCoefficient(Extended value, int minPosition, int maxPosition) {
  // std::clamp hands a NaN back unchanged, so it is replaced here, before the rounding to int.
  if (std::isnan(value)) return std::clamp(0, minPosition, maxPosition);
  // Clamping comes before rounding: an infinite or huge value becomes an end of the range and fits
  // an int.
  const Extended hundredfold = std::clamp(value * 100, static_cast<Extended>(minPosition),
                                          static_cast<Extended>(maxPosition));
  return platform::RoundInt(hundredfold);
}

std::string coefficientText(Extended value) {
  return platform::fixedCutDecimals(value, 2, 5);
}

std::optional<long long> wholeHundredths(Extended v) {
  // The 1e7 bound keeps hundredths within 1e9, so B^2 - 4 A C stays within 5e18 and fits a long
  // long.
  if (!std::isfinite(v) || std::fabs(v) > 1e7L) return std::nullopt;
  const Extended h = v * 100;
  const Extended p = std::round(h);
  // A value such as 0.001 rounds to 0 hundredths and is refused: quadraticRoots divides by A
  // whenever a is not 0.
  if (p == 0 && v != 0) return std::nullopt;
  if (std::fabs(h - p) > 1e-6L * std::max(Extended{1}, std::fabs(p))) return std::nullopt;
  return static_cast<long long>(p);
}

std::string roundedText(Extended value, int decimals, int n) {
  // Each pass formats the value itself, not the previous text, so it is rounded once: 2.449
  // shortens to 2.4, never through 2.45 to 2.5.
  std::string text = platform::Str(value, 1, decimals);
  while (decimals > 0 && static_cast<int>(text.size()) > n)
    text = platform::Str(value, 1, --decimals);
  return text;
}

QuadraticRoots quadraticRoots(Extended a, Extended b, Extended c) {
  QuadraticRoots r;
  const auto A = wholeHundredths(a), B = wholeHundredths(b), C = wholeHundredths(c);
  // One coefficient that is not whole hundredths sends all three down the floating-point path.
  const bool exact = A && B && C;
  // In hundredths: (b/2)^2 - a c = (B^2 - 4 A C) / 40000, |B|, |A|, |C| <= 1e9.
  const long long d4 = exact ? *B * *B - 4 * *A * *C : 0;
  r.discriminant = exact ? static_cast<Extended>(d4) / 40000 : (b / 2) * (b / 2) - a * c;
  if (a != 0) {
    if (r.discriminant > 0) {
      r.kind = RootCase::two;
      // q: -b/2 + sqrt D or -b/2 - sqrt D, whichever adds two numbers of
      // one sign; the other root is c / q (t1 t2 = c / a).
      if (exact) {
        // For 1, -1.5, 0.5: A = 100, B = -150, C = 50, d4 = 22500 - 20000 = 2500, s = 50, q = 200,
        // so t1 = 200 / 200 = 1 and t2 = 100 / 200 = 0.5. As s > 0 and both parts of q share a
        // sign, q is never 0.
        const Extended s = std::sqrt(static_cast<Extended>(d4));
        const Extended q =
            *B <= 0 ? s - static_cast<Extended>(*B) : -(static_cast<Extended>(*B) + s);
        const Extended qa = q / (2 * static_cast<Extended>(*A));
        const Extended qc = 2 * static_cast<Extended>(*C) / q;
        // t1 is the root with +sqrt D whichever way q was formed, so for a negative a it is the
        // smaller of the two.
        r.t1 = *B <= 0 ? qa : qc;
        r.t2 = *B <= 0 ? qc : qa;
      } else {
        const Extended s = std::sqrt(r.discriminant);
        const Extended q = b <= 0 ? s - b / 2 : -(b / 2 + s);
        r.t1 = b <= 0 ? q / a : c / q;
        r.t2 = b <= 0 ? c / q : q / a;
      }
    } else if (r.discriminant == 0) {
      r.kind = RootCase::doubled;
      r.t1 = r.t2 =
          exact ? -static_cast<Extended>(*B) / (2 * static_cast<Extended>(*A)) : -b / (2 * a);
    } else {
      r.kind = RootCase::none;
    }
  } else if (b != 0) {
    r.kind = RootCase::linear;
    r.t1 = r.t2 = -c / b;
  } else {
    r.kind = RootCase::noEquation;
  }
  return r;
}

bool rootInRange(int functionIndex, Extended t) {
  return functionIndex == tangentIndex || (t >= -1 && t <= 1);
}

Extended rootAngle(int functionIndex, Extended t) {
  // 0 is also a real angle, so a caller has to ask rootInRange to tell the two apart.
  if (!rootInRange(functionIndex, t)) return 0;
  switch (functionIndex) {
    case sineIndex:
      return std::asin(t);
    case cosineIndex:
      return std::acos(t);
    default:
      return std::atan2(t, Extended{1});
  }
}

int wholeDegrees(Extended radians) {
  return platform::RoundInt(radians * 180 / pi);
}

Extended drawnValue(Extended t) {
  if (std::isnan(t)) return 0;
  return std::clamp(t, Extended{-40}, Extended{40});
}

int graphLevelY(const SolverFrame& frame, Extended t) {
  // One unit is a tenth of the height and y grows downwards: with a height of 400, t = 1 gives 100
  // - 40 = 60.
  return frame.height / 4 - platform::RoundInt(drawnValue(t) * frame.height / 10);
}

CircleBackground circleBackground(const SolverFrame& frame) {
  const int W = frame.width;
  const int H = frame.height;
  const int R = frame.radius;
  const Point o = frame.centre();
  CircleBackground b;
  b.graph = {0, 0, frame.graphWidth(), frame.graphHeight(), frame.graphLeft(), 0};
  b.background = {0, 0, W / 2 - 2, H};
  b.axes = {{{0, H / 2}, {W / 2, H / 2}, Colour::gray}, {{W / 4, 0}, {W / 4, H}, Colour::gray}};
  const Point start{o.x + R, o.y};
  b.circle = {{o.x - R, o.y - R, o.x + R, o.y + R}, start, start, Colour::white};
  return b;
}

void evaluateCoefficient(CoefficientEntry& entry, int i, const std::string& text) {
  const auto k = static_cast<size_t>(std::clamp(i, 0, 2));
  Single value = 0;
  bool ok = false;
  graphs::valutaCoefficiente(text, entry.texts[k], ok, value);
  // The value is stored even when the evaluation failed, so ok[k] has to be read before values[k].
  entry.values[k] = value;
  entry.ok[k] = ok;
}

bool changeHidesError(int i, const std::string& text) {
  return i == 0 || !text.empty();
}

std::string coefficientErrorMessage(const std::array<bool, 3>& ok) {
  // With every flag true the result is the bare prefix, not an empty string; {true, false, false}
  // gives "Error in:  b  c  ".
  std::string message = "Error in:  ";
  const char* names[3] = {"a  ", "b  ", "c  "};
  for (size_t i = 0; i < 3; ++i)
    if (!ok[i]) message += names[i];
  return message;
}

}  // namespace trigonometry
