// The evaluator's double path, the pieces its forms share: each value
// carries a bound on its distance from the exact value. The Extended
// computation lies within the same bound, so when every value that the
// bound allows rounds to one Single, that Single is the Extended result;
// every comparison (a threshold, a domain, a zero divisor) is decided only
// when the whole interval lies on one side. Otherwise the evaluation is
// left to the Extended path (engineeval.cpp).
//
// Every bound below holds for both computations: the double one, and the
// Extended one with its own formulas (exp(p ln x) for powers, the arc
// tangent forms of arc sine and arc cosine). The bounds' own arithmetic
// rounds too; the factor 2.001 of spread() leaves room for that over any
// length of formula.
//
// The forms of a program, one unit each (the choice is enginedispatch.cpp):
// - enginepolynomial.cpp: a polynomial in one variable (sums, products,
//   quotients by constants, whole powers), computed by Horner's rule with a
//   second polynomial for its bound, and its Extended value at zero kept
//   with it;
// - enginerelative.cpp: a program without a bound per value, whose bound is
//   a multiple of one magnitude carried beside the value (sums and products
//   of both variables, sines, cosines, exponentials, roots and logarithms);
// - enginechain.cpp: a variable or a polynomial followed by functions of
//   one value;
// - enginebounded.cpp: any other program, each value with its own bound,
//   its polynomials as single steps.
// Library functions remember their last argument and result, so that a
// value that stays (a function of y while x runs, an angle in degrees) is
// computed once. Internal to the engine.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/engineprogram.h"
#include "core/vgenerale.h"

// The interpreters jump from one operation straight to the next where the
// compiler can take a label's address; elsewhere, and with
// CALVORA_PORTABLE_DISPATCH, they dispatch through a switch.
#if defined(__GNUC__) && !defined(CALVORA_PORTABLE_DISPATCH)
#define CALVORA_COMPUTED_GOTO 1
#else
#define CALVORA_COMPUTED_GOTO 0
#endif

