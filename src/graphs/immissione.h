// Timmissione: the one-function entry dialog. The graph tool's (one
// function y = f(x), stored in slot 0) is the reference member; its
// siblings, laid out alike, are instances with their own record: the slot,
// the variable mode, the help topic, the grid box or not, the edit's name,
// the hint toggle, and whether typing hides the error.
//
//   // Tfpoli's, with the record immissioneEntry:
//   auto* d = new Timmissione(this, graphFunctionText, fpoliDialogHints);
//   // a sibling without the grid box whose edit is `nomea`:
//   constexpr OneFunctionEntry immissionefEntry{"immissionef", "nomea", 0, 1, 901,
//                                               false, {.attachPopup = false}, true};
//   auto* d = new Timmissione(this, lineFunctionText, lineDialogHints, immissionefEntry);
//   if (!nuovaFunzione(d)) return;  // the tool's own PlotTool::nuovaFunzione
//
// The dialog keeps what the user types in its edit: only an OK that passes
// writes the slot and the tool's text; Cancel leaves both as they were.
#pragma once

#include <string>

#include "graphs/entrydialog.h"

namespace graphs {

struct OneFunctionEntry {
  const char* name = "immissione";  // the dialog's object name
  const char* editName = "nome";
  int slot = 0;
  Byte mode = 1;  // 1: a function of x
  int helpTopic = 901;
  bool grid = true;  // the check box `retic` "reticolo"
  HintMemoryUse hints = {};
  bool typingHidesError = false;  // the edit's OnChange hides the error too
};

// Timmissione of the function graph tool Tfpoli.
inline constexpr OneFunctionEntry immissioneEntry{};

class Timmissione : public EntryDialog {
  Q_OBJECT
 public:
  // storedText: the function as typed, kept by the tool's unit; hints: the
  // tool's dialog hint memory.
  Timmissione(QWidget* owner, std::string& storedText, DialogHintMemory& hints,
              const OneFunctionEntry& entry = immissioneEntry);

  FunctionEdit* nome = nullptr;  // the edit, whatever its name
};

}  // namespace graphs
