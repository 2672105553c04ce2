// The coefficients a, b and c shared by the coefficient dialog and the
// second-degree and linear solvers.
#pragma once

#include "core/vgenerale.h"

extern Extended coefValueA;
extern Extended coefValueB;
extern Extended coefValueC;

// The three back to 0 (one of resetSharedState's).
void resetCoefficients();
