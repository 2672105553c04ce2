// Timmisuper: the entry dialog of the surfaces tool. The formula z = f(x, y)
// (checked with the variables x and y, stored in slot 0), the eight example
// surfaces of the combo `funzioni` and the axes option "assi". Choosing an
// example puts its formula into the edit; only an OK that passes writes the
// slot, the tool's text, its example and showAxes. Cancel leaves them all.
#pragma once

#include <string>

#include "graphs/entrydialog.h"

class QCheckBox;
class QComboBox;

namespace graphs {

class Timmisuper : public EntryDialog {
  Q_OBJECT
 public:
  // surfaceText and exampleIndex: the tool's, kept from one opening to the
  // next; hints: the tool's dialog hint memory.
  Timmisuper(QWidget* owner, std::string& surfaceText, int& exampleIndex, DialogHintMemory& hints);

  FunctionEdit* nome = nullptr;
  QCheckBox* assi = nullptr;
  QComboBox* funzioni = nullptr;

  // An example: its formula in the edit (checked at OK).
  void funzioniChange();
  void BitBtn1Click() override;

 private:
  int& exampleIndex_;
};

}  // namespace graphs
