// The program without bounds: sums, products, quotients by constants,
// small powers of the variables and some functions (sines, cosines,
// exponentials, roots, logarithms) run without a bound per value; their
// distance from the Extended result is at most relativeFactor times a
// magnitude carried beside the value (for sums and products, the same
// program on the absolute values).
#include <cmath>
#include <limits>

#include "core/enginefast.h"

namespace engine {

using namespace bounds;

namespace {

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

}  // namespace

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

// Runs a relative program, turning to the Extended path where that must
// decide (an underflow, an overflow of a power, a value beyond the range of
// double, a zero).
template <bool kThreaded>
[[gnu::noinline]] Single runRelative(Program& prog) {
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
  if (underflowed(r, l, (y))) return evaluateSlowly(prog)
#if CALVORA_COMPUTED_GOTO
  if constexpr (kThreaded) {
    static const void* const labels[] = {
#define CALVORA_ENGINE_REL_LABEL(name) &&rel_##name,
        CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_REL_LABEL)
#undef CALVORA_ENGINE_REL_LABEL
    };
    if (!prog.threaded) [[unlikely]] {
      for (FastInstr& f : prog.fast) f.label = labels[static_cast<int>(f.op)];
      prog.threaded = true;
    }
  }
#define REL_JUMP                             \
  if constexpr (kThreaded) goto * ip->label; \
  goto dispatch
#else
#define REL_JUMP goto dispatch
#endif
#define REL_OP(name) rel_##name:
#define REL_FALLTHROUGH (void)0
#define REL_NEXT \
  do {           \
    ++ip;        \
    REL_JUMP;    \
  } while (false)
dispatch:
#if CALVORA_COMPUTED_GOTO
  if constexpr (kThreaded) goto * ip->label;
#endif
  switch (ip->op) {
#define CALVORA_ENGINE_REL_CASE(name) \
  case FastOp::name:                  \
    goto rel_##name;
    CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_REL_CASE)
#undef CALVORA_ENGINE_REL_CASE
  }
  {
    {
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
      if (underflowed(r, l, 1)) return evaluateSlowly(prog);
      a = r;
      m = std::fabs(r);
      REL_NEXT;
      REL_OP(DivLeaf)
      r = a / *ip->operand;
      if (underflowed(r, a, 1)) return evaluateSlowly(prog);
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
      if (underflowed(r, l, 1)) return evaluateSlowly(prog);
      a += ip->op == FastOp::AddTermDiv ? r : -r;
      m += std::fabs(r);
      REL_NEXT;
      // A variable, exact and of Single range: its power does not underflow.
      REL_OP(LeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly(prog);
      REL_PUSH(t.d);
      REL_NEXT;
      REL_OP(MulLeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly(prog);
      REL_PRODUCT(a, t.d);
      a = r;
      m *= std::fabs(t.d);
      REL_NEXT;
      REL_OP(PushMulLeafPowSmall)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly(prog);
      REL_PRODUCT(*ip->operand2, t.d);
      REL_PUSH(r);
      REL_NEXT;
      REL_OP(AddTermPow)
      REL_OP(SubTermPow)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly(prog);
      a += ip->op == FastOp::AddTermPow ? t.d : -t.d;
      m += std::fabs(t.d);
      REL_NEXT;
      REL_OP(AddTermMulPow)
      REL_OP(SubTermMulPow)
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) return evaluateSlowly(prog);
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
        if (std::fabs(t) < 0x1p-1000 && t != 0) return evaluateSlowly(prog);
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
        if (!(std::fabs(a) + 2 * bound < 2500) || !(bound < 0x1p-20)) return evaluateSlowly(prog);
        r = remembered(*ip, ip->op == FastOp::Exp ? a : -a, kExp);
        if (!(r >= 0x1p-1000)) return evaluateSlowly(prog);  // below that, no longer relative
        m = r * (1 + m) * (1 + 0x1p-20);
        a = r;
        REL_NEXT;
      }
      // The magnitudes m / (2 sqrt(low)) + r and m / low + |r|, with low
      // the least value of the argument.
      REL_OP(Sqrt) {
        const double low = a - prog.relativeFactor * m * kGrow;
        if (!(low > 0x1p-1000)) return evaluateSlowly(prog);
        r = std::sqrt(a);
        m = m / (2 * std::sqrt(low)) + r;
        a = r;
        REL_NEXT;
      }
      REL_OP(Ln)
      REL_OP(Log10) {
        const double low = a - prog.relativeFactor * m * kGrow;
        if (!(low > 0x1p-1000)) return evaluateSlowly(prog);
        const bool natural = ip->op == FastOp::Ln;
        r = natural ? remembered(*ip, a, kLn) : remembered(*ip, a, kLog10);
        m = m / low * (natural ? 1 : 0.4343) + std::fabs(r);
        a = r;
        REL_NEXT;
      }
      REL_OP(End)
      // Entry 0 holds no value of the expression; a magnitude beyond the
      // range of double marks a value that left it.
      if (!(m <= std::numeric_limits<double>::max())) return evaluateSlowly(prog);
      if (sp > 1 && !finiteBelow(M + 1, sp - 1)) return evaluateSlowly(prog);
      // A zero's sign may come from a factor whose sign is not certain,
      // as in 0 times a value near zero.
      if (a == 0) return evaluateSlowly(prog);
      {
        // The bound of a value other than zero is not zero.
        Single result;
        if (!roundsWithin(a, m * prog.relativeWidth + kTiny, result)) return evaluateSlowly(prog);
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
      return evaluateSlowly(prog);
    }
  }
#undef REL_PUSH
#undef REL_OP
#undef REL_FALLTHROUGH
#undef REL_PRODUCT
#undef REL_NEXT
#undef REL_JUMP
}

#if CALVORA_COMPUTED_GOTO
template Single runRelative<true>(Program& prog);
#endif
template Single runRelative<false>(Program& prog);

}  // namespace engine
