/*
 * Builds a fixed dialog with a warning picture, two centred lines and an OK button. The
 * constructor sets the labels' font and top first, then their texts, and centres them last,
 * because their width depends on both font and text.
 */
#include "core/avviso.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "core/lingue.h"
#include "core/tabletext.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace {

// The label's left so that it stands in the middle of the window.
void centreLabel(QLabel* label, int windowWidth) {
  // The size must follow the text before the width is used: a label 209 wide in a window of 309
  // lands at 50. A text wider than the window gets a negative left and is cut at both ends.
  label->adjustSize();
  label->move((windowWidth - label->width()) / 2, label->y());
}

}  // namespace

Tversione::Tversione(QWidget* owner, const std::string& refusedFileName)
    : ProgramDialog(owner, {"versione", 309, 134, colours::silver,
                            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowStaysOnTopHint}) {
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(8, 8, 32, 32);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

  QFont bold = platform::designFont("MS Sans Serif", 8, true);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  for (QLabel* label : {Label1, Label2}) {
    label->setTextFormat(Qt::PlainText);
    label->setFont(bold);
  }
  Label1->move(0, 44);
  Label2->move(0, 66);

  addDialogButton(DialogButton::Ok, QRect((309 - 75) / 2, 96, 75, 25));

  // FormCreate.
  setWindowTitle(tableText(captionTexts, 0));
  Label1->setText(tableText(captionTexts, 98));
  // The file name is UTF-8, unlike the Windows-1252 texts of the program, so it is converted with
  // fromStdString.
  Label2->setText(QString::fromStdString(fileNameWithoutPath(refusedFileName)));
  centreLabel(Label1, width());
  centreLabel(Label2, width());
}

void Tversione::BitBtn1Click() {
  done(QDialog::Accepted);
}

// A QLabel lets a mouse press through to its parent, so a press on the picture or the texts beeps
// too.
void Tversione::mousePressEvent(QMouseEvent* event) {
  platform::beep();
  event->accept();
}
