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
//
// A program takes one of four forms, chosen when it is compiled:
// - a polynomial in one variable (sums, products, quotients by constants,
//   whole powers), computed by Horner's rule with a second polynomial for
//   its bound, and its Extended value at zero kept with it;
// - a program without a bound per value, whose bound is a multiple of one
//   magnitude carried beside the value (sums and products of both
//   variables, sines, cosines, exponentials, roots and logarithms);
// - a chain: a variable or a polynomial followed by functions of one value;
// - any other program, each value with its own bound, its polynomials as
//   single steps.
// Library functions remember their last argument and result, so that a
// value that stays (a function of y while x runs, an angle in degrees) is
// computed once.
//
// evaluatePostfix lives here: it runs the double path and turns to the
// Extended path (engineeval.cpp) only where the bounds cannot decide.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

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

// The operation that applies op to the top and a leaf, or Fail.
FastOp withLeaf(FastOp op) {
  switch (op) {
    case FastOp::Add:
      return FastOp::AddLeaf;
    case FastOp::Sub:
      return FastOp::SubLeaf;
    case FastOp::Mul:
      return FastOp::MulLeaf;
    case FastOp::Div:
      return FastOp::DivLeaf;
    default:
      return FastOp::Fail;
  }
}

// The same after pushing a first leaf, or Fail.
FastOp pushingLeaf(FastOp op) {
  switch (op) {
    case FastOp::AddLeaf:
      return FastOp::PushAddLeaf;
    case FastOp::SubLeaf:
      return FastOp::PushSubLeaf;
    case FastOp::MulLeaf:
      return FastOp::PushMulLeaf;
    case FastOp::DivLeaf:
      return FastOp::PushDivLeaf;
    default:
      return FastOp::Fail;
  }
}

// Roundings that a leaf brings: none for a variable or an exact constant,
// one for a constant that double rounds; -1 for one too small to round
// relatively.
int leafUnits(std::uint8_t leaf, double value, double error) {
  if (leaf != 0 || error == 0) return 0;
  if (std::fabs(value) >= 0x1p-1022 && error <= std::fabs(value) * 0x1p-53) return 1;
  return -1;
}

bool constantDivisor(const FastInstr& f) {
  return f.leaf == 0 && f.value != 0 && std::isfinite(f.value);
}

// The roundings of one operation of a program without bounds, with those of
// its leaves, or -1 where the operation needs a bound of its own. A power
// of a variable counts the Extended exp(n ln |x|), within 2^-48 of the
// result, as 16 roundings.
int relativeUnits(const FastInstr& f) {
  const int lu = leafUnits(f.leaf, f.value, f.error);
  const int lu2 = leafUnits(f.leaf2, f.value2, f.error2);
  if (lu < 0 || lu2 < 0) return -1;
  const int power = 16 + f.small;
  switch (f.op) {
    case FastOp::Leaf:
      return lu;
    case FastOp::End:
    case FastOp::Negate:
    case FastOp::Abs:
      return 0;
    // The sine and cosine in double and in Extended lose at most 2^-50 of
    // the result and 2^-52 of the argument; so does the exponential, whose
    // result moves by at most r times the argument's distance.
    case FastOp::Sin:
    case FastOp::Cos:
    case FastOp::Exp:
    case FastOp::ExpNeg:
      return 5;
    // The square root and the logarithms of an argument far from zero: the
    // argument's distance shrinks by the slope at the interval's low end.
    case FastOp::Sqrt:
      return 2;
    case FastOp::Ln:
      return 5;
    case FastOp::Log10:
      return 6;
    case FastOp::Add:
    case FastOp::Sub:
    case FastOp::Mul:
      return 1;
    case FastOp::AddLeaf:
    case FastOp::SubLeaf:
    case FastOp::MulLeaf:
      return 1 + lu;
    case FastOp::DivLeaf:
      return constantDivisor(f) ? 2 + lu : -1;
    case FastOp::PushAddLeaf:
    case FastOp::PushSubLeaf:
    case FastOp::PushMulLeaf:
      return 1 + lu + lu2;
    case FastOp::PushDivLeaf:
      return constantDivisor(f) ? 1 + lu + lu2 : -1;
    case FastOp::AddTermMul:
    case FastOp::SubTermMul:
      return 2 + lu + lu2;
    case FastOp::AddTermDiv:
    case FastOp::SubTermDiv:
      return constantDivisor(f) ? 2 + lu + lu2 : -1;
    case FastOp::LeafPowSmall:
      return power;
    case FastOp::MulLeafPowSmall:
    case FastOp::AddTermPow:
    case FastOp::SubTermPow:
      return 1 + power;
    case FastOp::PushMulLeafPowSmall:
      return 1 + power + lu2;
    case FastOp::AddTermMulPow:
    case FastOp::SubTermMulPow:
      return 2 + power + lu2;
    default:
      return -1;
  }
}

// Every operation of such a program rounds relatively, in double (2^-53) as
// in Extended (2^-64), as long as no product underflows (checked as it
// runs): by induction over the operations, each computed value lies within
// k 2^-52 (1 + small) of the Extended one times its magnitude, k being the
// roundings below it. The count over the whole program bounds every k.
void markRelative(Program& prog) {
  prog.relative = false;
  long units = 0;
  for (FastInstr& f : prog.fast) {
    const int u = relativeUnits(f);
    if (u < 0) return;
    units += u;
    if (f.op == FastOp::DivLeaf) f.scale = 1 / std::fabs(f.value) * (1 + 0x1p-50);
  }
  if (units > (1L << 30)) return;
  prog.relative = true;
  prog.relativeFactor = static_cast<double>(units) * 0x1p-52 * 1.01;
  // spread() of the bound: the magnitude is at least the value.
  prog.relativeWidth = 2.001 * prog.relativeFactor + 0x1p-51;
}

