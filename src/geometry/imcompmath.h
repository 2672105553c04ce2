// The plain part of the component dialog (Tcompo) of the Cartesian tool:
// the two vectors as components or as modulus and angle, what the dialog
// shows when it opens and what its OK writes into the tool. The kind of
// data chosen in the dialog reaches the tool only with OK; Cancel writes
// nothing. Plain C++, no Qt.
//
// The dialog calls, on
//   activation: form := openCompo(model); texts from compoTexts();
//   a click on the radio group: form.chooseKind(item);
//   an up-down click (the x, y and angle ones): field.step(direction,
//     updowns.increment) then updowns.click(); the modulus up-downs step
//     by 1; a release: updowns.release();
//   OK: commitCompo(form, model), then the tool's dialogDrawing.
#pragma once

#include <array>

#include "geometry/cartesianemath.h"
#include "geometry/immivetmath.h"

namespace geometry {

VectorDialogTexts compoTexts();

struct CompoForm {
  int dataKind = 0;  // 0 components, 1 modulus and angle
  std::array<UpDownField, 2> x, y, modulus, angle;
  // The radio group: the fields of the chosen kind enabled, the others
  // disabled.
  void chooseKind(int kind);
};
CompoForm openCompo(const CartesModel& model);
void commitCompo(const CompoForm& form, CartesModel& model);

}  // namespace geometry
