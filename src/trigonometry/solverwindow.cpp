/*
 * Builds the widgets of a solver window and puts the computed pictures into its backing image. A
 * derived constructor adds its own controls with addToBar(), and finishFrame() then closes the
 * tool bar, places the bars and connects the buttons. formactivate() takes a pending redraw and
 * hands over the full redraw, which rebuilds the graph bitmap, and the light one, which copies
 * that bitmap and draws over it. AngleSolverWindow ties this to a SolverModel: the up-down and the
 * combo change the model, and the drawing reads the function and the angle from there.
 */
#include "trigonometry/solverwindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/win1252.h"
#include "trigonometry/solverfigure.h"

namespace trigonometry {

namespace {

constexpr int functionHintRow = 82;
constexpr int angleHintRow = 21;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

void paint(QWidget* w, QColor background, QColor text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  // Qt does not fill a plain child widget with its palette's window colour unless this is on.
  w->setAutoFillBackground(true);
}

// The result panel's font: bold, 11 pixels high, so that the designed
// widths hold the texts in the installed face (wider than the design's
// 13-pixel face).
QFont labelFont(bool symbol) {
  platform::Font f;
  f.name = symbol ? QStringLiteral("Symbol") : QStringLiteral("MS Sans Serif");
  f.height = 11;
  f.bold = true;
  return platform::toQFont(f);
}

}  // namespace

SolverWindow::SolverWindow(int k, QColor background, QWidget* owner)
    : Tstrumento(k, owner), background_(background) {
  paint(this, background, colours::black);
  // paint() has just switched automatic filling on; for the window itself only the palette is
  // wanted.
  setAutoFillBackground(false);

  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  ToolBar1 = bar.toolBar;
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  attachPopup(barrasotto);

  funzt = new QComboBox;
  funzt->setObjectName(QStringLiteral("funzt"));
  funzt->setFont(platform::toQFont(graphs::canvasFont(graphs::TextFont::bold)));
  funzt->setStyleSheet(QStringLiteral(
      "QComboBox { background: black; color: white; font-weight: bold; }"
      "QComboBox QAbstractItemView { background: black; color: white; font-weight: bold; }"));
  // Items are added in index order because aggiornaClick() passes the combo's row to the model as
  // the function index. Sorting or inserting items would select the wrong function.
  for (int i = sineIndex; i <= tangentIndex; ++i)
    funzt->addItem(platform::fromWin1252(functionName(i)));
  funzt->setCurrentIndex(0);
  setHintRow(funzt, functionHintRow);
  ToolBar1->addWidget(funzt);
  // The two buttons are only created here. finishFrame() adds them to the tool bar, so controls
  // that a derived window adds in between stand after the combo and before them.
  aggiorna = makeToolButton(nullptr, {"aggiorna", 3, newDataHintRow});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});

  // The strip under the control bar: the form's colour until the first
  // full redraw.
  Panel3 = makePlainLabel(this, "Panel3");
  paint(Panel3, background, colours::white);

  sotto = makeBottomBar(this, colours::silver);
  Panel2 = makePlainLabel(sotto, "Panel2");
  paint(Panel2, colours::blue, colours::white);
  Panel2->setFont(platform::toQFont(graphs::canvasFont(graphs::TextFont::bold)));
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  sizeBottomBar(sotto, {Panel2});
  Panel2->setGeometry(4, labelTop, 80, labelHeight);
  showFunctionName(sineIndex);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  paint(Panel1, colours::black, colours::white);
}

void SolverWindow::addToBar(QWidget* control) {
  // The tool bar takes ownership of the control. Call this before finishFrame(), or the control
  // ends up behind the help button.
  ToolBar1->addWidget(control);
}

QToolBar* SolverWindow::addMemberToolBar(const char* name) {
  auto* bar = new QToolBar(barrasotto);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setIconSize(ToolBar1->iconSize());
  if (auto* row = qobject_cast<QBoxLayout*>(barrasotto->layout()))
    row->insertWidget(row->indexOf(ToolBar1), bar);
  return bar;
}

void SolverWindow::finishFrame() {
  ToolBar1->addWidget(aggiorna);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(aiuto);
  useProgramCursor({funzt, aggiorna, aiuto});
  barrasotto->adjustSize();
  // The strip keeps its height while its tool bar is hidden.
  barrasotto->setFixedHeight(barrasotto->sizeHint().height());
  ToolBar1->hide();
  placeBars(barrasotto, sotto);
  useBackingPicture(background_);
  {
    platform::Canvas& c = backingCanvas();
    c.setBrush({colours::black, platform::BrushStyle::Solid});
    c.setPenColor(colours::white);
  }
  // At least one pixel each way, so a client area still without size yields a usable bitmap.
  graphBitmap() = platform::makeBitmap(std::max(1, W() / 2), std::max(1, H() / 2), colours::black);
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
  // Runs after the bars have their final heights, since the places of both panels are worked out
  // from them.
  barsPlaced();
}

