// Tsimm: the symmetry dialog of the parametric curves and the transforms of
// functions. The kind (about a point or one of four lines), the centre or
// the axis in units, and the red mark; its OK stores them in the shared
// transformation state and tells whether the saved symmetric picture may be
// shown again (symmetryImageReady). Cancel stores nothing. The controls are
// set from the stored parameters at every activation.
//
//   auto* d = new Tsimm(this);
//   if (apriModale(d) != QDialog::Accepted) return;  // freed here
#pragma once

#include "core/programdialog.h"
#include "graphs/trasformate.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace graphs {

class Tsimm : public ProgramDialog {
  Q_OBJECT
 public:
  explicit Tsimm(QWidget* owner);

  QGroupBox* tiposim = nullptr;
  QButtonGroup* kinds = nullptr;  // the five items of tiposim
  QLineEdit* Edit1 = nullptr;
  QSpinBox* xzero = nullptr;
  QLineEdit* Edit2 = nullptr;
  QSpinBox* yzero = nullptr;
  QCheckBox* centrasse = nullptr;

  // The parameters the controls show.
  SymmetryParams shown() const;
  void FormActivate();
  void tiposimClick();
  void BitBtn1Click() override;

 protected:
  bool event(QEvent* e) override;
};

}  // namespace graphs
