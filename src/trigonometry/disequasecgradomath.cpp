/*
 * Solves a quadratic inequality in the sine, cosine or tangent, and describes its picture without
 * painting anything. solveInequality finds the roots in t, turns them into whole degrees and
 * writes the sets of t and the x-intervals; the constant, rootless and double-root cases can leave
 * early. inequalityPicture must be given that result together with the same function and
 * coefficients, because it reads the roots, angles and discriminant instead of solving again.
 * Label 2 with 5 and 14 belongs to the ">= 0" set, label 4 with 12 and 16 to the "< 0" set.
 */
#include "trigonometry/disequasecgradomath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/pascal.h"
#include "trigonometry/equasecgradomath.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

// s1, s2: Str(t:1:2) in 5 characters; a root of ten or more (the
// tangent's) gives up decimals, rounded, never whole digits: -18.346 is
// "-18.3", 1234.6 "1235", -18.38 "-18.4" (not the cut "-18.3").
std::string rootText(Extended t) {
  return roundedText(t, 2, 5);
}

std::string N(int v) {
  return platform::cut(platform::Str(v), 7);
}

// The fixed text between and after the two numbers of an interval: sinePieces with 30 and 150 give
// "30° + k 360°  <= x <= 150° + k 360° ".
struct Pieces {
  const char* closed;
  const char* open;
  const char* end;
};
constexpr Pieces sinePieces{"\xB0 + k 360\xB0  <= x <= ", "\xB0 + k 360\xB0  < x < ",
                            "\xB0 + k 360\xB0 "};
constexpr Pieces cosinePieces{"\xB0 + k 360\xB0 <= x <= ", "\xB0 + k 360\xB0 < x < ",
                              "\xB0 + k 360\xB0"};

// An end of an interval: its value and its text ("-" + N(u) for -u where
// the cosine writes it so).
struct End {
  int v;
  std::string text;
};
End end(int v) {
  return {v, N(v)};
}
// The value serves the comparison of the ends and the text is what gets printed: minus(60) holds
// -60 and "-60".
End minus(int u) {
  return {-u, "-" + N(u)};
}

// The tangent's intervals from p to q, closed or open at each end, split
// at every asymptote 90° + k 180° on the way and open there (as the
// elementary inequalities write "... <= x < 90° + k 180°"); a piece
// without points is not written.
void tangentIntervals(std::string& first, std::string& second, int p, bool pClosed, int q,
                      bool qClosed) {
  std::vector<std::string> pieces;
  auto piece = [&](int from, bool fromClosed, int to, bool toClosed) {
    // Equal ends leave one point, which counts only when both are closed. This also drops the
    // empty piece that arises when p is itself an asymptote.
    if (from > to || (from == to && !(fromClosed && toClosed))) return;
    pieces.push_back(N(from) + "\xB0 + k 180\xB0  " + (fromClosed ? "<=" : "<") + " x " +
                     (toClosed ? "<=" : "<") + " " + N(to) + "\xB0 + k 180\xB0 ");
  };
  // The first asymptote at or after p, then each one up to q.
  const int past = ((p - 90) % 180 + 180) % 180;
  // The double remainder above keeps past from being negative for p under 90. With p = 60 it is
  // 150, so the first asymptote is 60 - 150 + 180 = 90, and 60 to 135 splits into 60 to 90 and 90
  // to 135.
  for (int asymptote = past == 0 ? p : p - past + 180; asymptote <= q; asymptote += 180) {
    piece(p, pClosed, asymptote, false);
    p = asymptote;
    // After an asymptote the next piece starts open, whatever the original end was.
    pClosed = false;
  }
  piece(p, pClosed, q, qClosed);
  // The callers have two labels for each set, so at most two pieces are handed back; a missing one
  // clears its text.
  first = pieces.size() > 0 ? pieces[0] : std::string();
  second = pieces.size() > 1 ? pieces[1] : std::string();
}

