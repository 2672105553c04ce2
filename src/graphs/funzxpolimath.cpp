#include "graphs/funzxpolimath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/engineprogram.h"
#include "graphs/plotmembers.h"
#include "platform/runtimeerror.h"

namespace graphs {

namespace {

// The bands of the continuity rule, from the tool's record: f, the zero
// search and f'' share one; f' and the tangent animation have the other.
const int fBand = fpoliMember.curve.lowerBound;
const int derivativeBand = fpoliMember.second.lowerBound;

constexpr Single derivativeStep = 0.001f;

// x moves on by delta, and by at least one representable Single.
Single stepForward(Single x, Single delta) {
  const Single next = x + delta;
  if (next > x) return next;
  return std::nextafter(x, std::numeric_limits<Single>::infinity());
}

Single offset(Single value, Single scale) {
  return value * scale;
}

}  // namespace

void PointList::clear() {
  p.fill(emptyPoint);
  count = 0;
}

void PointList::store(Single x, Single mergeDistance) {
  if (count == 0 || mergeDistance < 0 || std::fabs(x - p[count - 1]) > mergeDistance) {
    p[count] = x;
    if (count < 10) ++count;
  }
}

int PointList::filled() const {
  int n = 0;
  for (Single v : p)
    if (v != emptyPoint) ++n;
  return n;
}

GraphDrawing drawGraph(const PlotFrame& fr, const Evaluator& f) {
  GraphDrawing g;
  const Single x0 = fr.firstX();
  const Single last = fr.lastX();
  const Single step = 0.5f / static_cast<Single>(fr.unitaGriglia);
  const Single shift = fr.centreShift();
  Single x = x0;
  try {
    Continuity c;
    const Sample first = f(x0);
    c.prime(offset(x0, fr.scalaX), offset(first.value, fr.scalaY));
    for (; x <= last; x = stepForward(x, step)) {
      const Sample s = f(x);
      const Single X = offset(x, fr.scalaX);
      const Single v = offset(s.value, fr.scalaY);
      if (c.test(v, s.ok, fr.clientHeight, fBand, shift)) {
        g.f.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, v)});
        g.absF.push_back({fr.screen(c.prevX, std::fabs(c.prevV)), fr.screen(X, std::fabs(v))});
      }
      c.advance(X, v);
    }
  } catch (const platform::RuntimeError& e) {
    // The drawing ends here, as at an undefined sample.
    g.error = e.what();
    g.end = x;
  }
  return g;
}

PreciseEvaluator enginePreciseEvaluator() {
  auto exact = [](Single x) {
    PreciseSample s;
    xValue = x;
    parseOk = true;
    pointDefined = true;
    try {
      const Extended v = engine::evaluateExtended(engine::program());
      if (parseOk && std::isfinite(v) && std::fabs(v) <= std::numeric_limits<Single>::max()) {
        s.value = v;
        s.ok = true;
      }
    } catch (const platform::RuntimeError&) {
      // An overflow inside the expression: an undefined point for a search.
    }
    if (!s.ok) pointDefined = false;
    // The plotting tools skip an undefined point and go on.
    parseOk = true;
    return s;
  };
  auto enclose = [](Single x, Enclosure& out) {
    // At zero the Extended path decides (the value of a power there).
    if (x == 0) return false;
    xValue = x;
    return engine::evaluateEnclosed(engine::program(), out.value, out.width);
  };
  return PreciseEvaluator(exact, enclose);
}

