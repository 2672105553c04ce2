/*
 * Builds a fixed dialog that shows a list of commands: a raised title panel, a read-only memo and
 * an OK button. The constructor does all the work and fills the memo once, from noteLines. A later
 * change of language therefore does not reach a dialog that is already built.
 */
#include "geometry/geonote.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/colours.h"
#include "core/lingue.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "geometry/geonotemath.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace geometry {

Tnote::Tnote(QWidget* owner)
    : ProgramDialog(owner, {"note", 520, 430, colours::silver,
                            Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint}) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  setWindowTitle(tableText(captionTexts, noteCaptionRow));

  Panel1 = makePlainLabel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setText(tableText(captionTexts, notePanelRow));
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  QFont big = bold;
  big.setPixelSize(19);
  Panel1->setFont(big);
  Panel1->setGeometry(0, 0, width(), 34);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Base, colours::silver);
  p.setColor(QPalette::Text, colours::black);
  Memo1->setPalette(p);
  // The panel takes the top 34 pixels and the button strip the bottom 44, so a height of 430
  // leaves 352 for the memo.
  Memo1->setGeometry(0, 34, width(), height() - 34 - 44);

  QStringList lines;
  // noteLines gives Windows-1252 bytes, so each line is converted before Qt joins them.
  for (const std::string& line : noteLines(language, languageLines))
    lines << platform::fromWin1252(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));

  addDialogButton(DialogButton::Ok, QRect((width() - 80) / 2, height() - 38, 80, 30));
  platform::setHint(BitBtn1, QStringLiteral("OK"));
  BitBtn1->setCursor(screenCursor(programCursorId));
}

}  // namespace geometry
