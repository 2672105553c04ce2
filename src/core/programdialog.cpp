/*
 * Builds the parts that the program's dialogs share and ties them to the hint memory. The
 * constructor fixes size, face and position; a derived class then adds its buttons and calls
 * bindHintMemory, which sets the hints and keeps a pointer to the memory for later clicks on
 * Mostra. apriModale runs the finished dialog, and the button handlers end it through accept() or
 * reject().
 */
#include "core/programdialog.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"

ProgramDialog::ProgramDialog(QWidget* owner, const DialogSpec& design)
    : QDialog(owner, design.flags) {
  setObjectName(QString::fromLatin1(design.name));
  setFixedSize(design.clientWidth, design.clientHeight);
  if (design.face.isValid()) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, design.face);
    setPalette(p);
  }
  // Needs the fixed size set above: a 347 by 121 dialog on a 1024 by 768 screen goes to (338,
  // 323), the halves being cut off.
  if (design.centred)
    move((platform::screenWidth() - width()) / 2, (platform::screenHeight() - height()) / 2);
}

void ProgramDialog::BitBtn1Click() {
  accept();
}

QPushButton* ProgramDialog::addDialogButton(DialogButton role, const QRect& place) {
  QPushButton* b = nullptr;
  switch (role) {
    case DialogButton::Ok:
      b = BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
      b->setObjectName(QStringLiteral("BitBtn1"));
      b->setDefault(true);
      // The lambda calls the virtual method at click time, so a derived class's override runs
      // although the connection is made here.
      onClick(b, this, [this] { BitBtn1Click(); });
      break;
    case DialogButton::Cancel:
      b = BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
      b->setObjectName(QStringLiteral("BitBtn2"));
      // Cancel closes and commits nothing.
      onClick(b, this, [this] { reject(); });
      break;
    case DialogButton::Help:
      b = BitBtn3 = new QPushButton(QStringLiteral("Help"), this);
      b->setObjectName(QStringLiteral("BitBtn3"));
      onClick(b, this, [this] { platform::openHelpTopic(helpTopic_); });
      break;
  }
  b->setGeometry(place);
  b->setCursor(screenCursor(programCursorId));
  return b;
}

void ProgramDialog::addButtonColumn(const ButtonColumn& column) {
  int top = column.top;
  for (DialogButton role : column.buttons) {
    QPushButton* b = addDialogButton(role, QRect(QPoint(column.x, top), column.size));
    const int hintRow = role == DialogButton::Ok ? 75 : role == DialogButton::Cancel ? 74 : 4;
    platform::setHint(b, tableText(hintTexts, hintRow));
    // With top 18 and step 42 the buttons start at 18, 60 and 102.
    top += column.step;
  }
}

void ProgramDialog::bindHintMemory(DialogHintMemory& memory, bool* firstOpening,
                                   HintMemoryUse use) {
  memory_ = &memory;
  storeToggle_ = use.storeToggle;
  // A second binding keeps the existing menu, so Mostra is connected to its handler only once.
  if (!PopupMenu1) {
    PopupMenu1 = new QMenu(this);
    Mostra = PopupMenu1->addAction(QStringLiteral("&Mostra suggerimenti"));
    Mostra->setObjectName(QStringLiteral("Mostra"));
    Mostra->setCheckable(true);
    onTrigger(Mostra, this, [this] { MostraClick(); });
  }
  if (use.attachPopup) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
  }
  const bool shown = firstOpening ? memory.openingSetting(*firstOpening) : memory.openingSetting();
  applyDialogHints(this, use.attachPopup ? Mostra : nullptr, shown);
  // applyDialogHints was given no action in this case, so the check mark is brought into line
  // here.
  if (!use.attachPopup) Mostra->setChecked(shown);
}

// Before bindHintMemory has run memory_ is null: the toggle still works, but nothing is stored.
void ProgramDialog::MostraClick() {
  ::MostraClick(this, Mostra, memory_ && storeToggle_ ? &memory_->stored : nullptr);
}

int apriModale(ProgramDialog* dialog) {
  // Tested before BitBtn1 is read; the 0 equals QDialog::Rejected.
  if (!dialog) return 0;
  return apriModale(dialog, dialog->BitBtn1);
}
