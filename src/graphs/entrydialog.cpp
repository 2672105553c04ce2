/*
 * Connects the formula dialogs' widgets to the checks in entrychecks. A derived dialog makes its
 * edits and grid box, registers its fields, then calls preparaDialogo to load the stored texts. OK
 * runs checkFields and closes only on success; a failure goes through refuse and leaves the dialog
 * open. Text is converted between Qt strings and Windows-1252 on the way in and out.
 */
#include "graphs/entrydialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "graphs/entrychecks.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace graphs {

// The base class handles the press first, so the caret is already placed when listeners to clicked
// run.
void FunctionEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  emit clicked();
}

EntryDialog::EntryDialog(QWidget* owner, const EntryDialogSpec& design)
    : ProgramDialog(owner, {design.name, design.clientWidth, design.clientHeight, QColor()}) {
  setHelpTopic(design.helpTopic);
  setModal(true);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Plain text keeps a formula containing < from being read as markup.
  Label1->setTextFormat(Qt::PlainText);
  // Without this the label would not paint its own black background.
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, colours::black);
  p.setColor(QPalette::WindowText, colours::yellow);
  Label1->setPalette(p);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->hide();

  addButtonColumn({design.clientWidth - 90});
}

FunctionEdit* EntryDialog::makeFunctionEdit(const char* name, const QRect& place) {
  auto* edit = new FunctionEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(place);
  edit->setMaxLength(255);
  QFont bold = edit->font();
  bold.setBold(true);
  edit->setFont(bold);
  platform::setShowHint(edit, false);
  onSignal(edit, &FunctionEdit::clicked, this, [this] { nascondiErrore(); });
  return edit;
}

QCheckBox* EntryDialog::makeRetic(int x, int y) {
  retic = new QCheckBox(this);
  retic->setObjectName(QStringLiteral("retic"));
  retic->move(x, y);
  onClick(retic, this, [this] { reticClick(); });
  return retic;
}

void EntryDialog::addField(FieldSpec field) {
  fields_.push_back(std::move(field));
}

// Both the grid box and the fields must exist by now: a null retic is skipped, and a field added
// later would open with an empty edit.
void EntryDialog::preparaDialogo(DialogHintMemory& memory, bool* firstOpening, HintMemoryUse use) {
  bindHintMemory(memory, firstOpening, use);
  if (retic) retic->setChecked(showGrid);
  for (const FieldSpec& f : fields_)
    if (f.edit && f.stored) f.edit->setText(platform::fromWin1252(*f.stored));
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  setWindowTitle(tableText(captionTexts, 54));
  if (retic) {
    retic->setText(tableText(captionTexts, 46));
    retic->adjustSize();
  }
}

void EntryDialog::refuse(const std::string& win1252Error) {
  platform::beep();
  Label1->setText(platform::fromWin1252(win1252Error));
  Label1->adjustSize();
  Label1->show();
}

void EntryDialog::nascondiErrore() {
  Label1->hide();
}

void EntryDialog::reticClick() {
  showGrid = retic->isChecked();
}

void EntryDialog::BitBtn1Click() {
  if (checkFields()) accept();
}

// With one field the user sees the engine's own reason; with several, only the prefix and the
// fragments of the failing fields, such as " in: y ".
bool EntryDialog::checkFields() {
  if (fields_.size() == 1) {
    const FieldSpec& f = fields_.front();
    std::string typed = platform::toWin1252(f.edit->text());
    // verificaFunzione hands back the typed text even when it is invalid, so it goes to a local
    // first and reaches the tool's text only after success.
    std::string pending;
    if (!verificaFunzione(typed, f.mode, f.slot, pending)) {
      refuse(errorText);
      return false;
    }
    if (f.stored) *f.stored = pending;
    return true;
  }
  std::vector<EntryField> checks;
  for (const FieldSpec& f : fields_)
    checks.push_back(
        {platform::toWin1252(f.edit->text()), f.mode, f.slot, f.stored, nullptr, f.fragment});
  std::string message;
  if (verificaCampi(checks, prefix_, message)) return true;
  refuse(message);
  return false;
}

// An index outside the field list counts as a failed check. A pass here leaves parseOk false, so
// OK has to check again.
bool EntryDialog::checkWhileTyping(int i) {
  if (i < 0 || i >= static_cast<int>(fields_.size())) return false;
  nascondiErrore();
  bool ok = false;
  verificaCampo(platform::toWin1252(fields_[i].edit->text()), fields_[i].mode, ok);
  return ok;
}

bool nuovaFunzione(EntryDialog* dialog) {
  useProgramCursor({dialog->BitBtn1, dialog->BitBtn2, dialog->BitBtn3});
  const int result = apriModale(dialog);
  // A successful OK sets parseOk just before accepting, so both conditions hold together.
  return result == QDialog::Accepted && parseOk;
}

}  // namespace graphs
