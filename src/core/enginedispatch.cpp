// The evaluator's dispatch: which form a program takes on the double path
// when it is compiled, and evaluatePostfix, which runs the current program
// in its form and turns to the Extended path (engineeval.cpp) only where
// the bounds cannot decide. The forms are described in enginefast.h.
#include <cmath>
#include <string>
#include <vector>

#include "core/enginefast.h"
#include "platform/runtimeerror.h"

namespace engine {

bool fastPathEnabled = true;
long fastEvaluations = 0;
long extendedEvaluations = 0;
Form forcedForm = Form::Automatic;
bool portableDispatch = false;

void forceForm(Form form) {
  forcedForm = form;
  clearCompileCache();
}

namespace bounds {

Single failure() {
  pointDefined = false;
  // Plotting skips the point and goes on; the calculator shows the error.
  if (variableMode > 0) parseOk = true;
  return 0;
}

Single evaluateSlowly(Program& prog) {
  ++extendedEvaluations;
  const Extended v = evaluateExtended(prog);
  if (!parseOk) return failure();
  const Single result = static_cast<Single>(v);
  // Beyond the range of Single.
  if (std::isinf(result)) platform::raiseRuntimeError(platform::kFloatOverflow);
  return result;
}

}  // namespace bounds

namespace {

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

// Builds prog.fast from prog.instrs, each region as one Poly step.
void buildFast(Program& prog, const std::vector<PolynomialRun>& regions) {
  prog.threaded = false;
  prog.fast.clear();
  prog.fast.reserve(prog.instrs.size() + 1);
  prog.polynomials.clear();
  prog.polynomials.reserve(regions.size());
  std::size_t nextRegion = 0;
  for (std::size_t at = 0; at < prog.instrs.size(); ++at) {
    if (nextRegion < regions.size() && regions[nextRegion].start == at) {
      const PolynomialRun& region = regions[nextRegion++];
      FastInstr f{};
      f.op = FastOp::Poly;
      f.small = 0;
      f.value = static_cast<double>(prog.polynomials.size());
      prog.polynomials.push_back(region.polynomial);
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

// A whole polynomial's Extended values where the variable is +0 and -0,
// computed as any evaluation would, whatever state the caller left: a
// polynomial never fails, and its operations stay far inside the range of
// Extended.
void valuesAtZero(Program& prog, Polynomial& whole) {
  const Single savedX = xValue, savedY = yValue;
  const bool savedOk = parseOk;
  const std::string savedError = errorText;
  for (int negative = 0; negative < 2; ++negative) {
    xValue = yValue = negative ? -0.0f : 0.0f;
    parseOk = true;
    Single v = 0;
    try {
      v = static_cast<Single>(evaluateExtended(prog));
    } catch (const platform::RuntimeError&) {
      parseOk = false;
    }
    whole.atZero[negative] = v;
    whole.zeroKnown[negative] = parseOk && std::isfinite(v);
  }
  xValue = savedX;
  yValue = savedY;
  parseOk = savedOk;
  errorText = savedError;
}

bool allows(Form form) {
  return forcedForm == Form::Automatic || forcedForm == form;
}

}  // namespace

// A program that is one polynomial runs as that; one that runs without
// bounds as it stands (sums and products of both variables) keeps that
// form; a variable or a polynomial followed by functions of one value is a
// chain; elsewhere its polynomials become single steps among the others.
void prepareFast(Program& prog) {
  prog.whole = nullptr;
  prog.chain = false;
  prog.relative = false;
  const std::vector<PolynomialRun> runs = findPolynomials(prog);
  if (allows(Form::Polynomial) && runs.size() == 1 && runs[0].start == 0 &&
      runs[0].end == prog.instrs.size()) {
    buildFast(prog, runs);
    Polynomial& whole = prog.polynomials[0];
    valuesAtZero(prog, whole);
    prog.whole = &whole;
    prog.wholeKernel = wholeKernel(whole);
    prog.form = Form::Polynomial;
    return;
  }
  if (allows(Form::Relative)) {
    buildFast(prog, {});
    markRelative(prog);
    if (prog.relative) {
      prog.form = Form::Relative;
      return;
    }
  }
  buildFast(prog, runs);
  prog.relative = false;
  if (allows(Form::Chain)) markChain(prog);
  prog.form = prog.chain ? Form::Chain : Form::Bounded;
}

// ---- The current program ----

namespace {

// What evaluatePostfix runs before anything is compiled: no instruction,
// so the Extended path reports "Sintax error".
constinit Program emptyProgram;
constinit Program* current = &emptyProgram;
// Keeps the current program alive where nothing else does (the cache of
// compiled slots keeps its own).
ProgramPtr currentOwner;

}  // namespace

Program& program() {
  return *current;
}

ProgramPtr currentProgram() {
  if (current == &emptyProgram) return nullptr;
  return current->shared_from_this();
}

void setCurrentProgram(ProgramPtr p) {
  current = p ? p.get() : &emptyProgram;
  currentOwner = std::move(p);
}

void setCurrentProgram(Program* p) {
  current = p != nullptr ? p : &emptyProgram;
}

void compileTokens() {
  setCurrentProgram(buildProgram(tokenArray, tokenCountPlusOne));
}

namespace {

[[gnu::always_inline]] inline Single run(Program& prog) {
  using namespace bounds;
  parseOk = true;
  pointDefined = true;
  if (fastPathEnabled) {
    if (prog.whole != nullptr) return prog.wholeKernel(prog);
#if CALVORA_COMPUTED_GOTO
    if (prog.relative) return portableDispatch ? runRelative<false>(prog) : runRelative<true>(prog);
#else
    if (prog.relative) return runRelative<false>(prog);
#endif
    if (prog.chain) return runChain(prog);
  }
#if CALVORA_COMPUTED_GOTO
  return portableDispatch ? runBounded<false>(prog) : runBounded<true>(prog);
#else
  return runBounded<false>(prog);
#endif
}

// The stack emptied first, out of the way of the usual call.
[[gnu::noinline]] Single clearAndEvaluate(TValueNode*& stack) {
  while (stack != nullptr) popValue(stack);
  return evaluatePostfix(stack);
}

}  // namespace

Single evaluate(Program& prog) {
  return run(prog);
}

}  // namespace engine

Single evaluatePostfix(TValueNode*& stack) {
  if (stack != nullptr) [[unlikely]]
    return engine::clearAndEvaluate(stack);
  return engine::run(*engine::current);
}
