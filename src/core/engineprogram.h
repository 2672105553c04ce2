// The compiled form of the expression engine's token list: a flat program
// for a value stack, with the numbers converted once and the constant
// sub-expressions folded. Internal to the engine; the tests use it to
// compare the two ways of evaluating. Tools compile and evaluate their own
// programs through core/compiledformula.h.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/vgenerale.h"

// Every bound of the double path assumes the 80-bit format: a 64-bit
// mantissa and the exponent range of the x87 extended type.
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must be the 80-bit extended format");

namespace engine {

enum class Code : std::uint8_t {
  Const,   // push value
  X,       // push xValue
  Y,       // push yValue
  Binary,  // pop right, pop left, push applyOperator(op, left, right)
  Unary,   // pop arg, push applyOperator(op, arg, 0)
  Power,   // a power with a constant exponent: top := applyOperator(op, top, value)
  Negate,  // top := applyOperator('-', 0, top)
  Fail,    // a pop from an empty stack: "Sintax error"
  Huge,    // a number beyond the range of Extended: a floating-point overflow
};

struct Instr {
  Code code;
  char op;         // the operator or function code of Binary and Unary
  Extended value;  // Const
  double dvalue;   // Const: the nearest double
  double derr;     // Const: |value - dvalue|, rounded up
  // Power: facts about the exponent p (value for "^", -value for "#").
  double exponent;        // the double nearest to p
  double exponentError;   // |p - exponent|, rounded up
  bool exponentOverflow;  // the exponent's own overflow test holds
  bool integral;          // p has no fractional part
  bool odd;               // integral and odd
  bool oddRoot;           // fractional and 1/p a whole odd number
  int small;              // p when it is a whole number from 1 to 4, else 0
};

// The double path's operations. "Leaf" pushes a constant or a variable;
// the "...Leaf" operations take their right operand from a leaf instead of
// the stack; the "Push...Leaf" ones push a leaf and apply the operation to
// it with a second leaf, so that a term such as x/3 or 2*x is one step;
// the "...Term..." ones add such a term to the top or subtract it.
#define CALVORA_ENGINE_FAST_OPS(X) \
  X(Leaf)                          \
  X(End)                           \
  X(Fail)                          \
  X(Huge)                          \
  X(Add)                           \
  X(Sub)                           \
  X(Mul)                           \
  X(Div)                           \
  X(AddLeaf)                       \
  X(SubLeaf)                       \
  X(MulLeaf)                       \
  X(DivLeaf)                       \
  X(PushAddLeaf)                   \
  X(PushSubLeaf)                   \
  X(PushMulLeaf)                   \
  X(PushDivLeaf)                   \
  X(Pow)                           \
  X(PowNeg)                        \
  X(PowConst)                      \
  X(PowSmall)                      \
  X(LeafPowSmall)                  \
  X(MulLeafPowSmall)               \
  X(PushMulLeafPowSmall)           \
  X(AddTermMul)                    \
  X(SubTermMul)                    \
  X(AddTermDiv)                    \
  X(SubTermDiv)                    \
  X(AddTermPow)                    \
  X(SubTermPow)                    \
  X(AddTermMulPow)                 \
  X(SubTermMulPow)                 \
  X(Negate)                        \
  X(Abs)                           \
  X(Trunc)                         \
  X(Sqrt)                          \
  X(Ln)                            \
  X(Log10)                         \
  X(Exp)                           \
  X(ExpNeg)                        \
  X(Sin)                           \
  X(Cos)                           \
  X(Atan)                          \
  X(Asin)                          \
  X(Acos)                          \
  X(Poly)

// A polynomial in one variable, in double: its value sum c[k] v^k, and a
// bound sum b[k] |v|^k on its distance from the Extended computation of the
// operations it stands for (Horner's rule for both).
struct Polynomial {
  static constexpr int kMaxDegree = 12;
  std::uint8_t variable = 0;  // 1 x, 2 y
  bool power = false;         // it holds a power of the variable
  int degree = 0;
  double c[kMaxDegree + 1]{};
  double b[kMaxDegree + 1]{};
  // For a whole program: the coefficients of the half width of an interval
  // around the computed value that holds the Extended one, as rounding to
  // Single tests it; the variable; the bound of its absolute value.
  double w[kMaxDegree + 1]{};
  const Single* source = nullptr;
  double limit = 0;
  // Its Extended value where the variable is +0 and -0, where that is a
  // finite Single.
  Single atZero[2]{};
  bool zeroKnown[2]{};
};

enum class FastOp : std::uint8_t {
#define CALVORA_ENGINE_FAST_OP_NAME(name) name,
  CALVORA_ENGINE_FAST_OPS(CALVORA_ENGINE_FAST_OP_NAME)
#undef CALVORA_ENGINE_FAST_OP_NAME
};

struct FastInstr {
  FastOp op = FastOp::Fail;
  std::uint8_t leaf = 0;    // the leaf: 0 the constant `value`, 1 x, 2 y
  std::uint8_t leaf2 = 0;   // the same for the leaf that Push...Leaf pushes first
  std::uint8_t small = 0;   // PowSmall and its fused forms: the whole exponent 1 to 4
  const double* operand{};  // where the leaf's value is read
  const double* operand2{};
  double value = 0;   // a constant leaf; PowConst: the exponent
  double error = 0;   // the leaf's (or exponent's) distance from the exact value
  double value2 = 0;  // the first leaf of Push...Leaf
  double error2 = 0;
  const Instr* source{};     // PowConst: the facts about the exponent
  double scale = 0;          // DivLeaf of a program without bounds: 1 / |value|, rounded up
  const Polynomial* poly{};  // Poly: pushes its value
  const void* label{};       // where the double path runs op, once it has run
  // A library function's last argument and result: a value that does not
  // change from one evaluation to the next (a function of y while x runs,
  // an angle in degrees) is computed once.
  // No argument has the bits of a signalling NaN: none is remembered yet.
  static constexpr std::uint64_t kNoArgument = 0x7ff0000000000001;
  mutable std::uint64_t lastArgument = kNoArgument;
  mutable double lastResult = 0;
};

// The four forms a program can take on the double path (see enginefast.h);
// Automatic lets the compiler choose (enginedispatch.cpp).
enum class Form : std::uint8_t { Automatic, Polynomial, Relative, Chain, Bounded };

// A compiled program. It points into itself, so it is neither copied nor
// moved: programs are shared through ProgramPtr.
struct Program : std::enable_shared_from_this<Program> {
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  std::vector<Instr> instrs;
  std::vector<FastInstr> fast;  // ends with End (or Fail)
  std::size_t maxDepth = 0;
  std::vector<Extended> stack;      // room for maxDepth values
  std::vector<double> dstack;       // the same for the double path
  std::vector<double> estack;       // error bounds of the double path
  double variables[3] = {0, 0, 0};  // 0, x and y as doubles, read by the leaves
  // A program of sums, products, quotients by constants, small powers of
  // the variables and some functions (sines, cosines, exponentials, roots,
  // logarithms) runs without a bound per value: its distance from the
  // Extended result is at most relativeFactor times a magnitude carried
  // beside the value (for sums and products, the same program on the
  // absolute values).
  bool relative = false;
  double relativeFactor = 0;
  double relativeWidth = 0;  // the half width that rounding tests, per magnitude
  // Sums, products, quotients by constants and whole powers of one variable
  // are computed as polynomials; `whole` is set when that is the program.
  std::vector<Polynomial> polynomials;
  const Polynomial* whole = nullptr;
  Single (*wholeKernel)(Program&) = nullptr;  // evaluates `whole`
  bool threaded = false;                      // the labels of fast are set
  // fast is a variable or a polynomial followed by functions of one value.
  bool chain = false;
  Form form = Form::Bounded;  // the form it runs in
};

using ProgramPtr = std::shared_ptr<Program>;

// A program built from a token list in the order of tokenArray: entry 1
// the last postfix token, entry count - 1 the first; entry 0 unused.
// Building it reads no state of the caller (parseOk, errorText, xValue).
ProgramPtr buildProgram(const std::vector<std::string>& tokens, int countPlusOne);

// The program that evaluatePostfix runs: the one compiled last (an empty
// program, which fails with "Sintax error", before any). currentProgram is
// null for the empty one.
Program& program();
ProgramPtr currentProgram();
void setCurrentProgram(ProgramPtr p);
// The same for a program that something else keeps alive meanwhile (the
// cache of compiled slots, a KeptExpression): no reference count changes.
void setCurrentProgram(Program* p);

// A checked text (up to its first "@") compiled as compileExpressionSlot
// would compile it in `mode`, through the same cache, touching none of the
// engine's variables: ok when it compiled, and then its program.
struct CompiledText {
  bool ok = false;
  ProgramPtr program;
};
CompiledText compileText(const std::string& text, Byte mode);

// Builds a program from tokenArray[1 .. tokenCountPlusOne - 1] afresh and
// makes it the current one.
void compileTokens();

// Evaluates p as evaluatePostfix does (parseOk, pointDefined, errorText,
// the run-time errors), without touching the value stack.
Single evaluate(Program& p);

// A token that has the form of a number, and its value (infinite when it
// lies beyond the range of Extended).
bool convertNumber(const std::string& token, Extended& value);

// Evaluates the program in Extended arithmetic only. Returns the top of the
// stack unconverted; on a failure parseOk is false and errorText is set.
Extended evaluateExtended(Program& p);

// The value of p at the current variables on the double path, with the
// half width of an interval around it that holds the value evaluateExtended
// gives, where the program's form yields one without the Extended path (a
// whole polynomial within its thresholds); false elsewhere and when the
// double path is off. Reads xValue and yValue only.
bool evaluateEnclosed(const Program& p, double& value, double& width);

// Builds p.fast from p.instrs, in the form that forcedForm asks for where
// the program admits it.
void prepareFast(Program& p);

// The evaluation of a program that is the whole polynomial P, of P's
// degree, with or without the thresholds of a power.
using WholeKernel = Single (*)(Program&);
WholeKernel wholeKernel(const Polynomial& P);

// evaluatePostfix runs program().fast in double arithmetic, each value with
// a bound on its distance from the Extended one, and keeps its Single (or
// its failure) where the bounds prove that the Extended computation gives
// the same; elsewhere it runs evaluateExtended.
// Chooses the double path where it is proven equal (default true).
extern bool fastPathEnabled;
// For the tests: programs built from now on take this form where they
// admit it (the others run as Bounded); Automatic restores the choice.
// Changing it empties the cache of compiled slots.
void forceForm(Form form);
// Empties the cache of compiled slots (engine.cpp).
void clearCompileCache();
extern Form forcedForm;
// For the tests: the interpreters dispatch through a switch instead of
// jumping from one operation to the next (the only way where the compiler
// cannot take a label's address).
extern bool portableDispatch;

// Counts of evaluations that took each path, for the tests.
extern long fastEvaluations;
extern long extendedEvaluations;

}  // namespace engine

// Releases the engine's lists, its compiled expression and its cache.
void resetEngineState();
