/*
 * Computes, labels and draws the square inscribed in a square, and gathers this with the curves of
 * the graph in one InscribedProblem table. The table is the way to texts() and figure(), which are
 * local here. The texts take their numbers from quinquValues(), while the figure and the curves
 * work straight from c and the shift or x.
 */
#include "optimisation/qusuqumath.h"

#include <algorithm>
#include <cmath>

#include "platform/pascal.h"

namespace optimisation {

// P and S come from the side already rounded to a whole number, while dP uses the unrounded root.
// With c = 100 and t = 20 the squares add up to 20800, so side is 144, P 576, S 20736, dP about
// 1.11 and dS 80.
QuinquValues quinquValues(int c, int t) {
  QuinquValues q{};
  q.t = t;
  q.x = c + t;
  const long long a = c - t, b = c + t, squares = a * a + b * b;
  const long double root = std::sqrt(static_cast<long double>(squares));
  q.side = platform::RoundInt(root);
  q.P = 4LL * q.side;
  // The sum of squares holds 2c^2: zero only when there is no square.
  q.dP = squares > 0 ? platform::toSingle(8.0L * t / root) : 0.0f;
  q.S = 1LL * q.side * q.side;
  q.dS = 4LL * t;
  return q;
}

namespace {

std::vector<std::string> texts(int c, int t, bool) {
  const QuinquValues q = quinquValues(c, t);
  return {"l = " + inscribedNumber(2LL * c), "x = " + inscribedNumber(q.x),
          "l' = " + inscribedNumber(q.side), "P' = " + inscribedNumber(q.dP, quinquCapacity),
          "P = " + inscribedNumber(q.P),     "S' = " + inscribedNumber(q.dS),
          "S = " + inscribedNumber(q.S)};
}

Figure figure(const Split& sp, int c, int t, const TextMeasure& m) {
  const int cx = sp.W / 4, cy = sp.H / 2;
  Figure f;
  f.push_back(
      rectangleShape(Colour::white, Colour::black, {cx - c, cy - c}, {cx + c + 1, cy + c + 1}));
  const Point top{cx + t, cy - c};
  // Each vertex is the one before it turned a quarter round the centre, so the shape stays a
  // square for every t; at t = c or -c it falls on the outer square.
  f.push_back(polylineShape(Colour::yellow,
                            {top, {cx + c, cy + t}, {cx - t, cy + c}, {cx - c, cy - t}, top}));
  f.push_back(lineShape(Colour::yellow, top, {top.x, top.y - 6}));
  const TextFont bold = TextFont::bold;
  // The letter starts at the middle of the stretch from the outer square's left corner to the top
  // vertex, whose length is x.
  f.push_back(
      textShape({cx + (t - c) / 2, cy - c - m.height("h", bold)}, "x", Colour::white, bold));
  return f;
}

}  // namespace

const InscribedProblem& qusuquProblem() {
  static const InscribedProblem p{
      kQuinqu,
      62,
      "Panel1",
      137,
      {{"Label1", 16, 12, Colour::white},
       {"Label2", 16, 28, Colour::white},
       {"Label3", 16, 44, Colour::yellow},
       {"Label4", 16, 60, Colour::white},
       {"Label5", 16, 76, Colour::lime},
       {"Label6", 16, 92, Colour::white, true},
       {"Label7", 16, 108, Colour::aqua, true}},
      {},
      {0, 0, 353, 45},
      "x",
      "P",
      false,
      [](int screenWidth) { return screenWidth / 8; },
      [](MainUpDown& sposta, int c) { sposta.setRange(-c, c); },
      texts,
      [](int c, int t) { return c + t; },
      [](int c) { return 2 * c; },
      [](int c) { return c; },
      [](int c) { return 2 * c; },
      [](int c) { return c / 2; },
      [](int c) { return static_cast<int>(4LL * c * c / 300); },
      [](int c, int i) {
        // A quarter of the inner side at x = i: for c = 100 it is 50 at i = 0 and about 35.4 at i
        // = 100. The sum equals 2(i - c)^2 + 2c^2, so the maximum only guards the root.
        const long double lc = c, li = i;
        return std::sqrt(std::max(0.0L, 2 * li * li - 4 * lc * li + 4 * lc * lc)) / 4;
      },
      [](int c, int i) {
        // The inner area divided by 300: for c = 100 it falls from about 133.3 at i = 0 to 66.7 at
        // i = 100.
        const long double lc = c, li = i;
        return (li * li - 2 * lc * li + 2 * lc * lc) / 150;
      },
      figure,
  };
  return p;
}

}  // namespace optimisation
