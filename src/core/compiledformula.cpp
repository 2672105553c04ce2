#include "core/compiledformula.h"

#include "core/engineprogram.h"

namespace {

// What a formula that did not compile evaluates: a program of no
// instruction, which fails with "Sintax error".
engine::Program& nothingCompiled() {
  static engine::Program empty;
  return empty;
}

}  // namespace

Single CompiledFormula::evaluate() const {
  return engine::evaluate(program_ ? *program_ : nothingCompiled());
}

Single CompiledFormula::at(Single x) const {
  xValue = x;
  return evaluate();
}

Single CompiledFormula::at(Single x, Single y) const {
  xValue = x;
  yValue = y;
  return evaluate();
}

CompiledFormula compileFormula(const std::string& text, Byte mode) {
  CompiledFormula f;
  f.program_ = engine::compileText(text, mode).program;
  return f;
}