namespace {

// The relative rounding noise of an Extended evaluation, with a wide margin
// (Extended carries 64 bits: about 1e-19).
constexpr Extended kNoise = 1e-15L;
// At most this many samples per search, this many halvings per bracket and
// this many local minima of |f| examined for a touching zero.
constexpr double kMaxSamples = 100000;
constexpr int kBisections = 90;
constexpr int kGoldenSteps = 120;
constexpr int kTouchBudget = 400;

// f at x as an interval [lo, hi] that holds its Extended sample: the
// sample itself (lo == hi) where the enclosure does not tell whether it
// is defined.
struct Range {
  Extended lo = 0, hi = 0;
  bool ok = false;
  bool exact() const { return lo == hi; }
};

constexpr Extended kSingleMax = std::numeric_limits<Single>::max();

// The enclosure of f at x, widened for the rounding of its own ends; false
// where there is none.
bool enclosedAt(const PreciseEvaluator& f, Single x, Range& r) {
  Enclosure e;
  if (!f.enclose(x, e) || !(e.width >= 0)) return false;
  // Room for the rounding of the ends themselves.
  const Extended w = static_cast<Extended>(e.width) * (1 + 0x1p-40L) +
                     std::fabs(static_cast<Extended>(e.value)) * 0x1p-62L + 0x1p-1070L;
  r.lo = e.value - w;
  r.hi = e.value + w;
  if (std::fabs(r.lo) <= kSingleMax && std::fabs(r.hi) <= kSingleMax) {
    r.ok = true;  // certainly a finite Single's range: defined
    return true;
  }
  if (r.lo > kSingleMax || r.hi < -kSingleMax) {
    r = Range{};  // certainly beyond the range of Single: undefined
    return true;
  }
  return false;
}

Range exactAt(const PreciseEvaluator& f, Single x) {
  const PreciseSample s = f(x);
  return {s.value, s.value, s.ok};
}

// f at x with its sign settled: the enclosure where it settles it, the
// Extended sample elsewhere.
Range signedAt(const PreciseEvaluator& f, Single x) {
  Range r;
  if (enclosedAt(f, x, r) && (!r.ok || r.lo > 0 || r.hi < 0)) return r;
  return exactAt(f, x);
}

int signOf(const Range& r) {
  if (r.lo > 0) return 1;
  if (r.hi < 0) return -1;
  return 0;  // settled ranges are exact here
}

Single toSingle(double v) {
  return static_cast<Single>(v);
}

// The spacing of Singles at x.
double ulpOf(Single x) {
  const Single a = std::fabs(x);
  return static_cast<double>(std::nextafter(a, std::numeric_limits<Single>::infinity())) - a;
}

Single below(Single x) {
  return std::nextafter(x, -std::numeric_limits<Single>::infinity());
}
Single above(Single x) {
  return std::nextafter(x, std::numeric_limits<Single>::infinity());
}

// The samples of a search: x_i = x0 + i * step, i = 0 .. n - 1.
struct Grid {
  double x0 = 0;
  double step = 1;
  int n = 0;
  double width = 1;       // of the view, in units
  double resolution = 0;  // the brackets are refined to this width
  Single at(int i) const { return toSingle(x0 + i * step); }
};

Grid searchGrid(const PlotFrame& fr, Single end) {
  Grid g;
  const double x0 = fr.firstX();
  double last = fr.lastX();
  if (end < last) last = end;
  // Two samples a pixel of x, and at least unitaGriglia / 2 a unit where a
  // pixel spans more (scales "5" and "10").
  const double perUnit = std::max<double>(fr.scalaX, fr.unitaGriglia / 4.0);
  if (!(std::isfinite(x0) && std::isfinite(last) && perUnit > 0 && last >= x0)) return g;
  g.x0 = x0;
  g.step = 0.5 / perUnit;
  double count = (last - x0) / g.step;
  if (count > kMaxSamples) {
    g.step = (last - x0) / kMaxSamples;
    count = kMaxSamples;
  }
  g.n = static_cast<int>(std::floor(count)) + 1;
  g.width = std::max(fr.clientWidth / static_cast<double>(fr.scalaX), 1e-6);
  g.resolution = g.width * 1e-9;
  return g;
}

// A sampled quantity (f, f' or f'') with the noise below which it has no
// sign.
struct Probe {
  Extended q = 0;
  Extended noise = 0;
  bool ok = false;
};

int signOf(const Probe& p) {
  if (p.q > p.noise) return 1;
  if (p.q < -p.noise) return -1;
  return 0;
}

// Visits every change of sign between samples: two samples of opposite
// signs with no undefined sample between them and at most one sample
// without sign (a longer stretch without sign is no point). bracket(i, j)
// gets the two samples; touch(k) a single sample of value 0 between two of
// one sign.
template <class Bracket, class Touch>
void scanSigns(const std::vector<Probe>& s, Bracket bracket, Touch touch) {
  int last = -1, run = 0;
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    if (!s[i].ok) {
      last = -1;
      run = 0;
      continue;
    }
    const int sg = signOf(s[i]);
    if (sg == 0) {
      ++run;
      continue;
    }
    if (last >= 0 && run <= 1) {
      if (signOf(s[last]) != sg)
        bracket(last, i);
      else if (run == 1)
        touch(i - 1);
    }
    last = i;
    run = 0;
  }
}

// Halves [a, b] (q of sign sa at a, of the other sign at b) down to width
// tol or to neighbouring Singles. False when q is undefined inside.
template <class Q>
bool bisect(Q& q, Single& a, Single& b, int sa, double tol) {
  for (int it = 0; it<kBisections&& static_cast<double>(b) - a> tol; ++it) {
    const Single m = toSingle((static_cast<double>(a) + b) / 2);
    if (!(m > a && m < b)) break;
    const Probe p = q(m);
    if (!p.ok) return false;
    const int s = signOf(p);
    if (s == 0) {
      a = b = m;
      break;
    }
    if (s == sa)
      a = m;
    else
      b = m;
  }
  return true;
}

Single middle(Single a, Single b) {
  return toSingle((static_cast<double>(a) + b) / 2);
}

// The spread of f over five points from a to b, in pixels; false when f is
// undefined at one of them.
bool spread(const PreciseEvaluator& f, Single a, Single b, double scaleY, double& out) {
  Extended lo = std::numeric_limits<Extended>::infinity(), hi = -lo;
  for (int k = 0; k <= 4; ++k) {
    const PreciseSample s = f(toSingle(a + (static_cast<double>(b) - a) * k / 4));
    if (!s.ok) return false;
    lo = std::min(lo, s.value);
    hi = std::max(hi, s.value);
  }
  out = static_cast<double>((hi - lo) * scaleY);
  return true;
}

