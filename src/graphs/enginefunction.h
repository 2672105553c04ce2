// The bridge between the plotting routines and the expression engine: a
// slot compiled once and evaluated as a function of x.
#pragma once

#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/plotting.h"

namespace graphs {

// Compiles expressionSlots[slot] with beginExpression, toPostfix,
// storeTokens and checkPostfix, each while parseOk holds. Returns parseOk;
// on failure errorText holds the reason.
bool compileSlot(Byte slot);

// One evaluation of the compiled expression at x: the engine's value and
// whether the point is defined.
Sample evaluateAt(Single x);

// The evaluator over the engine's current compiled expression.
Evaluator engineEvaluator();

// A compiled expression kept apart from the engine's: another tool may
// compile its own formulas meanwhile, and this one still evaluates what it
// compiled. Evaluation swaps the kept tokens in for the call and puts the
// engine's back afterwards.
class KeptExpression {
 public:
  // Takes the engine's current compiled expression.
  void capture();
  bool empty() const { return tokens_.empty(); }

  // While a Use exists, the engine evaluates the kept expression.
  class Use {
   public:
    explicit Use(const KeptExpression& kept);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    bool swapped_ = false;
    std::vector<std::string> saved_;
    int savedCount_ = 0;
  };

 private:
  std::vector<std::string> tokens_;
  int count_ = 0;
};

}  // namespace graphs
