/*
 * Extends the common curve dialog, which is built first for the kind it is given; the constructor
 * then puts in the Greek letters, fits the combo above the error label and makes the window
 * taller. A new choice in the combo travels back through the caller's kind reference and the
 * result code, so this dialog does not rebuild itself: the caller has to open another one.
 */
#include "graphs/fimmiscurvetred.h"

#include <QComboBox>
#include <QLabel>

#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "platform/fonts.h"
#include "platform/hints.h"

namespace graphs {

DialogHintMemory spaceDialogHints;

namespace {

const SharedStateReset spaceHintsReset([] { spaceDialogHints = DialogHintMemory{}; });

constexpr int firstKindRow =
    83;  // hintTexts: "coordinate cartesiane", "... cilindriche", "... polari"
const char* const coordinateHint = "esempi di curve";  // the same in every language

}  // namespace

Timmiscurvetred::Timmiscurvetred(QWidget* owner, int& kind, CurveTexts& stored,
                                 CurveDialogResult& result, bool firstExample)
    : CurveDialog(owner, spaceDialog(kind), stored, result, spaceDialogHints), kind_(kind) {
  // rho and phi, as the "Symbol" font shows r and j.
  if (kind == 1 || kind == 2)
    for (QLabel* l : findChildren<QLabel*>()) {
      if (l->text() == QStringLiteral("r ="))
        l->setText(platform::symbolText(QStringLiteral("r")) + QStringLiteral(" ="));
      if (kind == 2 && l->text() == QStringLiteral("j ="))
        l->setText(platform::symbolText(QStringLiteral("j")) + QStringLiteral(" ="));
    }

  // The coordinate combo under the fields; the error label under it.
  coordinatecb = new QComboBox(this);
  coordinatecb->setObjectName(QStringLiteral("coordinatecb"));
  for (int row = firstKindRow; row < firstKindRow + spaceKindCount; ++row)
    coordinatecb->addItem(tableText(hintTexts, row));
  coordinatecb->setCurrentIndex(kind >= 0 && kind < spaceKindCount ? kind : 0);
  platform::setHint(coordinatecb, QString::fromLatin1(coordinateHint));
  useProgramCursor({coordinatecb});
  // The combo takes the error label's place. With the label at y = 100 it goes to 98 and ends at
  // 124, and the label moves down to 132.
  const int y = Label1->y() - 2;
  coordinatecb->setGeometry(18, y, esempi->width(), 26);
  Label1->move(Label1->x(), y + 34);
  setFixedSize(width(), height() + 34);

  if (firstExample) {
    esempi->setCurrentIndex(0);
    esempiChange();
  }
  // Connected last, so that filling the combo and choosing its row above cannot close a dialog
  // still being built.
  onChange(coordinatecb, this, [this] { coordinatecbChange(); });
}

void Timmiscurvetred::coordinatecbChange() {
  const int item = coordinatecb->currentIndex();
  // Choosing the kind already shown keeps the dialog open with what was typed.
  if (item < 0 || item >= spaceKindCount || item == kind_) return;
  kind_ = item;
  done(kindChanged);
}

}  // namespace graphs
