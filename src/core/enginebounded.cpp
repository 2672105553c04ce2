// The bounded interpreter: any program runs here, each value with its own
// bound. Each operation keeps the top of the stack in (a, ea) and the
// values below it in D and E; the program's polynomials are single steps.
// Where the bounds cannot decide, the Extended path computes.
#include <cmath>
#include <limits>

#include "core/enginefast.h"

namespace engine {

using namespace bounds;

// Runs prog.fast from its first instruction to End, then rounds the top value to a Single if its
// bound leaves one answer. Before the first step it refreshes the program's copies of x and y,
// which the leaf operands point to. There are three ways out: a result, a failure that the bounds
// settle, or a fresh start in evaluateSlowly, which needs nothing from the steps already done. sp
// counts the values on the stack, the one in a included, so the first push writes an unused value
// to entry 0. kThreaded chooses between jumps through stored labels and a switch.
template <bool kThreaded>
[[gnu::noinline]] Single runBounded(Program& prog) {
  double* D = prog.dstack.data();
  double* E = prog.estack.data();
  std::size_t sp = 0;
  double a = 0, ea = 0;
  prog.variables[1] = xValue;
  prog.variables[2] = yValue;
  const FastInstr* ip = prog.fast.data();
// failWith has the last word: when it returns false the failure is not settled, and the Extended
// path decides.
#define FAIL(...)                           \
  do {                                      \
    if (failWith(__VA_ARGS__)) goto failed; \
    goto slow;                              \
  } while (false)

  // A relative program runs on its own labels.
  if (!fastPathEnabled || ip == nullptr || prog.relative) goto slow;
#if CALVORA_COMPUTED_GOTO
  if constexpr (kThreaded) {
    static const void* const labels[] = {
#define CALVORA_ENGINE_FAST_LABEL(name) &&op_##name,
        CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_FAST_LABEL)
#undef CALVORA_ENGINE_FAST_LABEL
    };
    // Label addresses can be taken only inside this function, so the first threaded run writes
    // them into the instructions. buildFast clears the flag when it rebuilds them.
    if (!prog.threaded) [[unlikely]] {
      for (FastInstr& f : prog.fast) f.label = labels[static_cast<int>(f.op)];
      prog.threaded = true;
    }
  }
#define JUMP                                 \
  if constexpr (kThreaded) goto * ip->label; \
  goto dispatch
#else
#define JUMP goto dispatch
#endif
#define OP(name) op_##name:
#define NEXT \
  do {       \
    ++ip;    \
    JUMP;    \
  } while (false)
dispatch:
#if CALVORA_COMPUTED_GOTO
  if constexpr (kThreaded) goto * ip->label;
#endif
  switch (ip->op) {
#define CALVORA_ENGINE_FAST_CASE(name) \
  case FastOp::name:                   \
    goto op_##name;
    CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_FAST_CASE)
#undef CALVORA_ENGINE_FAST_CASE
  }
  {
// The old top is saved before a is overwritten. These are bare statements, so PUSH must not be the
// body of an if without braces.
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
// The result is held in set_ first because v may read a and ea; storing into a too early would
// spoil the computation of the bound.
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
      // The left operand is the entry just uncovered, the right one is a. With 7 below and 2 on
      // top, sp goes from 2 to 1 and a becomes 7 + (-2) = 5. Negation is exact, so ea is passed
      // unchanged.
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
      // operand2 is the leaf that came first, hence the left side: for x - 3 it is x, and operand
      // is 3. ip stays put, since subLeaf reads the second leaf from the same instruction.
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
      // The limits are tested on the exponent as it stands on the stack, before PowNeg turns its
      // sign, just as applyOperator does for '#'. An operand of 25 is thus over the limit even
      // where the power would be -25.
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
        // fmod keeps the sign of p, so the test is for nonzero: p = -3 gives -1 and counts as odd.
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
      // The power is computed before the push, so on failure the left factor is not on the stack
      // yet and its bound is handed over separately.
      if (leafPower(*ip->operand, ip->small, t) == Step::failed) FAIL(7, E, sp, ea, ip->error2);
      PUSH(*ip->operand2, ip->error2);
      SET(multiply(a, ea, t.d, t.e));
      NEXT;
    }
    // A term of leaves added to or subtracted from the top.
    OP(AddTermMul) {
      // The term stays off the stack and sp does not move: with 5 on top and the term 2*x at x =
      // 3, t is 6 and a becomes 11.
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
      // Three bounds matter here, the top's and those of both leaves, but only two arguments are
      // left for them, so the leaves' bounds go in as a sum.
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
#undef JUMP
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
  // A failure settled by the bounds counts as a fast evaluation too; evaluateSlowly does its own
  // counting.
  ++fastEvaluations;
  return failure();

slow:
  return evaluateSlowly(prog);
#undef FAIL
}

#if CALVORA_COMPUTED_GOTO
// enginedispatch.cpp calls both versions but the body is defined here, so each needs an explicit
// instantiation or the link fails.
template Single runBounded<true>(Program& prog);
#endif
template Single runBounded<false>(Program& prog);

}  // namespace engine
