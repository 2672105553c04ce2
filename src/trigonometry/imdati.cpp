/*
 * Builds the three-field coefficient dialog and checks its formulas. The constructor, each text
 * change and the OK handler all go through checkCoefficient, which keeps the result of field i in
 * slot i of typed_. The shared coefTexts seeds the fields at opening, and it is written back,
 * together with coefValueA, coefValueB and coefValueC, only by an OK that finds all three valid.
 */
#include "trigonometry/imdati.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneraleb.h"
#include "core/windowbuilders.h"
#include "platform/win1252.h"

namespace trigonometry {

namespace {

QLabel* boldLabel(QWidget* parent, const char* name, const char* text, int x, int y) {
  QLabel* l = makePlainLabel(parent, name);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setText(QString::fromLatin1(text));
  l->adjustSize();
  l->move(x, y);
  return l;
}

}  // namespace

Timmettedati::Timmettedati(QWidget* owner)
    : EntryDialog(owner, {"immettedati", coefficientDialogHelpTopic, 403, 180}) {
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(16, 8, 281, 161);
  Label8 = boldLabel(this, "Label8", "a x^2 +  b x  +  c = 0", 40, 16);
  const char* names[3] = {"espra", "esprb", "esprc"};
  const char* labels[3] = {"a =", "b =", "c = "};
  for (int i = 0; i < 3; ++i) {
    const int y = 48 + 32 * i;
    boldLabel(this, nullptr, labels[i], 20, y + 2);
    // Index i ties the field to its slot in coefTexts and typed_, so the order a, b, c must be the
    // same everywhere. The rows stand at y = 48, 80 and 112.
    edits[static_cast<size_t>(i)] = makeFunctionEdit(names[i], {48, y, 233, 24});
  }
  Label1->move(32, 144);
  // Label1 lies inside the bevel's rectangle, and a sibling created later stacks above it, so it
  // has to be raised over the frame.
  Label1->raise();

  // Hints shown at every opening; the toggle is not kept.
  hints_.stored = true;
  hints_.firstOpening = false;
  bindHintMemory(hints_, nullptr, {.attachPopup = true, .storeToggle = false});
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  setWindowTitle(tableText(captionTexts, 54));

  parseOk = false;
  for (int i = 0; i < 3; ++i) {
    graphs::FunctionEdit* e = edits[static_cast<size_t>(i)];
    // The text is set before the signal is connected, so filling the field does not trigger the
    // handler; the explicit check below fills typed_ instead.
    e->setText(platform::fromWin1252(coefTexts[static_cast<size_t>(i)]));
    checkCoefficient(i);
    onSignal(e, &QLineEdit::textChanged, this, [this, i] { checkCoefficient(i); });
  }
}

void Timmettedati::checkCoefficient(int i) {
  const auto k = static_cast<size_t>(i);
  const std::string text = platform::toWin1252(edits[k]->text());
  if (changeHidesError(i, text)) nascondiErrore();
  evaluateCoefficient(typed_, i, text);
}

void Timmettedati::BitBtn1Click() {
  for (int i = 0; i < 3; ++i) checkCoefficient(i);
  parseOk = typed_.ok[0] && typed_.ok[1] && typed_.ok[2];
  if (!parseOk) {
    refuse(coefficientErrorMessage(typed_.ok));
    return;
  }
  // Texts and values both come from typed_, so they always belong to the same check. A refused OK
  // has already returned and leaves the shared variables as they were.
  coefTexts = typed_.texts;
  coefValueA = typed_.values[0];
  coefValueB = typed_.values[1];
  coefValueC = typed_.values[2];
  accept();
}

}  // namespace trigonometry