// A value of the program seen as a polynomial in one variable, with the
// Extended coefficients of its value (c) and of its magnitude (q): the same
// operations on the absolute values, expanded before any cancellation.
struct Symbol {
  static constexpr int kMax = Polynomial::kMaxDegree;
  bool poly = false;
  std::size_t start = 0;  // its first instruction
  std::uint8_t variable = 0;
  int degree = 0;
  int units = 0;  // roundings of its Extended computation, 2^-52 of its magnitude each
  int ops = 0;    // operations in it
  bool power = false;
  Extended c[kMax + 1]{};
  Extended q[kMax + 1]{};

  bool bare() const { return poly && ops == 0; }
  // Every operation computes in Extended far from the end of its range.
  void settle() {
    for (int k = 0; k <= degree && poly; ++k) {
      poly = std::isfinite(c[k]) && q[k] <= 1e300L;
    }
  }
};

Symbol leafSymbol(const Instr& in, std::size_t at) {
  Symbol s;
  s.start = at;
  if (in.code == Code::Const) {
    s.poly = std::isfinite(in.value);
    s.c[0] = in.value;
    s.q[0] = std::fabs(in.value);
  } else {
    s.poly = true;
    s.variable = in.code == Code::X ? 1 : 2;
    s.degree = 1;
    s.c[1] = s.q[1] = 1;
  }
  s.settle();
  return s;
}

// l op r, where both are polynomials of one variable; poly is false where
// the result is not one.
Symbol combine(const Symbol& l, const Symbol& r, char op) {
  Symbol s;
  s.start = l.start;
  if (!l.poly || !r.poly || (l.variable != 0 && r.variable != 0 && l.variable != r.variable)) {
    return s;
  }
  s.variable = l.variable != 0 ? l.variable : r.variable;
  s.units = l.units + r.units + 1;
  s.ops = l.ops + r.ops + 1;
  s.power = l.power || r.power;
  switch (op) {
    case '+':
    case '-': {
      const Extended sign = op == '+' ? 1 : -1;
      s.degree = std::max(l.degree, r.degree);
      for (int k = 0; k <= s.degree; ++k) {
        s.c[k] = l.c[k] + sign * r.c[k];
        s.q[k] = l.q[k] + r.q[k];
      }
      break;
    }
    case '*':
      s.degree = l.degree + r.degree;
      if (s.degree > Symbol::kMax) return s;
      for (int i = 0; i <= l.degree; ++i) {
        for (int j = 0; j <= r.degree; ++j) {
          s.c[i + j] += l.c[i] * r.c[j];
          s.q[i + j] += l.q[i] * r.q[j];
        }
      }
      break;
    case '/':
      // Only by a constant that is not zero, where no division fails.
      if (!r.bare() || r.variable != 0 || r.c[0] == 0) return s;
      s.degree = l.degree;
      for (int k = 0; k <= s.degree; ++k) {
        s.c[k] = l.c[k] / r.c[0];
        s.q[k] = l.q[k] / std::fabs(r.c[0]);
      }
      break;
    default:
      return s;
  }
  s.poly = true;
  s.settle();
  return s;
}

// A whole power n from 1 to the largest degree of the variable itself.
Symbol powerSymbol(const Symbol& base, const Instr& in) {
  Symbol s;
  s.start = base.start;
  const Extended p = in.op == '^' ? in.value : -in.value;
  if (!base.bare() || base.variable == 0 || in.exponentOverflow || !in.integral || p < 1 ||
      p > Symbol::kMax) {
    return s;
  }
  const int n = static_cast<int>(p);
  s.poly = true;
  s.variable = base.variable;
  s.degree = n;
  s.c[n] = s.q[n] = 1;
  // The Extended exp(n ln |v|) of a Single v: within 2^-48 of the result.
  s.units = 16 + 2 * n;
  s.ops = 1;
  s.power = true;
  return s;
}

// The double form of a symbol: the value's coefficients, and the bound's.
// The bound covers the Extended computation's roundings, those of the
// coefficients (computed in Extended, then rounded to double) and those of
// Horner's rule in double (2 per degree), each a 2^-52 part of the
// magnitude; 2^-1000 per degree covers the products that leave the normal
// range of double, wherever they fall in Horner's rule.
Polynomial polynomialOf(const Symbol& s) {
  Polynomial p;
  p.variable = s.variable;
  p.power = s.power;
  p.degree = s.degree;
  const double units = static_cast<double>(s.units) + 2.0 * s.degree + s.ops + 6;
  const Extended factor = static_cast<Extended>(units) * 0x1p-52L * 1.01L;
  for (int k = 0; k <= s.degree; ++k) {
    p.c[k] = static_cast<double>(s.c[k]);
    p.b[k] = static_cast<double>(s.q[k] * factor) * (1 + 0x1p-50) + 0x1p-1000;
    // The spread of the bound, kGrow and the roundings of Horner's rule for
    // it lie within 2.002 b; |value| 2^-51 within 2^-50 |c|.
    p.w[k] = (2.002 * p.b[k] + 0x1p-50 * std::fabs(p.c[k])) * (1 + 0x1p-50);
  }
  p.source = s.variable == 2 ? &yValue : &xValue;
  // A power of the variable fails beyond 2500.1 and -2800.1.
  p.limit = s.power ? 2500 : std::numeric_limits<double>::infinity();
  return p;
}

