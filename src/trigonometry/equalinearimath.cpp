#include "trigonometry/equalinearimath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/pascal.h"
#include "trigonometry/solverfigure.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

using Ink = graphs::Colour;

}  // namespace

ScaledCoefficients scaledCoefficients(Extended a, Extended b, Extended c) {
  const Extended largest = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    // The limit of dividing by an ever larger number: an infinite
    // coefficient keeps its sign, the others (and one that is not a number)
    // vanish.
    auto limit = [](Extended v) -> Extended { return std::isinf(v) ? std::copysign(1.0L, v) : 0; };
    return {limit(a), limit(b), limit(c), 0};
  }
  if (largest == 0) return {a, b, c, 0};
  int exponent = 0;
  std::frexp(largest, &exponent);
  return {std::ldexp(a, -exponent), std::ldexp(b, -exponent), std::ldexp(c, -exponent), exponent};
}

LinearSolution solveLinearTrig(Extended a0, Extended b0, Extended c0, bool positiveAngles) {
  LinearSolution s;
  s.discriminant = a0 * a0 + b0 * b0 - c0 * c0;
  // The solutions do not change when the three coefficients are divided by
  // the same power of two 2^e, which is exact; D is then 4^e times smaller
  // than the discriminant of the coefficients as given, and D / min(1, a^2
  // + b^2) of those is D / min(4^-e, a^2 + b^2) here. Far from 1, 4^-e
  // may become 0 or infinite: the quotient is then infinite (a line across
  // the circle), 0 or not a number (never above a threshold).
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  const Extended D = a * a + b * b - c * c;
  s.nearness = D / std::min(std::ldexp(1.0L, -2 * exponent), a * a + b * b);
  if (!std::isfinite(a0) || !std::isfinite(b0) || !std::isfinite(c0)) s.nearness = 0;
  const Extended nearness = s.nearness;
  if (a != 0 && b != 0) {
    s.kind = LinearCase::general;
    // (c - b) t^2 + 2 a t + (b + c) = 0 with t = tan(x/2).
    if (nearness > linearRootThreshold) {
      s.solved = true;
      if (c != b) {
        // t1 = (sqrt D - a) / (c - b), t2 = (-a - sqrt D) / (c - b). The
        // one whose numerator adds two numbers of the same sign is taken as
        // written; the other from t1 t2 = (b + c) / (c - b), which keeps
        // its digits when c is close to b (one root then lies near 180).
        const Extended r = std::sqrt(D);
        if (a >= 0) {
          s.t2 = (-a - r) / (c - b);
          s.t1 = (b + c) / (-a - r);
        } else {
          s.t1 = (r - a) / (c - b);
          s.t2 = (b + c) / (r - a);
        }
        s.x1 = 2 * std::atan(s.t1);
        s.x2 = 2 * std::atan(s.t2);
      } else {
        s.t1 = -(b + c) / (2 * a);
        s.x1 = 2 * std::atan(s.t1);
        s.x2 = pi;
      }
      if (positiveAngles) {
        if (s.x1 < 0) s.x1 += 2 * pi;
        if (s.x2 < 0) s.x2 += 2 * pi;
      }
    }
  } else if (a == 0 && b != 0) {
    s.kind = LinearCase::cosineOnly;
    s.t1 = s.t2 = -c / b;
    if (std::fabs(s.t1) <= 1) {
      s.solved = true;
      s.x1 = std::acos(s.t1);
      s.x2 = -s.x1;
    }
  } else if (b == 0 && a != 0) {
    s.kind = LinearCase::sineOnly;
    s.t1 = s.t2 = -c / a;
    if (std::fabs(s.t1) <= 1) {
      s.solved = true;
      s.x1 = std::asin(s.t1);
      s.x2 = pi - s.x1;
    }
  }
  s.degrees1 = platform::RoundInt(s.x1 * 180 / pi);
  s.degrees2 = platform::RoundInt(s.x2 * 180 / pi);
  return s;
}

Extended linearGraphScale(Extended a, Extended b) {
  return std::fabs(a) + std::fabs(b);
}

LinearEquationTexts linearEquationTexts(const LinearSolution& s) {
  LinearEquationTexts t;
  if (!s.written()) return t;
  t.label2 = firstFamilyText("x1", s.degrees1);
  t.label7 = " x1 = ";
  t.label8 = firstFamilyPi(s.degrees1, 0, true);
  if (s.x1 != s.x2) {
    t.label4 = firstFamilyText("x2", s.degrees2);
    t.label6 = " x2 = ";
    t.label11 = firstFamilyPi(s.degrees2, 0, true);
  }
  return t;
}

std::string linearGraphTitle(std::string_view aText, std::string_view bText) {
  const std::string sign = bText.starts_with('-') ? "" : "+";
  return platform::cut(
      "    " + std::string(aText) + " sin x " + sign + std::string(bText) + " cos x" + "     ", 50);
}

graphs::Figure linearGraphFrame(const SolverFrame& frame, const std::string& title,
                                int titleWidth) {
  std::vector<GraphPicture> copies = graphPictures(frame, coefficientGraph(), sineIndex, 0);
  for (GraphPicture& g : copies) {
    g.curve.clear();
    std::erase_if(g.texts, [](const Text& t) { return t.text == functionName(sineIndex); });
  }
  graphs::Figure f = graphFigure(copies);
  f.push_back(graphs::textShape({frame.width / 4 - titleWidth / 2, frame.height / 10 - 16}, title,
                                Ink::white));
  return f;
}

