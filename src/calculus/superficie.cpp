/*
 * Drives a plotting window that draws one or two curves and then works out an area, a length or a
 * mean over an interval [a, b]. A record picks the kind of result and the optional controls, and
 * refers to a state object that the window shares with its dialogs. The work goes in steps, held
 * in order by enabling and disabling buttons: enter the functions, draw them, take the interval,
 * run the strips. The finished plot is kept as a picture, and marks, strips and dots are painted
 * over it, so putting that picture back removes them.
 */
#include "calculus/superficie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/texttables.h"
#include "core/vgeneralestato.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"
#include "platform/pascal.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace calculus {

// The states live outside the windows, so formulas, ends and pairs are still there when a tool is
// closed and opened again.
StripToolState areaState;
StripToolState lengthState;
StripToolState meanState;
// A QPointer turns null by itself when the window is destroyed, so it does not have to be cleared
// on closing.
QPointer<Taree> aree;

namespace {

// Assigning a fresh state first also drops the pairs, the plot-points choice and the hint memory.
// Each end is then given both as text and as number, and the two have to agree.
void resetStripTools() {
  areaState = StripToolState{};
  areaState.functionTexts[0] = "x^3 - 2x^2 - x + 2";
  areaState.functionTexts[1] = "2x^2 + x - 2";
  areaState.ends = {"-1", "2", -1, 2, 0};
  lengthState = StripToolState{};
  lengthState.functionTexts[0] = "(4 - x^2)^(1/2)";
  lengthState.ends = {"-2", "2", -2, 2, 0};
  meanState = StripToolState{};
  meanState.functionTexts[0] = "(sin x)^2";
  meanState.ends = {"0", "3.14", 0, 3.14f, 0};
}
const SharedStateReset stripToolsReset(resetStripTools);
// Has to stay below the three states: objects in one source file are built in order of definition,
// so they exist when this first reset fills them.
const bool stripToolsStarted = (resetStripTools(), true);

constexpr ToolButtonSpec tabellaButton{"tabella", 6, 190, false, true};
constexpr ToolButtonSpec indicatoreButton{"indicatore", 10, 69, true, true};
constexpr ToolButtonSpec continuaButton{"continua", 0, 12, true, true};
constexpr int functionCountHintRow = 7;
constexpr int plotPointsRow = 188;

// The lambda keeps its own copy of the formula, so it does not depend on the caller's local.
// Evaluation reports through the global flags parseOk and pointDefined: both are raised before the
// call and read after it, otherwise a failure at one x would also spoil the next sample.
graphs::Evaluator evaluatorOf(const CompiledFormula& c) {
  return [c](Single x) {
    parseOk = true;
    pointDefined = true;
    const Single v = c.at(x);
    return graphs::Sample{v, pointDefined && parseOk};
  };
}

// The record holds references, areaState among them, so it reads and changes the live state and
// not a copy.
const StripToolRecord areeRecord{
    graphs::areeMember,         StripKind::area, 127, true, true, false, estremintMember,
    graphs::OneFunctionEntry{}, areaState};

}  // namespace

