/*
 * Runs the mean value theorem window as a chain of clicks: a plot, the interval dialog with its
 * secant, then a timer that slides the tangent. Handlers unlock the next button as they succeed,
 * and lagrangeState carries the typed texts and the ends between the window and its dialogs.
 * savedPicture() is the base that later drawing starts from: the plot, then the secant, then the
 * tangents kept so far. The moving tangent and the mouse marks are drawn over it and wiped by
 * copying it back.
 */
#include "calculus/lagrang.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/texttables.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/immissione.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace calculus {

LagrangeState lagrangeState;
QPointer<Tlagrange> lagrange;

namespace {

void resetLagrange() {
  lagrangeState = LagrangeState{};
}
const SharedStateReset lagrangeReset(resetLagrange);

constexpr ToolButtonSpec tabellaButton{"tabella", 6, 109, false, true};
constexpr ToolButtonSpec derivataButton{"derivata", 7, 15, false, true};
constexpr ToolButtonSpec estremiButton{"estremi", 8, 180, false, true};
constexpr int captionRow = 124;
// Timdati: y = f(x) into slot 0, no grid box.
constexpr graphs::OneFunctionEntry timdatiEntry{"imdati", "nome", 0, 1, 901, false, {}, false};

// The formula is captured by copy, so the evaluator does not depend on the caller's variable
// staying alive. parseOk and pointDefined are shared flags, so they are raised before the call;
// otherwise one undefined point would spoil the samples after it.
graphs::Evaluator evaluatorOf(const CompiledFormula& c) {
  return [c](Single x) {
    parseOk = true;
    pointDefined = true;
    const Single v = c.at(x);
    return graphs::Sample{v, pointDefined && parseOk};
  };
}

}  // namespace

Tlagrange::Tlagrange(QWidget* owner) : PlotTool(graphs::lagrangeMember, owner) {
  lagrange = this;
  setWindowTitle(tableText(captionTexts, captionRow));
  addScaleCombos();
  tabella = makeToolButton(ToolBar1, tabellaButton);
  derivata = makeToolButton(ToolBar1, derivataButton);
  estremi = makeToolButton(ToolBar1, estremiButton);
  controlBar().add({tabella, derivata, estremi});
  addDrawButtons();
  addHelpButton();
  finishControls();
  // These stay locked until there is something to work on: disegnaClick unlocks estremi,
  // estremiClick unlocks derivata and stopAnimation unlocks tabella.
  for (QWidget* c : {static_cast<QWidget*>(tabella), static_cast<QWidget*>(derivata),
                     static_cast<QWidget*>(estremi)})
    c->setEnabled(false);
  Label3 = makeBarLabel(sotto, "Label3", colours::white);
  Label3->setAutoFillBackground(true);
  QPalette p = Label3->palette();
  p.setColor(QPalette::Window, colours::navy);
  Label3->setPalette(p);
  Label3->setGeometry(width() / 2, Label1->y(), 10, Label1->height());
  Label3->hide();
  bitmap(0) = platform::makeBitmap(width(), height(), colours::black);
  lagrangeState.hints.resetForTool();
  useProgramCursor({aiuto, cscalax, cscalay, tabella, derivata, estremi, disegna, aggiorna});

  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  // A tick that fails ends the animation through the same path as a normal end, so tabella and
  // disegna do not stay disabled.
  Timer1->setOnError([this] { stopAnimation(); });
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(estremi, this, [this] { estremiClick(); });
  onClick(derivata, this, [this] { derivataClick(); });
  onClick(tabella, this, [this] { tabellaClick(); });
}

void Tlagrange::FormClose() {
  Timer1->stop();
  PlotTool::FormClose();
}

// Copies the saved picture over the whole window, which removes a moving tangent or mouse marks.
// tangentShown_ drops because there is then no tangent whose region the next tick must restore.
void Tlagrange::showSaved() {
  if (!window()) return;
  window()->draw(0, 0, savedPicture());
  tangentShown_ = false;
  update();
}

void Tlagrange::showLabel3(const QString& text, bool navy, int margin) {
  Label3->setText(text);
  QPalette p = Label3->palette();
  p.setColor(QPalette::Window, navy ? colours::navy : colours::black);
  Label3->setPalette(p);
  // The label must take its new width before the move, which uses it to align the right edge: in a
  // window 800 wide, a label 200 wide with margin 10 goes to x = 590.
  Label3->adjustSize();
  Label3->move(width() - Label3->width() - margin, Label3->y());
  Label3->show();
}