// Where the program's polynomials lie: the widest runs of instructions that
// compute one, with at least one operation.
struct Region {
  std::size_t start, end;
  Symbol symbol;
};

std::vector<Region> findPolynomials(const Program& prog) {
  std::vector<Region> regions;
  std::vector<Symbol> stack;
  const std::size_t n = prog.instrs.size();
  auto close = [&](const Symbol& s, std::size_t end) {
    if (s.poly && s.ops > 0) regions.push_back({s.start, end, s});
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Instr& in = prog.instrs[i];
    switch (in.code) {
      case Code::Const:
      case Code::X:
      case Code::Y:
        stack.push_back(leafSymbol(in, i));
        break;
      case Code::Binary: {
        if (stack.size() < 2) return {};
        const Symbol r = stack.back();
        stack.pop_back();
        const Symbol l = stack.back();
        stack.pop_back();
        const Symbol s = combine(l, r, in.op);
        if (!s.poly) {
          close(l, r.start);
          close(r, i);
        }
        stack.push_back(s);
        break;
      }
      case Code::Unary:
      case Code::Power:
      case Code::Negate: {
        if (stack.empty()) return {};
        const Symbol arg = stack.back();
        stack.pop_back();
        Symbol s;
        s.start = arg.start;
        if (in.code == Code::Power) s = powerSymbol(arg, in);
        if (in.code == Code::Negate && arg.poly) {
          s = arg;
          for (int k = 0; k <= s.degree; ++k) s.c[k] = -s.c[k];
          ++s.ops;
        }
        if (!s.poly) close(arg, i);
        stack.push_back(s);
        break;
      }
      case Code::Fail:
      case Code::Huge:
        return {};
    }
  }
  for (std::size_t k = 0; k < stack.size(); ++k) {
    close(stack[k], k + 1 < stack.size() ? stack[k + 1].start : n);
  }
  std::sort(regions.begin(), regions.end(),
            [](const Region& a, const Region& b) { return a.start < b.start; });
  return regions;
}

// Builds prog.fast from prog.instrs, each region as one Poly step.
void buildFast(Program& prog, const std::vector<Region>& regions) {
  prog.threaded = false;
  prog.fast.clear();
  prog.fast.reserve(prog.instrs.size() + 1);
  prog.polynomials.clear();
  prog.polynomials.reserve(regions.size());
  std::size_t nextRegion = 0;
  for (std::size_t at = 0; at < prog.instrs.size(); ++at) {
    if (nextRegion < regions.size() && regions[nextRegion].start == at) {
      const Region& region = regions[nextRegion++];
      FastInstr f{};
      f.op = FastOp::Poly;
      f.small = 0;
      f.value = static_cast<double>(prog.polynomials.size());
      prog.polynomials.push_back(polynomialOf(region.symbol));
      prog.fast.push_back(f);
      at = region.end - 1;
      continue;
    }
    const Instr& in = prog.instrs[at];
    FastInstr f{};
    switch (in.code) {
      case Code::Const:
        f.op = FastOp::Leaf;
        f.value = in.dvalue;
        f.error = in.derr;
        break;
      case Code::X:
        f.op = FastOp::Leaf;
        f.leaf = 1;
        break;
      case Code::Y:
        f.op = FastOp::Leaf;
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
        f.small = static_cast<std::uint8_t>(in.small);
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
      case Code::Huge:
        f.op = FastOp::Huge;
        break;
    }
    if (!prog.fast.empty()) {
      FastInstr& last = prog.fast.back();
      // A binary operation on a leaf just pushed becomes one operation.
      const FastOp fused = withLeaf(f.op);
      if (last.op == FastOp::Leaf && fused != FastOp::Fail) {
        last.op = fused;
        // A leaf pushed just before: both leaves in one step.
        if (prog.fast.size() >= 2 && prog.fast[prog.fast.size() - 2].op == FastOp::Leaf) {
          const FastInstr first = prog.fast[prog.fast.size() - 2];
          last.op = pushingLeaf(fused);
          last.leaf2 = first.leaf;
          last.value2 = first.value;
          last.error2 = first.error;
          prog.fast.erase(prog.fast.end() - 2);
        }
        continue;
      }
      if (f.op == FastOp::PowSmall && last.op == FastOp::Leaf && last.leaf != 0) {
        last.op = FastOp::LeafPowSmall;
        last.small = f.small;
        continue;
      }
      if (f.op == FastOp::Mul && last.op == FastOp::LeafPowSmall) {
        last.op = FastOp::MulLeafPowSmall;
        if (prog.fast.size() >= 2 && prog.fast[prog.fast.size() - 2].op == FastOp::Leaf) {
          const FastInstr first = prog.fast[prog.fast.size() - 2];
          last.op = FastOp::PushMulLeafPowSmall;
          last.leaf2 = first.leaf;
          last.value2 = first.value;
          last.error2 = first.error;
          prog.fast.erase(prog.fast.end() - 2);
        }
        continue;
      }
      // exp(0 - v) is exp(-v), with the same thresholds, and the other way.
      if ((f.op == FastOp::Exp || f.op == FastOp::ExpNeg) && last.op == FastOp::Negate) {
        last.op = f.op == FastOp::Exp ? FastOp::ExpNeg : FastOp::Exp;
        continue;
      }
      // A term pushed and at once added or subtracted: one step.
      if (f.op == FastOp::Add || f.op == FastOp::Sub) {
        const bool plus = f.op == FastOp::Add;
        FastOp term = FastOp::Fail;
        if (last.op == FastOp::PushMulLeaf) term = plus ? FastOp::AddTermMul : FastOp::SubTermMul;
        if (last.op == FastOp::PushDivLeaf) term = plus ? FastOp::AddTermDiv : FastOp::SubTermDiv;
        if (last.op == FastOp::LeafPowSmall) term = plus ? FastOp::AddTermPow : FastOp::SubTermPow;
        if (last.op == FastOp::PushMulLeafPowSmall) {
          term = plus ? FastOp::AddTermMulPow : FastOp::SubTermMulPow;
        }
        if (term != FastOp::Fail) {
          last.op = term;
          continue;
        }
      }
    }
    prog.fast.push_back(f);
  }
  FastInstr end{};
  end.op = FastOp::End;
  prog.fast.push_back(end);
  // The leaves read their values in place: a constant its own, a variable
  // the program's copy of xValue or yValue.
  for (FastInstr& f : prog.fast) {
    if (f.op == FastOp::Poly) {
      f.poly = &prog.polynomials[static_cast<std::size_t>(f.value)];
      f.value = 0;
    }
    f.operand = f.leaf != 0 ? &prog.variables[f.leaf] : &f.value;
    f.operand2 = f.leaf2 != 0 ? &prog.variables[f.leaf2] : &f.value2;
  }
}

