#include "graphs/entrydialog.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace graphs {

EntryDialog::EntryDialog(QWidget* owner, int helpTopic, int clientWidth, int clientHeight)
    : QDialog(owner), helpTopic_(helpTopic) {
  setFixedSize(clientWidth, clientHeight);
  setModal(true);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::yellow);
  Label1->setPalette(p);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->hide();

  const int bx = clientWidth - 90;
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(bx, 12, 80, 28);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(bx, 48, 80, 28);
  BitBtn3 = new QPushButton(QStringLiteral("Help"), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->setGeometry(bx, 84, 80, 28);
  // Cancel closes and stores nothing.
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { platform::openHelpTopic(helpTopic_); });

  PopupMenu1 = new QMenu(this);
  Mostra = PopupMenu1->addAction(QStringLiteral("&Mostra suggerimenti"));
  Mostra->setObjectName(QStringLiteral("Mostra"));
  Mostra->setCheckable(true);
  connect(Mostra, &QAction::triggered, this, [this] { MostraClick(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

QString EntryDialog::text(const TTextTable& table, int row) {
  return platform::fromWin1252(table[row]);
}

QCheckBox* EntryDialog::makeRetic(int x, int y) {
  retic = new QCheckBox(this);
  retic->setObjectName(QStringLiteral("retic"));
  retic->move(x, y);
  connect(retic, &QCheckBox::clicked, this, [this] { reticClick(); });
  return retic;
}

void EntryDialog::preparaDialogo(DialogHintMemory& memory, bool* firstOpening) {
  memory_ = &memory;
  const bool shown = firstOpening ? memory.openingSetting(*firstOpening) : memory.openingSetting();
  applyDialogHints(this, Mostra, shown);
  if (retic) retic->setChecked(showGrid);
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  setWindowTitle(text(captionTexts, 54));
  platform::setHint(BitBtn1, text(hintTexts, 75));
  platform::setHint(BitBtn2, text(hintTexts, 74));
  platform::setHint(BitBtn3, text(hintTexts, 4));
  if (retic) {
    retic->setText(text(captionTexts, 46));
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

void EntryDialog::MostraClick() {
  ::MostraClick(this, Mostra, memory_ ? &memory_->stored : nullptr);
}

bool nuovaFunzione(EntryDialog* dialog) {
  useProgramCursor({dialog->BitBtn1, dialog->BitBtn2, dialog->BitBtn3});
  const int result = apriModale(dialog, dialog->BitBtn1);
  return result == QDialog::Accepted && parseOk;
}

}  // namespace graphs
