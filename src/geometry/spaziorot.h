// The rotation dialog of the cube window: for each of the three rotations
// its axis, its quarter turns (0..3, wrapping) and its sense. OK hands the
// settings back; Cancel leaves them as they were. The controls' rules are
// geometry::CuborotForm.
#pragma once

#include <array>

#include "core/programdialog.h"
#include "geometry/spaziorotmath.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace geometry {

class Tcuborot : public ProgramDialog {
  Q_OBJECT
 public:
  // settings: the cube window's rotations, loaded now and written by OK
  // only; hints: the cube window's hint memory of this dialog.
  Tcuborot(QWidget* owner, RotationSettings& settings, DialogHintMemory& hints);

  void BitBtn1Click() override;
  // The up-down of rotation i (0..2) moved; its sense buttons clicked.
  void turnsClick(int i);
  void clockwiseClick(int i);
  void anticlockwiseClick(int i);

  const CuborotForm& form() const { return form_; }

  // Controls, by their design names (index 0..2 for I, II, III).
  std::array<QGroupBox*, 3> groups{};  // prima, seconda, terza
  std::array<std::array<QRadioButton*, 3>, 3> axisItems{};
  std::array<QLineEdit*, 3> edits{};            // eprima, eseconda, eterza
  std::array<QSpinBox*, 3> updowns{};           // pprima, pseconda, pterza
  std::array<QToolButton*, 3> clockwise{};      // rota1d, rota2d, rota3d
  std::array<QToolButton*, 3> anticlockwise{};  // rota1s, rota2s, rota3s

 private:
  // The controls show the form.
  void showForm();

  RotationSettings& settings_;
  CuborotForm form_;
  std::array<QButtonGroup*, 3> axisGroups_{};
};

}  // namespace geometry