bool isUnaryStep(FastOp op) {
  switch (op) {
    case FastOp::PowSmall:
    case FastOp::PowConst:
    case FastOp::Negate:
    case FastOp::Abs:
    case FastOp::Trunc:
    case FastOp::Sqrt:
    case FastOp::Ln:
    case FastOp::Log10:
    case FastOp::Exp:
    case FastOp::ExpNeg:
    case FastOp::Sin:
    case FastOp::Cos:
    case FastOp::Atan:
    case FastOp::Asin:
    case FastOp::Acos:
      return true;
    default:
      return false;
  }
}

void markChain(Program& prog) {
  const std::vector<FastInstr>& f = prog.fast;
  prog.chain = !prog.relative && f.size() >= 2 && f.back().op == FastOp::End &&
               (f[0].op == FastOp::Poly || (f[0].op == FastOp::Leaf && f[0].leaf != 0));
  for (std::size_t k = 1; k + 1 < f.size() && prog.chain; ++k) prog.chain = isUnaryStep(f[k].op);
}

}  // namespace

// A program that is one polynomial runs as that; one that runs without
// bounds as it stands (sums and products of both variables) keeps that
// form; elsewhere its polynomials become single steps among the others.
void prepareFast() {
  Program& prog = program();
  prog.whole = nullptr;
  prog.chain = false;
  const std::vector<Region> regions = findPolynomials(prog);
  if (regions.size() == 1 && regions[0].start == 0 && regions[0].end == prog.instrs.size()) {
    buildFast(prog, regions);
    prog.relative = false;
    Polynomial& whole = prog.polynomials[0];
    // Its Extended values where the variable is zero: a polynomial never
    // fails, and its operations stay far inside the range of Extended.
    const Single savedX = xValue, savedY = yValue;
    const bool savedOk = parseOk;
    for (int negative = 0; negative < 2; ++negative) {
      xValue = yValue = negative ? -0.0f : 0.0f;
      whole.atZero[negative] = static_cast<Single>(evaluateExtended());
      whole.zeroKnown[negative] = std::isfinite(whole.atZero[negative]);
    }
    xValue = savedX;
    yValue = savedY;
    parseOk = savedOk;
    prog.whole = &whole;
    prog.wholeKernel = wholeKernel(whole);
    return;
  }
  buildFast(prog, {});
  markRelative(prog);
  if (!prog.relative && !regions.empty()) buildFast(prog, regions);
  markChain(prog);
}