// The record is kept by reference and must outlive the window. Controls that the record does not
// ask for stay null, which is why the handlers test pnfunz and indicatore before using them.
StripTool::StripTool(const StripToolRecord& record, QWidget* owner)
    : PlotTool(record.member, owner), record_(record) {
  (void)stripToolsStarted;
  StripToolState& st = record_.state;
  setWindowTitle(tableText(captionTexts, record_.captionRow));
  addScaleCombos();
  addCentreUpDowns();
  if (record_.areas) {
    pnfunz = makeUpDown(ToolBar1,
                        {"pnfunz", 1, 2, 1, false, UpDownLook::DarkNumber, functionCountHintRow});
    tabella = makeToolButton(ToolBar1, tabellaButton);
    controlBar().add({pnfunz, tabella});
  }
  if (record_.indicator) {
    indicatore = makeToolButton(ToolBar1, indicatoreButton);
    controlBar().add(indicatore);
    // Stays off until disegnaClick has produced a picture for the moving line to be drawn over.
    indicatore->setEnabled(false);
  }
  continua = makeToolButton(ToolBar1, continuaButton);
  controlBar().add(continua);
  continua->setEnabled(false);
  addDrawButtons();
  addHelpButton();
  finishControls();
  Label3 = makeBarLabel(sotto, "Label3", colours::maroon);
  // Starts just right of seven twelfths of the width: at width 600 that is 350 + 6 = 356. The
  // width of 10 is provisional, since showResult fits the label to its text.
  Label3->setGeometry(7 * width() / 12 + 6, Label1->y(), 10, Label1->height());
  Label3->hide();
  // The same bitmap that savedPicture returns, so there is a black picture to put back before the
  // first plot.
  bitmap(0) = platform::makeBitmap(width(), height(), colours::black);

  useProgramCursor({aiuto, tabella, continua, cscalax, cscalay, aggiorna, disegna, indicatore});
  st.hints.resetForTool();
  showSymmetryCentre = false;
  symmetryKind = 0;
  dialogFirstActivation.fill(true);
  Label1->setText(QStringLiteral("y = ") + platform::fromWin1252(st.functionTexts[0]));
  if (record_.areas)
    Label2->setText(QStringLiteral("y = ") + platform::fromWin1252(st.functionTexts[1]));

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(continua, this, [this] { continuaClick(); });
  if (indicatore) onClick(indicatore, this, [this] { indicatoreClick(); });
  if (tabella) onClick(tabella, this, [this] { tabellaClick(); });
  if (pnfunz) onChange(pnfunz, this, [this] { pnfunzClick(); });
}

// Wipes whatever was painted since the last plot. Callers that add marks or dots must call this
// first and draw afterwards.
void StripTool::showSaved() {
  if (!window()) return;
  window()->draw(0, 0, savedPicture());
  update();
}

void StripTool::showResult(const QString& text, const QColor& colour) {
  Label3->setText(text);
  QPalette p = Label3->palette();
  p.setColor(QPalette::WindowText, colour);
  Label3->setPalette(p);
  // Must follow setText, because the size is taken from the new text.
  Label3->adjustSize();
  Label3->show();
}

// Checks and compiles function i, 0 or 1. On failure it returns false, and the caller must not
// evaluate out.
bool StripTool::compile(int i, CompiledFormula& out) {
  // The tool's own text, checked as its dialog checked it: another tool may
  // have left a formula of its own in the slot meanwhile.
  const std::string& text = state().functionTexts[i];
  if (!graphs::checkText(text, 1)) return false;
  // expressionText is a shared global, so it is used straight after the check, before another
  // formula can replace it.
  expressionSlots[static_cast<std::size_t>(i)] = expressionText;
  out = compileFormula(expressionText, 1);
  if (!out.ok()) {
    errorText = "Sintax error";
    parseOk = false;
    return false;
  }
  parseOk = true;
  return true;
}

// Old results, marks and the way to continuaClick are withdrawn before the dialog opens, so they
// are gone even if the dialog is cancelled.
void StripTool::aggiornaClick() {
  Label2->hide();
  Label3->hide();
  continua->setEnabled(false);
  if (indicatore) {
    indicatore->setChecked(false);
    indicatore->setEnabled(false);
  }
  marks_.posA = marks_.posB = 0;
  StripToolState& st = state();
  graphs::EntryDialog* dialog = nullptr;
  if (record_.areas) {
    functionCount_ = pnfunz->value();
    dialog = new Tfimfunzioni(this, st, functionCount_);
  } else {
    auto* d = new graphs::Timmissione(this, st.functionTexts[0], st.hints, record_.entry);
    if (record_.kind == StripKind::length)  // a click in the field toggles the hints
      connect(d->nome, &graphs::FunctionEdit::clicked, d, [d] { d->MostraClick(); });
    dialog = d;
  }
  if (!nuovaFunzione(dialog, st.functionTexts[0])) return;
  if (record_.areas) {
    // The kept areas belong to the previous functions and would be wrong beside new ones.
    st.pairs.clear();
    // Locked until disegnaClick enables it, so the count cannot drift from the one the dialog was
    // opened with.
    pnfunz->setEnabled(false);
    // With one function the dialog does not check Y2, so a second text left in the state does not
    // count as checked.
    secondChecked_ = functionCount_ == 2;
    Label2->setText(QStringLiteral("  y = ") + platform::fromWin1252(st.functionTexts[1]) +
                    QStringLiteral("  "));
  }
  placeBottomBar();
}

