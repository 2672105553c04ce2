/*
 * Builds the equation dialog around one edit field and stores the result in the caller's string
 * only once the check has passed.
 */
#include "graphs/fimmizeri.h"

#include <QFrame>
#include <QLabel>

#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "graphs/funzerimath.h"
#include "platform/win1252.h"

namespace graphs {

Timmizeri::Timmizeri(QWidget* owner, std::string& equationText, DialogHintMemory& hints)
    : EntryDialog(owner, {"immizeri", 905, 404, 162}), equationText_(equationText) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 300, 146);
  bevel->lower();
  nome = makeFunctionEdit("nome", {18, 32, 280, 26});
  makeRetic(18, 72);
  Label1->move(18, 110);
  preparaDialogo(hints);
  nome->setText(platform::fromWin1252(equationText));
  setWindowTitle(tableText(captionTexts, 122));
}

void Timmizeri::BitBtn1Click() {
  std::string label;
  // label is filled even when the check fails, so it is kept local: a refusal leaves equationText_
  // alone.
  if (!checkEquation(platform::toWin1252(nome->text()), label)) {
    refuse(errorText);
    return;
  }
  equationText_ = label;
  accept();
}

}  // namespace graphs
