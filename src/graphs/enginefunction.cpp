/*
 * Links plotting to the engine's shared globals: compiling replaces the engine's current program,
 * and an evaluator runs whichever program is current when it is called, not when it was made.
 */
#include "graphs/enginefunction.h"

#include "core/engineprogram.h"

namespace graphs {

bool compileSlot(Byte slot) {
  return compileExpressionSlot(slot);
}

Sample evaluateAt(Single x) {
  xValue = x;
  Sample s;
  s.value = evaluatePostfix(valStack);
  s.ok = pointDefined && parseOk;
  return s;
}

Evaluator engineEvaluator() {
  return [](Single x) { return evaluateAt(x); };
}

void KeptExpression::capture() {
  program_ = engine::currentProgram();
}

// saved_ is filled before the swap, so nested Uses must end in reverse order.
KeptExpression::Use::Use(const KeptExpression& kept) : saved_(engine::currentProgram()) {
  engine::setCurrentProgram(kept.program_.get());
}

KeptExpression::Use::~Use() {
  engine::setCurrentProgram(std::move(saved_));
}

}  // namespace graphs