// f is defined and continuous across the refined bracket [a, b] found
// between the samples a0 and b0: over the bracket (widened to the
// resolution) f moves by less than a pixel, or by a small part of what it
// moves between the samples. A pole, a jump or a logarithmic singularity
// moves it as much, or more, however narrow the bracket.
bool continuousAcross(const PreciseEvaluator& f, const PlotFrame& fr, const Grid& g, Single a0,
                      Single b0, Single a, Single b) {
  const double r = std::max(g.resolution, ulpOf(a) + ulpOf(b));
  double inner = 0, outer = 0;
  if (!spread(f, toSingle(a - r), toSingle(b + r), fr.scalaY, inner)) return false;
  if (!spread(f, a0, b0, fr.scalaY, outer)) return false;
  return inner <= std::max(1.0, 1e-3 * outer);
}

struct Found {
  Single x;
  int kind;  // 0 zero or inflection, 1 maximum, 2 minimum
};

// The points in the order of growing x into their lists. A point within
// the resolution of 0 is 0 (it would show as -0.00 otherwise).
void storeAll(std::vector<Found>& found, const Grid& g, PointList* lists[3],
              const Single merge[3]) {
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& l, const Found& r) { return l.x < r.x; });
  for (const Found& p : found)
    lists[p.kind]->store(std::fabs(p.x) <= 4 * g.resolution ? 0 : p.x, merge[p.kind]);
}

// The zero of f in the sign change from a0 to b0, when f is continuous there.
void refineZero(const PreciseEvaluator& f, const PlotFrame& fr, const Grid& g, Single a0, Single b0,
                int sa, std::vector<Found>& out) {
  // Only the sign counts: settled on the enclosure where it settles it.
  auto q = [&](Single x) {
    const Range r = signedAt(f, x);
    return Probe{r.ok ? static_cast<Extended>(signOf(r)) : 0, 0, r.ok};
  };
  Single a = a0, b = b0;
  if (!bisect(q, a, b, sa, g.resolution)) return;
  if (continuousAcross(f, fr, g, a0, b0, a, b)) out.push_back({middle(a, b), 0});
}

// A local minimum of |f| between the samples a0 and b0 (f of sign s at
// both): a touching zero when the minimum is zero within the resolution
// of x, or two zeros when f changes sign in between.
void refineTouch(const PreciseEvaluator& f, const PlotFrame& fr, const Grid& g, Single a0,
                 Single b0, int s, std::vector<Found>& out) {
  const Extended sign = s;
  auto value = [&](Single x, Extended& v) {
    const PreciseSample p = f(x);
    v = sign * p.value;
    return p.ok;
  };
  constexpr double phi = 0.6180339887498949;
  Single a = a0, b = b0;
  Single c = toSingle(b - phi * (static_cast<double>(b) - a));
  Single d = toSingle(a + phi * (static_cast<double>(b) - a));
  Extended fc = 0, fd = 0;
  if (!value(c, fc) || !value(d, fd)) return;
  auto crossed = [&](Single x, Extended v) {
    if (v == 0) {
      out.push_back({x, 0});
    } else {
      refineZero(f, fr, g, a0, x, s, out);
      refineZero(f, fr, g, x, b0, -s, out);
    }
  };
  for (int it = 0; it < kGoldenSteps; ++it) {
    if (fc <= 0) return crossed(c, fc);
    if (fd <= 0) return crossed(d, fd);
    if (static_cast<double>(b) - a <= std::max(g.resolution, 2 * ulpOf(middle(a, b)))) break;
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = toSingle(b - phi * (static_cast<double>(b) - a));
      if (!value(c, fc)) return;
    } else {
      a = c;
      c = d;
      fc = fd;
      d = toSingle(a + phi * (static_cast<double>(b) - a));
      if (!value(d, fd)) return;
    }
  }
  Single m = fc < fd ? c : d;
  Extended fm = std::min(fc, fd);
  // The lowest Single near the minimum.
  for (int k = 0; k < 8; ++k) {
    Extended fl = 0, fr2 = 0;
    if (!value(below(m), fl) || !value(above(m), fr2)) return;
    if (fl < fm) {
      m = below(m);
      fm = fl;
    } else if (fr2 < fm) {
      m = above(m);
      fm = fr2;
    } else {
      break;
    }
  }
  if (fm <= 0) return crossed(m, fm);
  // Zero within the resolution: a straight line from either side (a
  // corner, abs(x^2 - 2)) or the parabola through three points (a smooth
  // contact, sin(x)^2) reaches 0.
  const double r = std::max(g.resolution, ulpOf(m));
  Single xa = toSingle(m - r), xb = toSingle(m + r);
  if (!(xa < m)) xa = below(m);
  if (!(xb > m)) xb = above(m);
  Extended fa = 0, fb = 0;
  if (!value(xa, fa) || !value(xb, fb)) return;
  if (fa < fm || fb < fm) return;
  const Extended noise = kNoise * (fa + fb);
  bool zero = fm <= std::fabs(fb - fa) / 2 * (1 + 1e-6L) + noise;
  if (!zero) {
    const Extended ha = static_cast<Extended>(m) - xa, hb = static_cast<Extended>(xb) - m;
    const Extended d1 = (fm - fa) / ha, d2 = (fb - fm) / hb;
    const Extended c2 = (d2 - d1) / (ha + hb);
    const Extended slope = d1 + c2 * ha;
    if (c2 > 0) zero = fm - slope * slope / (4 * c2) <= 1e-9L * std::max(fa, fb) + noise;
  }
  if (!zero) {
    // A cusp (sqrt(abs(x - 0.37))): |f| grows like a power below 1 on both
    // sides, and the curve c + C t^p through three points on each side,
    // at distances t, 2t and 4t from the minimum, reaches c = 0 at it.
    const double t = 1024 * r;
    zero = true;
    for (int side : {-1, 1}) {
      Extended f1 = 0, f2 = 0, f4 = 0;
      if (!value(toSingle(m + side * t), f1) || !value(toSingle(m + side * 2 * t), f2) ||
          !value(toSingle(m + side * 4 * t), f4)) {
        zero = false;
        break;
      }
      const Extended g1 = f1 - fm, g2 = f2 - fm, g4 = f4 - fm;
      const Extended q = g2 > g1 && g1 > 0 ? (g4 - g2) / (g2 - g1) : 0;
      const Extended c = q > 1 ? f1 - (f2 - f1) / (q - 1) : f1;
      if (!(q > 1 && q < 2 && c <= 1e-3L * f4 + kNoise * f4)) {
        zero = false;
        break;
      }
    }
  }
  if (zero && continuousAcross(f, fr, g, a0, b0, xa, xb)) out.push_back({m, 0});
}

