/*
 * Hands the parametric member's design and hint memory to the common curve dialog.
 */
#include "graphs/fimmisdoppia.h"

#include "graphs/funzpara.h"

namespace graphs {

Timmisdoppio::Timmisdoppio(QWidget* owner, CurveTexts& stored, CurveDialogResult& result)
    : CurveDialog(owner, paraDialog(), stored, result, parametricDialogHints) {}

}  // namespace graphs
