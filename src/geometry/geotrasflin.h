// The matrix dialog of the plane transformations (Taffina): the six
// coefficients of x' = a x + b y + c, y' = a' x + b' y + c' typed as
// expressions, a list of presets, and the OK that names the fields in
// error. It works on the form of geotrasflinmath.h: only an OK that
// closes it writes the slot; Cancel writes nothing.
#pragma once

#include <array>

#include "geometry/geotrasflinmath.h"
#include "graphs/entrydialog.h"

class QComboBox;

namespace geometry {

class Taffina : public graphs::EntryDialog {
  Q_OBJECT
 public:
  // Loads slot state.currentSlot.
  Taffina(QWidget* owner, GeoState& state);

  QComboBox* combinato = nullptr;
  // The fields of c, a, b, c', a', b' (the indices of matrixTexts).
  std::array<graphs::FunctionEdit*, 6> fields{};

  // The change of field i (its text as it stands).
  void fieldChange(int i);
  // combinatoChange: the preset of the list's item.
  void combinatoChange();
  void BitBtn1Click() override;

  const AffineForm& form() const { return form_; }

 private:
  void showForm();
  GeoState& state_;
  AffineForm form_;
  DialogHintMemory hints_;
  bool firstOpening_ = false;
};

}  // namespace geometry