// A corner of f (a jump of f') within w of x: f' at nine points across
// [x - w, x + w] moves by one step far more than by the others. At a
// corner f'' has a spike, not a change of sign of its own: the corner of
// abs(x^2 - 4) is no inflection point.
bool cornerNear(const PreciseEvaluator& f, const Grid& g, Single x, double w) {
  Extended slope[9];
  for (int k = 0; k < 9; ++k) {
    const Single at = toSingle(x + w * (k - 4) / 4);
    const Derivatives d = derivativesAt(f, at, std::max(g.width * 1e-6, 16 * ulpOf(at)));
    if (!d.ok) return true;
    slope[k] = d.d1;
  }
  Extended largest = 0, sum = 0;
  for (int k = 0; k < 8; ++k) {
    const Extended step = std::fabs(slope[k + 1] - slope[k]);
    largest = std::max(largest, step);
    sum += step;
  }
  const Extended others = (sum - largest) / 7;
  return largest > 4 * others + 1e-9L * (std::fabs(slope[0]) + std::fabs(slope[8]) + 1);
}

// The derivative searches: q is f' or f'' with the stencil h(x) scaled.
template <class Q>
void searchDerivativeSigns(const PreciseEvaluator& f, const PlotFrame& fr, const Grid& g, Q q,
                           bool extrema, std::vector<Found>& out) {
  // The samples' buffer is kept from one search to the next: a fresh one
  // of this size costs more than the samples.
  thread_local std::vector<Probe> s;
  s.resize(static_cast<std::size_t>(g.n));
  for (int i = 0; i < g.n; ++i) s[static_cast<std::size_t>(i)] = q(g.at(i), 1.0);
  auto full = [&](Single x) { return q(x, 1.0); };
  scanSigns(
      s,
      [&](int i, int j) {
        const Single a0 = g.at(i), b0 = g.at(j);
        const int sa = signOf(s[static_cast<std::size_t>(i)]);
        Single a = a0, b = b0;
        if (!bisect(full, a, b, sa, g.resolution)) return;
        if (!continuousAcross(f, fr, g, a0, b0, a, b)) return;
        const Single x = middle(a, b);
        // With an eighth of the stencil the change of sign is still there: a
        // stencil that straddles a pole makes changes of its own. At a
        // corner of f with unequal slopes (abs(x - 1) + x/2) the central
        // difference changes sign up to a whole stencil away from the
        // corner, so f' is looked at beyond it on both sides.
        const double quarter = std::max((extrema ? 1.25 : 0.25) * q.step(x), g.resolution);
        // (A side too flat to carry a sign there does not refuse it.)
        const Probe l = q(toSingle(x - quarter), 0.125), r = q(toSingle(x + quarter), 0.125);
        if (!l.ok || !r.ok || signOf(l) == -sa || signOf(r) == sa) return;
        if (!extrema && cornerNear(f, g, x, q.step(x))) return;
        out.push_back({x, extrema ? (sa > 0 ? 1 : 2) : 0});
      },
      [](int) {});
}

