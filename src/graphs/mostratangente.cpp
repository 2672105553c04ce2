/*
 * Asks one yes/no question in a modal-style dialog and hands the answer back through a reference.
 * The constructor starts with the box clear and both labels disabled, and each click on the box
 * makes the labels follow it. The caller's flag is written on OK alone, so it must outlive the
 * dialog.
 */
#include "graphs/mostratangente.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"

namespace graphs {

namespace {
// A label's text colour while enabled, and the gray of disabled text on the
// silver face while disabled: the label stays visible and looks disabled.
void setLabelColours(QLabel* label, const QColor& enabled) {
  // Starts from the label's own palette, so the roles not set here stay as they were. Active and
  // Inactive both get the colour, or the text would change when the window loses focus. Styles
  // that etch disabled text draw the offset copy in the Light role.
  QPalette p = label->palette();
  p.setColor(QPalette::Active, QPalette::WindowText, enabled);
  p.setColor(QPalette::Inactive, QPalette::WindowText, enabled);
  p.setColor(QPalette::Disabled, QPalette::WindowText, colours::gray);
  p.setColor(QPalette::Disabled, QPalette::Light, colours::white);
  label->setPalette(p);
}
}  // namespace

Tmtangente::Tmtangente(QWidget* owner, bool& showTangent, DialogHintMemory& hints)
    : ProgramDialog(owner, {"mtangente", 347, 121}), showTangent_(showTangent) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 240, 105);

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(20, 18, 220, 24);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setGeometry(20, 50, 220, 20);
  setLabelColours(Label1, colours::red);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  Label2->setGeometry(20, 76, 220, 20);
  setLabelColours(Label2, colours::black);
  addButtonColumn({258, 18, 42, {DialogButton::Ok, DialogButton::Cancel}});

  // Its popup menu is not attached: no hints toggle.
  bindHintMemory(hints, nullptr, {.attachPopup = false});
  // The labels start disabled to agree with the box, which is cleared below; setChecked emits no
  // clicked signal, so CheckBox1Click would not bring them into line.
  Label1->setEnabled(false);
  Label2->setEnabled(false);
  setWindowTitle(QStringLiteral("f'(x)"));
  CheckBox1->setText(tableText(captionTexts, 135));
  Label1->setText(tableText(captionTexts, 136));
  Label2->setText(tableText(captionTexts, 137));
  CheckBox1->setChecked(false);

  onClick(CheckBox1, this, [this] { CheckBox1Click(); });
}

void Tmtangente::CheckBox1Click() {
  Label1->setEnabled(CheckBox1->isChecked());
  Label2->setEnabled(CheckBox1->isChecked());
}

void Tmtangente::BitBtn1Click() {
  // Stored before accept, so that the flag is already set when the dialog ends.
  showTangent_ = CheckBox1->isChecked();
  accept();
}

}  // namespace graphs
