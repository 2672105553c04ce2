#include "calculus/lunglinea.h"

namespace calculus {

QPointer<Tintelinea> intelinea;

namespace {

// Timmissionef: the edit `nomea`, no grid box; typing hides the error.
constexpr graphs::OneFunctionEntry immissionefEntry{"immissionef", "nomea", 0,  1,
                                                    901,           false,   {}, true};
const StripToolRecord intelineaRecord{
    graphs::intelineaMember, StripKind::length, 144,        false, true, false,
    estremiMember,           immissionefEntry,  lengthState};

}  // namespace

Tintelinea::Tintelinea(QWidget* owner) : StripTool(intelineaRecord, owner) {
  intelinea = this;
}

}  // namespace calculus