// checkText leaves the text to compile in expressionText, so slot 0 and compileFormula read it
// after the check has passed.
bool Tlagrange::compile(CompiledFormula& out) {
  if (!graphs::checkText(lagrangeState.functionText, 1)) return false;
  expressionSlots[0] = expressionText;
  out = compileFormula(expressionText, 1);
  if (!out.ok()) {
    errorText = "Sintax error";
    parseOk = false;
    return false;
  }
  parseOk = true;
  return true;
}

void Tlagrange::stopAnimation() {
  Timer1->stop();
  tabella->setEnabled(true);
  disegna->setEnabled(true);
}

void Tlagrange::aggiornaClick() {
  auto* d =
      new graphs::Timmissione(this, lagrangeState.functionText, lagrangeState.hints, timdatiEntry);
  if (!nuovaFunzione(d, lagrangeState.functionText)) return;
  // The picture and the animation belong to the old function.
  Timer1->stop();
  // Without a saved plot FormMouseUp ignores clicks, so no marks are drawn for the old curve.
  plotSaved_ = false;
  tabella->setEnabled(false);
  estremi->setEnabled(false);
  derivata->setEnabled(false);
}

void Tlagrange::disegnaClick() {
  if (!window()) return;
  Radians radians;
  Label1->show();
  Label3->hide();
  beginFullDrawing();
  tabella->setEnabled(false);
  CompiledFormula f;
  if (!compile(f)) {
    platform::beep();
    showLabel3(platform::fromWin1252(errorText), false, 10);
    update();
    return;
  }
  disegna->setEnabled(false);
  window()->setPenColor(colours::yellow);
  // The step shrinks as the grid unit grows: with a unit of 20 it is 0.1 / 20 = 0.005 in x.
  graphs::drawSegments(
      *window(), plotCurve(frame_, evaluatorOf(f), 0.1f / static_cast<Single>(unitaGriglia())));
  endExpression();
  savedPicture() = backingImage().copy();
  update();
  setPictureValid(true);
  plotSaved_ = true;
  tangentShown_ = false;
  marks_.posA = -1;
  marks_.posB = static_cast<Single>(width() + 1);
  estremi->setEnabled(true);
}

// A dialog that is not accepted returns with the buttons and the picture untouched. After an
// accept, estremi stays disabled until the next successful plot, which limits a plot to one
// secant.
void Tlagrange::estremiClick() {
  if (!window()) return;
  auto* d = new Timesdati(this, lagrangeState);
  if (apriModale(d) != QDialog::Accepted) return;
  tabella->setEnabled(false);
  estremi->setEnabled(false);
  Radians radians;
  CompiledFormula f;
  if (!compile(f)) return;
  secant_ = lagrangeSecant(frame_, lagrangeState.a, lagrangeState.b, evaluatorOf(f));
  endExpression();
  // Restoring first keeps the mouse marks out of the picture that is saved again below with the
  // secant.
  showSaved();
  if (!secant_.ok) {
    showLabel3(platform::fromWin1252(errorText), false, 10);
    return;
  }
  graphs::drawFigure(*window(), secant_.figure);
  savedPicture() = backingImage().copy();
  update();
  derivata->setEnabled(true);
}

void Tlagrange::derivataClick() {
  if (!window()) return;
  tabella->setEnabled(false);
  Label1->show();
  // Compiled into a member because the ticks evaluate it after this handler has returned; on
  // failure the timer is not started.
  if (!compile(kept_)) {
    showLabel3(platform::fromWin1252(errorText), false, 15);
    return;
  }
  showSaved();
  Label3->hide();
  derivata->setEnabled(false);
  animation_.start(lagrangeState.a, lagrangeState.b, secant_.k);
  Timer1->start();
}

// Draws one animation step: erase the previous tangent, draw the new one, remember its region.
// Erasing waits for the next drawn tick, so a tick with nothing to draw leaves the last tangent on
// screen.
void Tlagrange::Timer1Timer() {
  if (!window()) return;
  Radians radians;
  const LagrangeTick t = animation_.tick(frame_, evaluatorOf(kept_));
  if (t.ended) {
    stopAnimation();
    showSaved();
    endExpression();
    return;
  }
  if (!t.drawn) return;
  // Only the last tangent's region is restored.
  if (tangentShown_)
    graphs::drawPicture(*window(), savedPicture(), platform::CopyMode::Copy, lastTangent_);
  window()->setPenColor(t.detection ? colours::lime : colours::red);
  graphs::drawSegment(*window(), t.tangent);
  // The margin of one pixel is there for pen pixels at the edge of the bounds, which would
  // otherwise remain as traces after the restore.
  const QRect r = graphs::segmentBounds(t.tangent).adjusted(-1, -1, 1, 1);
  update(lastTangent_.united(r));
  lastTangent_ = r;
  tangentShown_ = true;
  // The previous red tangent was already erased above, so the copy gains just the lime one.
  if (t.detection) {
    savedPicture() = backingImage().copy();  // the lime tangent stays
    tangentShown_ = false;
  }
  if (t.recorded) showLabel3(platform::fromWin1252(t.label), true, 15);
}

