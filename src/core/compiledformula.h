// A formula compiled into a program of its own, for the tools that
// evaluate several formulas, or a formula of their own beside the slots of
// the engine's interface (coefficient fields, the calculator).
//
// Compiling takes a checked text (what the checking chain leaves in
// expressionText, or what a slot holds) and a variable mode; it changes
// nothing the engine's interface shows: no slot, no tokenArray, not the
// expression that evaluatePostfix runs, not parseOk nor errorText. The
// same text compiled again in the same mode is found in a small cache,
// shared with compileExpressionSlot, so compiling at every timer tick or
// at every sample costs a look-up.
//
// Evaluating behaves as evaluatePostfix: it reads xValue, yValue and
// angleFactor; it sets parseOk and pointDefined; a failure leaves its
// message in errorText (parseOk set back to true in modes 1 to 3, where
// the sample is skipped); a result beyond the range of Single raises
// platform::RuntimeError.
//
// Usage, two functions evaluated at each sample (the area between them):
//
//   const CompiledFormula f = compileFormula(expressionSlots[0], 1);
//   const CompiledFormula g = compileFormula(expressionSlots[1], 1);
//   if (!f.ok() || !g.ok()) { show "Sintax error"; return; }
//   for (Single x = a; x <= b; x += step) {
//     const Single fx = f.at(x);
//     const bool fDefined = pointDefined;
//     const Single gx = g.at(x);
//     if (fDefined && pointDefined) area += (fx - gx) * step;
//   }
//
// A coefficient field, in mode 0:
//
//   if (checkText(typed, 0)) {
//     const CompiledFormula c = compileFormula(expressionText, 0);
//     if (c.ok()) value = c.evaluate();  // parseOk and errorText tell a failure
//   }
//
// A CompiledFormula is a small value: copies share one program.
#pragma once

#include <memory>
#include <string>

#include "core/vgenerale.h"

namespace engine {
struct Program;
}

class CompiledFormula {
 public:
  // Nothing compiled: evaluates to the failure "Sintax error".
  CompiledFormula() = default;

  // The text compiled (the compiler reports only "Sintax error").
  bool ok() const { return program_ != nullptr; }

  // The value at the current xValue and yValue.
  Single evaluate() const;
  // The value at x (xValue := x), and at x and y.
  Single at(Single x) const;
  Single at(Single x, Single y) const;

  // The program, for the engine's own use.
  const std::shared_ptr<engine::Program>& program() const { return program_; }

 private:
  friend CompiledFormula compileFormula(const std::string& text, Byte mode);
  std::shared_ptr<engine::Program> program_;
};

// Compiles a checked text (up to its first "@") in a variable mode.
CompiledFormula compileFormula(const std::string& text, Byte mode);
