// The evaluator's fast path: the compiled program in double arithmetic,
// each value carrying a bound on its distance from the exact value. The
// Extended computation lies within the same bound, so when every value
// that the bound allows rounds to one Single, that Single is the Extended
// result; every comparison (a threshold, a domain, a zero divisor) is
// decided only when the whole interval lies on one side. Otherwise the
// evaluation is left to the Extended path.
//
// Every bound below holds for both computations: the double one, and the
// Extended one with its own formulas (exp(p ln x) for powers, the arc
// tangent forms of arc sine and arc cosine).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/engineprogram.h"
#include "core/vgenerale.h"

namespace engine {

namespace {

constexpr double kRound = 0x1p-52;     // one rounding of + - * / sqrt, double or Extended
constexpr double kFunction = 0x1p-50;  // one library function, double or Extended
constexpr double kTiny = 0x1p-1070;    // absolute error of a result in the subnormal range
constexpr double kGrow = 1 + 0x1p-40;  // the rounding of the bounds' own arithmetic
constexpr double kPiD = 3.141592653589793;
constexpr double kLn2 = 0.6931471805599453;

// Half the width of an interval around d that holds every value within
// 2e of d, wide enough that d - w and d + w computed in double still
// enclose them.
inline double spread(double d, double e) { return 2.001 * e + std::fabs(d) * 0x1p-51 + kTiny; }

// An upper bound of |ln v| for a finite v > 0, from its binary exponent.
inline double lnBound(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  return (std::abs(exponent) + 54) * kLn2;
}

enum class Tri { no, yes, unknown };

// An Extended threshold T between two neighbouring doubles lo <= T <= hi.
struct Threshold {
  double lo, hi;
  explicit Threshold(Extended t) {
    const double d = static_cast<double>(t);
    const Extended back = d;
    if (back == t) {
      lo = hi = d;
    } else if (back > t) {
      hi = d;
      lo = std::nextafter(d, -std::numeric_limits<double>::infinity());
    } else {
      lo = d;
      hi = std::nextafter(d, std::numeric_limits<double>::infinity());
    }
  }
};

const Threshold kUpper(2500.1L);
const Threshold kLower(-2800.1L);
const Threshold kUpperNegated(-2500.1L);
const Threshold kLowerNegated(2800.1L);
const Threshold kTwenty(20.0L);

// value >= T, for the value within e of d.
inline Tri atLeast(double d, double e, const Threshold& t) {
  if (e == 0) return d >= t.hi ? Tri::yes : Tri::no;
  const double w = spread(d, e);
  if (d - w >= t.hi) return Tri::yes;
  if (d + w < t.lo) return Tri::no;
  return Tri::unknown;
}

// value <= T, for the value within e of d.
inline Tri atMost(double d, double e, const Threshold& t) {
  if (e == 0) return d <= t.lo ? Tri::yes : Tri::no;
  const double w = spread(d, e);
  if (d + w <= t.lo) return Tri::yes;
  if (d - w > t.hi) return Tri::no;
  return Tri::unknown;
}

inline Tri either(Tri a, Tri b) {
  if (a == Tri::yes || b == Tri::yes) return Tri::yes;
  if (a == Tri::unknown || b == Tri::unknown) return Tri::unknown;
  return Tri::no;
}

// Where the sign of a value stands.
enum class Sign { zero, positive, negative, unknown };

inline Sign signOf(double d, double e) {
  if (e == 0) return d > 0 ? Sign::positive : d < 0 ? Sign::negative : Sign::zero;
  const double w = spread(d, e);
  if (d - w > 0) return Sign::positive;
  if (d + w < 0) return Sign::negative;
  return Sign::unknown;
}

// The outcome of one step.
enum class Step { ok, failed, unknown };

// |base|^p with the sign and failure rules of the power, for a base of
// known sign; p is within ep of the exact exponent. On `ok`, d and e hold
// the result.
Step power(double& d, double& e, Sign sign, double p, double ep, bool integral, bool odd,
           bool oddRoot) {
  if (sign == Sign::zero) {
    d = 0;
    e = 0;
    return Step::ok;
  }
  if (sign == Sign::unknown) return Step::unknown;
  bool negate = false;
  if (sign == Sign::negative) {
    if (integral) {
      negate = odd;
    } else if (oddRoot) {
      negate = true;
    } else {
      return Step::failed;  // "Immaginary values"
    }
  }
  const double base = std::fabs(d);
  const double low = base - spread(d, e);
  const double lnb = lnBound(base);
  const double g = ((std::fabs(p) + ep) * (e / low) + (lnb + e / low) * ep) * kGrow;
  if (!(g < 1e-3)) return Step::unknown;
  double r = std::pow(base, p);
  if (negate) r = -r;
  const double t = std::fabs(p) * lnb;
  e = std::fabs(r) * (1.002 * g + kFunction + 0x1p-61 * (t + 2)) + kTiny;
  d = r;
  return Step::ok;
}

bool finiteBelow(const double* errors, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    if (!std::isfinite(errors[k])) return false;
  }
  return true;
}

}  // namespace

