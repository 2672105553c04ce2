/*
 * Carries the window behaviour that the plotting tools share, steered by the member's record. The
 * constructor sizes the frame, the add functions fill the tool bar, and finishControls closes it,
 * builds the bottom bar and creates the picture that window_ points to. After that nuovaFunzione
 * takes in a function and enables the controls, and beginFullDrawing fixes scales and origin and
 * paints the axes. graphDrawn_ links these steps to the read-out: a new function or a changed
 * scale clears it, and mostraCoordinate then follows the record's rule for a missing picture.
 */
#include "graphs/plottool.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "graphs/entrydialog.h"
#include "graphs/plotcanvas.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

// Images of ImageList1 and hint rows of the shared buttons.
constexpr ToolButtonSpec disegnaButton{"disegna", 2, 22, false, true};   // a pencil
constexpr ToolButtonSpec aggiornaButton{"aggiorna", 3, 3, false, true};  // a new sheet
constexpr ToolButtonSpec aiutoButton{"aiuto", 1, 4, false, true};        // the help sign
constexpr int centreXHintRow = 99;
constexpr int centreYHintRow = 100;

// Black with white bold text; items "0.1" .. "10", item 3 ("1") selected.
QComboBox* scaleCombo(QWidget* parent, const char* name, int hintRow) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char* item : {"0.1", "0.2", "0.5", "1", "2", "5", "10"})
    c->addItem(QString::fromLatin1(item));
  // Selected before addScaleCombos connects the change handler, so this does not reach
  // cscalaxChange. scaleFor falls back to the same item.
  c->setCurrentIndex(3);
  QPalette p = c->palette();
  p.setColor(QPalette::Base, colours::black);
  p.setColor(QPalette::Button, colours::black);
  p.setColor(QPalette::Text, colours::white);
  p.setColor(QPalette::ButtonText, colours::white);
  c->setPalette(p);
  QFont bold = c->font();
  bold.setBold(true);
  c->setFont(bold);
  platform::setHint(c, tableText(hintTexts, hintRow));
  return c;
}

}  // namespace

// Sets angleFactor to 1 for as long as the object lives. The old value is kept in the object, so
// nested uses unwind correctly.
PlotTool::Radians::Radians() : saved_(angleFactor) {
  angleFactor = 1;
}

PlotTool::Radians::~Radians() {
  // Runs on every way out of the scope, an exception included, so a failed evaluation cannot leave
  // the factor changed.
  angleFactor = saved_;
}

PlotTool::PlotTool(const PlotMember& member, QWidget* owner)
    : Tstrumento(member.k, owner), member_(member) {
  // Without tracking, Qt sends move events only while a button is held, and the read-out would not
  // follow the pointer.
  setMouseTracking(true);
  bar_ = makeControlBar(this, {"ToolBar1", ControlBarLook::Row, 30});
  ToolBar1 = bar_.bar;

  frame_.clientWidth = width();
  frame_.clientHeight = height();
  frame_.unitaGriglia = static_cast<int>(gridUnitFor(member_, platform::screenWidth()));
  // The cast drops fractions and a tool without a grid gets 0; axesPicture divides by this unit,
  // so it must be at least 1.
  if (frame_.unitaGriglia < 1) frame_.unitaGriglia = 1;
}

void PlotTool::addScaleCombos() {
  if (member_.controls.scales == ScaleCombos::None) return;
  cscalax = scaleCombo(ToolBar1, "cscalax", member_.controls.hintRowX);
  bar_.add(cscalax);
  onChange(cscalax, this, [this] { cscalaxChange(); });
  if (member_.controls.scales == ScaleCombos::Both) {
    cscalay = scaleCombo(ToolBar1, "cscalay", member_.controls.hintRowY);
    bar_.add(cscalay);
    // Both combos share one handler, since a change to either scale makes the picture out of date.
    onChange(cscalay, this, [this] { cscalaxChange(); });
  }
}

void PlotTool::addCentreUpDowns() {
  // A tool without up-downs returns here, which is why later code tests pcx and pcy before using
  // them.
  if (!member_.controls.centreUpDowns) return;
  pcx = makeUpDown(ToolBar1, {"pcx", -50, 50, 0, false, UpDownLook::DarkNumber, centreXHintRow});
  pcy = makeUpDown(ToolBar1, {"pcy", -50, 50, 0, false, UpDownLook::DarkNumber, centreYHintRow});
  bar_.add({pcx, pcy});
}

void PlotTool::addDrawButtons() {
  disegna = makeToolButton(ToolBar1, disegnaButton);
  aggiorna = makeToolButton(ToolBar1, aggiornaButton);
  bar_.add({disegna, aggiorna});
  // There is no function to draw yet; nuovaFunzione enables the button after a confirmed entry.
  disegna->setEnabled(false);
}

void PlotTool::addHelpButton() {
  aiuto = makeToolButton(ToolBar1, aiutoButton);
  bar_.add(aiuto);
  onClick(aiuto, this, [this] { aiutoClick(); });
}