void StripTool::pnfunzClick() {
  // Slot 1 is never used unchecked: two functions need the dialog first.
  if (pnfunz->value() == 2 && !secondChecked_) continua->setEnabled(false);
  // Going from 1 to 2 with an unchecked second function turns continua off; going back to 1 turns
  // it on again, provided there is a plot.
  if (pnfunz->value() == 1 && graphDrawn()) continua->setEnabled(true);
}

// Plots the checked functions, stores the result as the saved picture and opens the next step. A
// first formula that does not compile ends it early, with the saved picture not replaced.
void StripTool::disegnaClick() {
  if (!window()) return;
  Radians radians;
  if (indicatore) indicatore->setChecked(false);
  Label3->hide();
  clicksAccepted_ = true;
  Label1->show();
  const bool two = record_.areas && pnfunz->value() == 2;
  beginFullDrawing();
  marks_.afterPlot(width());
  CompiledFormula f1, f2;
  if (!compile(0, f1)) {
    showError(true);
    update();
    return;
  }
  Label2->hide();
  // The order of the tests matters: slot 1 is compiled only after the dialog has checked it.
  // Otherwise the first curve is drawn alone.
  const bool second = two && secondChecked_ && compile(1, f2);
  if (two && second) {
    Label2->show();
    // Placed from the current right edge of Label1, so the two formulas stand side by side with a
    // gap of 10 pixels.
    Label2->move(Label1->x() + Label1->width() + 10, Label2->y());
  }
  Progresso->setValue(0);
  Progresso->show();
  // Half a unit of x divided by the grid unit: a grid unit of 20 gives 0.025, or 40 samples for
  // each unit of x.
  const Single step = 0.5f / static_cast<Single>(unitaGriglia());
  window()->setPenColor(colours::yellow);
  graphs::drawSegments(*window(), plotCurve(frame_, evaluatorOf(f1), step));
  Progresso->setValue(second ? 50 : 100);
  if (second) {
    window()->setPenColor(colours::aqua);
    graphs::drawSegments(*window(), plotCurve(frame_, evaluatorOf(f2), step));
    Progresso->setValue(100);
  }
  Progresso->hide();
  endExpression();
  // A deep copy, taken before any mark is drawn. Later painting on the backing image therefore
  // leaves the saved picture untouched.
  savedPicture() = backingImage().copy();
  setPictureValid(true);
  update();
  disegna->setEnabled(false);
  if (pnfunz) pnfunz->setEnabled(true);
  // With two functions chosen but the second unchecked, only one curve is on screen and there is
  // no area between curves to compute.
  continua->setEnabled(!(two && !secondChecked_));
  if (indicatore) indicatore->setEnabled(true);
}