// The differences of derivativesAt computed from enclosures of f at
// x - h, x, x + h: the values from their middles, with bounds on their
// distance from what the Extended samples give (the spread of the
// enclosures, and the rounding of both computations with a wide margin).
struct EnclosedDerivatives {
  enum State { unknown, undefined, settled } state = unknown;
  double d1 = 0, d2 = 0, e1 = 0, e2 = 0;
  double noise1 = 0, noise2 = 0, noiseError1 = 0, noiseError2 = 0;
};

// The enclosure of f at x in double, widened for the rounding of what is
// computed from it: false where there is none or where it does not tell
// whether the sample is defined (then `defined` is left alone).
bool enclosedValue(const PreciseEvaluator& f, Single x, double& v, double& w, bool& defined) {
  Enclosure e;
  if (!f.enclose(x, e) || !(e.width >= 0) || !std::isfinite(e.value)) return false;
  v = e.value;
  w = e.width * (1 + 0x1p-40) + std::fabs(v) * 0x1p-60 + 0x1p-1070;
  constexpr double kMax = std::numeric_limits<Single>::max();
  if (std::fabs(v) + w <= kMax * (1 - 1e-12)) {
    defined = true;
    return true;
  }
  if (std::fabs(v) - w > kMax * (1 + 1e-12)) {
    defined = false;
    return true;
  }
  return false;
}

EnclosedDerivatives enclosedDerivatives(const PreciseEvaluator& f, Single x, double h) {
  EnclosedDerivatives d;
  const Single xm = toSingle(x - h), xp = toSingle(x + h);
  const Extended hmE = static_cast<Extended>(x) - xm, hpE = static_cast<Extended>(xp) - x;
  if (!(hmE > 0 && hpE > 0)) {
    d.state = EnclosedDerivatives::undefined;
    return d;
  }
  double v[3], w[3];
  bool defined[3] = {false, false, false};
  const Single at[3] = {xm, x, xp};
  for (int k = 0; k < 3; ++k)
    if (!enclosedValue(f, at[k], v[k], w[k], defined[k])) return d;
  if (!(defined[0] && defined[1] && defined[2])) {
    d.state = EnclosedDerivatives::undefined;
    return d;
  }
  // In double, with room for its rounding and for that of the Extended
  // computation (the steps as Extended computes them, rounded once more).
  constexpr double kRounding = 1e-14;
  const double hm = static_cast<double>(hmE), hp = static_cast<double>(hpE);
  const double M = v[0], F = v[1], P = v[2];
  const double up = P - F, down = F - M;
  const double inv = 1 / (hm * hp * (hm + hp));
  const double a = hm * hm, b = hp * hp;
  d.d1 = (a * up + b * down) * inv;
  d.d2 = 2 * (hm * up - hp * down) * inv;
  const double wUp = w[2] + w[1], wDown = w[1] + w[0];
  const double upMag = std::fabs(P) + std::fabs(F) + wUp;
  const double downMag = std::fabs(F) + std::fabs(M) + wDown;
  d.e1 = ((a * wUp + b * wDown) * (1 + 1e-12) + kRounding * (a * upMag + b * downMag)) * inv;
  d.e2 =
      2 * ((hm * wUp + hp * wDown) * (1 + 1e-12) + kRounding * (hm * upMag + hp * downMag)) * inv;
  const double noise = static_cast<double>(kNoise);
  const double size = std::fabs(F) + std::fabs(M) + std::fabs(P);
  const double spreadSize = w[0] + w[1] + w[2];
  const double noiseSpread = noise * (spreadSize + kRounding * (size + spreadSize));
  d.noise1 = noise * size / std::min(hm, hp);
  d.noise2 = 2 * noise * size / (hm * hp);
  d.noiseError1 = noiseSpread / std::min(hm, hp);
  d.noiseError2 = 2 * noiseSpread / (hm * hp);
  if (!(std::isfinite(d.d1) && std::isfinite(d.d2) && std::isfinite(d.e1) && std::isfinite(d.e2) &&
        std::isfinite(d.noise2) && std::isfinite(d.noiseError2)))
    return d;
  d.state = EnclosedDerivatives::settled;
  return d;
}

// The sign of a value v (within e) against a noise n (within ne), as
// signOf(Probe) gives it for the exact ones; false where the bounds do not
// settle it.
bool settledSign(double v, double e, double n, double ne, int& sign) {
  const double nLow = n - ne, nHigh = n + ne;
  if (v - e > nHigh) {
    sign = 1;
  } else if (v + e < -nHigh) {
    sign = -1;
  } else if (v + e < nLow && v - e > -nLow) {
    sign = 0;
  } else {
    return false;
  }
  return true;
}

// f' or f'' at x with the search's stencil.
struct DerivativeProbe {
  const PreciseEvaluator* f;
  const Grid* g;
  int order;
  double step(Single x) const {
    return order == 1 ? std::max(g->width * 1e-5, 64 * ulpOf(x))
                      : std::max(g->width * 1e-4, 256 * ulpOf(x));
  }
  Probe operator()(Single x, double scale) const {
    // Only the sign of the probe counts: settled on the enclosures where
    // they settle it.
    const EnclosedDerivatives e = enclosedDerivatives(*f, x, step(x) * scale);
    if (e.state == EnclosedDerivatives::undefined) return {0, 0, false};
    int sign = 0;
    if (e.state == EnclosedDerivatives::settled &&
        (order == 1 ? settledSign(e.d1, e.e1, e.noise1, e.noiseError1, sign)
                    : settledSign(e.d2, e.e2, e.noise2, e.noiseError2, sign)))
      return {static_cast<Extended>(sign), 0, true};
    const Derivatives d = derivativesAt(*f, x, step(x) * scale);
    if (order == 1) return {d.d1, d.noise1, d.ok};
    return {d.d2, d.noise2, d.ok};
  }
};

}  // namespace

