/*
 * Lays out the surface dialog and joins it to the common entry dialog through one registered
 * field. The example combo writes only into the edit, so a formula passes the same check at OK
 * whether it was picked or typed. The axes option and the example index are written after that
 * check.
 */
#include "graphs/fimmisuper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/texttables.h"
#include "core/vgeneralestato.h"
#include "graphs/funzsupermath.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

constexpr int axesCaptionRow = 86;    // hintTexts: "assi"
constexpr int examplesHintRow = 102;  // hintTexts: "esempi di superfici"

}  // namespace

Timmisuper::Timmisuper(QWidget* owner, std::string& surfaceText, int& exampleIndex,
                       DialogHintMemory& hints)
    : EntryDialog(owner, {"immisuper", 904, 404, 190}), exampleIndex_(exampleIndex) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 300, 174);
  bevel->lower();
  auto* z = new QLabel(QStringLiteral("z ="), this);
  z->setTextFormat(Qt::PlainText);
  z->setGeometry(18, 34, 28, 22);
  nome = makeFunctionEdit("nome", {46, 32, 252, 26});
  funzioni = new QComboBox(this);
  funzioni->setObjectName(QStringLiteral("funzioni"));
  funzioni->setGeometry(18, 70, 280, 24);
  for (int row = 0; row < surfaceExampleCount; ++row)
    funzioni->addItem(tableText(examplesSurface, row));
  platform::setHint(funzioni, tableText(hintTexts, examplesHintRow));
  assi = new QCheckBox(this);
  assi->setObjectName(QStringLiteral("assi"));
  assi->move(18, 104);
  Label1->move(18, 140);
  // Registered before preparaDialogo, which fills the edits of the listed fields from their stored
  // texts.
  addField({nome, 3, 0, &surfaceText});

  preparaDialogo(hints);
  assi->setText(tableText(hintTexts, axesCaptionRow));
  assi->adjustSize();
  assi->setChecked(showAxes);
  {
    // Restoring the row must leave the edit alone, since it may hold a typed formula that differs
    // from the example shown. An index outside the list, such as -1, shows row 0.
    const QSignalBlocker quiet(funzioni);
    funzioni->setCurrentIndex(exampleIndex >= 0 && exampleIndex < surfaceExampleCount ? exampleIndex
                                                                                      : 0);
  }
  onChange(funzioni, this, [this] { funzioniChange(); });
}

void Timmisuper::funzioniChange() {
  const int item = funzioni->currentIndex();
  // The combo gives -1 when nothing is selected; the test keeps the index inside the table.
  if (item < 0 || item >= surfaceExampleCount) return;
  nome->setText(platform::fromWin1252(surfaceExamples[static_cast<std::size_t>(item)]));
}

void Timmisuper::BitBtn1Click() {
  // On failure the option and the index keep their old values; on success the slot and the text
  // are already written here.
  if (!checkFields()) return;
  showAxes = assi->isChecked();
  exampleIndex_ = funzioni->currentIndex();
  accept();
}

}  // namespace graphs