// Asks for the interval, runs the strips over the clean plot and shows the result. The strips
// painted so far stay visible even when the computation stops halfway.
void StripTool::continuaClick() {
  if (!window()) return;
  continua->setChecked(false);
  if (indicatore) indicatore->setChecked(false);
  Label3->hide();
  StripToolState& st = state();
  // The dialog works on a copy: Cancel leaves ends, texts and pairs as
  // they were, the increment added here included.
  IntervalEnds offered = st.ends;
  if (record_.areas) {
    // Proposes the next upper end, so pressing the button repeatedly moves b along and fills the
    // table of pairs. Text and number are changed together to keep them in step.
    offered.b = offered.b + offered.increment();
    offered.upperText = graphs::fixedText(offered.b, 1);
  }
  auto* dialog = new TEstremint(this, record_.interval, offered);
  // offered is a local that the dialog edits, so it must stay alive until the modal call returns.
  if (apriModale(dialog) != QDialog::Accepted) return;
  st.ends = offered;

  Radians radians;
  // Clicks are ignored while a result is on screen; a new plot or checking the indicator accepts
  // them again.
  clicksAccepted_ = false;
  graphs::movePointerAboveDrawing(width());
  showSaved();
  graphs::drawFigure(*window(), endTicks(frame_, marks_.posA, marks_.posB));
  CompiledFormula f1, f2;
  if (!compile(0, f1)) {
    showError(true);
    update();
    return;
  }
  const bool two = record_.areas && pnfunz->value() == 2;
  if (two && !(secondChecked_ && compile(1, f2))) return;  // silently
  StripJob job;
  job.kind = record_.kind;
  job.a = st.ends.a;
  job.b = st.ends.b;
  job.frame = frame_;
  job.f1 = evaluatorOf(f1);
  // Left empty for one function, which tells runStrips to measure down to the x axis.
  if (two) job.f2 = evaluatorOf(f2);
  outcome_ = runStrips(job);
  endExpression();
  graphs::drawFigure(*window(), outcome_.figure);
  update();
  if (!outcome_.computable) {
    platform::messageBox(QString::fromLatin1(notComputableText), platform::MessageKind::Warning,
                         platform::Ok);
    return;
  }
  // No value exists, so there is neither a label nor a pair to keep.
  if (!outcome_.defined) return;
  showResult(QString::fromStdString(outcome_.label), colours::maroon);
  // The pair uses the accepted upper end. Once the table is full, add refuses it, and the result
  // is still shown but not stored.
  if (record_.areas) st.pairs.add(st.ends.b, static_cast<Single>(outcome_.value));
}

void StripTool::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton b = event->button();
  const int x = event->position().toPoint().x();
  platform::guarded([&] { FormMouseDown(b, x); });
}

// The left button marks the lower end, the right button the upper one, both in pixels from the
// origin. A refused click changes nothing, and the old marks are simply drawn again.
void StripTool::FormMouseDown(Qt::MouseButton button, int x) {
  if (!clicksAccepted_ || !window()) return;
  StripToolState& st = state();
  const int d = x - frame_.originX;
  if (button == Qt::LeftButton) {
    marks_.leftClick(d, frame_.scalaX, st.ends.lowerText);
  } else if (button == Qt::RightButton) {
    // rightClick stands first because it has to run for every tool; only the area tool also takes
    // the number b from the click.
    if (marks_.rightClick(d, frame_.scalaX, st.ends.upperText) && record_.areas) {
      long double v = 0;
      // b is read back from the rounded text, so it equals what the user sees: 50 pixels at 30 per
      // unit give "1.67" and b = 1.67, not 1.666...
      platform::Val(st.ends.upperText, v);
      st.ends.b = static_cast<Single>(v);
    }
  }
  showSaved();
  graphs::drawFigure(*window(), marks_.lines(frame_));
  update();
  if (record_.marksShown)
    showResult(platform::fromWin1252(st.ends.lowerText + "; " + st.ends.upperText), colours::black);
}

// The coordinates follow the pointer in any case. The vertical line is drawn on a restored picture
// at each move, so it leaves no trail, and the marks must be redrawn because restoring removes
// them.
void StripTool::FormMouseMove(int x, int y) {
  mostraCoordinate(x, y);
  if (!indicatore || !indicatore->isChecked() || !window()) return;
  showSaved();
  graphs::Figure f = marks_.lines(frame_);
  f.push_back(graphs::lineShape(graphs::Colour::gray, {x, 0}, {x, frame_.clientHeight}));
  graphs::drawFigure(*window(), f);
  update();
}

