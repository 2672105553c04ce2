// What the engine's tests share: the calling protocol of an entry field,
// the compilation of a slot, and the outcome of one evaluation on either
// path of the evaluator.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

namespace enginetest {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

struct ChainOutcome {
  bool ok;
  std::string text;
  std::string error;
};

// The checking chain as an entry field runs it on a typed text.
inline ChainOutcome runEntryChain(const std::string& typed, Byte mode) {
  parseOk = true;
  variableMode = mode;
  expressionText = typed;
  if (expressionText.empty()) {
    parseOk = false;
    errorText = "Stringa vuota";
  }
  runCheckingChain();
  return {parseOk, expressionText, errorText};
}

// Compiles the expression in `slot`; true when it compiled.
inline bool compileSlot(Byte slot, Byte mode) {
  variableMode = mode;
  parseOk = true;  // toPostfix starts afresh
  return compileExpressionSlot(slot);
}

// Compiles `text` (internal notation) from `slot`.
inline bool compileText(const std::string& text, Byte mode = 0, Byte slot = 0) {
  expressionSlots[slot] = text;
  return compileSlot(slot, mode);
}

// One evaluation: its Single bit for bit, its failure, its run-time error.
struct Outcome {
  bool threw = false;
  std::uint32_t bits = 0;
  bool ok = false;
  bool defined = false;
  std::string error;

  bool operator==(const Outcome&) const = default;
};

// Evaluates the compiled expression on the double path (fast) or on the
// Extended one alone.
inline Outcome evaluateOn(bool fast) {
  engine::fastPathEnabled = fast;
  Outcome out;
  parseOk = true;
  errorText.clear();
  try {
    out.bits = std::bit_cast<std::uint32_t>(evaluatePostfix(valStack));
  } catch (const platform::RuntimeError&) {
    out.threw = true;
  }
  engine::fastPathEnabled = true;
  out.ok = parseOk;
  out.defined = pointDefined;
  out.error = errorText;
  return out;
}

}  // namespace enginetest
