// TImsolidi: the solid's function and ends, and the axis it turns about. A
// click in a field checks it at once (a failure beeps and shows why); the
// OK checks y, X2 and X1 in this order and, when all pass, writes the
// slots 0, 1, 2, the three texts and the axis. Cancel writes nothing.
#pragma once

#include "calculus/solrotazionemath.h"
#include "graphs/entrydialog.h"

class QGroupBox;
class QRadioButton;

namespace calculus {

class TImsolidi : public graphs::EntryDialog {
  Q_OBJECT
 public:
  TImsolidi(QWidget* owner, SolidModel& model, DialogHintMemory& hints);

  graphs::FunctionEdit* nome = nullptr;
  graphs::FunctionEdit* estrinf = nullptr;  // X1
  graphs::FunctionEdit* estrsup = nullptr;  // X2
  QGroupBox* asser = nullptr;
  QRadioButton* asseX = nullptr;
  QRadioButton* asseY = nullptr;

  // The checks of one field (0 nome, 1 estrinf, 2 estrsup) on a click.
  void BitBtn4Click() { checkField(0); }
  void BitBtn6Click() { checkField(1); }
  void BitBtn5Click() { checkField(2); }
  void BitBtn1Click() override;

 private:
  void checkField(int i);
  SolidModel& model_;
};

}  // namespace calculus
