// The compiled form of the expression engine's token list: a flat program
// for a value stack, with the numbers converted once and the constant
// sub-expressions folded. Internal to the engine; the tests use it to
// compare the two ways of evaluating.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vgenerale.h"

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

// The double path's form of an instruction: one operation code each.
enum class FastOp : std::uint8_t {
  Const,
  X,
  Y,
  Add,
  Sub,
  Mul,
  Div,
  Pow,
  PowNeg,
  PowConst,
  PowSmall,
  Abs,
  Trunc,
  Sqrt,
  Ln,
  Log10,
  Exp,
  ExpNeg,
  Sin,
  Cos,
  Atan,
  Asin,
  Acos,
  Fail,
  // An operation whose right operand is a constant or a variable (the leaf).
  AddLeaf,
  SubLeaf,
  MulLeaf,
  DivLeaf,
  // A variable to a small whole power, pushed; the top times it.
  LeafPowSmall,
  MulLeafPowSmall,
  // 0 - top, exact.
  Negate,
};

struct FastInstr {
  FastOp op;
  std::uint8_t leaf;    // the leaf of the fused operations: 0 value, 1 x, 2 y
  int small;            // PowSmall: the whole exponent 1 to 4
  double value;         // Const: the value; PowConst: the exponent
  double error;         // Const, PowConst: its distance from the exact one
  const Instr* source;  // PowConst: the facts about the exponent
};

struct Program {
  std::vector<Instr> instrs;
  std::vector<FastInstr> fast;
  std::size_t maxDepth = 0;
  std::vector<Extended> stack;  // room for maxDepth values
  std::vector<double> dstack;   // the same for the double path
  std::vector<double> estack;   // error bounds of the double path
};

extern constinit Program theProgram;
inline Program& program() {
  return theProgram;
}

// Builds the program from tokenArray[1 .. tokenCountPlusOne - 1].
void compileTokens();

// A token that converts whole as a number, and its value.
bool convertNumber(const std::string& token, Extended& value);

// Evaluates the program in Extended arithmetic only. Returns the top of the
// stack unconverted; on a failure parseOk is false and errorText is set.
Extended evaluateExtended();

// Builds program().fast from program().instrs.
void prepareFast();

// Evaluates in double arithmetic with error bounds. Returns false when the
// bounds do not prove that the Extended computation gives the same Single
// (or the same failure); otherwise sets `result` (or the failure).
bool evaluateFast(Single& result);

// Chooses the double path where it is proven equal (default true).
extern bool fastPathEnabled;

// Counts of evaluations that took each path, for the tests.
extern long fastEvaluations;
extern long extendedEvaluations;

}  // namespace engine

// Releases the engine's lists and its compiled expression.
void resetEngineState();
