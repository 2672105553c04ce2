// Trota: the roto-translation dialog of the parametric curves and the
// transforms of functions: the new origin O' in grid units, the angle in
// whole degrees (wrapping) and the new axes. Its OK stores them in the
// shared transformation state and tells whether the saved picture may be
// shown again (rotoImageReady); Cancel stores nothing. The controls are set
// from the stored parameters at every activation. Its hints are kept with
// the parametric dialog's.
#pragma once

#include "core/programdialog.h"
#include "graphs/trasformate.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace graphs {

class Trota : public ProgramDialog {
  Q_OBJECT
 public:
  explicit Trota(QWidget* owner);

  QLineEdit* orix = nullptr;
  QSpinBox* porix = nullptr;
  QLineEdit* oriy = nullptr;
  QSpinBox* poriy = nullptr;
  QLineEdit* edangolo = nullptr;
  QSpinBox* pangolo = nullptr;
  QCheckBox* nassi = nullptr;

  RotoParams shown() const;
  void FormActivate();
  void BitBtn1Click() override;

 protected:
  bool event(QEvent* e) override;
};

}  // namespace graphs
