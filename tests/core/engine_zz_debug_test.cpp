/*
 * Takes one fixed expression through the conversion, token storage and postfix check in that
 * order, then prints the compiled instructions and the fast evaluator's answer at one y, with no
 * expectations.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "core/engineprogram.h"
#include "core/vgenerale.h"
TEST(ZZDebug, One) {
  resetSharedState();
  variableMode = 0;
  expressionSlots[0] = "s(s((s(p))*((y)-(2))))";
  beginExpression(0);
  toPostfix(opStack, outList, expressionSlots[0]);
  storeTokens(outList);
  parseOk = !checkPostfix();
  for (auto& f : engine::program().fast) printf("op %d leaf %d leaf2 %d v %g e %g v2 %g e2 %g\n", int(f.op), f.leaf, f.leaf2, f.value, f.error, f.value2, f.error2);
  yValue = -7.4261088371276855f;
  Single r = 0;
  bool ok = engine::evaluateFast(r);
  printf("ok %d r %g\n", ok, r);
}