PointList searchZeros(const PlotFrame& fr, const PreciseEvaluator& f, Single end) {
  const Grid g = searchGrid(fr, end);
  // The samples: enclosures where they settle the sign, the Extended
  // sample elsewhere; the signs go to the scan.
  // Buffers kept from one search to the next (see searchDerivativeSigns).
  thread_local std::vector<Range> r;
  thread_local std::vector<Probe> s;
  r.resize(static_cast<std::size_t>(g.n));
  s.resize(static_cast<std::size_t>(g.n));
  for (int i = 0; i < g.n; ++i) {
    const Range v = signedAt(f, g.at(i));
    r[static_cast<std::size_t>(i)] = v;
    s[static_cast<std::size_t>(i)] = {v.ok ? static_cast<Extended>(signOf(v)) : 0, 0, v.ok};
  }
  // sg * f(x_i) < sg * f(x_j) (or <=) as the Extended samples compare,
  // taking them where the enclosures overlap.
  auto lowerAt = [&](int i, int j, int sg, bool orEqual) {
    for (int pass = 0; pass < 2; ++pass) {
      Range& a = r[static_cast<std::size_t>(i)];
      Range& b = r[static_cast<std::size_t>(j)];
      const Extended aLow = sg > 0 ? a.lo : -a.hi, aHigh = sg > 0 ? a.hi : -a.lo;
      const Extended bLow = sg > 0 ? b.lo : -b.hi, bHigh = sg > 0 ? b.hi : -b.lo;
      if (a.exact() && b.exact()) return orEqual ? aLow <= bLow : aLow < bLow;
      if (aHigh < bLow) return true;
      if (aLow > bHigh) return false;
      if (pass == 0) {
        if (!a.exact()) a = exactAt(f, g.at(i));
        if (!b.exact()) b = exactAt(f, g.at(j));
      }
    }
    return false;  // not reached: the second pass has exact samples
  };
  std::vector<Found> found;
  scanSigns(
      s,
      [&](int i, int j) {
        refineZero(f, fr, g, g.at(i), g.at(j), signOf(s[static_cast<std::size_t>(i)]), found);
      },
      [&](int k) {
        found.push_back({g.at(k), 0});
      });
  // A zero on an edge of the view (x + 10 at -10), next to a sample with a
  // sign: the view holds both its ends.
  auto edge = [&](int k, int next) {
    const Probe& e = s[static_cast<std::size_t>(k)];
    const Probe& n = s[static_cast<std::size_t>(next)];
    if (e.ok && signOf(e) == 0 && n.ok && signOf(n) != 0) found.push_back({g.at(k), 0});
  };
  if (g.n >= 2) {
    edge(0, 1);
    edge(g.n - 1, g.n - 2);
  }
  // Local minima of |f| between samples of one sign.
  int budget = kTouchBudget;
  for (int i = 1; i + 1 < g.n && budget > 0; ++i) {
    const Probe& l = s[static_cast<std::size_t>(i - 1)];
    const Probe& m = s[static_cast<std::size_t>(i)];
    const Probe& rt = s[static_cast<std::size_t>(i + 1)];
    if (!l.ok || !m.ok || !rt.ok) continue;
    const int sg = signOf(m);
    if (sg == 0 || signOf(l) != sg || signOf(rt) != sg) continue;
    // |f| lower at the middle sample than at its left neighbour, and not
    // higher than at its right one.
    if (!(lowerAt(i, i - 1, sg, false) && lowerAt(i, i + 1, sg, true))) continue;
    --budget;
    refineTouch(f, fr, g, g.at(i - 1), g.at(i + 1), sg, found);
  }
  PointList zeros;
  PointList* lists[3] = {&zeros, &zeros, &zeros};
  const Single merge[3] = {0.5f, 0.5f, 0.5f};
  storeAll(found, g, lists, merge);
  return zeros;
}

Slope slopeAt(const PlotFrame& fr, const Evaluator& f, Single x) {
  Slope r;
  const Sample F = f(x);
  const Sample A = f(x - derivativeStep);
  const Sample B = f(x + derivativeStep);
  r.F = offset(F.value, fr.scalaY);
  r.A = offset(A.value, fr.scalaY);
  r.B = offset(B.value, fr.scalaY);
  r.s = static_cast<Single>((static_cast<double>(r.B) - r.A) * 500);
  r.ok = F.ok && A.ok && B.ok;
  return r;
}

