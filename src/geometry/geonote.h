// The notes of the plane transformations (Tnote): a read-only memo with
// the sequence of the tool's commands, in the current language or from
// the loaded language file. It reads nothing of the tool's state.
#pragma once

#include "core/programdialog.h"

class QLabel;
class QPlainTextEdit;

namespace geometry {

class Tnote : public ProgramDialog {
  Q_OBJECT
 public:
  explicit Tnote(QWidget* owner);

  QLabel* Panel1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace geometry
