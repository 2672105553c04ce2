// The bridge between the plotting routines and the expression engine: a
// slot compiled once and evaluated as a function of x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/plotting.h"

namespace engine {
struct Program;
}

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
// compiled. A Use makes the kept program the one evaluatePostfix runs and
// puts the engine's back afterwards: two pointer swaps (tokenArray is left
// as it is).
class KeptExpression {
 public:
  // Takes the engine's current compiled expression.
  void capture();
  bool empty() const { return program_ == nullptr; }

  // While a Use exists, the engine evaluates the kept expression.
  class Use {
   public:
    explicit Use(const KeptExpression& kept);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    std::shared_ptr<engine::Program> saved_;
  };

 private:
  std::shared_ptr<engine::Program> program_;
};

}  // namespace graphs