// [p, q] and (p, q); an interval without points is not written.
std::string closedInterval(const Pieces& k, const End& p, const End& q) {
  // Equal ends are kept here: a closed interval from 90 to 90 is the single solution 90°. The open
  // form below drops them.
  if (p.v > q.v) return std::string();
  return p.text + k.closed + q.text + k.end;
}
std::string openInterval(const Pieces& k, const End& p, const End& q) {
  if (p.v >= q.v) return std::string();
  return p.text + k.open + q.text + k.end;
}

}  // namespace

std::string inequalityText(int functionKind, bool negative) {
  const std::string f = functionName(functionKind);
  return "a (" + f + ")^2 + b " + f + " + c " + (negative ? "< 0" : ">= 0");
}

QuadraticInequalityResult solveInequality(int functionKind, Extended a, Extended b, Extended c,
                                          const QuadraticInequalityWords& words) {
  QuadraticInequalityResult r;
  auto& L = r.labels;
  const int f = functionKind;
  L[1] = inequalityText(f, false);
  L[3] = inequalityText(f, true);
  const QuadraticRoots q = quadraticRoots(a, b, c);
  r.discriminant = q.discriminant;
  const std::string& R = words.everyX;
  const std::string& O = words.noX;
  // The tangent's whole set is every x but the asymptotes.
  auto whole = [&](bool nonNegative) {
    // One set is everything and the other empty. For the tangent, only the full set also gets an
    // interval, -90° to 90° open at both ends.
    L[2] = nonNegative ? R : O;
    L[4] = nonNegative ? O : R;
    if (f == tangentIndex) {
      if (nonNegative)
        tangentIntervals(L[5], L[14], -90, false, 90, false);
      else
        tangentIntervals(L[12], L[16], -90, false, 90, false);
    }
  };

  switch (q.kind) {
    case RootCase::noEquation:
      // Without an unknown the expression is just c, and c = 0 satisfies ">= 0".
      whole(c >= 0);
      return r;
    case RootCase::none:
      r.root1 = r.root2 = 0;
      // With no real root the expression keeps the sign of a for every t.
      whole(a > 0);
      return r;
    case RootCase::two:
      // From here on root1 <= root2; the bands, the ring and the intervals all rely on this order.
      r.root1 = std::min(q.t1, q.t2);
      r.root2 = std::max(q.t1, q.t2);
      break;
    case RootCase::doubled:
    case RootCase::linear:
      // A single root fills both places, so later code can read either one.
      r.root1 = r.root2 = q.t1;
      break;
  }
  // The angles are stored before the early return for a double root, because inequalityPicture
  // reads them in that case too.
  r.angle1 = rootAngle(f, r.root1);
  r.angle2 = rootAngle(f, r.root2);
  r.degrees1 = f == tangentIndex ? tangentRootDegrees(r.angle1) : wholeDegrees(r.angle1);
  r.degrees2 = f == tangentIndex ? tangentRootDegrees(r.angle2) : wholeDegrees(r.angle2);
  // A double root with a > 0: the expression is never negative.
  if (q.kind == RootCase::doubled && a > 0) {
    whole(true);
    return r;
  }

  const bool linear = a == 0;
  const bool up = linear ? b > 0 : a > 0;  // >= 0 outside the roots
  const std::string F = functionName(f);
  const std::string s1 = rootText(r.root1);
  const std::string s2 = rootText(r.root2);
  // u belongs to the larger root and l to the smaller. The sine rises with its angle, so l <= u;
  // the cosine falls from 0° to 180°, so there u <= l and the ends change places.
  const int u = r.degrees2;
  const int l = r.degrees1;
  bool geEmpty = false;  // a group whose set is empty writes no interval
  bool ltEmpty = false;

  if (f == tangentIndex) {
    if (linear) {
      L[2] = (up ? "tan x  >=  " : "tan x  <=  ") + s2;
      L[4] = (up ? "tan x  <  " : "tan x  >  ") + s2;
      // Each set reaches an asymptote.
      std::string none;
      // One label for each set is enough: the root splits the period from -90° to 90° into two
      // parts, neither of which crosses an asymptote. The second text is therefore discarded.
      if (up) {
        tangentIntervals(L[5], none, u, true, 90, false);
        tangentIntervals(L[12], none, -90, false, u, false);
      } else {
        tangentIntervals(L[5], none, -90, false, u, true);
        tangentIntervals(L[12], none, u, false, 90, false);
      }
      return r;
    }
    if (up) {
      L[2] = "tan x <= " + s1 + "  U  " + "tan x >= " + s2;
      L[4] = s1 + "  < tan x <  " + s2;
      // The outer set runs from u to l one period later. Roots -1 and 1 give l = -45 and u = 45,
      // so 45 to 135, which is split at 90. When l is not negative the same set is written a
      // period earlier: l = 20 and u = 60 give -120 to 20, split at -90.
      if (l < 0)
        tangentIntervals(L[5], L[14], u, true, l + 180, true);
      else
        tangentIntervals(L[5], L[14], u - 180, true, l, true);
      tangentIntervals(L[12], L[16], l, false, u, false);
    } else {
      L[4] = "tan x < " + s1 + "  U  " + "tan x > " + s2;
      L[2] = s1 + "  <= tan x <=  " + s2;
      // With both roots at or below zero the interval moves up a period: l = -60 and u = -20 are
      // written as 120 to 160.
      if (u > 0)
        tangentIntervals(L[5], L[14], l, true, u, true);
      else
        tangentIntervals(L[5], L[14], l + 180, true, u + 180, true);
      // The complement, from u to l a period later, with open ends because the roots themselves
      // belong to the ">= 0" set.
      tangentIntervals(L[12], L[16], u, false, l + 180, false);
    }
    return r;
  }

  // Sine and cosine: where the roots stand against [-1, 1]. A first-degree
  // expression has its one root in root2 and behaves as if root1 were below
  // -1.
  const Extended lo = linear ? -std::numeric_limits<Extended>::infinity() : r.root1;
  // Each branch below uses only the degrees of roots inside [-1, 1]: u alone when lo is under -1,
  // l alone when hi is over 1, both when both are inside.
  const Extended hi = r.root2;
  const bool sine = f == sineIndex;
  // The two sets of pieces differ only in their blanks, so this choice affects spacing and not
  // meaning.
  const Pieces& k = sine || hi > 1 ? sinePieces : cosinePieces;
  // An empty set is recognised by its text, so it must be passed as O itself for the intervals to
  // be cleared at the end.
  auto set = [&](const std::string& ge, const std::string& lt) {
    L[2] = ge;
    L[4] = lt;
    geEmpty = ge == O;
    ltEmpty = lt == O;
  };
  if (hi < -1 || lo > 1) {
    set(up ? R : O, up ? O : R);
    // Everything or nothing is said by the words alone; both groups stay without intervals.
    geEmpty = ltEmpty = true;
  } else if (lo < -1 && hi > 1) {
    // The whole range of f lies between the roots.
    set(up ? O : R, up ? R : O);
    geEmpty = ltEmpty = true;
  } else if (lo >= -1 && hi <= 1) {
    if (up) {
      set((lo == -1 ? F + " = " + s1 : F + " <= " + s1) + "   U   " +
              (hi == 1 ? F + " = " + s2 : F + " >= " + s2),
          s1 + "  < " + F + " < " + s2);
      // Starting values 1, -1.5, 0.5: l = 30 and u = 90 give the point 90, then -210 to 30 for ">=
      // 0", and 30 to 90 with 90 to 150 for "< 0". The value 180 - v is the other angle with the
      // same sine.
      if (sine) {
        L[5] = closedInterval(k, end(u), end(180 - u));
        L[14] = closedInterval(k, end(-180 - l), end(l));
        L[12] = openInterval(k, end(l), end(u));
        L[16] = openInterval(k, end(180 - u), end(180 - l));
      } else {
        // The cosine is symmetric about 0°: roots -0.5 and 0.5 give l = 120 and u = 60, so -60 to
        // 60 and 120 to 240 for ">= 0", with 60 to 120 and 240 to 300 between them.
        L[5] = closedInterval(k, minus(u), end(u));
        L[14] = closedInterval(k, end(l), end(360 - l));
        L[12] = openInterval(k, end(u), end(l));
        L[16] = openInterval(k, end(360 - l), end(360 - u));
      }
    } else {
      std::string lt;
      // A root at exactly 1 or -1 removes one side of the outer set, as f cannot go past it; with
      // both there nothing is left.
      if (lo > -1 && hi < 1)
        lt = F + " < " + s1 + "   U   " + F + " > " + s2;
      else if (hi < 1)
        lt = F + " > " + s2;  // f < -1 has no point
      else if (lo > -1)
        lt = F + " < " + s1;  // f > 1 has no point
      else
        lt = O;
      set(s1 + " <= " + F + " <= " + s2, lt);
      if (sine) {
        L[5] = closedInterval(k, end(l), end(u));
        L[14] = closedInterval(k, end(180 - u), end(180 - l));
        L[12] = openInterval(k, end(u), end(180 - u));
        L[16] = openInterval(k, end(-180 - l), end(l));
      } else {
        L[5] = closedInterval(k, end(u), end(l));
        L[14] = closedInterval(k, end(360 - l), end(360 - u));
        L[12] = openInterval(k, minus(u), end(u));
        L[16] = openInterval(k, end(l), end(360 - l));
      }
    }
  } else if (lo < -1) {
    // lo < -1 <= hi <= 1.
    if (up) {
      set(hi == 1 ? F + " = " + s2 : F + " >= " + s2, hi == -1 ? O : F + " < " + s2);
      // Only the larger root is met by f, so each set is one arc: for u = 30 the ">= 0" set is 30
      // to 150 and the other -210 to 30.
      if (sine) {
        L[5] = closedInterval(k, end(u), end(180 - u));
        L[12] = openInterval(k, end(-180 - u), end(u));
      } else {
        L[5] = closedInterval(k, minus(u), end(u));
        L[12] = openInterval(k, end(u), end(360 - u));
      }
    } else {
      set(hi == -1 ? F + " = " + s2 : F + " <= " + s2, hi == 1 ? O : F + " > " + s2);
      if (sine) {
        L[5] = closedInterval(k, end(-180 - u), end(u));
        L[12] = openInterval(k, end(u), end(180 - u));
      } else {
        L[5] = closedInterval(k, end(u), end(360 - u));
        L[12] = openInterval(k, minus(u), end(u));
      }
    }
  } else {
    // -1 <= lo <= 1 < hi.
    if (up) {
      set(F + " <= " + s1, lo == 1 ? O : F + " > " + s1);
      // The mirror of the case above: only the smaller root is met, and with a > 0 the ">= 0" set
      // lies below it.
      if (sine) {
        L[5] = closedInterval(k, end(-180 - l), end(l));
        L[12] = openInterval(k, end(l), end(180 - l));
      } else {
        L[5] = closedInterval(k, end(l), end(360 - l));
        L[12] = openInterval(k, end(-l), end(l));
      }
    } else {
      set(lo == 1 ? F + " = " + s1 : F + " >= " + s1, lo == -1 ? O : F + " < " + s1);
      if (sine) {
        L[5] = closedInterval(k, end(l), end(180 - l));
        L[12] = openInterval(k, end(-180 - l), end(l));
      } else {
        L[5] = closedInterval(k, end(-l), end(l));
        L[12] = openInterval(k, end(l), end(360 - l));
      }
    }
  }
  // The branches write intervals without looking at whether their set is empty, so the clearing is
  // done once here.
  if (geEmpty) L[5] = L[14] = std::string();
  if (ltEmpty) L[12] = L[16] = std::string();
  // A double root at 1 or -1 (a < 0) gives its one point twice.
  if (L[14] == L[5]) L[14].clear();
  if (L[16] == L[12]) L[16].clear();
  return r;
}