bool evaluateFast(Single& result) {
  Program& prog = program();
  double* D = prog.dstack.data();
  double* E = prog.estack.data();
  std::size_t sp = 0;
  const double factor = angleFactor;
  const double absFactor = std::fabs(factor);
  // A failure is certain only when no earlier value left the range of
  // double, where the Extended computation might have stopped first.
  auto fail = [&](Byte code, std::size_t live) {
    if (!finiteBelow(E, live)) return false;
    setParseError(code);
    return true;
  };

  for (const Instr& in : prog.instrs) {
    switch (in.code) {
      case Code::Const:
        D[sp] = in.dvalue;
        E[sp] = in.derr;
        ++sp;
        break;
      case Code::X:
        D[sp] = xValue;
        E[sp] = 0;
        ++sp;
        break;
      case Code::Y:
        D[sp] = yValue;
        E[sp] = 0;
        ++sp;
        break;
      case Code::Fail:
        return fail(2, sp);
      case Code::Binary: {
        --sp;
        const double b = D[sp];
        const double eb = E[sp];
        double& a = D[sp - 1];
        double& ea = E[sp - 1];
        switch (in.op) {
          case '+': {
            const double r = a + b;
            ea = (ea + eb) * kGrow + kRound * std::fabs(r) + kTiny;
            a = r;
            break;
          }
          case '-': {
            const double r = a - b;
            ea = (ea + eb) * kGrow + kRound * std::fabs(r) + kTiny;
            a = r;
            break;
          }
          case '*': {
            const double r = a * b;
            ea = (std::fabs(a) * eb + std::fabs(b) * ea + ea * eb) * kGrow + kRound * std::fabs(r) +
                 kTiny;
            a = r;
            break;
          }
          case '/': {
            const Sign s = signOf(b, eb);
            if (s == Sign::zero) return fail(6, sp + 1);
            if (s == Sign::unknown) return false;
            const double r = a / b;
            if (eb == 0 && ea == 0) {
              ea = kRound * std::fabs(r) + kTiny;
            } else {
              const double low = std::fabs(b) - spread(b, eb);
              ea = (ea / low + (std::fabs(a) + ea) * eb / (low * low)) * kGrow +
                   kRound * std::fabs(r) + kTiny;
            }
            a = r;
            break;
          }
          case '^':
          case '#': {
            const Tri over = either(either(atLeast(a, ea, kUpper), atMost(a, ea, kLower)),
                                    atLeast(b, eb, kTwenty));
            if (over == Tri::yes) return fail(7, sp + 1);
            if (over == Tri::unknown) return false;
            const double p = in.op == '^' ? b : -b;
            const Sign s = signOf(a, ea);
            bool integral = false, odd = false, oddRoot = false;
            if (s == Sign::negative) {
              // Whether the exponent is whole is decided only on an exact one.
              if (eb != 0) return false;
              integral = p == std::trunc(p);
              odd = integral && std::fmod(p, 2.0) != 0;
              if (!integral) {
                const Extended q = 1 / static_cast<Extended>(p);
                oddRoot = std::isfinite(q) && q == std::trunc(q) && std::fmod(q, 2.0L) != 0;
              }
            }
            const Step step = power(a, ea, s, p, eb, integral, odd, oddRoot);
            if (step == Step::failed) return fail(3, sp + 1);
            if (step == Step::unknown) return false;
            break;
          }
          default:
            return false;
        }
        break;
      }
      case Code::Power: {
        double& a = D[sp - 1];
        double& ea = E[sp - 1];
        if (in.exponentOverflow) return fail(7, sp);
        const Tri over = either(atLeast(a, ea, kUpper), atMost(a, ea, kLower));
        if (over == Tri::yes) return fail(7, sp);
        if (over == Tri::unknown) return false;
        if (in.small > 0) {
          // A small whole exponent: products, continuous through zero.
          const double sz = std::fabs(a) + 2 * ea;
          double r = a;
          double slope = 1;
          for (int k = 1; k < in.small; ++k) {
            r *= a;
            slope *= sz;
          }
          const double lnb = a != 0 ? lnBound(std::fabs(a)) : 0;
          ea = in.small * slope * ea * kGrow +
               std::fabs(r) * (kRound * in.small + 0x1p-61 * (in.small * lnb + 2)) +
               (a != 0 || ea != 0 ? kTiny : 0);
          a = r;
          break;
        }
        const Step step = power(a, ea, signOf(a, ea), in.exponent, in.exponentError, in.integral,
                                in.odd, in.oddRoot);
        if (step == Step::failed) return fail(3, sp);
        if (step == Step::unknown) return false;
        break;
      }
      case Code::Unary: {
        double& a = D[sp - 1];
        double& ea = E[sp - 1];
        switch (in.op) {
          case 'h':
            a = std::fabs(a);
            break;
          case 'i': {
            if (ea != 0) {
              const double w = spread(a, ea);
              if (std::trunc(a - w) != std::trunc(a + w)) return false;
              if (!std::isfinite(w)) return false;
            }
            a = std::trunc(a);
            ea = 0;
            break;
          }
          case 'r': {
            const Sign s = signOf(a, ea);
            if (s == Sign::negative) return fail(4, sp);
            if (s == Sign::unknown) return false;
            const double r = std::sqrt(a);
            if (ea != 0) {
              ea = ea / (2 * std::sqrt(a - spread(a, ea))) * kGrow + kRound * r + kTiny;
            } else {
              ea = kRound * r + kTiny;
            }
            a = r;
            break;
          }
          case 'l':
          case 'g': {
            const Sign s = signOf(a, ea);
            if (s == Sign::negative || s == Sign::zero) return fail(5, sp);
            if (s == Sign::unknown) return false;
            const double r = in.op == 'l' ? std::log(a) : std::log10(a);
            const double slope = in.op == 'l' ? 1 : 0.43429448190325176;
            ea = (ea != 0 ? ea / (a - spread(a, ea)) * slope * kGrow : 0) +
                 kFunction * std::fabs(r) + kTiny;
            a = r;
            break;
          }
          case 'c':
          case 'f': {
            const Tri over = in.op == 'c'
                                 ? either(atLeast(a, ea, kUpper), atMost(a, ea, kLower))
                                 : either(atMost(a, ea, kUpperNegated), atLeast(a, ea, kLowerNegated));
            if (over == Tri::yes) return fail(7, sp);
            if (over == Tri::unknown) return false;
            const double r = std::exp(in.op == 'c' ? a : -a);
            if (ea != 0) {
              const double w = spread(a, ea);
              if (!(w < 0.5)) return false;
              ea = r * (1 + 2 * w) * ea * kGrow + kFunction * r + kTiny;
            } else {
              ea = kFunction * r + kTiny;
            }
            a = r;
            break;
          }
          case 'o':
          case 's': {
            const double t = a * factor;
            const double et = absFactor * ea + kRound * std::fabs(t) + kTiny;
            const double r = in.op == 's' ? std::sin(t) : std::cos(t);
            ea = et * kGrow + kFunction * std::fabs(r) + kTiny;
            a = r;
            break;
          }
          case 'a': {
            const double r = std::atan(a) / factor;
            ea = ea / absFactor * kGrow + (kFunction + kRound) * std::fabs(r) + kTiny;
            a = r;
            break;
          }
          case 'b':
          case 'd': {
            if (ea == 0 && (a == 1 || a == -1 || (in.op == 'd' && a == 0))) {
              // The exact special values.
              double r;
              if (in.op == 'b') {
                r = a * kPiD / (2 * factor);
              } else {
                r = a == 0 ? kPiD / (2 * factor) : a == 1 ? 0 : kPiD / factor;
              }
              ea = 3 * kRound * std::fabs(r) + kTiny;
              a = r;
              break;
            }
            const double w = spread(a, ea);
            const double top = std::fabs(a) + (ea != 0 ? w : 0);
            if (top < 1) {
              const double slope = 1 / std::sqrt((1 - top) * (1 + top));
              const double v = in.op == 'b' ? std::asin(a) : std::acos(a);
              const double r = v / factor;
              const double extra = in.op == 'd' ? kPiD : 0;
              ea = (((ea + 0x1p-50) * slope + kFunction * (std::fabs(v) + extra)) / absFactor) *
                       kGrow +
                   kRound * std::fabs(r) + kTiny;
              a = r;
              break;
            }
            if (ea == 0 || std::fabs(a) - w > 1) return fail(1, sp);
            return false;
          }
          default:
            return false;
        }
        break;
      }
    }
  }
  if (sp == 0) return fail(2, 0);
  if (!finiteBelow(E, sp)) return false;
  const double d = D[sp - 1];
  const double e = E[sp - 1];
  if (e == 0) {
    const Single f = static_cast<Single>(d);
    if (std::isinf(f)) return false;
    result = f;
    return true;
  }
  // Rounding is monotone: when both ends round to one Single, so does
  // every value between them.
  const double w = spread(d, e);
  const Single low = static_cast<Single>(d - w);
  const Single high = static_cast<Single>(d + w);
  if (low != high || low == 0 || std::isinf(low)) return false;
  result = low;
  return true;
}

}  // namespace engine
