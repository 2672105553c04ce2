// Tmtangente: asks, before f' is drawn, whether the moving tangent is to be
// shown. A ProgramDialog with OK and Cancel and no hints toggle.
#pragma once

#include "core/programdialog.h"

class QCheckBox;
class QLabel;

namespace graphs {

class Tmtangente : public ProgramDialog {
  Q_OBJECT
 public:
  // showTangent: the graph tool's choice, set by OK; hints: the graph tool's
  // dialog hint memory (shared with its entry dialog).
  Tmtangente(QWidget* owner, bool& showTangent, DialogHintMemory& hints);

  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;

  void CheckBox1Click();
  void BitBtn1Click() override;

 private:
  bool& showTangent_;
};

}  // namespace graphs
