// The component dialog (Tcompo) of the Cartesian tool: the two vectors as
// components or as modulus and angle. What it shows and what OK writes is
// in imcompmath.h; Cancel writes nothing, the kind of data included.
#pragma once

#include "geometry/imcompmath.h"
#include "geometry/immivet.h"

class QRadioButton;
class QGroupBox;

namespace geometry {

class Tcompo : public ProgramDialog {
  Q_OBJECT
 public:
  Tcompo(QWidget* owner, CartesModel& model, DialogHintMemory& hints);

  CompoForm form;
  AcceleratingUpDowns updowns;
  std::array<VectorField, 2> x, y, modulus, angle;
  QGroupBox* tipodati = nullptr;
  std::array<QRadioButton*, 2> kinds{};

  void tipodatiClick(int kind);
  void BitBtn1Click() override;

 private:
  void refresh();
  CartesModel& model_;
};

}  // namespace geometry
