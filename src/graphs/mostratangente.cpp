#include "graphs/mostratangente.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/hints.h"
#include "platform/win1252.h"

namespace graphs {

namespace {
QString tableText(const TTextTable& table, int row) {
  return platform::fromWin1252(table[row]);
}

// A label's text colour while enabled, and the gray of disabled text on the
// silver face while disabled: the label stays visible and looks disabled.
void setLabelColours(QLabel* label, const QColor& enabled) {
  QPalette p = label->palette();
  p.setColor(QPalette::Active, QPalette::WindowText, enabled);
  p.setColor(QPalette::Inactive, QPalette::WindowText, enabled);
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
  label->setPalette(p);
}
}  // namespace

Tmtangente::Tmtangente(QWidget* owner, bool& showTangent, DialogHintMemory& hints)
    : QDialog(owner), showTangent_(showTangent) {
  setObjectName(QStringLiteral("mtangente"));
  setFixedSize(347, 121);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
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
  setLabelColours(Label1, Qt::red);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  Label2->setGeometry(20, 76, 220, 20);
  setLabelColours(Label2, Qt::black);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(258, 18, 80, 28);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(258, 60, 80, 28);

  // Its popup menu is not attached: no hints toggle.
  applyDialogHints(this, nullptr, hints.openingSetting());
  Label1->setEnabled(false);
  Label2->setEnabled(false);
  setWindowTitle(QStringLiteral("f'(x)"));
  platform::setHint(BitBtn1, tableText(hintTexts, 75));
  platform::setHint(BitBtn2, tableText(hintTexts, 74));
  CheckBox1->setText(tableText(captionTexts, 135));
  Label1->setText(tableText(captionTexts, 136));
  Label2->setText(tableText(captionTexts, 137));
  CheckBox1->setChecked(false);

  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void Tmtangente::CheckBox1Click() {
  Label1->setEnabled(CheckBox1->isChecked());
  Label2->setEnabled(CheckBox1->isChecked());
}

void Tmtangente::BitBtn1Click() {
  showTangent_ = CheckBox1->isChecked();
  accept();
}

}  // namespace graphs
