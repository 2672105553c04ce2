// ProgramDialog: the base of the program's dialogs. It gives a dialog its
// fixed client size, the program's look (its window frame, its face colour,
// centred on the screen), the column of OK, Cancel and Help buttons
// (`BitBtn1`, `BitBtn2`, `BitBtn3`, with cursor 5 and their hints), the
// popup menu `PopupMenu1` whose item `Mostra` toggles the dialog's hints,
// bound to the hint memory of the tool that owns the dialog, and the way it
// is shown: modally through apriModale, freed afterwards in every case.
//
//   class Tmtangente : public ProgramDialog {
//    public:
//     Tmtangente(QWidget* owner, bool& showTangent, DialogHintMemory& hints)
//         : ProgramDialog(owner, {"mtangente", 347, 121}) {
//       addButtonColumn({258, 18, 42, {DialogButton::Ok, DialogButton::Cancel}});
//       CheckBox1 = new QCheckBox(this);  ... the dialog's own controls
//       bindHintMemory(hints, nullptr, {.attachPopup = false});
//     }
//     void BitBtn1Click() override { showTangent_ = CheckBox1->isChecked(); accept(); }
//   };
//
//   auto* d = new Tmtangente(this, showTangent_, fpoliDialogHints);
//   if (apriModale(d) != QDialog::Accepted) return;  // d is freed here
//
// Cancel (and the close box) always closes with Rejected and commits
// nothing: a dialog keeps what the user typed in its own controls and
// writes the tool's variables only in its OK, when it closes with Accepted.
// Every button runs through the run-time-error guard (guardedhandlers.h).
// Function-entry dialogs derive from graphs::EntryDialog, built on this.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <initializer_list>
#include <vector>

#include "core/colours.h"
#include "core/strumento.h"

class QAction;
class QMenu;
class QPushButton;

struct DialogSpec {
  const char* name;  // the object name: "immissione", "mtangente"
  int clientWidth;
  int clientHeight;
  // The face; an invalid colour keeps the style's own.
  QColor face = colours::silver;
  Qt::WindowFlags flags = dialogWindowFlags;
  bool centred = true;  // centred on the screen
};

enum class DialogButton {
  Ok,      // BitBtn1 "OK", the default button: BitBtn1Click
  Cancel,  // BitBtn2 "Cancel": closes with Rejected
  Help     // BitBtn3 "Help": opens the dialog's help topic
};

struct ButtonColumn {
  int x;
  int top = 12;
  int step = 36;  // from one button's top to the next
  std::vector<DialogButton> buttons = {DialogButton::Ok, DialogButton::Cancel, DialogButton::Help};
  QSize size = QSize(80, 28);
};

struct HintMemoryUse {
  // The popup menu offers the toggle (a right click on the dialog); false:
  // the menu is not attached, the dialog has no toggle.
  bool attachPopup = true;
  // MostraClick stores the setting for the next opening; false: a toggle
  // lasts for this opening only.
  bool storeToggle = true;
};

class ProgramDialog : public QDialog {
  Q_OBJECT
 public:
  ProgramDialog(QWidget* owner, const DialogSpec& design);

  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QMenu* PopupMenu1 = nullptr;
  QAction* Mostra = nullptr;

  // The OK button's handler: closes with Accepted. A dialog with fields
  // checks them and writes them here.
  virtual void BitBtn1Click();
  // MostraClick: toggles the dialog's hints (and stores the setting when
  // the memory is bound with storeToggle).
  void MostraClick();
  // The help topic of BitBtn3.
  int helpTopic() const { return helpTopic_; }
  void setHelpTopic(int topic) { helpTopic_ = topic; }

 protected:
  // The buttons in a column on the right, with their hints (hintTexts rows
  // 75 "conferma", 74 "annulla", 4 "guida|") and cursor 5.
  void addButtonColumn(const ButtonColumn& column);
  // One button where the design puts it (no hint).
  QPushButton* addDialogButton(DialogButton role, const QRect& place);

  // memoriaSuggerimenti: the dialog's hints from the tool's memory (the
  // first opening after the tool's creation takes showHints; firstOpening:
  // a flag kept elsewhere, dialogFirstActivation's entry, say), and the
  // Mostra item that toggles them.
  void bindHintMemory(DialogHintMemory& memory, bool* firstOpening = nullptr,
                      HintMemoryUse use = {});

 private:
  DialogHintMemory* memory_ = nullptr;
  bool storeToggle_ = true;
  int helpTopic_ = 0;
};

// apriModale for the program's dialogs: cursor 5 on its OK button, shown
// modally, freed afterwards. Returns the modal result.
int apriModale(ProgramDialog* dialog);
