// The program's shared variables go back to their start values in one
// place: resetSharedState() (declared in core/vgenerale.h) runs the reset of
// every unit that keeps such variables. A unit adds its own reset beside the
// variables it owns, after their definitions:
//
//   Extended calculatorMemory = 0;
//   void resetCalculator() { calculatorMemory = 0; }
//   namespace {
//   const SharedStateReset calculatorReset(resetCalculator);
//   }
//
// Resets run in the order the units were initialised; each touches only
// its own unit's variables.
#pragma once

class SharedStateReset {
 public:
  using Function = void (*)();
  explicit SharedStateReset(Function reset);
  SharedStateReset(const SharedStateReset&) = delete;
  SharedStateReset& operator=(const SharedStateReset&) = delete;
};

// How many resets are registered (for the tests).
int sharedStateResetCount();
