/*
 * Runs the curves in space as a cycle: the dialog's result is confirmed into the model, a click on
 * the draw button starts a run, and each timer tick asks the model for the next piece to show. The
 * window itself keeps the texts, the labels and the button states. Opening the dialog ends a
 * running drawing even if it is then cancelled. However a run ends, the draw button is left
 * disabled until another confirmation.
 */
#include "graphs/funzcurvetred.h"

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/figurecanvas.h"
#include "graphs/fimmiscurvetred.h"
#include "platform/fonts.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

Tfcurvetred* fcurvetred = nullptr;

namespace {

constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};
constexpr int errorRow = 156;      // hintTexts: "Errore"
constexpr int maxReopenings = 16;  // changes of kind in one opening of the dialog

void makeWhite(QLabel* l) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colours::white);
  l->setPalette(p);
}

}  // namespace

Tfcurvetred::Tfcurvetred(QWidget* owner) : CurveTool(fcurvetredMember, owner) {
  fcurvetred = this;
  model_.create(platform::screenWidth());
  model_.activate(width(), height());
  texts_ = spaceDefaults();
  spaceDialogHints.resetForTool();

  sovra = makeToolButton(ToolBar1, sovraButton);
  controlBar().add(sovra);
  addDrawButtons();
  addHelpButton();
  finishControls();
  finishCurveControls();
  useProgramCursor({sovra, disegna, aggiorna, aiuto});

  Label3 = makeBarLabel(sotto, "Label3", colours::white);
  Label5 = makeBarLabel(sotto, "Label5", colours::white);
  for (QLabel* l : {Label1, Label3, Label5}) {
    makeWhite(l);
    l->setGeometry(Label1->geometry());
    l->hide();
  }

  Timer1 = addCurveTimer([this] { Timer1Timer(); });

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(sovra, this, [this] { sovraClick(); });
}

Tfcurvetred::~Tfcurvetred() {
  // The comparison matters when a newer window has already taken the global pointer: the older one
  // must not clear it.
  if (fcurvetred == this) fcurvetred = nullptr;
}

void Tfcurvetred::FormClose() {
  CurveTool::FormClose();
  if (fcurvetred == this) fcurvetred = nullptr;
}

void Tfcurvetred::barsPlaced() {
  // A placement asked for before the constructor has made both labels does nothing.
  if (!Label3 || !Label5) return;
  // Left to right, 5 pixels apart.
  int x = 8;
  for (QLabel* l : {Label1, Label3, Label5}) {
    l->adjustSize();
    l->move(x, l->y());
    // A hidden label takes no room. If Label1 is 100 wide, Label3 starts at 8 + 100 + 5 = 113.
    // isHidden tests the label's own state, so the widths count even while the window is not on
    // screen.
    if (!l->isHidden()) x += l->width() + 5;
  }
}

void Tfcurvetred::showLabels() {
  const SpaceTexts& t = texts_;
  const QString rho = platform::symbolText(QStringLiteral("r"));
  const QString phi = platform::symbolText(QStringLiteral("j"));
  const QString first = t.kind == 0 ? QStringLiteral("x = ") : rho + QStringLiteral(" = ");
  // Kind 0 reads x, y, z; kind 1 reads rho, z; any other kind reads rho, phi. Label5 is shown for
  // kind 0 alone.
  const QString second = t.kind == 0   ? QStringLiteral("y = ")
                         : t.kind == 1 ? QStringLiteral("z = ")
                                       : phi + QStringLiteral(" = ");
  Label1->setText(first + platform::fromWin1252(t.texts[0]) + QStringLiteral("  "));
  Label3->setText(second + platform::fromWin1252(t.texts[1]) + QStringLiteral("  "));
  Label5->setText(QStringLiteral("z = ") + platform::fromWin1252(t.texts[2]));
  Label1->show();
  Label3->show();
  Label5->setVisible(t.kind == 0);
  barsPlaced();
}

void Tfcurvetred::aggiornaClick() {
  // Opening the dialog ends a running drawing.
  stopTimers();
  model_.deactivate();
  int kind = texts_.kind;
  CurveTexts fields = spaceCurveTexts(texts_);
  bool firstExample = false;
  // Each pass opens a new dialog, and only a change of kind leads to another pass. After 16
  // changes in a row the loop ends with texts_ as it was.
  for (int round = 0; round < maxReopenings; ++round) {
    CurveDialogResult result;
    // The dialog writes the new choice into kind through its reference, so the kind it opened with
    // is kept for the comparison below.
    const int shown = kind;
    auto* dialog = new Timmiscurvetred(this, kind, fields, result, firstExample);
    const int answer = apriModale(dialog);
    if (answer == Timmiscurvetred::kindChanged && kind != shown) {
      // The new kind's fields, filled by its first example when it opens.
      SpaceTexts t = texts_;
      t.kind = kind;
      fields = spaceCurveTexts(t);
      firstExample = true;
      continue;
    }
    // The edits so far are in local copies, so leaving here keeps texts_ and the labels, although
    // the timers are stopped and the model is deactivated.
    if (answer != QDialog::Accepted || !parseOk) return;
    SpaceTexts t = texts_;
    t.kind = kind;
    storeSpaceTexts(fields, t);
    // Set after storeSpaceTexts, so that it replaces whatever the copy held for z.
    if (kind != 0) t.texts[2] = "0";  // the z field of kinds 1 and 2
    texts_ = t;
    confirmCurve(kind, result);
    return;
  }
}

void Tfcurvetred::confirmCurve(int kind, const CurveDialogResult& result) {
  stopTimers();
  Label2->hide();
  texts_.kind = kind;
  model_.confirm(kind, result.checked, result.d, result.multiplier);
  disegna->setEnabled(true);
  showLabels();
}

void Tfcurvetred::sovraClick() {
  model_.overlayClick(sovra->isChecked());
}

void Tfcurvetred::disegnaClick() {
  if (!window() || !model_.armed()) return;  // nothing confirmed since the last activation
  Radians radians;
  pointDefined = true;
  // Disabled before the start; the two ways a start can fail below enable it again.
  disegna->setEnabled(false);
  showLabels();
  Label2->hide();
  CurvetredModel::Start s;
  try {
    s = model_.startDrawing(width(), height(), sovra->isChecked());
  } catch (const platform::RuntimeError&) {
    // An end or a first value beyond Single: one box, and the draw button
    // back.
    disegna->setEnabled(true);
    // Passed on for the error to be reported further up; only the button is restored here.
    throw;
  }
  // Drawn before the result is tested, so a start that fails still shows the figure it returned.
  drawFigure(*window(), s.figure);
  update();
  if (!s.started) {
    disegna->setEnabled(true);
    showMessage(s.failure, true);
    return;
  }
  beginRun(Timer1, model_.run().divisions());
}

void Tfcurvetred::Timer1Timer() {
  // Made again for each tick, because the one in disegnaClick was destroyed when that click
  // returned.
  Radians radians;
  // At a finished run showTick enables disegna, so the disabling below has to come after this
  // call.
  const RunEnd end =
      showTick(Timer1, model_.tick(width(), height()), colours::yellow, hintTexts[errorRow]);
  // A new drawing needs the dialog again.
  if (end != RunEnd::none) disegna->setEnabled(false);
}

void Tfcurvetred::runFailed(platform::WindowTimer*) {
  // A tick that throws does not reach the disabling at the end of Timer1Timer, so it is done here.
  disegna->setEnabled(false);
  showMessage(hintTexts[errorRow], false);
}

}  // namespace graphs