void SolverWindow::barsPlaced() {
  const int barTop = barrasotto ? barrasotto->y() : 0;
  const int barH = barrasotto ? barrasotto->height() : 0;
  const PanelLayout l = panelLayout(W(), H(), barHeight, labelHeight, labelTop, barTop, barH);
  Panel1->setGeometry(l.panel1.left, l.panel1.top, l.panel1.width, l.panel1.height);
  Panel3->setGeometry(l.panel3.left, l.panel3.top, l.panel3.width, l.panel3.height);
  // Keeps the strip below its sibling widgets wherever they overlap.
  Panel3->lower();
  sizeChanged();
}

void SolverWindow::makeResultLabels(const std::vector<LabelDesign>& labels) {
  for (const LabelDesign& d : labels) {
    // Label is indexed by the design's number, and entry 0 is not used. A number outside the array
    // is skipped, and setLabel() and showLabel() later ignore it in the same way.
    if (d.number <= 0 || d.number >= static_cast<int>(Label.size())) continue;
    QLabel* l = makePlainLabel(Panel1, QStringLiteral("Label%1").arg(d.number).toLatin1().data());
    paint(l, graphs::qColour(ink(d.background)), graphs::qColour(ink(d.colour)));
    l->setFont(labelFont(d.symbol));
    l->setProperty("symbol", d.symbol);
    // The design geometry is stored on the label so that setLabel() starts from it each time;
    // starting from the current geometry would let a label drift and keep the width of an earlier,
    // longer text.
    l->setProperty("designLeft", d.left);
    l->setProperty("designWidth", d.width);
    l->setProperty("designHeight", d.height);
    const Qt::Alignment across =
        d.centred ? Qt::AlignHCenter : (d.rightJustified ? Qt::AlignRight : Qt::AlignLeft);
    l->setAlignment(across | Qt::AlignVCenter);
    l->setGeometry(d.left, d.top, d.width, d.height);
    Label[static_cast<size_t>(d.number)] = l;
  }
}

void SolverWindow::setLabel(int n, const std::string& text) {
  if (n <= 0 || n >= static_cast<int>(Label.size())) return;
  QLabel* l = Label[static_cast<size_t>(n)];
  if (!l) return;
  QString shown = platform::fromWin1252(text);
  // The bytes are decoded first, because symbolText() works on the decoded string.
  if (l->property("symbol").toBool()) shown = platform::symbolText(shown);
  l->setText(shown);
  // The design width, or the text's where our font is wider; a
  // right-justified label keeps its right edge.
  const int designLeft = l->property("designLeft").toInt();
  const int designWidth = l->property("designWidth").toInt();
  const int designHeight = l->property("designHeight").toInt();
  const int w = std::max(designWidth, l->sizeHint().width());
  const bool right = l->alignment() & Qt::AlignRight;
  const bool centred = l->alignment() & Qt::AlignHCenter;
  // The text is already set, so sizeHint() measures the new one. With a design left of 100 and
  // width of 40, a text needing 50 moves a right-justified label to 90, keeping its right edge at
  // 140, and a centred one to 95; any other label stays at 100 and grows to the right.
  const int left = right     ? designLeft + designWidth - w
                   : centred ? designLeft - (w - designWidth) / 2
                             : designLeft;
  l->setGeometry(left, l->y(), w, designHeight > 0 ? designHeight : resultLabelHeight);
}

void SolverWindow::showLabel(int n, bool visible) {
  if (n <= 0 || n >= static_cast<int>(Label.size())) return;
  if (QLabel* l = Label[static_cast<size_t>(n)]) l->setVisible(visible);
}

void SolverWindow::showFunctionName(int functionIndex) {
  Panel2->setText(platform::fromWin1252(functionName(functionIndex)));
}

void SolverWindow::showEquation(const std::string& text) {
  Panel2->setText(platform::fromWin1252(text));
  // The panel grows with the text plus a margin of 16, but is never narrower than the 80 it was
  // built with.
  Panel2->resize(std::max(80, Panel2->sizeHint().width() + 16), Panel2->height());
}

void SolverWindow::setPanelColour(QColor colour) {
  paint(Panel1, colour, colours::white);
}

void SolverWindow::hideFunctionChoice() {
  // A tool bar controls its widgets through their actions, so the action is hidden, not the
  // widget. The aggiorna button has an action only once finishFrame() has added it, so an earlier
  // call would hide the combo alone.
  for (QAction* a : ToolBar1->actions()) {
    QWidget* w = ToolBar1->widgetForAction(a);
    if (w == funzt || w == aggiorna) a->setVisible(false);
  }
}

