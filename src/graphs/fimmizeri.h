// Timmizeri: the entry dialog of the graphical solution of equations. The
// equation is typed as f(x) = 0 or as f(x) alone: its OK cuts the text at
// the first "=" and checks what is left (funzerimath.h); when it passes,
// slot 0 takes it and the tool's equation text its label. Cancel, or an OK
// that fails, leaves both as they were.
#pragma once

#include <string>

#include "graphs/entrydialog.h"

namespace graphs {

class Timmizeri : public EntryDialog {
  Q_OBJECT
 public:
  // equationText: the tool's equation as shown (" ln x + x = 0 ").
  Timmizeri(QWidget* owner, std::string& equationText, DialogHintMemory& hints);

  FunctionEdit* nome = nullptr;

  void BitBtn1Click() override;

 private:
  std::string& equationText_;
};

}  // namespace graphs