namespace engine::bounds {

inline constexpr double kRound = 0x1p-52;     // one rounding of + - * / sqrt, double or Extended
inline constexpr double kFunction = 0x1p-50;  // one library function, double or Extended
inline constexpr double kTiny = 0x1p-1070;    // absolute error of a result in the subnormal range
inline constexpr double kGrow = 1 + 0x1p-40;  // the rounding of the bounds' own arithmetic
inline constexpr double kPiD = 3.141592653589793;
inline constexpr double kLn2 = 0.6931471805599453;

// Half the width of an interval around d that holds every value within
// 2e of d, wide enough that d - w and d + w computed in double still
// enclose them.
inline double spread(double d, double e) {
  return 2.001 * e + std::fabs(d) * 0x1p-51 + kTiny;
}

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

inline const Threshold kUpper(2500.1L);
inline const Threshold kLower(-2800.1L);
inline const Threshold kUpperNegated(-2500.1L);
inline const Threshold kLowerNegated(2800.1L);
inline const Threshold kTwenty(20.0L);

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

// value <= lower or value >= upper, for the value within e of d.
inline Tri outside(double d, double e, const Threshold& lower, const Threshold& upper) {
  // Every threshold lies beyond 2500 on its side, and 3e covers the spread
  // but for less than 1e-11 below 2500.
  if (std::fabs(d) + 3 * e < 2500) return Tri::no;
  if (e == 0) return d >= upper.hi || d <= lower.lo ? Tri::yes : Tri::no;
  const double w = spread(d, e);
  if (d + w < upper.lo && d - w > lower.hi) return Tri::no;
  return either(atLeast(d, e, upper), atMost(d, e, lower));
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

// The outcome of one step, and its value with its bound.
enum class Step { ok, failed, unknown };
struct Outcome {
  Step step;
  double d, e;
};

// |base|^p with the sign and failure rules of the power, for a base d
// (within e) of known sign; p is within ep of the exact exponent.
inline Outcome power(double d, double e, Sign sign, double p, double ep, bool integral, bool odd,
                     bool oddRoot) {
  if (sign == Sign::zero) return {Step::ok, 0, 0};
  if (sign == Sign::unknown) return {Step::unknown, 0, 0};
  bool negate = false;
  if (sign == Sign::negative) {
    if (integral) {
      negate = odd;
    } else if (oddRoot) {
      negate = true;
    } else {
      return {Step::failed, 0, 0};  // "Immaginary values"
    }
  }
  const double base = std::fabs(d);
  const double low = base - spread(d, e);
  const double lnb = lnBound(base);
  const double g = ((std::fabs(p) + ep) * (e / low) + (lnb + e / low) * ep) * kGrow;
  if (!(g < 1e-3)) return {Step::unknown, 0, 0};
  double r = std::pow(base, p);
  if (negate) r = -r;
  const double t = std::fabs(p) * lnb;
  return {Step::ok, r, std::fabs(r) * (1.002 * g + kFunction + 0x1p-61 * (t + 2)) + kTiny};
}

inline bool finiteBelow(const double* errors, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    if (!std::isfinite(errors[k])) return false;
  }
  return true;
}

struct Value {
  double d, e;
};

// l + b. The rounding is bounded through |l| + |b|, known before the sum.
[[gnu::always_inline]] inline Value add(double l, double el, double b, double eb) {
  return {l + b, (el + eb) + (kRound * (std::fabs(l) + std::fabs(b)) + kTiny)};
}

[[gnu::always_inline]] inline Value multiply(double l, double el, double b, double eb) {
  const double al = std::fabs(l), ab = std::fabs(b);
  return {l * b, al * (eb + kRound * ab) + ab * el + el * eb + kTiny};
}

// A failure is certain only when no value computed so far left the range
// of double, where the Extended computation might have stopped first.
inline bool failWith(Byte code, const double* errors, std::size_t count, double e1, double e2) {
  if (!finiteBelow(errors, count) || !std::isfinite(e1) || !std::isfinite(e2)) return false;
  setParseError(code);
  return true;
}

// l / b, or the failure "Division by 0" when b is exactly zero.
[[gnu::always_inline]] inline Step divide(double l, double el, double b, double eb, Value& out) {
  const Sign s = signOf(b, eb);
  if (s == Sign::zero) return Step::failed;
  if (s == Sign::unknown) return Step::unknown;
  const double r = l / b;
  if (eb == 0 && el == 0) {
    out = {r, kRound * std::fabs(r) + kTiny};
  } else {
    const double low = std::fabs(b) - spread(b, eb);
    out = {r, (el / low + (std::fabs(l) + el) * eb / (low * low)) * kGrow + kRound * std::fabs(r) +
                  kTiny};
  }
  return Step::ok;
}

// x to a whole power n from 1 to 4, for an exact x: "Overflow" beyond the
// thresholds.
[[gnu::always_inline]] inline Step leafPower(double x, int n, Value& out) {
  if (!(std::fabs(x) < 2500) && outside(x, 0, kLower, kUpper) == Tri::yes) return Step::failed;
  if (x == 0) {
    out = {0, 0};  // a zero base gives +0 whatever its sign
    return Step::ok;
  }
  const double r = n == 1 ? x : n == 2 ? x * x : n == 3 ? x * x * x : (x * x) * (x * x);
  // The Extended exp(n ln |x|) loses at most 2^-61 (n |ln x| + 2) of the
  // result, with |ln x| under 745 for a double x.
  out = {r, std::fabs(r) * (kRound * n + 0x1p-48) + kTiny};
  return Step::ok;
}

// A product or quotient r of nonzero operands that fell below the normal
// range may have lost more than a relative rounding.
[[gnu::always_inline]] inline bool underflowed(double r, double l, double b) {
  return std::fabs(r) < 0x1p-1022 && l != 0 && b != 0;
}

// f(x) through the instruction's memory of its last call.
template <typename F>
[[gnu::always_inline]] inline double remembered(const FastInstr& in, double x, F f) {
  const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
  if (in.lastArgument == key) return in.lastResult;
  const double r = f(x);
  in.lastArgument = key;
  in.lastResult = r;
  return r;
}

inline constexpr auto kSin = [](double v) { return std::sin(v); };
inline constexpr auto kCos = [](double v) { return std::cos(v); };
inline constexpr auto kExp = [](double v) { return std::exp(v); };
inline constexpr auto kLn = [](double v) { return std::log(v); };
inline constexpr auto kLog10 = [](double v) { return std::log10(v); };
inline constexpr auto kAtan = [](double v) { return std::atan(v); };

// One operation on the top of the stack alone, shared by the program
// interpreter and the chains of functions: the new value and bound, or the
// failure code that the bound proves (Step::failed), or Step::unknown where
// the Extended path must decide.
inline Step fails(Byte c, Byte& code) {
  code = c;
  return Step::failed;
}

[[gnu::always_inline]] inline Step unaryStep(FastOp op, const FastInstr& in, double& a, double& ea,
                                             Byte& code) {
  switch (op) {
    case FastOp::PowSmall: {
      const Tri over = outside(a, ea, kLower, kUpper);
      if (over == Tri::yes) return fails(7, code);
      if (over == Tri::unknown) return Step::unknown;
      // A small whole exponent: products, continuous through zero.
      const double sz = std::fabs(a) + 2 * ea;
      double r, slope;
      switch (in.small) {
        case 1:
          r = a;
          slope = 1;
          break;
        case 2:
          r = a * a;
          slope = sz;
          break;
        case 3:
          r = a * a * a;
          slope = sz * sz;
          break;
        default:
          r = (a * a) * (a * a);
          slope = sz * sz * sz;
          break;
      }
      const double n = in.small;
      if (a == 0) {
        r = 0;  // a zero base gives +0 whatever its sign
        ea = ea == 0 ? 0 : n * slope * ea * kGrow + kTiny;
      } else {
        // The Extended exp(n ln |a|) loses at most 2^-61 (n |ln a| + 2) of
        // the result, with |ln a| under 745 for a double a.
        ea = n * slope * ea * kGrow + std::fabs(r) * (kRound * n + 0x1p-48) + kTiny;
      }
      a = r;
      return Step::ok;
    }
    case FastOp::PowConst: {
      const Instr& src = *in.source;
      if (src.exponentOverflow) return fails(7, code);
      const Tri over = outside(a, ea, kLower, kUpper);
      if (over == Tri::yes) return fails(7, code);
      if (over == Tri::unknown) return Step::unknown;
      const Outcome out =
          power(a, ea, signOf(a, ea), in.value, in.error, src.integral, src.odd, src.oddRoot);
      if (out.step == Step::failed) return fails(3, code);
      if (out.step == Step::unknown) return Step::unknown;
      a = out.d;
      ea = out.e;
      return Step::ok;
    }
    case FastOp::Negate: {
      a = 0.0 - a;  // exact, and +0 for a zero as the subtraction gives
      return Step::ok;
    }
    case FastOp::Abs: {
      a = std::fabs(a);
      return Step::ok;
    }
    case FastOp::Trunc: {
      if (ea != 0) {
        // One whole number, with one sign of zero, over the interval.
        const double w = spread(a, ea);
        const double low = std::trunc(a - w);
        const double high = std::trunc(a + w);
        if (!std::isfinite(w) || low != high || std::signbit(low) != std::signbit(high)) {
          return Step::unknown;
        }
      }
      a = std::trunc(a);
      ea = 0;
      return Step::ok;
    }
    case FastOp::Sqrt: {
      const Sign s = signOf(a, ea);
      if (s == Sign::negative) return fails(4, code);
      if (s == Sign::unknown) return Step::unknown;
      const double r = std::sqrt(a);
      if (ea != 0) {
        ea = ea / (2 * std::sqrt(a - spread(a, ea))) * kGrow + kRound * r + kTiny;
      } else {
        ea = kRound * r + kTiny;
      }
      a = r;
      return Step::ok;
    }
    case FastOp::Ln:
    case FastOp::Log10: {
      const Sign s = signOf(a, ea);
      if (s == Sign::negative || s == Sign::zero) return fails(5, code);
      if (s == Sign::unknown) return Step::unknown;
      const bool natural = op == FastOp::Ln;
      const double r = natural ? remembered(in, a, kLn) : remembered(in, a, kLog10);
      const double slope = natural ? 1 : 0.43429448190325176;
      ea = (ea != 0 ? ea / (a - spread(a, ea)) * slope * kGrow : 0) + kFunction * std::fabs(r) +
           kTiny;
      a = r;
      return Step::ok;
    }
    case FastOp::Exp:
    case FastOp::ExpNeg: {
      const bool plain = op == FastOp::Exp;
      const Tri over =
          plain ? outside(a, ea, kLower, kUpper) : outside(a, ea, kUpperNegated, kLowerNegated);
      if (over == Tri::yes) return fails(7, code);
      if (over == Tri::unknown) return Step::unknown;
      const double r = remembered(in, plain ? a : -a, kExp);
      if (ea != 0) {
        const double w = spread(a, ea);
        if (!(w < 0.5)) return Step::unknown;
        ea = r * (1 + 2 * w) * ea * kGrow + kFunction * r + kTiny;
      } else {
        ea = kFunction * r + kTiny;
      }
      a = r;
      return Step::ok;
    }
    case FastOp::Sin:
    case FastOp::Cos: {
      const double factor = angleFactor;
      const double t = a * factor;
      const double et = std::fabs(factor) * ea + kRound * std::fabs(t) + kTiny;
      const double r = op == FastOp::Sin ? remembered(in, t, kSin) : remembered(in, t, kCos);
      ea = et * kGrow + kFunction * std::fabs(r) + kTiny;
      a = r;
      return Step::ok;
    }
    case FastOp::Atan: {
      const double factor = angleFactor;
      const double r = remembered(in, a, kAtan) / factor;
      ea = ea / std::fabs(factor) * kGrow + (kFunction + kRound) * std::fabs(r) + kTiny;
      a = r;
      return Step::ok;
    }
    case FastOp::Asin:
    case FastOp::Acos: {
      const double factor = angleFactor;
      const bool sine = op == FastOp::Asin;
      if (ea == 0 && (a == 1 || a == -1 || (!sine && a == 0))) {
        // The exact special values.
        double r;
        if (sine) {
          r = a * kPiD / (2 * factor);
        } else {
          r = a == 0 ? kPiD / (2 * factor) : a == 1 ? 0 : kPiD / factor;
        }
        ea = 3 * kRound * std::fabs(r) + kTiny;
        a = r;
        return Step::ok;
      }
      const double w = spread(a, ea);
      const double top = std::fabs(a) + (ea != 0 ? w : 0);
      if (top < 1) {
        // The Extended forms through the arc tangent lose up to a few
        // units near -1 and 1, as the slope grows.
        const double slope = 1 / std::sqrt((1 - top) * (1 + top));
        const double v = sine ? std::asin(a) : std::acos(a);
        const double r = v / factor;
        const double extra = sine ? 0 : kPiD;
        ea = (((ea + 0x1p-50) * slope + kFunction * (std::fabs(v) + extra)) / std::fabs(factor)) *
                 kGrow +
             kRound * std::fabs(r) + kTiny;
        a = r;
        return Step::ok;
      }
      if (ea == 0 || std::fabs(a) - w > 1) return fails(1, code);
      return Step::unknown;
    }
    default:
      return Step::unknown;
  }
}

// Horner's rule for the value and for the bound, from the leading term.
[[gnu::always_inline]] inline void horner(const Polynomial& P, double v, double av, double& p,
                                          double& b) {
  static_assert(Polynomial::kMaxDegree == 12);
  p = P.c[P.degree];
  b = P.b[P.degree];
#define STEP(k)       \
  p = p * v + P.c[k]; \
  b = b * av + P.b[k]
  switch (P.degree) {
    case 12:
      STEP(11);
      [[fallthrough]];
    case 11:
      STEP(10);
      [[fallthrough]];
    case 10:
      STEP(9);
      [[fallthrough]];
    case 9:
      STEP(8);
      [[fallthrough]];
    case 8:
      STEP(7);
      [[fallthrough]];
    case 7:
      STEP(6);
      [[fallthrough]];
    case 6:
      STEP(5);
      [[fallthrough]];
    case 5:
      STEP(4);
      [[fallthrough]];
    case 4:
      STEP(3);
      [[fallthrough]];
    case 3:
      STEP(2);
      [[fallthrough]];
    case 2:
      STEP(1);
      [[fallthrough]];
    case 1:
      STEP(0);
      [[fallthrough]];
    default:
      break;
  }
#undef STEP
}

// A polynomial at the variable's value: false where the Extended path must
// decide (a power beyond its thresholds or near them, a value beyond the
// range of double, a zero whose sign the bound cannot tell).
[[gnu::always_inline]] inline bool polynomial(const Polynomial& P, double v, double& value,
                                              double& bound) {
  const double av = std::fabs(v);
  if (P.power && !(av < 2500)) return false;
  double p, b;
  horner(P, v, av, p, b);
  b *= kGrow;
  if (!(std::fabs(p) + b <= std::numeric_limits<double>::max()) || p == 0) return false;
  value = p;
  bound = b;
  return true;
}

// The Single of every value in [d - w, d + w], where that is one finite
// Single other than zero. Rounding is monotone: when both ends round to one
// Single, so does every value between them. A value or a width beyond the
// range of double does not.
[[gnu::always_inline]] inline bool roundsWithin(double d, double w, Single& out) {
  const auto low = std::bit_cast<std::uint32_t>(static_cast<Single>(d - w));
  const auto high = std::bit_cast<std::uint32_t>(static_cast<Single>(d + w));
  if (low != high || (low & 0x7fffffffu) - 1 >= 0x7f7fffffu) return false;
  out = std::bit_cast<Single>(low);
  return true;
}

// The Single of every value within e of d, where that is one finite Single
// other than a zero, whose sign the bound cannot tell (an exact value reads
// its zero as it is).
[[gnu::always_inline]] inline bool roundsToOne(double d, double e, Single& out) {
  if (e != 0) return roundsWithin(d, spread(d, e), out);
  out = static_cast<Single>(d);
  return std::isfinite(out);
}

// The Extended path, and what a failure leaves (enginedispatch.cpp).
[[gnu::noinline]] Single failure();
[[gnu::noinline]] Single evaluateSlowly(Program& prog);

inline double variableValue(std::uint8_t leaf) {
  return leaf == 1 ? xValue : leaf == 2 ? yValue : 0;
}

}  // namespace engine::bounds

namespace engine {

// The polynomial form (enginepolynomial.cpp): the widest runs of
// instructions [start, end) that compute a polynomial of one variable with
// at least one operation, in the order of the program.
struct PolynomialRun {
  std::size_t start, end;
  Polynomial polynomial;
};
std::vector<PolynomialRun> findPolynomials(const Program& prog);

// The program without bounds (enginerelative.cpp): marks prog.relative
// where its fast instructions admit that form, and runs it.
void markRelative(Program& prog);
template <bool kThreaded>
Single runRelative(Program& prog);

// The chain (enginechain.cpp).
void markChain(Program& prog);
Single runChain(Program& prog);

// The bounded interpreter (enginebounded.cpp).
template <bool kThreaded>
Single runBounded(Program& prog);

}  // namespace engine
