// TImmitrasf: the entry dialog of the transforms of functions, an instance
// of the one-function dialog (y = f(x) in slot 0, the grid box, help 901).
//
//   auto* d = new Timmissione(this, ftrasfText, ftrasfDialogHints, immitrasfEntry);
#pragma once

#include "graphs/immissione.h"

namespace graphs {

inline constexpr OneFunctionEntry immitrasfEntry{"immitrasf", "nome", 0, 1, 901, true};

}  // namespace graphs