void Tlagrange::tabellaClick() {
  auto* d = new Ttavola(this, animation_.tableLines());
  apriModale(d);
}

void Tlagrange::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButton b = event->button();
  const int x = event->position().toPoint().x();
  platform::guarded([&] { FormMouseUp(b, x); });
}

void Tlagrange::FormMouseUp(Qt::MouseButton button, int x) {
  // Marks are refused during an animation: a detection saves the backing image and would make them
  // permanent.
  if (!plotSaved_ || !window() || Timer1->enabled()) return;
  // Offset from the origin: with originX 400, a click at 340 gives -60.
  const int d = x - frame_.originX;
  if (button == Qt::LeftButton)
    marks_.leftClick(d, frame_.scalaX, lagrangeState.aText);
  else if (button == Qt::RightButton)
    marks_.rightClick(d, frame_.scalaX, lagrangeState.bText);
  showSaved();
  graphs::drawFigure(*window(), marks_.lines(frame_));
  update();
}

// ---------------------------------------------------------------------------

Timesdati::Timesdati(QWidget* owner, LagrangeState& state)
    : ProgramDialog(owner, {"imesdati", 330, 170}), state_(state) {
  setWindowTitle(tableText(captionTexts, 129));
  auto* l4 = new QLabel(tableText(hintTexts, 181), this);
  l4->setObjectName(QStringLiteral("Label4"));
  l4->setGeometry(16, 10, 200, 18);
  Edit1 = new QLineEdit(platform::fromWin1252(state.aText), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(255);
  Edit1->setGeometry(16, 30, 200, 24);
  auto* l5 = new QLabel(tableText(hintTexts, 182), this);
  l5->setObjectName(QStringLiteral("Label5"));
  l5->setGeometry(16, 64, 200, 18);
  Edit2 = new QLineEdit(platform::fromWin1252(state.bText), this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setMaxLength(255);
  Edit2->setGeometry(16, 84, 200, 24);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, colours::black);
  p.setColor(QPalette::WindowText, colours::yellow);
  Label1->setPalette(p);
  Label1->setGeometry(16, 122, 300, 20);
  Label1->hide();
  for (QLineEdit* e : {Edit1, Edit2}) connect(e, &QLineEdit::textEdited, Label1, &QLabel::hide);
  addButtonColumn({236, 24, 40, {DialogButton::Ok, DialogButton::Cancel}});
  bindHintMemory(state.hints);
}

// Everything is checked on local copies first; a failure leaves the slots and state_ as they were
// and keeps the dialog open. Focus goes to Edit2 for field 2 and to Edit1 otherwise, which
// includes an error in the function, as it has no edit here.
void Timesdati::BitBtn1Click() {
  const std::string a = platform::toWin1252(Edit1->text());
  const std::string b = platform::toWin1252(Edit2->text());
  const LagrangeEnds e = checkLagrangeEnds(state_.functionText, a, b);
  graphReady = false;
  if (!e.ok) {
    platform::beep();
    Label1->setText(platform::fromWin1252(e.message));
    Label1->adjustSize();
    Label1->show();
    (e.field == 2 ? Edit2 : Edit1)->setFocus();
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) expressionSlots[i] = e.normalised[i];
  state_.aText = a;
  state_.bText = b;
  state_.a = e.a;
  state_.b = e.b;
  // checkLagrangeEnds leaves parseOk false even on success, so the accept raises it.
  parseOk = true;
  accept();
}

Ttavola::Ttavola(QWidget* owner, const std::vector<std::string>& lines)
    : ProgramDialog(owner, {"tavola", 330, 300}) {
  setWindowTitle(tableText(captionTexts, 128));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setGeometry(8, 8, 314, 240);
  QString text;
  for (const std::string& l : lines) text += platform::fromWin1252(l) + QLatin1Char('\n');
  Memo1->setPlainText(text);
  addButtonColumn({125, 258, 36, {DialogButton::Ok}});
}

}  // namespace calculus
