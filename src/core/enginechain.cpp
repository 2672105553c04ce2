// The chain: a variable or a polynomial followed by functions of one
// value (sin x, ln(x^2+1), sqrt(abs(x))), run as one loop over the
// functions with the value and its bound in registers.
#include <cmath>

#include "core/enginefast.h"

namespace engine {

using namespace bounds;

namespace {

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

}  // namespace

void markChain(Program& prog) {
  const std::vector<FastInstr>& f = prog.fast;
  prog.chain = !prog.relative && f.size() >= 2 && f.back().op == FastOp::End &&
               (f[0].op == FastOp::Poly || (f[0].op == FastOp::Leaf && f[0].leaf != 0));
  for (std::size_t k = 1; k + 1 < f.size() && prog.chain; ++k) prog.chain = isUnaryStep(f[k].op);
}

// A chain: a variable or a polynomial, then functions of one value.
[[gnu::noinline]] Single runChain(Program& prog) {
  const FastInstr* ip = prog.fast.data();
  double a, ea;
  if (ip->op == FastOp::Poly) {
    if (!polynomial(*ip->poly, variableValue(ip->poly->variable), a, ea))
      return evaluateSlowly(prog);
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
    return evaluateSlowly(prog);
  }
  Single result;
  if (!roundsToOne(a, ea, result)) return evaluateSlowly(prog);
  ++fastEvaluations;
  return result;
}

}  // namespace engine
