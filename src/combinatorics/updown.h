// Small controls shared by the combinatorics windows: an up-down that shows
// only its arrows beside the edit that holds its number, and plain labels.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QWidget;

namespace combinatorio {

// An up-down of the range, at the position, without wrap.
QSpinBox* makeUpDown(QWidget* parent, int min, int max, int position);
// The edit beside an up-down.
QLineEdit* makeUpDownEdit(QWidget* parent, const QString& text, int width, bool readOnly = true);
// A tool button with an image of ImageList1; without the image it shows
// the short hint of the row as its text.
QToolButton* makeToolButton(int image, int hintRow);
// A label whose texts are always plain text.
QLabel* makePlainLabel(QWidget* parent);

}  // namespace combinatorio
