/*
 * Holds one dialog memory, default-constructed and shared between tools.
 */
#include "graphs/funzpara.h"

namespace graphs {

DialogHintMemory parametricDialogHints;

}  // namespace graphs
