/*
 * Shows an AffineForm in widgets and carries the user's edits back to it. Each edit or chosen
 * preset goes to the form first, and showForm then brings the widgets in line with it. The form's
 * texts, values and preset reach the GeoState through the OK, when acceptAffineDialog agrees.
 */
#include "geometry/geotrasflin.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "platform/win1252.h"

namespace geometry {

namespace {
QString text(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}
}  // namespace

Taffina::Taffina(QWidget* owner, GeoState& state)
    : graphs::EntryDialog(owner, {"affina", affineHelpTopic, 430, 200}),
      state_(state),
      form_(openAffineDialog(state)) {
  const AffineTexts t = affineTexts();
  setWindowTitle(text(t.caption));
  combinato = new QComboBox(this);
  combinato->setObjectName(QStringLiteral("combinato"));
  for (const std::string& item : t.presetItems) combinato->addItem(text(item));
  combinato->setGeometry(12, 10, 150, 24);

  // x' on the first line (a, b, c), y' on the second (a', b', c').
  static const char* const names[6] = {"c", "a", "b", "c1", "a1", "b1"};
  // Fields are indexed c, a, b but stand as a, b, c: c has column 2 and x = 12 + 108 * 2 = 228,
  // while a starts at 12.
  static const int column[6] = {2, 0, 1, 2, 0, 1};
  auto* line1 = makePlainLabel(this);
  line1->setText(text(t.line1));
  line1->move(14, 44);
  line1->adjustSize();
  auto* line2 = makePlainLabel(this);
  line2->setText(text(t.line2));
  line2->move(14, 106);
  line2->adjustSize();
  for (int i = 0; i < 6; ++i) {
    const int x = 12 + 108 * column[i];
    const int y = i < 3 ? 66 : 128;
    auto* label = makePlainLabel(this);
    label->setText(text(t.labels[static_cast<std::size_t>(i)]));
    label->adjustSize();
    label->move(x, y + 4);
    fields[static_cast<std::size_t>(i)] = makeFunctionEdit(names[i], {x + 34, y, 66, 24});
  }
  Label1->move(12, 166);

  hints_.stored = form_.showHints;
  bindHintMemory(hints_, &firstOpening_);
  // Written to the state at the trigger itself, without waiting for the OK.
  onTrigger(Mostra, this, [this] { state_.geoDialogHints = hints_.stored; });
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  showForm();

  // textEdited reports the user's typing, so the setText calls of showForm do not come back into
  // fieldChange.
  for (int i = 0; i < 6; ++i)
    onSignal(fields[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
             [this, i] { fieldChange(i); });
  onSignal(combinato, &QComboBox::activated, this, [this] { combinatoChange(); });
}

void Taffina::showForm() {
  {
    const QSignalBlocker block(combinato);
    combinato->setCurrentIndex(form_.preset);
  }
  for (int i = 0; i < 6; ++i) {
    QLineEdit* e = fields[static_cast<std::size_t>(i)];
    const QString t = text(form_.texts[static_cast<std::size_t>(i)]);
    // An equal text is left alone, because setText would throw the cursor to the end while the
    // user types in the middle.
    if (e->text() != t) e->setText(t);
  }
  Label1->setText(text(form_.errorMessage));
  Label1->adjustSize();
  Label1->setVisible(form_.errorVisible);
}

void Taffina::fieldChange(int i) {
  if (i < 0 || i >= 6) return;
  form_.edit(i, platform::toWin1252(fields[static_cast<std::size_t>(i)]->text()));
  showForm();
}

void Taffina::combinatoChange() {
  form_.choosePreset(combinato->currentIndex());
  showForm();
}

void Taffina::BitBtn1Click() {
  // Takes all six texts from the widgets again, so that the OK judges what the fields show.
  for (int i = 0; i < 6; ++i)
    form_.texts[static_cast<std::size_t>(i)] =
        platform::toWin1252(fields[static_cast<std::size_t>(i)]->text());
  form_.preset = combinato->currentIndex();
  if (acceptAffineDialog(form_, state_)) {
    accept();
    return;
  }
  refuse(form_.errorMessage);
}

}  // namespace geometry
