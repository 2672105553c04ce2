/*
 * Gives the shared strip tool base its settings for the mean value: a constant record carries the
 * limits, entry form and state, and the constructor publishes the window in a guarded pointer.
 */
#include "calculus/valormedio.h"

namespace calculus {

QPointer<Tvmedio> vmedio;

namespace {

// Tfimfunzionivm: the edit `nomea`, no grid box.
constexpr graphs::OneFunctionEntry fimfunzionivmEntry{"fimfunzionivm", "nomea", 0,    1, 901,
                                                      false,           {},      false};
const StripToolRecord vmedioRecord{
    graphs::vmedioMember, StripKind::mean,    131,      false, false, true,
    estremintvmMember,    fimfunzionivmEntry, meanState};

}  // namespace

Tvmedio::Tvmedio(QWidget* owner) : StripTool(vmedioRecord, owner) {
  vmedio = this;
  angleFactor = 1;
}

}  // namespace calculus