void PlotTool::finishControls() {
  // Call this after the add functions: it closes the row of buttons.
  bar_.finish();
  const int w = width(), h = height();

  // The bottom bar.
  const int bar = barHeight > 0 ? barHeight : 26;
  const int lh = labelHeight > 0 ? labelHeight : 18;
  sotto = makeBottomBar(this, colours::gray);
  sotto->setGeometry(0, h - bar, w, bar);
  Label1 = makeBarLabel(sotto, "Label1", colours::yellow);
  Label2 = makeBarLabel(sotto, "Label2", colours::aqua);
  Label4 = makeBarLabel(sotto, member_.readout.label, colours::black);
  Progresso = new QProgressBar(sotto);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setRange(0, 100);
  Progresso->setTextVisible(false);
  Progresso->setGeometry(w - 150 - 10, labelTop, 150, lh + 1);
  Label1->setGeometry(8, labelTop, 10, lh + 1);
  Label2->setGeometry(0, labelTop, 10, lh + 1);
  Label4->setGeometry(w / 2, labelTop, 10, lh + 1);
  // The labels have placeholder widths of 10 and no text so far; placeBottomBar sizes and places
  // them before they are shown.
  Label1->hide();
  Label2->hide();
  Label4->hide();
  Progresso->hide();
  placeBars(ToolBar1, sotto);

  // The window's picture, black of the client size.
  useBackingPicture(colours::black);
  // Taken after useBackingPicture has set up the picture. The pointer is borrowed, and FormClose
  // clears it.
  window_ = &backingCanvas();
}

void PlotTool::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The handler runs inside guarded because an error raised in it, such as one from a pixel
  // conversion, must not escape into Qt's event loop.
  platform::guarded([&] { FormMouseMove(p.x(), p.y()); });
}

void PlotTool::FormClose() {
  // From here on formactivate returns at once and beginFullDrawing skips the axes.
  window_ = nullptr;
}

void PlotTool::formactivate() {
  if (!window_) return;
  // A tool with origin policy None gets the white pen and font even when its colours flag is
  // false, but keeps its xValue.
  if (member_.activation.colours || member_.activation.origin == OriginPolicy::None) {
    window_->font().color = colours::white;
    window_->setPenColor(colours::white);
  }
  parseOk = false;
  // The centre is copied before applyOrigin, which computes the origin from it. The scales are
  // those of the last drawing, or 0 before the first.
  if (pcx) frame_.centreX = pcx->value();
  if (pcy) frame_.centreY = pcy->value();
  applyOrigin(member_, frame_);
  if (member_.activation.colours) xValue = 0;
}

void PlotTool::cscalaxChange() {
  // The frame keeps the old scales until beginFullDrawing reads the combos, so the existing
  // picture no longer matches the controls.
  graphDrawn_ = false;
}

// Returns true only when a new text was shown; both Hide and Keep return false, though Keep leaves
// the label as it is.
bool PlotTool::mostraCoordinate(int x, int y) {
  const Readout r = graphs::mostraCoordinate(member_, frame_, x, y, graphDrawn_);
  if (r.action == Readout::Hide) {
    Label4->hide();
    return false;
  }
  if (r.action == Readout::Keep) return false;
  Label4->setText(QString::fromStdString(r.text));
  // Needs the new text in place, because the label's position depends on its width.
  placeBottomBar();
  Label4->show();
  return true;
}

bool PlotTool::nuovaFunzione(EntryDialog* dialog, const std::string& functionText) {
  Label1->hide();
  disegna->setEnabled(false);
  prepareNewFunction();
  // A cancelled entry leaves Label1 hidden and the draw button disabled, since both were set
  // before the dialog ran. graphDrawn_ keeps its value.
  if (!graphs::nuovaFunzione(dialog)) return false;

  confirmNewFunction();
  graphDrawn_ = false;
  // Some tools lack combos or up-downs, so each pointer is tested. The same loop frees the
  // controls that beginFullDrawing locked.
  for (QWidget* c : std::initializer_list<QWidget*>{disegna, cscalax, cscalay, pcx, pcy})
    if (c) c->setEnabled(true);
  // functionText is a reference read after the dialog has closed, so it can name the very string
  // the dialog writes and still show the new function.
  Label1->setText(QStringLiteral("  y = ") + platform::fromWin1252(functionText) +
                  QStringLiteral("  "));
  placeBottomBar();
  return true;
}

void PlotTool::beginFullDrawing() {
  movePointerAboveDrawing(width());
  // A missing y combo takes the x combo's item, which gives one scale for both axes; with no
  // combos at all both use item 3. The scales must be read before applyOrigin.
  frame_.readScales(cscalax ? cscalax->currentIndex() : 3,
                    cscalay ? cscalay->currentIndex() : (cscalax ? cscalax->currentIndex() : 3));
  if (pcx) frame_.centreX = pcx->value();
  if (pcy) frame_.centreY = pcy->value();
  applyOrigin(member_, frame_);
  // Locked so that scales and centre cannot change during the drawing. They are not enabled again
  // here.
  for (QWidget* c : std::initializer_list<QWidget*>{cscalax, cscalay, pcx, pcy})
    if (c) c->setEnabled(false);
  // When the record does not honour the option, showGrid has no effect and the axes get ticks of 3
  // pixels to either side.
  if (window_) disegnaAssi(*window_, frame_, member_.grid.honoursOption && showGrid);
}

void PlotTool::placeBottomBar() {
  Label1->adjustSize();
  Label2->adjustSize();
  // Keeps a margin of 10 at the right edge: a label 120 wide in a window of 800 starts at 670. The
  // width is only right after adjustSize.
  Label2->move(width() - Label2->width() - 10, Label2->y());
  Label4->adjustSize();
  Label4->move(readoutLeft(member_, width(), Label4->width()), Label4->y());
}

void PlotTool::showError(bool withBeep) {
  Label2->setText(platform::fromWin1252(errorText));
  if (withBeep) platform::beep();
  // The message is placed before it is shown, so it does not appear at its old position.
  placeBottomBar();
  Label2->show();
}

}  // namespace graphs
