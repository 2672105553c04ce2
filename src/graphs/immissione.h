// Timmissione: the entry dialog of the function graph tool (one function
// y = f(x), stored in slot 0).
#pragma once

#include <string>

#include "graphs/entrydialog.h"

class QLineEdit;

namespace graphs {

class Timmissione : public EntryDialog {
  Q_OBJECT
 public:
  // storedText: the function as typed, kept by the tool's unit; hints: the
  // tool's dialog hint memory.
  Timmissione(QWidget* owner, std::string& storedText, DialogHintMemory& hints);

  QLineEdit* nome = nullptr;

  // OK: checks the function; closes with OK only when it passes.
  void BitBtn1Click();

 private:
  std::string& stored_;
};

}  // namespace graphs