namespace {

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

constexpr auto kSin = [](double v) { return std::sin(v); };
constexpr auto kCos = [](double v) { return std::cos(v); };
constexpr auto kExp = [](double v) { return std::exp(v); };
constexpr auto kLn = [](double v) { return std::log(v); };
constexpr auto kLog10 = [](double v) { return std::log10(v); };
constexpr auto kAtan = [](double v) { return std::atan(v); };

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

// The Extended path, and what a failure leaves.
[[gnu::noinline]] Single failure() {
  pointDefined = false;
  // Plotting skips the point and goes on; the calculator shows the error.
  if (variableMode > 0) parseOk = true;
  return 0;
}

[[gnu::noinline]] Single evaluateSlowly() {
  ++extendedEvaluations;
  const Extended v = evaluateExtended();
  if (!parseOk) return failure();
  const Single result = static_cast<Single>(v);
  // Beyond the range of Single.
  if (std::isinf(result)) platform::raiseRuntimeError(platform::kFloatOverflow);
  return result;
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

// Runs a relative program, turning to the Extended path where that must
// decide (an underflow, an overflow of a power, a value beyond the range of
// double, a zero).
[[gnu::noinline]] Single runRelative() {
  Program& prog = program();
  prog.variables[1] = xValue;
  prog.variables[2] = yValue;
  double* D = prog.dstack.data();
  double* M = prog.estack.data();  // the magnitudes
  std::size_t sp = 0;
  double a = 0, m = 0;
  const FastInstr* ip = prog.fast.data();
  Value t;
  double l, r;
#define REL_PUSH(v) \
  D[sp] = a;        \
  M[sp] = m;        \
  ++sp;             \
  a = (v);          \
  m = std::fabs(a)
#define REL_PRODUCT(x, y) \
  l = (x);                \
  r = l * (y);            \
  if (underflowed(r, l, (y))) return evaluateSlowly()
#if defined(__GNUC__)
  static const void* const labels[] = {
#define CALVORA_ENGINE_REL_LABEL(name) &&rel_##name,
      CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_REL_LABEL)
#undef CALVORA_ENGINE_REL_LABEL
  };
  if (!prog.threaded) [[unlikely]] {
    for (FastInstr& f : prog.fast) f.label = labels[static_cast<int>(f.op)];
    prog.threaded = true;
  }
#define REL_OP(name) rel_##name:
#define REL_FALLTHROUGH (void)0
#define REL_NEXT \
  ++ip;          \
  goto * ip->label
  goto * ip->label;
  {
    {
#else
#define REL_OP(name) REL_OP(name)
#define REL_NEXT \
  ++ip;          \
  continue
  for (;;) {
    switch (ip->op) {
#endif
      REL_OP(Leaf)
      REL_PUSH(*ip->operand);
      REL_NEXT;
      REL_OP(Add)
      --sp;
      a = D[sp] + a;
      m = M[sp] + m;
      REL_NEXT;
      REL_OP(Sub)
      --sp;
      a = D[sp] - a;
      m = M[sp] + m;
      REL_NEXT;
      REL_OP(Mul)
      --sp;
      REL_PRODUCT(D[sp], a);
      a = r;
      m = M[sp] * m;
      REL_NEXT;
      REL_OP(PushAddLeaf)
      REL_PUSH(*ip->operand2);
      REL_FALLTHROUGH;
      REL_OP(AddLeaf)
      a += *ip->operand;
      m += std::fabs(*ip->operand);
      REL_NEXT;
      REL_OP(PushSubLeaf)
      REL_PUSH(*ip->operand2);
      REL_FALLTHROUGH;
      REL_OP(SubLeaf)
      a -= *ip->operand;
      m += std::fabs(*ip->operand);
      REL_NEXT;
      REL_OP(PushMulLeaf)
      D[sp] = a;
      M[sp] = m;
      ++sp;
      REL_PRODUCT(*ip->operand2, *ip->operand);
      a = r;
      m = std::fabs(r);  // leaves: the magnitude is the value's
      REL_NEXT;
      REL_OP(MulLeaf)
      REL_PRODUCT(a, *ip->operand);
      a = r;
      m *= std::fabs(*ip->operand);
      REL_NEXT;
      REL_OP(PushDivLeaf)
      D[sp] = a;
      M[sp] = m;
      ++sp;
      l = *ip->operand2;
      r = l / *ip->operand;
      if (underflowed(r, l, 1)) return evaluateSlowly();
      a = r;
      m = std::fabs(r);
      REL_NEXT;
      REL_OP(DivLeaf)
      r = a / *ip->operand;
      if (underflowed(r, a, 1)) return evaluateSlowly();
      a = r;
      m *= ip->scale;
      REL_NEXT;
      REL_OP(AddTermMul)
      REL_PRODUCT(*ip->operand2, *ip->operand);
      a += r;
      m += std::fabs(r);
      REL_NEXT;
      REL_OP(SubTermMul)
      REL_PRODUCT(*ip->operand2, *ip->operand);
      a -= r;
      m += std::fabs(r);
      REL_NEXT;
      REL_OP(AddTermDiv)
      REL_OP(SubTermDiv)
      l = *ip->operand2;
      r = l / *ip->operand;
      if (underflowed(r, l, 1)) return evaluateSlowly();
      a += ip->op == FastOp::AddTermDiv ? r : -r;
      m += std::fabs(r);
      REL_NEXT;
      // A variable, exact and of Single range: its power does not underflow.
      REL_OP(LeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly();
      REL_PUSH(t.d);
      REL_NEXT;
      REL_OP(MulLeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly();
      REL_PRODUCT(a, t.d);
      a = r;
      m *= std::fabs(t.d);
      REL_NEXT;
      REL_OP(PushMulLeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly();
      REL_PRODUCT(*ip->operand2, t.d);
      REL_PUSH(r);
      REL_NEXT;
      REL_OP(AddTermPow)
      REL_OP(SubTermPow)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly();
      a += ip->op == FastOp::AddTermPow ? t.d : -t.d;
      m += std::fabs(t.d);
      REL_NEXT;
      REL_OP(AddTermMulPow)
      REL_OP(SubTermMulPow)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly();
      REL_PRODUCT(*ip->operand2, t.d);
      a += ip->op == FastOp::AddTermMulPow ? r : -r;
      m += std::fabs(r);
      REL_NEXT;
      REL_OP(Negate)
      a = 0.0 - a;
      REL_NEXT;
      REL_OP(Abs)
      a = std::fabs(a);
      REL_NEXT;
      // The magnitude of sin t and cos t: |factor| m + |r|, at least |r|
      // and the argument's own; the distance of t carries over to r at
      // most once.
      // The sine of an argument that fell below the normal range would
      // carry its lost digits; the cosine does not notice them.
      REL_OP(Sin) {
        const double factor = angleFactor;
        const double t = a * factor;
        if (std::fabs(t) < 0x1p-1000 && t != 0) return evaluateSlowly();
        r = remembered(*ip, t, kSin);
        m = std::fabs(factor) * m + std::fabs(r);
        a = r;
        REL_NEXT;
      }
      REL_OP(Cos) {
        const double factor = angleFactor;
        r = remembered(*ip, a * factor, kCos);
        m = std::fabs(factor) * m + std::fabs(r);
        a = r;
        REL_NEXT;
      }
      // The exponential far inside its thresholds, of an argument within
      // 2^-20 of the Extended one: its magnitude r (1 + m) bounds both its
      // own loss and r times the argument's distance.
      REL_OP(Exp)
      REL_OP(ExpNeg) {
        const double bound = prog.relativeFactor * m;
        if (!(std::fabs(a) + 2 * bound < 2500) || !(bound < 0x1p-20)) return evaluateSlowly();
        r = remembered(*ip, ip->op == FastOp::Exp ? a : -a, kExp);
        if (!(r >= 0x1p-1000)) return evaluateSlowly();  // below that, no longer relative
        m = r * (1 + m) * (1 + 0x1p-20);
        a = r;
        REL_NEXT;
      }
      // The magnitudes m / (2 sqrt(low)) + r and m / low + |r|, with low
      // the least value of the argument.
      REL_OP(Sqrt) {
        const double low = a - prog.relativeFactor * m * kGrow;
        if (!(low > 0x1p-1000)) return evaluateSlowly();
        r = std::sqrt(a);
        m = m / (2 * std::sqrt(low)) + r;
        a = r;
        REL_NEXT;
      }
      REL_OP(Ln)
      REL_OP(Log10) {
        const double low = a - prog.relativeFactor * m * kGrow;
        if (!(low > 0x1p-1000)) return evaluateSlowly();
        const bool natural = ip->op == FastOp::Ln;
        r = natural ? remembered(*ip, a, kLn) : remembered(*ip, a, kLog10);
        m = m / low * (natural ? 1 : 0.4343) + std::fabs(r);
        a = r;
        REL_NEXT;
      }
      REL_OP(End)
      // Entry 0 holds no value of the expression; a magnitude beyond the
      // range of double marks a value that left it.
      if (!(m <= std::numeric_limits<double>::max())) return evaluateSlowly();
      if (sp > 1 && !finiteBelow(M + 1, sp - 1)) return evaluateSlowly();
      // A zero's sign may come from a factor whose sign is not certain,
      // as in 0 times a value near zero.
      if (a == 0) return evaluateSlowly();
      {
        // The bound of a value other than zero is not zero.
        Single result;
        if (!roundsWithin(a, m * prog.relativeWidth + kTiny, result)) return evaluateSlowly();
        ++fastEvaluations;
        return result;
      }
      REL_OP(Fail)
      REL_OP(Huge)
      REL_OP(Div)
      REL_OP(Pow)
      REL_OP(PowNeg)
      REL_OP(PowConst)
      REL_OP(PowSmall)
      REL_OP(Trunc)
      REL_OP(Atan)
      REL_OP(Asin)
      REL_OP(Acos)
      REL_OP(Poly)
      return evaluateSlowly();
    }
  }
#undef REL_PUSH
#undef REL_OP
#undef REL_FALLTHROUGH
#undef REL_PRODUCT
#undef REL_NEXT
}

}  // namespace

}  // namespace engine

namespace engine {

namespace {

// The program in double with bounds: each operation keeps the top of the
// stack in (a, ea) and the values below it in D and E, and dispatch goes
// straight from one operation to the next where the compiler can take a
// label's address. Where the bounds cannot decide, the Extended path
// computes.

inline double variableValue(std::uint8_t leaf) {
  return leaf == 1 ? xValue : leaf == 2 ? yValue : 0;
}

// A chain: a variable or a polynomial, then functions of one value.
[[gnu::noinline]] Single runChain() {
  const FastInstr* ip = program().fast.data();
  double a, ea;
  if (ip->op == FastOp::Poly) {
    if (!polynomial(*ip->poly, variableValue(ip->poly->variable), a, ea)) return evaluateSlowly();
  } else {
    a = variableValue(ip->leaf);
    ea = 0;
  }
  for (++ip; ip->op != FastOp::End; ++ip) {
    Byte code = 0;
    const Step step = unaryStep(ip->op, *ip, a, ea, code);
    if (step == Step::ok) continue;
    if (step == Step::failed && failWith(code, nullptr, 0, ea, 0)) {
      ++fastEvaluations;
      return failure();
    }
    return evaluateSlowly();
  }
  Single result;
  if (!roundsToOne(a, ea, result)) return evaluateSlowly();
  ++fastEvaluations;
  return result;
}

[[gnu::noinline]] Single interpret() {
  Program& prog = program();
  double* D = prog.dstack.data();
  double* E = prog.estack.data();
  std::size_t sp = 0;
  double a = 0, ea = 0;
  prog.variables[1] = xValue;
  prog.variables[2] = yValue;
  const FastInstr* ip = prog.fast.data();
#define FAIL(...)                           \
  do {                                      \
    if (failWith(__VA_ARGS__)) goto failed; \
    goto slow;                              \
  } while (false)

#if defined(__GNUC__)
  static const void* const labels[] = {
#define CALVORA_ENGINE_FAST_LABEL(name) &&op_##name,
      CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_FAST_LABEL)
#undef CALVORA_ENGINE_FAST_LABEL
  };
#define OP(name) op_##name:
#define DISPATCH goto * ip->label
#define NEXT  \
  do {        \
    ++ip;     \
    DISPATCH; \
  } while (false)
  // A relative program runs on its own labels.
  if (!fastPathEnabled || ip == nullptr || prog.relative) goto slow;
  if (!prog.threaded) [[unlikely]] {
    for (FastInstr& f : prog.fast) f.label = labels[static_cast<int>(f.op)];
    prog.threaded = true;
  }
  DISPATCH;
  {
#else
#define OP(name) case FastOp::name:
#define NEXT \
  ++ip;      \
  continue
  // A relative program runs on its own labels.
  if (!fastPathEnabled || ip == nullptr || prog.relative) goto slow;
  for (;;) {
    switch (ip->op) {
#endif

#define PUSH(value, error) \
  D[sp] = a;               \
  E[sp] = ea;              \
  ++sp;                    \
  a = (value);             \
  ea = (error)
#define UNARY(name)                                                \
  OP(name) {                                                       \
    Byte code_ = 0;                                                \
    const Step step_ = unaryStep(FastOp::name, *ip, a, ea, code_); \
    if (step_ == Step::ok) NEXT;                                   \
    if (step_ == Step::failed) FAIL(code_, E, sp, ea, 0);          \
    goto slow;                                                     \
  }
#define SET(v)              \
  do {                      \
    const Value set_ = (v); \
    a = set_.d;             \
    ea = set_.e;            \
  } while (false)

    OP(Leaf) {
      PUSH(*ip->operand, ip->error);
      NEXT;
    }
    OP(Fail) {
      FAIL(2, E, sp, ea, 0);
    }
    OP(Huge) {
      goto slow;  // where the Extended computation raises its overflow
    }
    OP(Add) {
      --sp;
      SET(add(D[sp], E[sp], a, ea));
      NEXT;
    }
    OP(Sub) {
      --sp;
      SET(add(D[sp], E[sp], -a, ea));
      NEXT;
    }
    OP(Mul) {
      --sp;
      SET(multiply(D[sp], E[sp], a, ea));
      NEXT;
    }
    OP(Div) {
      --sp;
      Value v;
      const Step step = divide(D[sp], E[sp], a, ea, v);
      if (step == Step::failed) FAIL(6, E, sp, E[sp], ea);
      if (step == Step::unknown) goto slow;
      SET(v);
      NEXT;
    }
    OP(PushAddLeaf) {
      PUSH(*ip->operand2, ip->error2);
      goto addLeaf;
    }
    OP(AddLeaf) {
    addLeaf:
      SET(add(a, ea, *ip->operand, ip->error));
      NEXT;
    }
    OP(PushSubLeaf) {
      PUSH(*ip->operand2, ip->error2);
      goto subLeaf;
    }
    OP(SubLeaf) {
    subLeaf:
      SET(add(a, ea, -*ip->operand, ip->error));
      NEXT;
    }
    OP(PushMulLeaf) {
      PUSH(*ip->operand2, ip->error2);
      goto mulLeaf;
    }
    OP(MulLeaf) {
    mulLeaf:
      SET(multiply(a, ea, *ip->operand, ip->error));
      NEXT;
    }
    OP(PushDivLeaf) {
      PUSH(*ip->operand2, ip->error2);
      goto divLeaf;
    }
    OP(DivLeaf) {
    divLeaf:
      Value v;
      const Step step = divide(a, ea, *ip->operand, ip->error, v);
      if (step == Step::failed) FAIL(6, E, sp, ea, ip->error);
      if (step == Step::unknown) goto slow;
      SET(v);
      NEXT;
    }
    OP(Pow)
    OP(PowNeg) {
      --sp;
      const double l = D[sp], el = E[sp];
      const Tri over = either(outside(l, el, kLower, kUpper), atLeast(a, ea, kTwenty));
      if (over == Tri::yes) FAIL(7, E, sp, ea, el);
      if (over == Tri::unknown) goto slow;
      const double p = ip->op == FastOp::Pow ? a : -a;
      const double ep = ea;
      const Sign s = signOf(l, el);
      bool integral = false, odd = false, oddRoot = false;
      if (s == Sign::negative) {
        // Whether the exponent is whole is decided only on an exact one.
        if (ep != 0) goto slow;
        integral = p == std::trunc(p);
        odd = integral && std::fmod(p, 2.0) != 0;
        if (!integral) {
          const Extended q = 1 / static_cast<Extended>(p);
          oddRoot = std::isfinite(q) && q == std::trunc(q) && std::fmod(q, 2.0L) != 0;
        }
      }
      const Outcome out = power(l, el, s, p, ep, integral, odd, oddRoot);
      if (out.step == Step::failed) FAIL(3, E, sp, ea, el);
      if (out.step == Step::unknown) goto slow;
      a = out.d;
      ea = out.e;
      NEXT;
    }
    OP(LeafPowSmall) {
      Value t;
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, 0);
      PUSH(t.d, t.e);
      NEXT;
    }
    OP(MulLeafPowSmall) {
      Value t;
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, 0);
      SET(multiply(a, ea, t.d, t.e));
      NEXT;
    }
    OP(PushMulLeafPowSmall) {
      Value t;
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, ip->error2);
      PUSH(*ip->operand2, ip->error2);
      SET(multiply(a, ea, t.d, t.e));
      NEXT;
    }
    // A term of leaves added to or subtracted from the top.
    OP(AddTermMul) {
      const Value t = multiply(*ip->operand2, ip->error2, *ip->operand, ip->error);
      SET(add(a, ea, t.d, t.e));
      NEXT;
    }
    OP(SubTermMul) {
      const Value t = multiply(*ip->operand2, ip->error2, *ip->operand, ip->error);
      SET(add(a, ea, -t.d, t.e));
      NEXT;
    }
    OP(AddTermDiv)
    OP(SubTermDiv) {
      Value t;
      const Step step = divide(*ip->operand2, ip->error2, *ip->operand, ip->error, t);
      if (step == Step::failed) FAIL(6, E, sp, ea, ip->error2 + ip->error);
      if (step == Step::unknown) goto slow;
      SET(add(a, ea, ip->op == FastOp::AddTermDiv ? t.d : -t.d, t.e));
      NEXT;
    }
    OP(AddTermPow)
    OP(SubTermPow) {
      Value t;
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, 0);
      SET(add(a, ea, ip->op == FastOp::AddTermPow ? t.d : -t.d, t.e));
      NEXT;
    }
    OP(AddTermMulPow)
    OP(SubTermMulPow) {
      Value t;
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, ip->error2);
      t = multiply(*ip->operand2, ip->error2, t.d, t.e);
      SET(add(a, ea, ip->op == FastOp::AddTermMulPow ? t.d : -t.d, t.e));
      NEXT;
    }
    UNARY(PowSmall)
    UNARY(PowConst)
    UNARY(Negate)
    UNARY(Abs)
    UNARY(Trunc)
    UNARY(Sqrt)
    UNARY(Ln)
    UNARY(Log10)
    UNARY(Exp)
    UNARY(ExpNeg)
    UNARY(Sin)
    UNARY(Cos)
    UNARY(Atan)
    UNARY(Asin)
    UNARY(Acos)
    OP(Poly) {
      double v, e;
      if (!polynomial(*ip->poly, prog.variables[ip->poly->variable], v, e)) goto slow;
      PUSH(v, e);
      NEXT;
    }
    OP(End) {
      goto end;
    }
  }
#undef OP
#undef NEXT
#undef PUSH
#undef SET
#undef UNARY
#if defined(__GNUC__)
#undef DISPATCH
#else
  }
#endif
end:
  // Entry 0 holds no value of the expression.
  if (sp > 1 && !finiteBelow(E + 1, sp - 1)) goto slow;
  {
    Single result;
    if (!roundsToOne(a, ea, result)) goto slow;
    ++fastEvaluations;
    return result;
  }

failed:
  ++fastEvaluations;
  return failure();

slow:
  return evaluateSlowly();
#undef FAIL
}

}  // namespace

}  // namespace engine

