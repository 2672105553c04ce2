/*
 * Builds the vector dialog and the arrow-driven fields it consists of. An arrow click goes from
 * the spin box to the callback set by bind, which steps the form's field, advances the
 * acceleration if there is one and repaints the edit; OK then commits the form to the model. A
 * field has to be made, put in its final place and bound, in that order.
 */
#include "geometry/immivet.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "core/colours.h"
#include "platform/application.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace geometry {

StepUpDown::StepUpDown(QWidget* parent) : QSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setFixedSize(18, 22);
  lineEdit()->setReadOnly(true);
}

// Does not call the base, so the spin box's own value stays put. Only the sign counts: Page Up,
// which Qt passes as 10 steps, becomes one call with +1.
void StepUpDown::stepBy(int steps) {
  if (steps == 0 || !onStep) return;
  const int direction = steps > 0 ? 1 : -1;
  platform::guarded([&] { onStep(direction); });
}

void StepUpDown::mouseReleaseEvent(QMouseEvent* event) {
  QSpinBox::mouseReleaseEvent(event);
  if (onRelease) platform::guarded(onRelease);
}

// The parent owns the three widgets; the struct only points at them, and its field stays null
// until bind. The parts span 111 pixels, so a row starting at 16 ends at 127, clear of a second
// column at 130 or 140.
VectorField VectorField::make(QWidget* parent, const char* name, const QString& caption, int x,
                              int y, bool symbol) {
  VectorField f;
  f.label = new QLabel(caption, parent);
  f.label->setTextFormat(Qt::PlainText);
  if (symbol) {
    // In the Symbol font the letters a and b appear as alpha and beta.
    QFont font(QStringLiteral("Symbol"));
    font.setBold(true);
    f.label->setFont(font);
  }
  f.label->setGeometry(x, y + 3, 42, 18);
  f.edit = new QLineEdit(parent);
  f.edit->setObjectName(QString::fromLatin1(name));
  f.edit->setReadOnly(true);
  f.edit->setStyleSheet(
      QStringLiteral("QLineEdit { background: black; color: white; font-weight: bold; }"
                     "QLineEdit:disabled { background: gray; color: silver; }"));
  f.edit->setGeometry(x + 44, y, 48, 22);
  f.updown = new StepUpDown(parent);
  f.updown->setObjectName(QStringLiteral("p") + QString::fromLatin1(name));
  f.updown->move(x + 93, y);
  return f;
}

// The step callback keeps this object's address, so the VectorField must not be moved afterwards,
// and the form's field must outlive the binding.
void VectorField::bind(UpDownField& f, AcceleratingUpDowns* speed) {
  field = &f;
  updown->onStep = [this, speed](int direction) {
    // The step uses the increment reached so far; click counts it afterwards, so a larger
    // increment starts with the following click.
    field->step(direction, speed ? speed->increment : 1);
    if (speed) speed->click();
    refresh();
  };
  updown->onRelease = [speed] {
    if (speed) speed->release();
  };
  refresh();
}

void VectorField::setHint(const std::string& hint) {
  const QString h = platform::fromWin1252(hint);
  platform::setHint(edit, h);
  platform::setHint(updown, h);
}

void VectorField::refresh() {
  edit->setText(QString::number(field->position));
  edit->setEnabled(field->enabled);
  updown->setEnabled(field->enabled);
}

Tdativet::Tdativet(QWidget* owner, VectorModel& model, int operation, DialogHintMemory& hints)
    : ProgramDialog(owner, {"dativet", 379, 389}), model_(model) {
  form = openDativet(model, operation);
  const VectorDialogTexts t = dativetTexts();
  auto q = [](const std::string& s) { return platform::fromWin1252(s); };
  setWindowTitle(q(t.caption));
  addButtonColumn({280});
  BitBtn3->hide();
  setHelpTopic(821);

  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(11);
  setFont(bold);
  auto group = [&](const std::string& caption, int top) {
    auto* l = new QLabel(q(caption), this);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(16, top, 240, 18);
    return l;
  };
  Label1 = group(t.firstVector, 10);
  Label2 = group(t.secondVector, 136);
  Label11 = group(t.lines, 262);
  buildVectorRows(this, {{"xv1i", "xv2i"}, {"yv1i", "yv2i"}, "Xo =", "Yo =", {34, 160}, 140}, form,
                  t, updowns, x, y, modulus, angle);
  lineAngle[0] = VectorField::make(this, "alfav3", QStringLiteral("a ="), 16, 290, true);
  lineAngle[1] = VectorField::make(this, "alfav4", QStringLiteral("b ="), 140, 290, true);
  // The line angles follow the two vector angles in the form; openDativet enables them for
  // componentsOp only.
  lineAngle[0].bind(form.angle[2], &updowns);
  lineAngle[1].bind(form.angle[3], &updowns);
  lineAngle[0].setHint(t.line1Hint);
  lineAngle[1].setHint(t.line2Hint);
  useProgramCursor({x[0].updown, y[0].updown, x[1].updown, y[1].updown, modulus[0].updown,
                    angle[0].updown, modulus[1].updown, angle[1].updown});
  bindHintMemory(hints);
  Mostra->setText(q(t.showHintsItem));
}

// The operation travels inside the form, so the commit needs no other argument.
void Tdativet::BitBtn1Click() {
  commitDativet(form, model_);
  accept();
}

}  // namespace geometry
