/*
 * Creates small widgets with their settings applied and returns them; placing them and connecting
 * their signals is left to the caller.
 */
#include "combinatorics/updown.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "core/strumento.h"
#include "platform/win1252.h"

namespace combinatorio {

QSpinBox* makeUpDown(QWidget* parent, int min, int max, int position) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  s->setValue(position);
  s->setWrapping(false);
  s->setFixedWidth(18);
  // The number stands in the edit beside it; the up-down shows its arrows.
  s->setStyleSheet(
      QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; "
                     "selection-background-color: transparent; }"));
  return s;
}

QLineEdit* makeUpDownEdit(QWidget* parent, const QString& text, int width, bool readOnly) {
  auto* e = new QLineEdit(text, parent);
  e->setReadOnly(readOnly);
  e->setFixedWidth(width);
  return e;
}

// The button is created without a parent, so the caller has to put it into one or delete it.
QToolButton* makeToolButton(int image, int hintRow) {
  auto* b = new QToolButton;
  const QIcon icon = imageListIcon(image);
  if (icon.isNull())
    b->setText(platform::fromWin1252(shortHint(hintTexts[hintRow])));
  else
    b->setIcon(icon);
  return b;
}

QLabel* makePlainLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  // Without this, QLabel guesses the format and could read a text containing tags as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace combinatorio
