// The function-entry dialogs: what every dialog that takes a formula shares
// (the error label, the OK, Cancel and Help buttons, the grid check box,
// the popup item that toggles its hints and the hint memory of the tool
// that owns it). Each dialog derives from EntryDialog and adds its fields.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "core/strumento.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace graphs {

class EntryDialog : public QDialog {
  Q_OBJECT
 public:
  EntryDialog(QWidget* owner, int helpTopic, int clientWidth, int clientHeight);

  QLabel* Label1 = nullptr;        // the error label
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QCheckBox* retic = nullptr;      // the grid option, where the dialog has one
  QMenu* PopupMenu1 = nullptr;
  QAction* Mostra = nullptr;

  // The error label shows the text (plain), after a beep.
  void refuse(const std::string& win1252Error);
  // nascondiErrore: the error disappears when the user goes back to the text.
  void nascondiErrore();
  // reticClick: the grid option of every plotting tool.
  void reticClick();
  // MostraClick: toggles the hints and stores the setting in the memory.
  void MostraClick();

 protected:
  // preparaDialogo: hints from the memory (firstOpening: the flag to use, the
  // memory's own when null), the grid check from showGrid, cursor 5 on the
  // buttons, the caption and hints of the current language.
  void preparaDialogo(DialogHintMemory& memory, bool* firstOpening = nullptr);
  // Makes the grid check box (before preparaDialogo).
  QCheckBox* makeRetic(int x, int y);

  static QString text(const TTextTable& table, int row);

 private:
  DialogHintMemory* memory_ = nullptr;
  int helpTopic_;
};

// nuovaFunzione: shows the tool's entry dialog modally with cursor 5 on its
// buttons and frees it; true when it closed with OK and parseOk holds, the
// only case in which the tool takes the new function.
bool nuovaFunzione(EntryDialog* dialog);

}  // namespace graphs
