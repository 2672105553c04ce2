// Tmtangente: asks, before f' is drawn, whether the moving tangent is to be
// shown.
#pragma once

#include <QDialog>

#include "core/strumento.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace graphs {

class Tmtangente : public QDialog {
  Q_OBJECT
 public:
  // showTangent: the graph tool's choice, set by OK; hints: the graph tool's
  // dialog hint memory (shared with its entry dialog).
  Tmtangente(QWidget* owner, bool& showTangent, DialogHintMemory& hints);

  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

  void CheckBox1Click();
  void BitBtn1Click();

 private:
  bool& showTangent_;
};

}  // namespace graphs