InequalityPicture inequalityPicture(const SolverFrame& frame, int functionKind, Extended a,
                                    Extended b, Extended c, const QuadraticInequalityResult& r) {
  const int W = frame.width;
  const int H = frame.height;
  const int R = frame.radius;
  const int cx = frame.centreX();
  const int cy = frame.centreY();
  const int f = functionKind;
  const bool tangent = f == tangentIndex;
  const bool linear = a == 0;
  // A constant expression (a = b = 0) is coloured by the sign of c.
  const bool negativeLead = a < 0 || (linear && b == 0 && c < 0);

  InequalityPicture p;
  p.whole = negativeLead ? Colour::red : Colour::blue;
  p.between = negativeLead ? Colour::blue : Colour::red;
  p.ringOuter = negativeLead ? Colour::red : Colour::aqua;
  p.ringInner = negativeLead ? Colour::aqua : Colour::red;

  // The bands in the graph bitmap.
  const int gy = H / 4;
  // Turns a value of f into a row of the graph bitmap, where rows grow downwards and one unit is a
  // tenth of H.
  auto level = [&](Extended t) { return gy - platform::RoundInt(drawnValue(t) * H / 10); };
  if (tangent)
    p.bands.push_back({0, 0, W / 2, H / 2});
  else
    p.bands.push_back({0, gy - H / 10, W / 2, gy + H / 10 + 1});
  const bool roots = r.discriminant >= 0 && !(linear && b == 0);
  // A sine or cosine root outside [-1, 1] is pulled to the limit, so the second band stays within
  // the first.
  auto inRange = [&](Extended t) { return tangent ? t : std::clamp(t, Extended{-1}, Extended{1}); };
  if (roots) {
    const int yp = level(inRange(r.root2));
    const int yq = level(inRange(r.root1));
    if (!linear) {
      // The larger root has the smaller row, so yp comes first; a double root gives a band of no
      // height.
      p.bands.push_back({0, yp, W / 2, yq});
    } else if (b > 0) {
      // For b > 0 the negative values lie below the root, so the band runs from its row to the
      // bottom; for b < 0 it runs from the top down to it.
      p.bands.push_back({0, yp, W / 2, tangent ? H / 2 : gy + H / 10});
    } else {
      p.bands.push_back({0, tangent ? 0 : gy - H / 10, W / 2, yp});
    }
  }

  // The bands are cut where tan x is not defined: x = pi/2 + j pi, from
  // -5 pi/2 to 5 pi/2, 20 pixels a radian from the middle of the bitmap.
  if (tangent) {
    for (int j = -3; j <= 2; ++j) {
      const int x = W / 4 + platform::RoundInt(20 * (pi / 2 + j * pi));
      p.bandGaps.push_back({x, 0, x + 1, H / 2});
    }
  }

  // The ring: its bitmap, the whole ring in the outer colour, then the
  // parts between the root levels copied from the bitmap.
  const int rr = R + 10;
  p.ringBitmap = {0, 0, 2 * rr, 2 * rr};
  const Point start{cx + rr, cy};
  p.ring = {{cx - rr, cy - rr, cx + rr, cy + rr}, start, start, p.ringOuter};
  // The corners may come in any order, and a rectangle left empty by the clamping is dropped.
  // Source and target differ by the ring's corner, so every piece lands on its own place in the
  // ring: with cx = 100 and rr = 60, form column 70 comes from bitmap column 30.
  auto copy = [&](int x1, int y1, int x2, int y2) {
    // The rectangle on the form, inside the ring's square.
    const int left = std::clamp(std::min(x1, x2), cx - rr, cx + rr + 1);
    const int right = std::clamp(std::max(x1, x2), cx - rr, cx + rr + 1);
    const int top = std::clamp(std::min(y1, y2), cy - rr, cy + rr + 1);
    const int bottom = std::clamp(std::max(y1, y2), cy - rr, cy + rr + 1);
    if (right <= left || bottom <= top) return;
    p.ringCopies.push_back(
        {left - (cx - rr), top - (cy - rr), right - left, bottom - top, left, top});
  };
  auto ringY = [&](Extended t) {
    // The limit is 1.1 and not 1 so that an outside root falls beyond the ring and copy clamps it
    // to the full edge. For rr = 60, -1.1 gives cy + 66, clamped to cy + 61; a limit of 1 would
    // stop at cy + 60 and miss the last row.
    return cy - platform::RoundInt(rr * std::clamp(t, Extended{-1.1L}, Extended{1.1L}));
  };
  auto ringX = [&](Extended t) {
    return cx + platform::RoundInt(rr * std::clamp(t, Extended{-1.1L}, Extended{1.1L}));
  };
  if (roots) {
    const int edgeL = cx - rr, edgeR = cx + rr + 1, edgeT = cy - rr, edgeB = cy + rr + 1;
    if (!linear) {
      if (f == sineIndex) {
        // On the circle the sine is the height, so the part between the roots is a horizontal
        // strip; for the cosine it is a vertical one.
        copy(edgeL, ringY(r.root2), edgeR, ringY(r.root1));
      } else if (f == cosineIndex) {
        copy(ringX(r.root1), edgeT, ringX(r.root2), edgeB);
      } else {
        const Extended c1 = std::cos(r.angle1), c2 = std::cos(r.angle2);
        const int x1 = cx + platform::RoundInt(rr * std::min(c1, c2));
        // When the angles have different signs the arc passes through 0°, its rightmost point,
        // which neither end's cosine shows; the box is then widened to the edge.
        const int x2 = (r.angle1 < 0) != (r.angle2 < 0)
                           ? edgeR
                           : cx + platform::RoundInt(rr * std::max(c1, c2)) + 1;
        const int y1 = cy - platform::RoundInt(rr * std::sin(r.angle2));
        const int y2 = cy - platform::RoundInt(rr * std::sin(r.angle1)) + 1;
        copy(x1, y1, x2, y2);
        // The tangent repeats after half a turn, so the box is reflected through the centre. The +
        // 1 terms keep the right and bottom edges excluded: for cx = 100, columns 130 to 160
        // become 40 to 70.
        copy(2 * cx - x2 + 1, 2 * cy - y2 + 1, 2 * cx - x1 + 1, 2 * cy - y1 + 1);
      }
    } else {
      const bool below = b > 0;  // where b t + c < 0
      if (f == sineIndex) {
        const int y = ringY(r.root2);
        // One root splits the ring in two, and the copied part is the negative side: below the
        // root's height when b > 0, above it otherwise.
        below ? copy(edgeL, y, edgeR, edgeB) : copy(edgeL, edgeT, edgeR, y);
      } else if (f == cosineIndex) {
        const int x = ringX(r.root2);
        below ? copy(edgeL, edgeT, x, edgeB) : copy(x, edgeT, edgeR, edgeB);
      } else {
        const int y = cy - platform::RoundInt(rr * std::sin(r.angle2));
        const int yOpposite = 2 * cy - y;
        // Each half of the ring holds one branch of the tangent. Smaller values lie below the
        // root's point on the right and, half a turn on, above the opposite point on the left.
        if (below) {
          copy(cx, y, edgeR, edgeB);
          copy(edgeL, edgeT, cx, yOpposite + 1);
        } else {
          copy(cx, edgeT, edgeR, y + 1);
          copy(edgeL, yOpposite, cx, edgeB);
        }
      }
    }
  }

  // tan x is not defined straight up and down: the ring is cut there.
  if (tangent) p.ringGaps = asymptoteGaps({cx, cy}, rr);

  p.axes = {{{0, cy}, {W / 2, cy}, Colour::gray}, {{cx, 0}, {cx, H}, Colour::gray}};
  const Point circleStart{cx + R, cy};
  p.circle = {{cx - R, cy - R, cx + R, cy + R}, circleStart, circleStart, Colour::white};

  // The directions of the roots and their solutions on the graph.
  if (r.discriminant > 0 && !(linear && b == 0)) {
    const Point o = frame.centre();
    for (int i = 0; i < 2; ++i) {
      const Extended t = i == 0 ? r.root2 : r.root1;
      const Extended x = i == 0 ? r.angle2 : r.angle1;
      const bool drawn = rootInRange(f, t);
      // A root that f cannot reach has length 0, so its rays shrink to the centre while the number
      // of radii stays the same.
      const Extended L = drawn ? frame.rayLength() : 0;
      auto rayEnd = [&](Extended angle) {
        return Point{cx + platform::RoundInt(L * std::cos(angle)),
                     cy - platform::RoundInt(L * std::sin(angle))};
      };
      // The two directions with the same value: x and 180° - x for the sine, -x and x for the
      // cosine, x and x + 180° for the tangent.
      Extended first = x, second = pi - x;
      if (f == cosineIndex) {
        first = -x;
        second = x;
      } else if (tangent) {
        second = x + pi;
      }
      p.radii.push_back({rayEnd(first), o, Colour::white});
      p.radii.push_back({o, rayEnd(second), Colour::white});
      const int yt = level(drawn ? t : 0);
      std::vector<int> offsets;
      if (f == sineIndex) {
        // The sine's solutions alternate between x and -x around multiples of pi, at 20 pixels a
        // radian. For x = pi/6, j = 0 gives 10 and j = 1 gives 52, which is 5 pi/6.
        for (int j = -2; j <= 2; ++j)
          offsets.push_back(platform::RoundInt(20 * ((j % 2 == 0 ? x : -x) + j * pi)));
      } else if (f == cosineIndex) {
        const int A = platform::RoundInt(20 * x);
        // F is 2 pi - x in pixels: for x = pi/3, A is 21 and F is 105, and the negatives complete
        // the four marks.
        const int F = platform::RoundInt(40 * pi - 20 * x);
        offsets = {A, -A, F, -F};
      } else {
        for (int j = -2; j <= 2; ++j) offsets.push_back(platform::RoundInt(20 * x + 20 * j * pi));
      }
      for (int off : offsets) {
        // The marks are in the form's coordinates, where the graph's middle is at 3 W / 4; the
        // bands and their gaps use the bitmap's own, with the middle at W / 4.
        const int X = 3 * W / 4 + off;
        p.graphMarks.push_back({{X, gy}, {X, yt}, Colour::silver});
      }
    }
  }
  return p;
}

const std::vector<LabelDesign>& quadraticInequalityLabels() {
  using C = Colour;
  auto label = [](int n, int top, Colour colour) {
    return LabelDesign{n, 90, top, 270, colour, false, false, C::white, 16, true};
  };
  // Built once and kept for the whole run, so the returned reference stays valid. The numbers must
  // match the label indexes that solveInequality fills.
  static const std::vector<LabelDesign> labels = {
      label(1, 26, C::blue),     label(2, 51, C::navy),     label(5, 77, C::navy),
      label(14, 94, C::navy),    label(3, 144, C::red),     label(4, 168, C::maroon),
      label(12, 192, C::maroon), label(16, 209, C::maroon),
  };
  return labels;
}

}  // namespace trigonometry