namespace {

// The segments of a sampled curve: value(x) gives a sample's ordinate
// offset (the first one, at the left edge, only fills the previous value),
// next(x) the following abscissa.
template <class Value, class Next>
void traceCurve(const PlotFrame& fr, Single xStart, int lowerBound, Value value, Next next,
                CurveDrawing& out) {
  const Single last = fr.lastX();
  const Single shift = fr.centreShift();
  const Single x0 = fr.firstX();
  Single x = x0;
  try {
    Continuity c;
    c.prime(offset(x0, fr.scalaX), value(x0).value);
    for (x = xStart; x <= last; x = next(x)) {
      const Sample s = value(x);
      const Single X = offset(x, fr.scalaX);
      if (c.test(s.value, s.ok, fr.clientHeight, lowerBound, shift))
        out.segments.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, s.value)});
      c.advance(X, s.value);
    }
  } catch (const platform::RuntimeError& e) {
    out.error = e.what();
    out.end = x;
  }
}

}  // namespace

Derivatives derivativesAt(const PreciseEvaluator& f, Single x, double h) {
  Derivatives d;
  const Single xm = toSingle(x - h), xp = toSingle(x + h);
  const Extended hm = static_cast<Extended>(x) - xm, hp = static_cast<Extended>(xp) - x;
  if (!(hm > 0 && hp > 0)) return d;
  const PreciseSample F = f(x);
  const PreciseSample M = f(xm);
  const PreciseSample P = f(xp);
  if (!(F.ok && M.ok && P.ok)) return d;
  const Extended up = P.value - F.value, down = F.value - M.value;
  const Extended den = hm * hp * (hm + hp);
  d.f = F.value;
  d.d1 = (hm * hm * up + hp * hp * down) / den;
  d.d2 = 2 * (hm * up - hp * down) / den;
  const Extended size = std::fabs(F.value) + std::fabs(M.value) + std::fabs(P.value);
  d.noise1 = kNoise * size / std::min(hm, hp);
  d.noise2 = 2 * kNoise * size / (hm * hp);
  d.ok = std::isfinite(d.d1) && std::isfinite(d.d2);
  return d;
}

double secondDerivativeStep(const PlotFrame& fr) {
  return 0.5 / std::max<double>(fr.scalaX, 1e-6);
}

CurveDrawing drawDerivative(const PlotFrame& fr, const Evaluator& f) {
  const Single step = 1.0f / static_cast<Single>(fr.unitaGriglia);
  CurveDrawing out;
  traceCurve(
      fr, fr.firstX() + derivativeStep, derivativeBand,
      [&](Single x) {
        const Slope s = slopeAt(fr, f, x);
        return Sample{s.s, s.ok};
      },
      [&](Single x) { return stepForward(x, step); }, out);
  return out;
}

CurveDrawing drawSecondDerivative(const PlotFrame& fr, const PreciseEvaluator& f) {
  const Single step = 1.0f / std::max<Single>(fr.scalaX, fr.unitaGriglia / 4.0f);
  const double h = secondDerivativeStep(fr);
  CurveDrawing out;
  // A sample counts through its pixel, whether it is visible and whether
  // it lies within 1.1 client heights of the previous one. Where the
  // enclosures allow several Singles that all agree on these (with every
  // Single the previous sample allowed), any of them draws what the
  // Extended sample draws; elsewhere the Extended samples decide.
  const Single shift = fr.centreShift();
  const long double height = fr.clientHeight;
  auto visible = [&](Single v) {
    const long double d = static_cast<long double>(v) - shift;
    return d > fBand * height && d < 5 * height;
  };
  Single prevLow = 0, prevHigh = 0;  // the Singles the previous sample allowed
  auto agree = [&](Single low, Single high) {
    const bool vis = visible(low);
    if (vis != visible(high)) return false;
    if (vis && roundPixel(low) != roundPixel(high)) return false;
    const long double l = low, h2 = high, pl = prevLow, ph = prevHigh;
    const long double nearest = std::max({0.0L, l - ph, pl - h2});
    const long double farthest = std::max(std::fabs(h2 - pl), std::fabs(ph - l));
    return (10 * nearest < 11 * height) == (10 * farthest < 11 * height);
  };
  traceCurve(
      fr, fr.firstX(), fBand,
      [&](Single x) {
        Sample out{0, false};
        Single low = 0, high = 0;
        bool decided = false;
        const EnclosedDerivatives e = enclosedDerivatives(f, x, h);
        if (e.state == EnclosedDerivatives::undefined) {
          decided = true;
        } else if (e.state == EnclosedDerivatives::settled) {
          const double scale = fr.scalaY;
          const double v = e.d2 * scale;
          const double err = e.e2 * std::fabs(scale) * (1 + 1e-12) + std::fabs(v) * 1e-15;
          const double lo = v - err, hi = v + err;
          const Extended loE = lo, hiE = hi;
          if (loE >= 1e30L || hiE <= -1e30L) {
            decided = true;  // far beyond the band, as below
          } else if (std::fabs(loE) < 1e30L && std::fabs(hiE) < 1e30L) {
            // Rounding is monotone: the Extended value's Single lies
            // between these two.
            low = static_cast<Single>(lo);
            high = static_cast<Single>(hi);
            if (std::bit_cast<std::uint32_t>(low) == std::bit_cast<std::uint32_t>(high) ||
                agree(low, high)) {
              out = Sample{static_cast<Single>(v), true};
              decided = true;
            }
          }
        }
        if (!decided) {
          const Derivatives d = derivativesAt(f, x, h);
          const Extended v = d.d2 * fr.scalaY;
          // Far beyond the band: no pixel shows it.
          if (d.ok && std::fabs(v) < 1e30L) out = Sample{static_cast<Single>(v), true};
          low = high = out.value;
        } else if (!out.ok) {
          low = high = 0;
        }
        prevLow = low;
        prevHigh = high;
        return out;
      },
      [&](Single x) { return stepForward(x, step); }, out);
  return out;
}