void SolverWindow::formactivate() {
  // The closing test comes first, so a window on its way out does not use up the pending redraw.
  if (isClosing() || !takePendingRedraw()) return;
  runFullRedraw(
      this,
      [this] {
        // The tool bar appears and the strip turns black only after the full picture is drawn.
        fullRedraw();
        ToolBar1->show();
        paint(Panel3, colours::black, colours::white);
      },
      [this] { lightRedraw(); });
}

void SolverWindow::FormPaint() {
  update();
}

void SolverWindow::drawGraph(const GraphMember& member, int functionIndex) {
  // The radius can be 0 because the graph depends only on the client width and height.
  const SolverFrame f{W(), H(), 0};
  // A new black bitmap replaces the old one, which both follows the current size and removes the
  // previous curve. It must be in place before the canvas below is opened on it.
  graphBitmap() = platform::makeBitmap(std::max(1, f.graphWidth()),
                                       std::max(1, member.bitmapHeight(H())), colours::black);
  const int nameWidth =
      graphs::CanvasMeasure().width(nameMeasureText(functionIndex), graphs::TextFont::bold);
  platform::Canvas c(&graphBitmap());
  graphs::drawFigure(c, graphFigure(graphPictures(f, member, functionIndex, nameWidth)));
}

void SolverWindow::drawPicture(const SolverPicture& picture) {
  if (backingImage().isNull() || !hasBackingCanvas()) return;
  platform::Canvas& c = backingCanvas();
  if (!graphBitmap().isNull()) {
    // The graph goes down first, because the threshold and the solution lines in the figure are
    // drawn over it.
    for (const Copy& copy : picture.graph) {
      if (copy.width <= 0 || copy.height <= 0) continue;
      c.copyRect(QRect(copy.destX, copy.destY, copy.width, copy.height), graphBitmap(),
                 QRect(copy.sourceX, copy.sourceY, copy.width, copy.height));
    }
  }
  graphs::drawFigure(c, formFigure(picture));
  FormPaint();
}

// ---------------------------------------------------------------------------

AngleSolverWindow::AngleSolverWindow(int k, std::array<AngleRange, 3> ranges, GraphMember graph,
                                     QColor background, QWidget* owner)
    : SolverWindow(k, background, owner), model(ranges), graph_(std::move(graph)) {
  // The model has to be set up before setRange(), which reads its range and angle. The limits of
  // -90 and 90 given to the up-down are replaced there.
  model.create(platform::screenWidth());
  sposta = makeUpDown(nullptr, {"sposta", -90, 90, SolverModel::startAngle, false,
                                UpDownLook::Arrows, angleHintRow});
  setRange();
  addToBar(sposta);
}

void AngleSolverWindow::finishAngleFrame() {
  finishFrame();
  useProgramCursor({sposta});
  // Connected after the range and the value are set, so building the window does not start a
  // redraw.
  onChange(sposta, this, [this] { spostaClick(); });
  showSolution();
}

void AngleSolverWindow::setRange() {
  // Both setters can change the value and emit a signal, which would run spostaClick() halfway
  // through the update. The range is set before the value, since the old limits could cut the new
  // value.
  const QSignalBlocker block(sposta);
  sposta->setRange(model.range().min, model.range().max);
  sposta->setValue(model.alpha());
}

void AngleSolverWindow::spostaClick() {
  // While a full redraw is pending the bitmap may still show the previous function, and the full
  // redraw resets the angle anyway.
  if (isClosing() || model.redraw().pending()) return;
  lightRedraw();
}

void AngleSolverWindow::aggiornaClick() {
  if (isClosing()) return;
  // The model changes first: the name and the range below are read from it, and the redraw it
  // requests is what formactivate() then carries out.
  model.chooseFunction(funzt->currentIndex());
  showFunctionName(model.functionIndex());
  setRange();
  formactivate();
  showSolution();
}

void AngleSolverWindow::fullRedraw() {
  setRange();  // the angle is back at 25
  // The bitmap must be redrawn before drawPicture(), which copies from it.
  drawGraph(graph_, model.functionIndex());
  drawPicture(picture(Redraw::full));
  fullRedrawDone();
}

void AngleSolverWindow::sizeChanged() {
  if (isClosing() || !model.redraw().drawnOnce() || model.redraw().pending()) return;
  // The same size formula as in drawGraph(). The two must agree, or the comparison below would
  // fail and redraw the graph on each call. Going from a width of 800 to 801 leaves the half at
  // 400 and draws nothing.
  const QSize graphSize(std::max(1, W() / 2), std::max(1, graph_.bitmapHeight(H())));
  if (graphBitmap().size() == graphSize) return;
  drawGraph(graph_, model.functionIndex());
  lightRedraw();
}

void AngleSolverWindow::lightRedraw() {
  // The position goes into the model first, because the solution texts and the picture that follow
  // are meant for the same angle.
  model.step(sposta->value());
  showSolution();
  drawPicture(picture(Redraw::light));
}

}  // namespace trigonometry
