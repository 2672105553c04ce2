// The function-entry dialogs: what every dialog that takes a formula shares,
// on the program's dialog base (core/programdialog.h): the error label
// `Label1` (yellow bold on black, hidden), the OK, Cancel and Help column,
// the grid check box `retic`, the function edits whose click hides the
// error, the hints popup bound to the owning tool's hint memory, and the
// declarative list of fields that the OK checks and writes.
//
// A dialog lists its fields; it never writes the tool's variables before
// its OK closes it. preparaDialogo fills the edits from the stored texts;
// the OK checks every field (one field: verificaFunzione; several: the
// verificaCampi of the prefix and fragments) and, when all pass, writes each
// slot and each stored text and closes with Accepted; otherwise it beeps,
// shows the reason and stays open. Cancel writes nothing.
//
//   class Timmisdoppio : public EntryDialog {
//    public:
//     Timmisdoppio(QWidget* owner, ...) : EntryDialog(owner, {"immisdoppio", 902, 420, 200}) {
//       nome = makeFunctionEdit("nome", {46, 32, 252, 26});
//       bis = makeFunctionEdit("bis", {46, 64, 252, 26});
//       addField({nome, 2, 0, &xText, " in: x "});
//       addField({bis, 2, 1, &yText, " in: y "});
//       setFieldsPrefix(hintTexts[154]);
//       // typing checks silently (verificaCampo), writes nothing
//       onSignal(nome, &QLineEdit::textEdited, this, [this] { checkWhileTyping(0); });
//       preparaDialogo(parametricDialogHints);
//     }
//   };
//
// A coefficient field (valutaCoefficiente, run while the user types) is
// given the dialog's own copies of its text and value; the dialog's OK
// writes them to the tool's variables, so that Cancel commits nothing.
//
// The one-function dialogs are Timmissione (graphs/immissione.h) with their
// own OneFunctionEntry record.
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/programdialog.h"
#include "core/strumento.h"

class QCheckBox;
class QLabel;

namespace graphs {

// The function edit: a click hides the dialog's error (nascondiErrore).
class FunctionEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

struct EntryDialogSpec {
  const char* name;  // the object name: "immissione"
  int helpTopic;     // BitBtn3's topic: 901 for Timmissione
  int clientWidth;
  int clientHeight;
};

// One field of the dialog: the edit, the variable mode (1 a function of x,
// 2 of t, 0 a constant), the slot it fills, the tool's stored text, and the
// fragment the multi-field OK shows when it fails.
struct FieldSpec {
  QLineEdit* edit;
  Byte mode;
  int slot;
  std::string* stored;
  std::string fragment = {};
};

class EntryDialog : public ProgramDialog {
  Q_OBJECT
 public:
  EntryDialog(QWidget* owner, const EntryDialogSpec& design);

  QLabel* Label1 = nullptr;    // the error label
  QCheckBox* retic = nullptr;  // the grid option, where the dialog has one

  // The error label shows the text (plain), after a beep.
  void refuse(const std::string& win1252Error);
  // nascondiErrore: the error disappears when the user goes back to the text.
  void nascondiErrore();
  // reticClick: the grid option of every plotting tool.
  void reticClick();
  // The OK: checkFields, then closes with Accepted when they pass.
  void BitBtn1Click() override;

  const std::vector<FieldSpec>& fields() const { return fields_; }

 protected:
  // An edit (bold, at most 255 characters, hints off) whose click hides the
  // error.
  FunctionEdit* makeFunctionEdit(const char* name, const QRect& place);
  // Makes the grid check box (before preparaDialogo).
  QCheckBox* makeRetic(int x, int y);
  void addField(FieldSpec field);
  // The multi-field OK's message before the failing fragments (Windows-1252).
  void setFieldsPrefix(std::string prefix) { prefix_ = std::move(prefix); }

  // preparaDialogo: hints from the memory, the grid check from showGrid,
  // each edit from its stored text, cursor 5 on the buttons, the caption
  // and hints of the current language.
  void preparaDialogo(DialogHintMemory& memory, bool* firstOpening = nullptr,
                      HintMemoryUse use = {});

  // The OK's check: true when every field passed, and then the slots and
  // the stored texts are written. Otherwise nothing is written, the error
  // shows and the dialog stays open.
  bool checkFields();
  // verificaCampo of field i while the user types: hides the error, checks
  // silently; returns whether the field passed. Writes nothing.
  bool checkWhileTyping(int i);

 private:
  std::vector<FieldSpec> fields_;
  std::string prefix_;
};

// nuovaFunzione, the dialog's side: shows the tool's entry dialog modally
// with cursor 5 on its buttons and frees it; true when it closed with OK and
// parseOk holds, the only case in which the tool takes the new function.
// The plotting tools call PlotTool::nuovaFunzione, which wraps this.
bool nuovaFunzione(EntryDialog* dialog);

}  // namespace graphs
