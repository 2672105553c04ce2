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
// tangent forms of arc sine and arc cosine). The bounds' own arithmetic
// rounds too; the factor 2.001 of spread() leaves room for that over any
// length of formula.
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

// value <= lower or value >= upper, for the value within e of d.
inline Tri outside(double d, double e, const Threshold& lower, const Threshold& upper) {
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
Outcome power(double d, double e, Sign sign, double p, double ep, bool integral, bool odd,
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

bool finiteBelow(const double* errors, std::size_t count) {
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
bool failWith(Byte code, const double* errors, std::size_t count, double e1, double e2) {
  if (!finiteBelow(errors, count) || !std::isfinite(e1) || !std::isfinite(e2)) return false;
  setParseError(code);
  return true;
}

FastOp unaryOp(char op) {
  switch (op) {
    case 'h':
      return FastOp::Abs;
    case 'i':
      return FastOp::Trunc;
    case 'r':
      return FastOp::Sqrt;
    case 'l':
      return FastOp::Ln;
    case 'g':
      return FastOp::Log10;
    case 'c':
      return FastOp::Exp;
    case 'f':
      return FastOp::ExpNeg;
    case 's':
      return FastOp::Sin;
    case 'o':
      return FastOp::Cos;
    case 'a':
      return FastOp::Atan;
    case 'b':
      return FastOp::Asin;
    case 'd':
      return FastOp::Acos;
    default:
      return FastOp::Fail;
  }
}

FastOp binaryOp(char op) {
  switch (op) {
    case '+':
      return FastOp::Add;
    case '-':
      return FastOp::Sub;
    case '*':
      return FastOp::Mul;
    case '/':
      return FastOp::Div;
    case '^':
      return FastOp::Pow;
    case '#':
      return FastOp::PowNeg;
    default:
      return FastOp::Fail;
  }
}

}  // namespace

void prepareFast() {
  Program& prog = program();
  prog.fast.clear();
  prog.fast.reserve(prog.instrs.size());
  for (const Instr& in : prog.instrs) {
    FastInstr f{};
    switch (in.code) {
      case Code::Const:
        f.op = FastOp::Const;
        f.value = in.dvalue;
        f.error = in.derr;
        break;
      case Code::X:
        f.op = FastOp::X;
        f.leaf = 1;
        break;
      case Code::Y:
        f.op = FastOp::Y;
        f.leaf = 2;
        break;
      case Code::Binary:
        f.op = binaryOp(in.op);
        break;
      case Code::Unary:
        f.op = unaryOp(in.op);
        break;
      case Code::Power:
        f.op = in.small > 0 && !in.exponentOverflow ? FastOp::PowSmall : FastOp::PowConst;
        f.small = in.small;
        f.value = in.exponent;
        f.error = in.exponentError;
        f.source = &in;
        break;
      case Code::Negate:
        f.op = FastOp::Negate;
        break;
      case Code::Fail:
        f.op = FastOp::Fail;
        break;
    }
    // A binary operation on a leaf just pushed becomes one operation.
    if (!prog.fast.empty()) {
      FastInstr& last = prog.fast.back();
      const bool leaf = last.op == FastOp::Const || last.op == FastOp::X || last.op == FastOp::Y;
      FastOp fused = FastOp::Fail;
      if (f.op == FastOp::Add) fused = FastOp::AddLeaf;
      if (f.op == FastOp::Sub) fused = FastOp::SubLeaf;
      if (f.op == FastOp::Mul) fused = FastOp::MulLeaf;
      if (f.op == FastOp::Div) fused = FastOp::DivLeaf;
      if (leaf && fused != FastOp::Fail) {
        last.op = fused;
        continue;
      }
      if (f.op == FastOp::PowSmall && (last.op == FastOp::X || last.op == FastOp::Y)) {
        last.op = FastOp::LeafPowSmall;
        last.small = f.small;
        continue;
      }
      if (f.op == FastOp::Mul && last.op == FastOp::LeafPowSmall) {
        last.op = FastOp::MulLeafPowSmall;
        continue;
      }
    }
    prog.fast.push_back(f);
  }
}

bool evaluateFast(Single& result) {
  Program& prog = program();
  // The values below the top of the stack; the top is held in (a, ea).
  double* D = prog.dstack.data();
  double* E = prog.estack.data();
  std::size_t sp = 0;
  double a = 0, ea = 0;
  const double factor = angleFactor;
  const double absFactor = std::fabs(factor);
  const double vars[3] = {0, xValue, yValue};
  for (const FastInstr& in : prog.fast) {
    switch (in.op) {
      case FastOp::Const:
        D[sp] = a;
        E[sp] = ea;
        ++sp;
        a = in.value;
        ea = in.error;
        break;
      case FastOp::X:
      case FastOp::Y:
        D[sp] = a;
        E[sp] = ea;
        ++sp;
        a = vars[in.leaf];
        ea = 0;
        break;
      case FastOp::Fail:
        return failWith(2, E, sp, ea, 0);
      case FastOp::Add: {
        --sp;
        const Value v = add(D[sp], E[sp], a, ea);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::Sub: {
        --sp;
        const Value v = add(D[sp], E[sp], -a, ea);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::Mul: {
        --sp;
        const Value v = multiply(D[sp], E[sp], a, ea);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::AddLeaf: {
        const Value v = add(a, ea, in.leaf ? vars[in.leaf] : in.value, in.error);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::SubLeaf: {
        const Value v = add(a, ea, -(in.leaf ? vars[in.leaf] : in.value), in.error);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::MulLeaf: {
        const Value v = multiply(a, ea, in.leaf ? vars[in.leaf] : in.value, in.error);
        a = v.d;
        ea = v.e;
        break;
      }
      case FastOp::Div:
      case FastOp::DivLeaf: {
        double l, el, b, eb;
        if (in.op == FastOp::Div) {
          --sp;
          l = D[sp];
          el = E[sp];
          b = a;
          eb = ea;
        } else {
          l = a;
          el = ea;
          b = in.leaf ? vars[in.leaf] : in.value;
          eb = in.error;
        }
        const Sign s = signOf(b, eb);
        if (s == Sign::zero) return failWith(6, E, sp, el, eb);
        if (s == Sign::unknown) return false;
        const double r = l / b;
        if (eb == 0 && el == 0) {
          ea = kRound * std::fabs(r) + kTiny;
        } else {
          const double low = std::fabs(b) - spread(b, eb);
          ea = (el / low + (std::fabs(l) + el) * eb / (low * low)) * kGrow + kRound * std::fabs(r) +
               kTiny;
        }
        a = r;
        break;
      }
      case FastOp::Pow:
      case FastOp::PowNeg: {
        --sp;
        const double l = D[sp], el = E[sp];
        const Tri over = either(outside(l, el, kLower, kUpper), atLeast(a, ea, kTwenty));
        if (over == Tri::yes) return failWith(7, E, sp, ea, el);
        if (over == Tri::unknown) return false;
        const double p = in.op == FastOp::Pow ? a : -a;
        const double ep = ea;
        const Sign s = signOf(l, el);
        bool integral = false, odd = false, oddRoot = false;
        if (s == Sign::negative) {
          // Whether the exponent is whole is decided only on an exact one.
          if (ep != 0) return false;
          integral = p == std::trunc(p);
          odd = integral && std::fmod(p, 2.0) != 0;
          if (!integral) {
            const Extended q = 1 / static_cast<Extended>(p);
            oddRoot = std::isfinite(q) && q == std::trunc(q) && std::fmod(q, 2.0L) != 0;
          }
        }
        const Outcome out = power(l, el, s, p, ep, integral, odd, oddRoot);
        if (out.step == Step::failed) return failWith(3, E, sp, ea, el);
        if (out.step == Step::unknown) return false;
        a = out.d;
        ea = out.e;
        break;
      }
      case FastOp::LeafPowSmall:
      case FastOp::MulLeafPowSmall:
      case FastOp::PowSmall: {
        double factorValue = 0, factorError = 0;
        if (in.op != FastOp::PowSmall) {
          if (in.op == FastOp::MulLeafPowSmall) {
            factorValue = a;
            factorError = ea;
          } else {
            D[sp] = a;
            E[sp] = ea;
            ++sp;
          }
          a = vars[in.leaf];
          ea = 0;
        }
        const Tri over = outside(a, ea, kLower, kUpper);
        if (over == Tri::yes) return failWith(7, E, sp, ea, factorError);
        if (over == Tri::unknown) return false;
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
        if (a == 0) {
          r = 0;  // a zero base gives +0 whatever its sign
          ea = ea == 0 ? 0 : in.small * slope * ea * kGrow + kTiny;
        } else {
          // The Extended exp(n ln |a|) loses at most 2^-61 (n |ln a| + 2) of
          // the result, with |ln a| under 745 for a double a.
          const double n = in.small;
          ea = n * slope * ea * kGrow + std::fabs(r) * (kRound * n + 0x1p-48) + kTiny;
        }
        a = r;
        if (in.op == FastOp::MulLeafPowSmall) {
          const Value v = multiply(factorValue, factorError, a, ea);
          a = v.d;
          ea = v.e;
        }
        break;
      }
      case FastOp::PowConst: {
        const Instr& src = *in.source;
        if (src.exponentOverflow) return failWith(7, E, sp, ea, 0);
        const Tri over = outside(a, ea, kLower, kUpper);
        if (over == Tri::yes) return failWith(7, E, sp, ea, 0);
        if (over == Tri::unknown) return false;
        const Outcome out =
            power(a, ea, signOf(a, ea), in.value, in.error, src.integral, src.odd, src.oddRoot);
        if (out.step == Step::failed) return failWith(3, E, sp, ea, 0);
        if (out.step == Step::unknown) return false;
        a = out.d;
        ea = out.e;
        break;
      }
      case FastOp::Negate:
        a = 0.0 - a;  // exact, and +0 for a zero as the subtraction gives
        break;
      case FastOp::Abs:
        a = std::fabs(a);
        break;
      case FastOp::Trunc: {
        if (ea != 0) {
          // One whole number, with one sign of zero, over the interval.
          const double w = spread(a, ea);
          const double low = std::trunc(a - w);
          const double high = std::trunc(a + w);
          if (!std::isfinite(w) || low != high || std::signbit(low) != std::signbit(high)) {
            return false;
          }
        }
        a = std::trunc(a);
        ea = 0;
        break;
      }
      case FastOp::Sqrt: {
        const Sign s = signOf(a, ea);
        if (s == Sign::negative) return failWith(4, E, sp, ea, 0);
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
      case FastOp::Ln:
      case FastOp::Log10: {
        const Sign s = signOf(a, ea);
        if (s == Sign::negative || s == Sign::zero) return failWith(5, E, sp, ea, 0);
        if (s == Sign::unknown) return false;
        const bool natural = in.op == FastOp::Ln;
        const double r = natural ? std::log(a) : std::log10(a);
        const double slope = natural ? 1 : 0.43429448190325176;
        ea = (ea != 0 ? ea / (a - spread(a, ea)) * slope * kGrow : 0) + kFunction * std::fabs(r) +
             kTiny;
        a = r;
        break;
      }
      case FastOp::Exp:
      case FastOp::ExpNeg: {
        const bool plain = in.op == FastOp::Exp;
        const Tri over =
            plain ? outside(a, ea, kLower, kUpper) : outside(a, ea, kUpperNegated, kLowerNegated);
        if (over == Tri::yes) return failWith(7, E, sp, ea, 0);
        if (over == Tri::unknown) return false;
        const double r = std::exp(plain ? a : -a);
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
      case FastOp::Sin:
      case FastOp::Cos: {
        const double t = a * factor;
        const double et = absFactor * ea + kRound * std::fabs(t) + kTiny;
        const double r = in.op == FastOp::Sin ? std::sin(t) : std::cos(t);
        ea = et * kGrow + kFunction * std::fabs(r) + kTiny;
        a = r;
        break;
      }
      case FastOp::Atan: {
        const double r = std::atan(a) / factor;
        ea = ea / absFactor * kGrow + (kFunction + kRound) * std::fabs(r) + kTiny;
        a = r;
        break;
      }
      case FastOp::Asin:
      case FastOp::Acos: {
        const bool sine = in.op == FastOp::Asin;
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
          break;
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
          ea = (((ea + 0x1p-50) * slope + kFunction * (std::fabs(v) + extra)) / absFactor) * kGrow +
               kRound * std::fabs(r) + kTiny;
          a = r;
          break;
        }
        if (ea == 0 || std::fabs(a) - w > 1) return failWith(1, E, sp, ea, 0);
        return false;
      }
    }
  }
  if (prog.fast.empty()) return failWith(2, E, sp, ea, 0);
  // Entry 0 holds no value of the expression.
  if ((sp > 1 && !finiteBelow(E + 1, sp - 1)) || !std::isfinite(ea)) return false;
  if (ea == 0) {
    const Single f = static_cast<Single>(a);
    if (std::isinf(f)) return false;
    result = f;
    return true;
  }
  // Rounding is monotone: when both ends round to one Single, so does
  // every value between them.
  const double w = spread(a, ea);
  const Single low = static_cast<Single>(a - w);
  const Single high = static_cast<Single>(a + w);
  if (low != high || low == 0 || std::isinf(low)) return false;
  result = low;
  return true;
}

}  // namespace engine
