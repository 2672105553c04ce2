/*
 * Turns three Single coefficients into the answer texts of the quadratic inequality and,
 * separately, into its coloured parabola. algebraicInequality writes the coefficient and the
 * expression, then takes one of three paths: second degree, first degree or constant; a label its
 * path does not reach stays empty. The second-degree path chooses by the sign of the discriminant,
 * worked in integers when the coefficients allow it. parabolaFigure takes nothing from those texts
 * or roots: it samples the polynomial afresh and colours it by pixel height, so the two can be
 * called in either order.
 */
#include "trigonometry/disequamath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/pascal.h"
#include "trigonometry/coefsolvermath.h"

namespace trigonometry {

namespace {

using Ink = graphs::Colour;

// Str(v:1:4) cut to 9 characters, never short of a whole digit.
std::string number(long double v) {
  return platform::fixedCutDecimals(v, 4, 9);
}

constexpr const char* quadraticAbove = "  ax\xB2 + bx + c > 0";
constexpr const char* quadraticBelow = "  ax\xB2 + bx + c < 0";
constexpr const char* linearAbove = "  bx + c > 0       ";
constexpr const char* linearBelow = "  bx + c < 0       ";

}  // namespace

AlgebraicTexts algebraicInequality(Single a, Single b, Single c, const InequalityWords& words) {
  AlgebraicTexts t;
  t.label5 = "  a = " + number(a) + "  ";

  std::string aTerm, bTerm, cTerm;
  if (a != 0) aTerm = coefficientText(a) + " x\xB2 ";
  // A positive term brings its own plus sign here; the minus of a negative one comes with the
  // coefficient's text.
  if (b != 0) bTerm = (b > 0 ? " +" : "") + coefficientText(b) + " x ";
  if (c != 0) cTerm = (c > 0 ? " +" : "") + coefficientText(c);
  if (a != 0 || b != 0) t.label1 = "y = " + aTerm + bTerm + cTerm;

  const std::string per = words.per;
  if (a != 0) {
    const Extended ea = a, eb = b, ec = c;
    // The up-downs' hundredths give D in whole numbers of 1/10000: a
    // perfect square such as x^2 + 0.2 x + 0.01 has D = 0 although the
    // Single values of 0.2 and 0.01 are not exact.
    const auto A = wholeHundredths(a), B = wholeHundredths(b), C = wholeHundredths(c);
    const bool exact = A && B && C;
    // For 1, -2, -3 the hundredths are 100, -200, -300, so d4 = 40000 + 120000 = 160000 and D =
    // 16.
    const long long d4 = exact ? *B * *B - 4 * *A * *C : 0;
    const Single D =
        platform::toSingle(exact ? static_cast<Extended>(d4) / 10000 : eb * eb - 4 * ea * ec);
    t.label4 = "  D = " + number(D) + "  ";
    const std::string above = std::string(quadraticAbove);
    const std::string below = std::string(quadraticBelow);
    // The exact case tests the integer itself; the other tests D after its rounding to Single, the
    // same value that label4 shows.
    const bool positive = exact ? d4 > 0 : D > 0;
    const bool zero = exact ? d4 == 0 : D == 0;
    if (positive) {
      Extended r1 = 0, r2 = 0;
      if (exact) {
        // The factor 100 of the hundredths cancels in the quotient: with d4 = 160000 the root is
        // 400, and (400 + 200) / 200 = 3, (200 - 400) / 200 = -1.
        const Extended root = std::sqrt(static_cast<Extended>(d4));
        r1 = (root - *B) / (2 * static_cast<Extended>(*A));
        r2 = (-*B - root) / (2 * static_cast<Extended>(*A));
      } else {
        const Extended root = std::sqrt(static_cast<Extended>(D));
        r1 = (root - eb) / (2 * ea);
        r2 = (-eb - root) / (2 * ea);
      }
      // A negative a makes r1 the smaller root, so the two are put in order before the texts are
      // built.
      const std::string lo = number(std::min(r1, r2));
      const std::string hi = number(std::max(r1, r2));
      const std::string outside = "x < " + lo;
      const std::string between = lo + " <  x  < " + hi + "  ";
      if (a > 0) {
        t.label2 = above + "    " + per + "    " + outside + " ;  x > " + hi + "  ";
        t.label3 = below + "    " + per + "      " + between;
      } else {
        t.label2 = above + "    " + per + "      " + between;
        t.label3 = below + "    " + per + "     " + outside + "  ;  x > " + hi + "  ";
      }
    } else if (zero) {
      const Extended x0 =
          exact ? -static_cast<Extended>(*B) / (2 * static_cast<Extended>(*A)) : -eb / (2 * ea);
      // The expression has the sign of a everywhere but at x0, where it is zero and satisfies
      // neither strict inequality.
      const std::string apart = per + " x <> " + number(x0) + "  ";
      const std::string never = words.never + "  ";
      t.label2 = above + "      " + (a > 0 ? apart : never);
      t.label3 = below + "      " + (a > 0 ? never : apart);
    } else {
      const std::string always = words.always + "  ";
      const std::string never = words.never + "  ";
      t.label2 = above + "      " + (a > 0 ? always : never);
      t.label3 = below + "      " + (a > 0 ? never : always);
    }
  } else if (b != 0) {
    // Str never writes a minus zero: -c/b = 0 is "0.0000".
    const std::string root = number(-static_cast<Extended>(c) / b);
    // Dividing by a negative b turns the inequality round, hence the swap of the two texts below.
    const std::string greater = per + "     x > " + root + "  ";
    const std::string less = per + "     x < " + root + "  ";
    t.label2 = std::string(linearAbove) + (b > 0 ? greater : less);
    t.label3 = std::string(linearBelow) + (b > 0 ? less : greater);
  } else {
    t.label5.clear();
  }
  return t;
}

graphs::Figure parabolaFigure(int clientWidth, int clientHeight, Single a, Single b, Single c) {
  const int W = clientWidth;
  const int H = clientHeight;
  const int originX = W / 4;
  const int originY = H / 2;
  graphs::Figure f{
      graphs::rectangleShape(Ink::black, Ink::black, {0, 0}, {W / 2, H}),
      graphs::lineShape(Ink::white, {0, H / 2}, {W / 2, H / 2}),
      graphs::lineShape(Ink::white, {W / 4, 0}, {W / 4, H}),
  };
  const Extended ea = a, eb = b, ec = c;
  const Extended last = static_cast<Extended>(originX) / 20;
  // Sampling starts one unit left of the picture's edge, so the curve enters from outside: W = 400
  // gives x from -6 to 5.
  Single x = static_cast<Single>(-static_cast<Extended>(originX) / 20 - 1);
  bool placed = false;
  graphs::Point pen;
  const std::size_t firstCurve = f.size();
  // At most (W / 2 / 20 + 1) / 0.1 + 1 samples; the count bounds the loop
  // whatever the rounding of the Single steps.
  const int samples = static_cast<int>((2 * last + 1) * 10) + 2;
  for (int i = 0; i < samples && static_cast<Extended>(x) <= last; ++i) {
    const Extended xe = x;
    const Extended p = ea * xe * xe + eb * xe + ec;
    const Extended h = 20 * p;
    // x moves on before the tests below, so a skipped sample still advances the loop.
    x = static_cast<Single>(xe + 0.1L);
    // Steep samples stay out of the drawing coordinates.
    if (!(std::fabs(h) < 1e9L)) continue;
    // The bound just tested keeps the rounding and originY - s within int; written as a negation,
    // it also drops a NaN.
    const int s = platform::RoundInt(h);
    if (std::abs(originY - s) >= 30000) continue;
    const graphs::Point point{platform::RoundInt(20 * xe) + originX, originY - s};
    if (placed) {
      const Ink colour = s > 0 ? Ink::aqua : Ink::yellow;
      // A run of one colour grows as a single polyline. A change of colour starts a new one at the
      // previous point, which leaves no gap; the size test keeps the axes from being extended.
      if (f.size() > firstCurve && f.back().pen == colour) {
        f.back().points.push_back(point);
      } else {
        f.push_back(graphs::polylineShape(colour, {pen, point}));
      }
    }
    placed = true;
    pen = point;
  }
  return f;
}

}  // namespace trigonometry
