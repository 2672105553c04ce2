// The plain parts of the two vector dialogs: the read-only fields with
// their up-downs (range, wrap, enabled state, the accelerating clicks),
// and the vector dialog (Tdativet) of the vector-operations window: what it
// shows when it opens and what its OK writes into the tool. Cancel writes
// nothing. Plain C++, no Qt.
//
// The dialog calls, on
//   activation: form := openDativet(model, operation) (the operation the
//     user chose for the new drawing); show each field's position, range
//     and enabled state; texts from dativetTexts();
//   an up-down click: field.step(direction, updowns.increment) then
//     updowns.click(); its mouse release: updowns.release();
//   OK: commitDativet(form, model), then the tool's dialogDrawing.
#pragma once

#include <array>
#include <string>

#include "geometry/vettorimath.h"

namespace geometry {

// An up-down with its read-only edit.
struct UpDownField {
  int min = 0;
  int max = 0;
  int position = 0;
  bool wrap = false;
  bool enabled = true;

  // A position from the tool: kept inside the range.
  void place(int value);
  // One click up (+1) or down (-1) by the increment: past an end it wraps
  // to the other end, or stops at the end.
  void step(int direction, int increment = 1);
};

// A field of the range (an empty range becomes its minimum) at the value,
// kept inside it.
UpDownField makeField(int min, int max, bool wrap, int value, bool enabled = true);

// The up-downs that speed up while an arrow is held: from 10 clicks the
// increment is 2, from 20 on 5, from 30 on 10; a release starts again at 1.
struct AcceleratingUpDowns {
  int clickCount = 0;
  int increment = 1;
  void click();
  void release() {
    clickCount = 0;
    increment = 1;
  }
};

// The texts of a vector dialog in the current language, Windows-1252.
struct VectorDialogTexts {
  std::string caption;
  std::string firstVector, secondVector, lines;  // group labels
  std::string okHint, cancelHint, helpHint;
  std::string xHint, yHint, modulusHint, angleHint;
  std::string line1Hint, line2Hint;
  std::string showHintsItem;
  // Tcompo only: the radio group and its two items.
  std::string kindCaption;
  std::array<std::string, 2> kinds;
};
VectorDialogTexts dativetTexts();

struct DativetForm {
  int operation = resultantOp;
  // The application points (units), the moduli (units), the angles of V0,
  // V1 and of the two lines (degrees).
  std::array<UpDownField, 2> x, y, modulus;
  std::array<UpDownField, 4> angle;
};
DativetForm openDativet(const VectorModel& model, int operation);
// OK: the application points, moduli and angles, and the tips from them.
void commitDativet(const DativetForm& form, VectorModel& model);

}  // namespace geometry
