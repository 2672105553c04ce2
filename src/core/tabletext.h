// A row of a text table in the current language, as Qt text: the one way
// the windows turn a table's Windows-1252 cell into what they show.
//
//   label->setText(tableText(captionTexts, 54));    // " Immissione dati"
//   platform::setHint(button, tableText(hintTexts, 75));
//
// The text is shown as plain text wherever it goes (labels take
// Qt::PlainText), whatever a loaded language file put in it.
#pragma once

#include <QString>

#include "core/texttables.h"

QString tableText(const TTextTable& table, int row);