Extrema searchExtrema(const PlotFrame& fr, const PreciseEvaluator& f, Single end) {
  const Grid g = searchGrid(fr, end);
  std::vector<Found> found;
  searchDerivativeSigns(f, fr, g, DerivativeProbe{&f, &g, 1}, true, found);
  Extrema e;
  PointList* lists[3] = {&e.maxima, &e.maxima, &e.minima};
  const Single merge[3] = {1, 1, 1};
  storeAll(found, g, lists, merge);
  return e;
}

PointList searchInflections(const PlotFrame& fr, const PreciseEvaluator& f, Single end) {
  const Grid g = searchGrid(fr, end);
  std::vector<Found> found;
  searchDerivativeSigns(f, fr, g, DerivativeProbe{&f, &g, 2}, false, found);
  PointList points;
  PointList* lists[3] = {&points, &points, &points};
  const Single merge[3] = {-1, -1, -1};
  storeAll(found, g, lists, merge);
  return points;
}

void TangentAnimation::start(const PlotFrame& frame, const Evaluator& f) {
  frame_ = frame;
  c_ = Continuity{};
  const Single x0 = frame.firstX();
  x_ = x0 + derivativeStep;
  distance_ = 0;
  running_ = true;
  end_ = std::numeric_limits<Single>::infinity();
  error_.clear();
  try {
    c_.prime(offset(x0, frame.scalaX), slopeAt(frame, f, x0).s);
  } catch (const platform::RuntimeError& e) {
    // The first tick ends the animation with the error.
    error_ = e.what();
    end_ = x0;
  }
}

TangentAnimation::Tick TangentAnimation::tick(const Evaluator& f) {
  Tick t;
  if (!running_) {
    t.ended = true;
    return t;
  }
  const PlotFrame& fr = frame_;
  if (x_ > fr.lastX() || !error_.empty()) {
    running_ = false;
    t.ended = true;
    t.error = error_;
    return t;
  }
  const Single X = offset(x_, fr.scalaX);
  Slope s;
  try {
    s = slopeAt(fr, f, x_);
  } catch (const platform::RuntimeError& e) {
    // A run-time error ends the animation here.
    running_ = false;
    end_ = x_;
    t.ended = true;
    t.error = e.what();
    return t;
  }
  const double half = fr.clientHeight / 2.0;
  t.jumpSpeed = std::fabs(s.F) > half;
  t.readout = fixedText(x_, 2) + "; " + fixedText(s.s, 2);
  const bool joined = c_.test(s.s, s.ok, fr.clientHeight, derivativeBand, fr.centreShift());
  if (joined && std::fabs(s.F) < half) {
    t.draw = true;
    t.derivative = {fr.screen(c_.prevX, c_.prevV), fr.screen(X, s.s)};
    const double m = (static_cast<double>(s.B) - s.A) * 500 / fr.scalaX;
    const double c = 1 / std::sqrt(1 + m * m);
    const int L = fr.clientWidth / 3;
    t.tangent = {{fr.originX + roundPixel(X + L * c), fr.originY - roundPixel(s.F + L * m * c)},
                 {fr.originX + roundPixel(X - L * c), fr.originY - roundPixel(s.F - L * m * c)}};
  }
  c_.advance(X, s.s);
  const Single step = 1.0f / static_cast<Single>(fr.unitaGriglia);
  x_ = stepForward(x_, step);
  distance_ += step;
  t.progress = roundPixel(distance_ / (fr.clientWidth / fr.scalaX) * 100);
  return t;
}

bool indicatorHit(const PlotFrame& fr, int px, const PointList& maxima, const PointList& minima,
                  const PointList& inflections) {
  auto hit = [&](Single p) {
    return std::abs(px - fr.originX - roundPixel(static_cast<Single>(p * fr.scalaX))) <= 1;
  };
  for (int i = 0; i <= 10; ++i)
    if (hit(maxima.p[i]) || hit(minima.p[i]) || hit(inflections.p[i])) return true;
  return false;
}

std::string tableCell(Single v) {
  if (v == emptyPoint) return " ";
  return " " + cutText(fixedText(v, 2), 10);
}

}  // namespace graphs