namespace engine {
namespace {

// The stack emptied first, out of the way of the usual call.
[[gnu::noinline]] Single clearAndEvaluate(TValueNode*& stack) {
  while (stack != nullptr) popValue(stack);
  return evaluatePostfix(stack);
}

// A whole polynomial where it does not round to one Single: at zero its
// value is known, with its sign; elsewhere the Extended path decides.
[[gnu::noinline]] Single polynomialUndecided(const Polynomial& P, double v) {
  if (v == 0) {
    const int negative = std::signbit(v) ? 1 : 0;
    if (P.zeroKnown[negative]) {
      ++fastEvaluations;
      return P.atZero[negative];
    }
  }
  return evaluateSlowly();
}

// A whole polynomial of degree D: Horner's rule unrolled for its value and
// the width of the interval that holds the Extended value.
template <int D, bool kPower>
[[gnu::noinline]] Single wholePolynomial(const Polynomial& P) {
  const double v = *P.source;
  const double av = std::fabs(v);
  if (!kPower || av < P.limit) {
    double p = P.c[D], w = P.w[D];
    [&]<int... K>(std::integer_sequence<int, K...>) {
      ((p = p * v + P.c[D - 1 - K], w = w * av + P.w[D - 1 - K]), ...);
    }
    (std::make_integer_sequence<int, D>{});
    Single result;
    if (roundsWithin(p, w, result)) {
      ++fastEvaluations;
      return result;
    }
  }
  return polynomialUndecided(P, v);
}

}  // namespace

Single (*wholeKernel(const Polynomial& P))(const Polynomial&) {
  using Kernel = Single (*)(const Polynomial&);
  static constexpr auto kernels = []<int... D>(std::integer_sequence<int, D...>) {
    return std::array<std::array<Kernel, 2>, sizeof...(D)>{
        {{wholePolynomial<D, false>, wholePolynomial<D, true>}...}};
  }
  (std::make_integer_sequence<int, Polynomial::kMaxDegree + 1>{});
  return kernels[static_cast<std::size_t>(P.degree)][P.power ? 1 : 0];
}

}  // namespace engine

Single evaluatePostfix(TValueNode*& stack) {
  using namespace engine;
  if (stack != nullptr) [[unlikely]]
    return clearAndEvaluate(stack);
  parseOk = true;
  pointDefined = true;
  const Program& prog = program();
  if (prog.whole != nullptr && fastPathEnabled) return prog.wholeKernel(*prog.whole);
  if (prog.relative && fastPathEnabled) return runRelative();
  if (prog.chain && fastPathEnabled) return runChain();
  return interpret();
}
