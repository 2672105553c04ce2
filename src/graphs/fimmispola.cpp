/*
 * Gives the common curve dialog the polar design and owns its hint memory, with a reset to a
 * default-constructed one.
 */
#include "graphs/fimmispola.h"

#include "core/sharedstate.h"

namespace graphs {

DialogHintMemory polarDialogHints;

namespace {
const SharedStateReset polarHintsReset([] { polarDialogHints = DialogHintMemory{}; });
}  // namespace

Timmispola::Timmispola(QWidget* owner, CurveTexts& stored, CurveDialogResult& result)
    : CurveDialog(owner, polaDialog(), stored, result, polarDialogHints) {}

}  // namespace graphs
