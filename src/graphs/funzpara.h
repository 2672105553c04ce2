// The parametric curves' unit: what it shares with the other tools before
// its window comes. The hint memory of its entry dialog Timmisdoppio, also
// taken by the roto-translation dialog Trota.
#pragma once

#include "core/strumento.h"

namespace graphs {

extern DialogHintMemory parametricDialogHints;

}  // namespace graphs
