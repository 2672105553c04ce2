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
  tokens_ = tokenArray;
  count_ = tokenCountPlusOne;
}

KeptExpression::Use::Use(const KeptExpression& kept) {
  if (kept.tokens_ == tokenArray && kept.count_ == tokenCountPlusOne) return;
  saved_ = tokenArray;
  savedCount_ = tokenCountPlusOne;
  tokenArray = kept.tokens_;
  tokenCountPlusOne = kept.count_;
  engine::compileTokens();
  swapped_ = true;
}

KeptExpression::Use::~Use() {
  if (!swapped_) return;
  tokenArray = std::move(saved_);
  tokenCountPlusOne = savedCount_;
  engine::compileTokens();
}

}  // namespace graphs
