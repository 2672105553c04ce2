// The polynomial form of the double path: sums, products, quotients by
// constants and whole powers of one variable, expanded into coefficients
// when the program is compiled and computed by Horner's rule, with a
// second polynomial for the bound on its distance from the Extended
// computation. A program that is one such polynomial runs as one kernel of
// its degree, its Extended value at zero (of either sign) kept with it.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/enginefast.h"

namespace engine {

using namespace bounds;

namespace {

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

}  // namespace

std::vector<PolynomialRun> findPolynomials(const Program& prog) {
  struct Region {
    std::size_t start, end;
    Symbol symbol;
  };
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
  std::vector<PolynomialRun> runs;
  runs.reserve(regions.size());
  for (const Region& r : regions) runs.push_back({r.start, r.end, polynomialOf(r.symbol)});
  return runs;
}

namespace {

// A whole polynomial where it does not round to one Single: at zero its
// value is known, with its sign; elsewhere the Extended path decides.
[[gnu::noinline]] Single polynomialUndecided(Program& prog, const Polynomial& P, double v) {
  if (v == 0) {
    const int negative = std::signbit(v) ? 1 : 0;
    if (P.zeroKnown[negative]) {
      ++fastEvaluations;
      return P.atZero[negative];
    }
  }
  return evaluateSlowly(prog);
}

// A whole polynomial of degree D: Horner's rule unrolled for its value and
// the width of the interval that holds the Extended value.
template <int D, bool kPower>
[[gnu::noinline]] Single wholePolynomial(Program& prog) {
  const Polynomial& P = *prog.whole;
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
  return polynomialUndecided(prog, P, v);
}

}  // namespace

bool evaluateEnclosed(const Program& prog, double& value, double& width) {
  if (!fastPathEnabled || prog.whole == nullptr) return false;
  const Polynomial& P = *prog.whole;
  const double v = *P.source;
  const double av = std::fabs(v);
  if (P.power && !(av < P.limit)) return false;
  double p = P.c[P.degree], w = P.w[P.degree];
  for (int k = P.degree - 1; k >= 0; --k) {
    p = p * v + P.c[k];
    w = w * av + P.w[k];
  }
  if (!(std::isfinite(p) && std::isfinite(w))) return false;
  value = p;
  width = w;
  return true;
}

WholeKernel wholeKernel(const Polynomial& P) {
  static constexpr auto kernels = []<int... D>(std::integer_sequence<int, D...>) {
    return std::array<std::array<WholeKernel, 2>, sizeof...(D)>{
        {{wholePolynomial<D, false>, wholePolynomial<D, true>}...}};
  }
  (std::make_integer_sequence<int, Polynomial::kMaxDegree + 1>{});
  return kernels[static_cast<std::size_t>(P.degree)][P.power ? 1 : 0];
}

}  // namespace engine