std::vector<graphs::Point> linearCurve(const SolverFrame& frame, Extended a0, Extended b0) {
  std::vector<graphs::Point> points;
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, 0);
  const Extended n = linearGraphScale(a, b);
  if (n == 0) return points;
  const Extended unit = frame.pixelsPerUnit();
  for (Single xs : sampleAbscissas()) {
    const Extended x = xs;
    // |a/N sin x + b/N cos x| <= 1: the height stays within H/10.
    const int y = platform::RoundInt((std::sin(x) * (a / n) + std::cos(x) * (b / n)) * unit);
    points.push_back({frame.graphOriginX() + platform::RoundInt(20 * x), frame.graphOriginY() - y});
  }
  return points;
}

graphs::Figure circleHalf(const SolverFrame& frame, bool withCircle) {
  const int W = frame.width;
  const int H = frame.height;
  const int R = frame.radius;
  const graphs::Point o = frame.centre();
  graphs::Figure f{
      graphs::rectangleShape(Ink::black, Ink::black, {0, 0}, {W / 2 - 2, H}),
      graphs::lineShape(Ink::gray, {0, H / 2}, {W / 2, H / 2}),
      graphs::lineShape(Ink::gray, {W / 4, 0}, {W / 4, H}),
  };
  if (withCircle) {
    const graphs::Point start{o.x + R, o.y};
    f.push_back(graphs::arcShape(Ink::white, {o.x - R, o.y - R}, {o.x + R, o.y + R}, start, start));
  }
  return f;
}

graphs::Figure linearChord(const SolverFrame& frame, Extended a0, Extended b0, Extended c0) {
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  if (a == 0) return {};
  // The line's nearest point to the centre and its half length inside the
  // disc of radius 3/2, in units of R.
  const Extended n2 = a * a + b * b;
  const Extended n = std::sqrt(n2);
  const Extended distance = std::fabs(c) / n;
  const Extended disc = 1.5L;
  if (!(distance < disc)) return {};
  const Extended half = std::sqrt(disc * disc - distance * distance);
  const Extended X0 = -c * b / n2;
  const Extended Y0 = -c * a / n2;
  const Extended dx = a / n;  // along the line
  const Extended dy = -b / n;
  const Extended R = frame.radius;
  const Extended cx = static_cast<Extended>(frame.width) / 4;
  const Extended cy = static_cast<Extended>(frame.height) / 2;
  auto pixel = [&](Extended X, Extended Y) {
    return graphs::Point{platform::RoundInt(cx + R * X), platform::RoundInt(cy - R * Y)};
  };
  return {graphs::lineShape(Ink::white, pixel(X0 + half * dx, Y0 + half * dy),
                            pixel(X0 - half * dx, Y0 - half * dy))};
}

int linearLevelY(const SolverFrame& frame, Extended c, Extended n) {
  const Extended unit = frame.pixelsPerUnit();
  const Extended limit = frame.height;
  const Extended h = std::clamp(unit * (c / n), -limit, limit);
  return frame.graphOriginY() + platform::RoundInt(h);
}

graphs::Figure linearGraphMarks(const SolverFrame& frame, Extended a0, Extended b0, Extended c0,
                                const LinearSolution& s, MarkColours colours) {
  const auto [a, b, c, exponent] = scaledCoefficients(a0, b0, c0);
  const int W = frame.width;
  const int H = frame.height;
  graphs::Figure f{graphs::clipShape({11 * W / 20, 0}, {19 * W / 20, H / 2})};
  if (a != 0 && b != 0) {
    const int y = linearLevelY(frame, c, linearGraphScale(a, b));
    f.push_back(graphs::lineShape(colours.level, {11 * W / 20, y}, {19 * W / 20, y}));
    if (s.drawn()) {
      const Extended period = 40 * pi;
      const Extended x0 = static_cast<Extended>(3 * W) / 4;
      for (const auto& [x, colour] : {std::pair{s.x1, colours.first}, {s.x2, colours.second}}) {
        for (const Extended shift : {0.0L, period, -period}) {
          const int X = platform::RoundInt(x0 + 20 * x + shift);
          f.push_back(graphs::lineShape(colour, {X, y}, {X, frame.graphOriginY()}));
        }
      }
    }
  }
  f.push_back(graphs::unclipShape());
  return f;
}

graphs::Figure linearConstruction(const SolverFrame& frame, Extended a, Extended b, Extended c,
                                  const LinearSolution& s) {
  graphs::Figure f = linearChord(frame, a, b, c);
  if (s.drawn()) {
    const graphs::Point o = frame.centre();
    const Extended L = frame.rayLength();
    f.push_back(graphs::lineShape(Ink::blue, frame.signedPoint(1, -1, s.x1, L), o));
    if (s.x1 != s.x2)
      f.push_back(graphs::lineShape(Ink::lime, o, frame.signedPoint(1, -1, s.x2, L)));
    addArcs(f, {arcFromPositiveX(frame, 0.3f, 1, -1, s.x1, trigonometry::Colour::aqua)});
    if (s.x1 != s.x2)
      addArcs(f, {arcFromPositiveX(frame, 0.6f, 1, -1, s.x2, trigonometry::Colour::yellow)});
  }
  const graphs::Figure marks =
      linearGraphMarks(frame, a, b, c, s, {Ink::red, Ink::aqua, Ink::yellow});
  f.insert(f.end(), marks.begin(), marks.end());
  return f;
}

}  // namespace trigonometry
