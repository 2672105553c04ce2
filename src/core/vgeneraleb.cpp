/*
 * Holds three coefficients, all 0 at the start, and registers the function that zeroes them
 * together.
 */
#include "core/vgeneraleb.h"

#include "core/sharedstate.h"

Extended coefValueA = 0;
Extended coefValueB = 0;
Extended coefValueC = 0;

void resetCoefficients() {
  coefValueA = coefValueB = coefValueC = 0;
}

namespace {
const SharedStateReset coefficientReset(resetCoefficients);
}  // namespace