void StripTool::indicatoreClick() {
  if (indicatore->isChecked())
    clicksAccepted_ = true;  // clicks accepted again after a result
  else
    showSaved();
}

// The dialog's result is not looked at: the choice kept in the state decides, so dots chosen
// earlier appear again after the table is closed without OK.
void StripTool::tabellaClick() {
  auto* d = new Tlinna(this, state());
  apriModale(d);
  if (!state().plotPoints || !window() || !graphDrawn()) return;
  showSaved();
  graphs::drawFigure(*window(), state().pairs.dots(frame_));
  update();
}

// ---------------------------------------------------------------------------

Tfimfunzioni::Tfimfunzioni(QWidget* owner, StripToolState& state, int functionCount)
    : EntryDialog(owner, {"fimfunzioni", 901, 404, 190}) {
  // Both edit fields are always created, but Y2 is registered as a checked entry only when two
  // functions are wanted. Accepted texts go to the state through the pointers given to addField,
  // so the state must outlive the dialog.
  auto* y1 = new QLabel(QStringLiteral("Y1 ="), this);
  y1->setGeometry(12, 34, 34, 22);
  auto* y2 = new QLabel(QStringLiteral("Y2 ="), this);
  y2->setGeometry(12, 74, 34, 22);
  nomea = makeFunctionEdit("nomea", {46, 32, 252, 26});
  nomeb = makeFunctionEdit("nomeb", {46, 72, 252, 26});
  Label1->move(18, 130);
  addField({nomea, 1, 0, &state.functionTexts[0], " in: Y1  "});
  if (functionCount == 2) addField({nomeb, 1, 1, &state.functionTexts[1], " in: Y2  "});
  setFieldsPrefix(hintTexts[154]);
  preparaDialogo(state.hints);
  // With one function Y2 is shown empty and greyed, while its text in the state is left as it was.
  if (functionCount != 2) {
    nomeb->clear();
    nomeb->setEnabled(false);
    y2->setEnabled(false);
  } else {
    nomeb->setText(platform::fromWin1252(state.functionTexts[1]));
  }
}

Tlinna::Tlinna(QWidget* owner, StripToolState& state)
    : ProgramDialog(owner, {"linna", 230, 330}), state_(state) {
  griglia = new QTableWidget(AreaPairs::capacity, 2, this);  // every kept pair
  griglia->setObjectName(QStringLiteral("griglia"));
  griglia->setHorizontalHeaderLabels({QStringLiteral("     x"), QStringLiteral("     S")});
  griglia->verticalHeader()->hide();
  griglia->setColumnWidth(0, 84);
  griglia->setColumnWidth(1, 88);
  griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
  griglia->setGeometry(8, 8, 200, 240);
  // The grid has a row for each possible pair; rows beyond the kept ones stay blank.
  const int rows = std::min(state.pairs.count, AreaPairs::capacity);
  for (int i = 0; i < rows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    griglia->setItem(
        i, 0, new QTableWidgetItem(QString::fromStdString(AreaPairs::cell(state.pairs.b[k]))));
    griglia->setItem(
        i, 1, new QTableWidgetItem(QString::fromStdString(AreaPairs::cell(state.pairs.s[k]))));
  }
  CheckBox1 = new QCheckBox(tableText(hintTexts, plotPointsRow), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(8, 256, 200, 22);
  CheckBox1->setChecked(state.plotPoints);
  addButtonColumn({75, 288, 36, {DialogButton::Ok}});
}

// The check box reaches the state only here, so closing the dialog in another way keeps the
// earlier choice.
void Tlinna::BitBtn1Click() {
  state_.plotPoints = CheckBox1->isChecked();
  accept();
}

Taree::Taree(QWidget* owner) : StripTool(areeRecord, owner) {
  aree = this;
}

}  // namespace calculus
