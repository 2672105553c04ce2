/*
 * The dialog works on two copies of the shared linear-transformation state: one keeps what was
 * found on opening, the other follows the fields. Each edit evaluates one coefficient and records
 * its text, value and verdict. OK evaluates the six again and writes the working copy to the
 * shared variables when all pass. A refusal writes only parseOk there and leaves the dialog open.
 */
#include "graphs/trasformazioni.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "core/windowbuilders.h"
#include "graphs/entrychecks.h"
#include "graphs/funzxpoli.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

QLabel* label(QWidget* parent, const char* text, int x, int y) {
  QLabel* l = makePlainLabel(parent);
  l->setText(QString::fromLatin1(text));
  l->move(x, y);
  return l;
}

}  // namespace

Ttrasforma::Ttrasforma(QWidget* owner) : EntryDialog(owner, {"trasforma", 908, 430, 236}) {
  label(this, "x'  =  a  +  b x  +  c y", 14, 10);
  label(this, "y'  =  a'  +  b' x  +  c' y", 174, 10);
  const char* names[6] = {"nome", "bis", "Edit1", "Edit2", "Edit3", "Edit4"};
  const char* labels[6] = {"a =", "b =", "c = ", "a' = ", "b' = ", "c' = "};
  for (int i = 0; i < 6; ++i) {
    // Fields 0 to 2 fill the left column and 3 to 5 the right one, so i = 4 (b') gives column 1,
    // row 1 and lands at (174, 70), level with b.
    const int column = i / 3, row = i % 3;
    const int x = 14 + column * 160, y = 36 + row * 34;
    label(this, labels[i], x, y + 4);
    edits[static_cast<std::size_t>(i)] = makeFunctionEdit(names[i], {x + 34, y, 110, 26});
  }
  nvassi = new QCheckBox(this);
  nvassi->setObjectName(QStringLiteral("nvassi"));
  nvassi->setGeometry(14, 142, 140, 22);
  grid = new QCheckBox(this);
  grid->setObjectName(QStringLiteral("retic"));
  grid->setGeometry(174, 142, 140, 22);
  Label1->move(14, 176);

  bindHintMemory(fpoliDialogHints, &dialogFirstActivation[1]);
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3, nvassi, grid});
  setWindowTitle(tableText(captionTexts, 54));
  nvassi->setText(tableText(captionTexts, 140));
  grid->setText(tableText(captionTexts, 46));

  opened_ = currentAffine();
  typed_ = opened_;
  grid->setChecked(affineGrid);
  nvassi->setChecked(affineNewAxes);
  for (int i = 0; i < 6; ++i) {
    FunctionEdit* e = edits[static_cast<std::size_t>(i)];
    e->setText(platform::fromWin1252(opened_.texts[static_cast<std::size_t>(i)]));
    // The verdicts start as false, and setText runs before the signal is connected, so this call
    // makes the first evaluation of the stored text.
    checkCoefficient(i);
    onSignal(e, &QLineEdit::textChanged, this, [this, i] { checkCoefficient(i); });
  }
  // a' is checked again on a click too.
  onSignal(edits[3], &FunctionEdit::clicked, this, [this] { checkCoefficient(3); });
}

void Ttrasforma::checkCoefficient(int i) {
  const auto k = static_cast<std::size_t>(i);
  nascondiErrore();
  const std::string text = platform::toWin1252(edits[k]->text());
  bool ok = false;
  valutaCoefficiente(text, typed_.texts[k], ok, typed_.c[k], "Void string");
  fieldOk_[k] = ok;
}

void Ttrasforma::BitBtn1Click() {
  for (int i = 0; i < 6; ++i) checkCoefficient(i);
  typed_.grid = grid->isChecked();
  typed_.newAxes = nvassi->isChecked();
  bool all = true;
  for (bool ok : fieldOk_) all = all && ok;
  parseOk = all;
  if (!all) {
    // The message must come after the six checks, because each of them hides the error first.
    refuse(affineErrorMessage(fieldOk_));
    return;
  }
  // The comparison is with the state found on opening. The flag is only cleared here, so without a
  // change an image that was ready stays ready.
  if (affineChanged(typed_, opened_)) affineImageReady = false;
  affineGrid = typed_.grid;
  affineNewAxes = typed_.newAxes;
  for (std::size_t i = 0; i < 6; ++i) {
    affineCoefTexts[i] = typed_.texts[i];
    affineCoefValues[i] = typed_.c[i];
  }
  accept();
}

}  // namespace graphs
