/*
 * Builds the window that the tools share and carries keys and pictures between Qt and a tool's own
 * code. The constructor makes the bars and the main up-down; a subclass then adds its controls and
 * calls finishFrame(), which places the bars, makes the bitmaps and starts the key handling.
 * Pictures go in two stages: the steadier parts into the bitmaps, then the bitmaps and the moving
 * parts onto the backing picture. A key press reaches the tool through eventFilter() and
 * FormKeyDown(), which passes on ricalcola() as the recompute step.
 */
#include "optimisation/optimisationwindow.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/win1252.h"

namespace optimisation {

namespace {

constexpr int helpHintRow = 4;

// Labels and frames use the Window roles, edit fields the Base and Text roles; setting all four
// lets one function serve both.
void paint(QWidget* w, QColor background, QColor text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
}

}  // namespace

OptimisationWindow::OptimisationWindow(int k, QWidget* owner)
    : Tstrumento(k, owner), frame_(frameRow(k)) {
  paint(this, colours::black, colours::white);
  setFont(platform::toQFont(graphs::canvasFont(graphs::TextFont::bold, Colour::white)));

  ControlBar bar = makeControlBar(
      this, {k == kPrism ? "ControlBar1" : "barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  ToolBar1 = bar.toolBar;
  attachPopup(ToolBar1);

  mainUpDown = makeUpDown(
      nullptr, {frame_.upDown, frame_.designMin, frame_.designMax, frame_.designPosition});
  ToolBar1->addWidget(mainUpDown);
  // Made here but put into the toolbar only by finishFrame(), so that it stands after the controls
  // added in between.
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});

  sotto = makeBottomBar(this, colours::silver);
  sizeBottomBar(sotto, {});
}

OptimisationWindow::~OptimisationWindow() {
  // qApp is null when the application object is gone before the window.
  if (keysInstalled_ && qApp) qApp->removeEventFilter(this);
}

void OptimisationWindow::addToBar(QWidget* control) {
  ToolBar1->addWidget(control);
}

QSpinBox* OptimisationWindow::upDown(const char* name, int min, int max, int position,
                                     int hintRow) {
  return makeUpDown(nullptr, {name, min, max, position, false, UpDownLook::Arrows, hintRow});
}

QLineEdit* OptimisationWindow::readout(const char* name, const QString& text, int hintRow) {
  QLineEdit* e = makeReadout(nullptr, {name, "", 28, true, hintRow});
  e->setText(text);
  paint(e, colours::black, colours::white);
  QFont f = e->font();
  f.setBold(true);
  e->setFont(f);
  return e;
}

QToolButton* OptimisationWindow::toolButton(const char* name, int image, int hintRow,
                                            bool checkable) {
  return makeToolButton(nullptr, {name, image, hintRow, checkable});
}

void OptimisationWindow::finishFrame(QColor background) {
  ToolBar1->addSeparator();
  ToolBar1->addWidget(aiuto);
  useProgramCursor({mainUpDown, aiuto});
  barrasotto->adjustSize();
  placeBars(barrasotto, sotto);
  if (statusLine) installHintHook(statusLine);
  useBackingPicture(background);
  makeBitmaps();
  onClick(aiuto, this, [this] { aiutoClick(); });
  // The filter sits on the application because key presses go to the focused control, not to this
  // window. A tool with OwnArrows leaves the arrows to its up-down and gets no filter.
  if (frame_.keys != StepKeys::OwnArrows && qApp) {
    qApp->installEventFilter(this);
    keysInstalled_ = true;
  }
}

QLabel* OptimisationWindow::valueLabel(const char* name, Colour colour, graphs::TextFont font,
                                       QWidget* parent) {
  QLabel* l = makePlainLabel(parent ? parent : this, name);
  l->setFont(platform::toQFont(graphs::canvasFont(font, colour)));
  paint(l, colours::black, graphs::qColour(colour));
  // setText() reads this mark to turn the text into symbol characters.
  if (font == graphs::TextFont::symbol) l->setProperty("symbol", true);
  return l;
}

void OptimisationWindow::setText(QLabel* label, const std::string& text) {
  if (!label) return;
  QString shown = platform::fromWin1252(text);
  if (label->property("symbol").toBool()) shown = platform::symbolText(shown);
  label->setText(shown);
  // This drops a width given earlier by place(), so a caller that wants one calls place() again
  // after each new text.
  label->adjustSize();
}

void OptimisationWindow::place(QLabel* label, const Rect& r) {
  if (!label) return;
  label->move(r.left, r.top);
  // The width is a minimum: with r.width 65 a label 40 wide becomes 65, and one 70 wide stays 70.
  if (r.width > 0) label->resize(std::max(r.width, label->width()), label->height());
}

QFrame* OptimisationWindow::valueFrame() {
  auto* f = new QFrame(this);
  f->setObjectName(QStringLiteral("Bevel1"));
  f->setFrameStyle(QFrame::Box | QFrame::Raised);
  return f;
}

void OptimisationWindow::placeFrame(QFrame* frame, const Rect& r) {
  if (frame) frame->setGeometry(r.left, r.top, r.width, r.height);
}

QLabel* OptimisationWindow::barPanel(const char* name, const std::string& text, int left,
                                     int width) {
  QLabel* p = makePlainLabel(sotto, name);
  paint(p, colours::black, colours::white);
  p->setAutoFillBackground(true);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont f = platform::toQFont(graphs::canvasFont(graphs::TextFont::bold, Colour::white));
  p->setFont(f);
  p->setText(platform::fromWin1252(text));
  // sizeHint() depends on the font and the text, so both are set first; the panel grows past width
  // when the formula needs more.
  p->setGeometry(left, labelTop, std::max(width, p->sizeHint().width()), labelHeight);
  return p;
}

QFrame* OptimisationWindow::barBevel(const char* name, int left) {
  auto* b = new QFrame(sotto);
  b->setObjectName(QString::fromLatin1(name));
  b->setFrameStyle(QFrame::VLine | QFrame::Raised);
  b->setLineWidth(1);
  b->setGeometry(left, -1, 3, barHeight);
  return b;
}

void OptimisationWindow::statusLabelAt(int left) {
  statusLine = makePlainLabel(sotto, frame_.statusLine);
  paint(statusLine, colours::silver, colours::black);
  QFont f = platform::toQFont(graphs::canvasFont(graphs::TextFont::bold, Colour::black));
  statusLine->setFont(f);
  statusLine->setGeometry(left, labelTop, std::max(10, W() - left - 4), labelHeight);
}

// The figure bitmap, where a tool has one, counts first, so the graph needs a count of 1 without
// it and 2 with it. Sizes are held at 1 or more so that a tiny window still gets a bitmap. The new
// bitmaps are black, so callers must draw their contents again.
void OptimisationWindow::makeBitmaps() {
  const Split s{W(), H()};
  const int figures = hasFigureBitmap() ? 1 : 0;
  if (figures && bitmapCount() >= 1)
    figureBitmap() = platform::makeBitmap(std::max(1, s.figureWidth()),
                                          std::max(1, s.figureHeight()), colours::black);
  if (frame_.graph && bitmapCount() > figures)
    graphBitmap() = platform::makeBitmap(std::max(1, s.graphWidth()), std::max(1, s.graphHeight()),
                                         colours::black);
}

void OptimisationWindow::drawInto(QImage& target, const Figure& figure) {
  if (target.isNull()) return;
  platform::Canvas c(&target);
  graphs::drawFigure(c, figure);
}

void OptimisationWindow::drawBitmapsOnWindow() {
  if (!hasBackingCanvas() && backingImage().isNull()) return;
  platform::Canvas& c = backingCanvas();
  const int figures = hasFigureBitmap() ? 1 : 0;
  if (figures && bitmapCount() >= 1 && !figureBitmap().isNull()) c.draw(0, 0, figureBitmap());
  if (frame_.graph && bitmapCount() > figures && !graphBitmap().isNull()) {
    const Point at = Split{W(), H()}.graphAt();
    c.draw(at.x, at.y, graphBitmap());
  }
}

void OptimisationWindow::drawOnWindow(const Figure& figure) {
  if (backingImage().isNull()) return;
  graphs::drawFigure(backingCanvas(), figure);
}

void OptimisationWindow::showWindow() {
  // update() only queues a repaint, so several calls in one event handler cost one paint.
  update();
}

void OptimisationWindow::paintBitmaps(const Figure& figure, const Figure& graph,
                                      const Figure& movingParts) {
  drawInto(figureBitmap(), figure);
  drawInto(graphBitmap(), graph);
  paintMovingParts(movingParts);
  showWindow();
}

void OptimisationWindow::paintMovingParts(const Figure& movingParts) {
  drawBitmapsOnWindow();
  drawOnWindow(movingParts);
}

void OptimisationWindow::FormKeyDown(int key) {
  // The leading :: below is needed, because this member hides the free function of the same name.
  const ArrowKeys keys = frame_.keys == StepKeys::UpDown ? ArrowKeys::UpDown : ArrowKeys::RightLeft;
  ::FormKeyDown(key, keys, mainUpDown, [this] { ricalcola(); });
}

bool OptimisationWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || isClosing()) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  // The filter sees the events of the whole program, so keys for other windows and for objects
  // that are not widgets pass untouched.
  if (!target || (target != this && !isAncestorOf(target))) return false;
  // The key once, where it is delivered first: the focused control of the
  // window, or the window when none of its controls has the focus.
  QWidget* focus = QApplication::focusWidget();
  const bool focusInside = focus && (focus == this || isAncestorOf(focus));
  // A key that a control does not accept is offered to its parents, and the filter sees it each
  // time; without this test FormKeyDown() would run again for each parent.
  if (focusInside ? target != focus : target != this) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool arrow = frame_.keys == StepKeys::UpDown
                         ? (key == Qt::Key_Up || key == Qt::Key_Down)
                         : (key == Qt::Key_Right || key == Qt::Key_Left);
  platform::guarded([&] { FormKeyDown(key); });
  // True stops the event here, so a focused spin box does not step once more by itself on Up;
  // other keys go on to the control, so digits can still be typed.
  return arrow;  // the arrows step the main up-down only
}

}  // namespace optimisation
