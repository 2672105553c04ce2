/*
 * Builds the plane-transformations window and carries data between its widgets, the window model
 * and the step engine. A typical handler refuses while a step runs, copies the widgets into
 * model.controls with readControls, calls the model, paints the figure it returns and writes the
 * resulting state back with showControls. Steps return a StepOutcome, which applyOutcome turns
 * into painting and bitmap copies in a fixed order. Animated steps go through the same path once
 * per timer tick, with steps.controls.runningTimer as the single record of which timer may act.
 * The three bitmaps and the backing picture are shared by these paths, so the order of drawing and
 * saving decides what a later step or overlay shows.
 */
#include "geometry/geotrasf.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "geometry/geodialog.h"
#include "geometry/geonote.h"
#include "geometry/tabella.h"
#include "graphs/figurecanvas.h"
#include "platform/application.h"
#include "platform/hints.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace geometry {

// QPointer goes back to null by itself when the window is destroyed, so test it before each use
// instead of keeping a raw copy.
QPointer<Tgeo> geo;

namespace {

using colours::black;
using colours::white;

QString text(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}

// The kind and view combos: black with white bold text.
QComboBox* makeDarkCombo(const char* name, int width) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(name));
  c->setFixedWidth(width);
  c->setStyleSheet(
      QStringLiteral("QComboBox { background: black; color: white; font-weight: bold; }"
                     "QComboBox:disabled { color: gray; }"
                     "QComboBox QAbstractItemView { background: black; color: white; }"));
  return c;
}

QFrame* makeBevel(QWidget* parent, const char* name) {
  auto* b = new QFrame(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFrameShape(QFrame::VLine);
  b->setFrameShadow(QFrame::Sunken);
  return b;
}

void place(QWidget* w, const BarBox& b) {
  w->setGeometry(b.left, b.top, b.width, b.height);
}

}  // namespace

Tgeo::Tgeo(QWidget* owner) : Tstrumento(geoToolIndex, owner) {
  auto pal = palette();
  pal.setColor(QPalette::Window, black);
  pal.setColor(QPalette::WindowText, white);
  setPalette(pal);
  // Without tracking, Qt sends move events only while a button is held, and the coordinate
  // read-out in Label5 would not follow a free pointer.
  setMouseTracking(true);

  const GeoWindowTexts t = geoWindowTexts();
  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  // ToolBar7: the point of view and the number of transformations.
  tipi = makeDarkCombo("tipi", 72);
  num = makeReadout(nullptr, {"num", "1", 22, true, 106});
  pnum = makeUpDown(nullptr, {"pnum", 1, 2, 1, false, UpDownLook::Arrows, 106});
  // ToolBar4: the two kinds and the zoom.
  trasfuno = makeDarkCombo("trasfuno", 104);
  trasfdue = makeDarkCombo("trasfdue", 104);
  czoom = new QComboBox;
  czoom->setObjectName(QStringLiteral("czoom"));
  for (const std::string& item : t.zoomItems) czoom->addItem(text(item));
  // ToolBar3, ToolBar2, ToolBar1.
  inversa = makeToolButton(nullptr, {"inversa", 7, 113});
  cancella = makeToolButton(nullptr, {"cancella", 8, 108});
  Tabel = makeToolButton(nullptr, {"Tabel", 6, 109});
  sovra = makeToolButton(nullptr, {"sovra", 4, 70});
  sovra->setCursor(Qt::PointingHandCursor);
  continua = makeToolButton(nullptr, {"continua", 0, 110});
  nuova = makeToolButton(nullptr, {"nuova", 3, 111});
  memo = makeToolButton(nullptr, {"memo", 19, 112});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, 4});
  bar.add({tipi, num, pnum});
  bar.toolBar->addSeparator();
  bar.add({trasfuno, trasfdue, czoom});
  bar.toolBar->addSeparator();
  bar.add({inversa, cancella, Tabel, sovra});
  bar.toolBar->addSeparator();
  bar.add({continua, nuova});
  bar.toolBar->addSeparator();
  bar.add({memo, aiuto});
  bar.finish();

  sotto = makeBottomBar(this, colours::silver);
  Label1 = makeBarLabel(sotto, "Label1", colours::red);
  tcontinua = makeToolButton(sotto, {"tcontinua", 0, 110, false, true});
  tinversa = makeToolButton(sotto, {"tinversa", 7, 113, false, true});
  tcontinua->hide();
  tinversa->hide();
  Label5 = makePlainLabel(sotto, "Label5");
  Label5->setAlignment(Qt::AlignCenter);
  Label4 = makeBarLabel(sotto, "Label4", black);
  triangoli = makeToolButton(sotto, {"triangoli", 2, 84, false, true});
  grafici = makeToolButton(sotto, {"grafici", 5, 85, false, true});
  for (QToolButton* b : {triangoli, grafici}) {
    b->setEnabled(false);
    platform::setHint(b, QString());
  }
  Label2 = makeBarLabel(sotto, "Label2", black);
  Label3 = makeBarLabel(sotto, "Label3", black);
  platform::setHint(Label3, text(t.overlayLabelHint));
  Panel1 = makeBarLabel(sotto, "Panel1", white);
  // A QLabel does not paint its palette's Window colour unless this is set; the blue background
  // below depends on it.
  Panel1->setAutoFillBackground(true);
  {
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, colours::blue);
    Panel1->setPalette(p);
  }
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->hide();
  static const char* const bevelNames[5] = {"Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel5"};
  for (int i = 0; i < 5; ++i) Bevel[static_cast<std::size_t>(i)] = makeBevel(sotto, bevelNames[i]);
  sizeBottomBar(sotto, {Panel1}, {Label1, Label5, Label4, Label2, Label3},
                {Bevel[0], Bevel[1], Bevel[2], Bevel[3], Bevel[4]});

  stx = makePlainLabel(this, "stx");
  sty = makePlainLabel(this, "sty");
  stx->setText(QStringLiteral("x"));
  sty->setText(QStringLiteral("y"));
  for (QLabel* l : {stx, sty}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, white);
    l->setPalette(p);
    l->adjustSize();
    l->hide();
  }

  // The animations' timers, disabled until a step starts one.
  static const char* const timerNames[5] = {"traslazione", "rotazione", "omotetia", "dilatazione",
                                            "inclinazione"};
  // The index is at once the Timer value, the slot in timers and the argument of timerTick, so
  // timerNames must keep the order of the Timer enum: index 2 is timerHomothety and gets the name
  // "omotetia".
  for (int i = 0; i < 5; ++i) {
    auto* timer = new platform::WindowTimer(
        timerInterval(i), [this, i] { timerTick(i); }, this);
    timer->setObjectName(QString::fromLatin1(timerNames[i]));
    // An error during a tick ends the animation through stepFailed; otherwise runningTimer would
    // stay set and the handlers that test stepRunning would go on refusing.
    timer->setOnError([this] { stepFailed(); });
    timers[static_cast<std::size_t>(i)] = timer;
  }

  useProgramCursor({cancella, nuova, inversa, continua, trasfuno, trasfdue, Tabel, pnum, aiuto,
                    czoom, tipi, memo});
  // The texts.
  tipi->addItem(text(t.viewItems[0]));
  tipi->addItem(text(t.viewItems[1]));
  setHintRow(tipi, 105);
  setHintRow(czoom, 107);

  // The state at creation and the plane's frame.
  model.create();
  useBackingPicture(black);
  placeBars(barrasotto, sotto);
  // Taken after placeBars because it needs the heights of both bars. It is set only here, so the
  // drawings and the area copied by saveArea share the dimensions the window has at this point.
  client_ = PlaneFrame::make(width(), height(), 1, sotto->height(), barrasotto->height());
  for (int i = 0; i < bitmapCount(); ++i) {
    // A new QImage holds undefined pixels, hence the fill. Black is also the neutral value of the
    // Or copy in sovraClick: a black pixel leaves the other picture's pixel as it is.
    bitmap(i) = QImage(width(), height(), QImage::Format_RGB32);
    bitmap(i).fill(black);
  }
  platform::Canvas& c = backingCanvas();
  c.setFont(graphs::canvasFont(graphs::TextFont::plain, graphs::Colour::white));
  c.setPen({white, 1, platform::PenStyle::Solid});
  const graphs::CanvasMeasure measure;
  using graphs::TextFont;
  // The text extents are measured once and handed to the model and the steps, which can then place
  // letters without a canvas of their own.
  sizes_.widthOfx = measure.width("x", TextFont::plain);
  sizes_.widthOfX = measure.width("X", TextFont::plain);
  sizes_.heightOfX = measure.height("X", TextFont::plain);
  sizes_.widthOfA = measure.width("A", TextFont::plain);
  sizes_.heightOfA = measure.height("A", TextFont::plain);
  sizes_.heightOfO = measure.height("O", TextFont::plain);
  showControls();

  // Handlers are connected last, after the lists are filled and showControls has run, so setting
  // up the widgets does not start any command.
  onChange(tipi, this, [this] { tipiChange(); });
  onChange(pnum, this, [this] { pnumClick(); });
  // The signal activated comes only from the user, also when the item already selected is picked
  // again, so the dialog of the same kind can be reopened. A change made by setCurrentIndex does
  // not emit it.
  onSignal(trasfuno, &QComboBox::activated, this, [this] { trasfunoChange(); });
  onSignal(trasfdue, &QComboBox::activated, this, [this] { trasfdueChange(); });
  onChange(czoom, this, [this] { czoomChange(); });
  onClick(nuova, this, [this] { nuovaClick(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(cancella, this, [this] { cancellaClick(); });
  onClick(inversa, this, [this] { inversaClick(); });
  onClick(sovra, this, [this] { sovraClick(); });
  onClick(memo, this, [this] { memoClick(); });
  onClick(Tabel, this, [this] { TabelClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tgeo::~Tgeo() = default;

void Tgeo::barsPlaced() {
  // Covers a call made before the bottom bar exists. The other labels, bevels and buttons are used
  // below without a test, so a call that passes this line needs all of them to be constructed.
  if (!sotto || !Label1) return;
  BarMeasures m;
  m.clientWidth = width();
  m.barHeight = sotto->height();
  m.labelHeight = Panel1->height();
  const QFontMetrics bold(Label1->font());
  const QFontMetrics plain(Label5->font());
  // Column widths come from fixed sample strings, not from the current texts, so the layout does
  // not shift when a label changes.
  m.statusWidth = bold.horizontalAdvance(QString::fromLatin1(statusSample));
  m.panelWidth = bold.horizontalAdvance(QString::fromLatin1(panelSample));
  m.lastChangeWidth = bold.horizontalAdvance(QString::fromLatin1(lastChangeSample));
  m.titleWidth = bold.horizontalAdvance(QString::fromLatin1(titleSample));
  m.readoutWidth = plain.horizontalAdvance(QString::fromLatin1(readoutSample));
  m.pictureButtonWidth = 22;
  m.controlHeight = std::max(Label1->height(), 16);
  const BottomBarLayout b = bottomBarLayout(m);
  place(Label1, b.label1);
  place(Label5, b.label5);
  place(Label4, b.label4);
  place(triangoli, b.triangoli);
  place(Label2, b.label2);
  place(grafici, b.grafici);
  place(Label3, b.label3);
  place(Panel1, b.panel1);
  const BarBox bevels[5] = {b.bevel1, b.bevel2, b.bevel3, b.bevel4, b.bevel5};
  for (int i = 0; i < 5; ++i) place(Bevel[static_cast<std::size_t>(i)], bevels[i]);
  // Unlike the columns, these buttons follow the text Label1 shows now, so this method must run
  // again after that text changes.
  const int left = speedButtonLeft(b.label1, bold.horizontalAdvance(Label1->text()));
  for (QToolButton* s : {tcontinua, tinversa}) {
    s->adjustSize();
    // Centres the button vertically in the bar: a bar 30 high and a button 22 high give a top of
    // 4.
    s->move(left, (m.barHeight - s->height()) / 2);
    s->raise();
  }
}

// The two kind combos are not read here; a choice in them reaches the model through kindChange,
// which also has to ask for the parameters.
void Tgeo::readControls() {
  GeoControls& c = model.controls;
  c.tipiItem = tipi->currentIndex() == 1 ? 1 : 0;
  c.pnumPosition = pnum->value();
  // An empty selection has index -1 and is stored as item 0.
  c.czoomItem = std::max(czoom->currentIndex(), 0);
}

void Tgeo::showControls() {
  const GeoControls& c = model.controls;
  {
    // Setting values here would otherwise fire the change handlers, which change the model and
    // call showControls again. The blockers last to the end of this block.
    const QSignalBlocker b1(tipi), b2(pnum), b3(czoom), b4(trasfuno), b5(trasfdue);
    tipi->setCurrentIndex(c.tipiItem);
    pnum->setValue(c.pnumPosition);
    pnum->setEnabled(c.pnumEnabled);
    // Read back from the spin box, which clamps to its range, so the read-out shows the value
    // actually in force.
    num->setText(QString::number(pnum->value()));
    czoom->setCurrentIndex(c.czoomItem);
    czoom->setEnabled(c.czoomEnabled);
    const std::vector<std::string> items = model.kindItems();
    for (int s = 0; s < 2; ++s) {
      QComboBox* combo = s == 0 ? trasfuno : trasfdue;
      // The list is refilled only when its length differs from the model's, so two lists of equal
      // length count as the same list. After clear the index is lost, and the line below the
      // refill restores it.
      if (combo->count() != static_cast<int>(items.size())) {
        combo->clear();
        for (const std::string& item : items) combo->addItem(text(item));
      }
      combo->setCurrentIndex(c.kindSelection[static_cast<std::size_t>(s)]);
      combo->setEnabled(c.kindEnabled[static_cast<std::size_t>(s)]);
    }
  }
  continua->setEnabled(c.continuaEnabled);
  inversa->setEnabled(c.inversaEnabled);
  cancella->setEnabled(c.cancellaEnabled);
  Tabel->setEnabled(c.tabelEnabled);
  nuova->setEnabled(steps.controls.nuovaEnabled);
  sovra->setEnabled(steps.controls.sovraEnabled);
  stx->setVisible(c.newAxesLabelsShown);
  sty->setVisible(c.newAxesLabelsShown);
  Label1->setText(text(rowText(c.statusRow)));
  Label4->setText(text(rowText(c.titleRow)));
  Label2->setText(text(steps.controls.label2Text));
  Label3->setText(text(steps.controls.label3Text));
  Panel1->setText(text(steps.controls.panel1Text));
  Panel1->setVisible(steps.controls.panel1Shown);
  // Runs after the texts are set because the place of tcontinua and tinversa depends on the width
  // of Label1's text.
  barsPlaced();
  tcontinua->setVisible(c.tcontinuaShown);
  tinversa->setVisible(c.tinversaShown);
}

void Tgeo::saveArea(QImage& target) {
  // drawArea: the client above the bottom bar.
  QPainter p(&target);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Copies from the top left corner down to the bottom bar: a client 600 high with a bar of 30
  // gives rows 0 to 569. Rows below that keep what the target held.
  p.drawImage(QPoint(0, 0), backingImage(),
              QRect(0, 0, client_.clientWidth, client_.clientHeight - client_.bottomBarHeight));
}

void Tgeo::draw(const graphs::Figure& figure, bool keep) {
  // An empty figure draws nothing, but with keep the area is still saved to planeBitmap.
  if (!figure.empty()) graphs::drawFigure(backingCanvas(), figure);
  if (keep) saveArea(planeBitmap());
  update();
}

void Tgeo::applyOutcome(const StepOutcome& o) {
  platform::Canvas& c = backingCanvas();
  // Copying the plane back first wipes the previous animation frame, so successive images do not
  // pile up on one another.
  if (o.restorePlane) c.draw(0, 0, planeBitmap(), platform::CopyMode::Copy);
  if (!o.drawing.empty()) graphs::drawFigure(c, o.drawing);
  // Must stay between the two drawings: this copy holds the image without its letters, while
  // imageBitmapAfterLetters below takes it with them.
  if (o.imageBitmapBeforeLetters) saveArea(imageBitmap());
  if (!o.letters.empty()) graphs::drawFigure(c, o.letters);
  if (o.savePlaneBitmap) saveArea(planeBitmap());
  if (o.imageBitmapAfterLetters) saveArea(imageBitmap());
  if (o.saveAxesBitmap) saveArea(axesBitmap());
  if (o.showAxesLabels) {
    const QColor colour = graphs::qColour(o.axesLabelColour);
    for (QLabel* l : {stx, sty}) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, colour);
      l->setPalette(p);
    }
    stx->move(o.xLabel.x, o.xLabel.y);
    sty->move(o.yLabel.x, o.yLabel.y);
  }
  update();
}

void Tgeo::runTimers() {
  // At most one timer is enabled, since runningTimer holds a single value. noTimer is -1 and
  // equals no index, so it stops all five.
  for (int i = 0; i < 5; ++i)
    timers[static_cast<std::size_t>(i)]->setEnabled(steps.controls.runningTimer == i);
}

void Tgeo::continuaClick() {
  if (steps.stepRunning()) return;
  readControls();
  try {
    applyOutcome(steps.continuaClick(client_, sizes_));
  } catch (...) {
    // An image no pixel can hold: the buttons back, then the one box.
    stepFailed();
    // Passed on after the cleanup so that the caller's error handling still reports it; the window
    // is already usable again by then.
    throw;
  }
  runTimers();
  showControls();
}

void Tgeo::timerTick(int timer) {
  // A tick from a timer that is not the running one draws nothing; it only brings the timers back
  // in line with the steps.
  if (steps.controls.runningTimer != timer) {
    runTimers();
    return;
  }
  const StepOutcome o = steps.tick(client_, sizes_);
  applyOutcome(o);
  // The controls are refreshed only when the step completes; the frames in between change just the
  // picture.
  if (o.ended) {
    runTimers();
    showControls();
  }
}

void Tgeo::stepFailed() {
  // Comes first because runTimers and showControls both read the state it resets.
  steps.abandonStep();
  runTimers();
  showControls();
}

void Tgeo::FormActivate() {
  // Drawn without keep, so planeBitmap is left as it was.
  draw(model.activate(client_, sizes_), false);
}

void Tgeo::nuovaClick() {
  if (steps.stepRunning()) return;
  auto* d = new Tcoordinate(this, model.state);
  // Leaving the dialog without OK returns before the controls are read or anything is drawn.
  if (apriModale(d) != QDialog::Accepted) return;
  readControls();
  // Saved to planeBitmap, so the new figure becomes the background that later steps restore.
  draw(model.acceptNewFigure(client_, sizes_), true);
  showControls();
}

void Tgeo::kindChange(int slot) {
  if (steps.stepRunning()) return;
  QComboBox* combo = slot == 2 ? trasfdue : trasfuno;
  const int item = combo->currentIndex();
  if (item < 0) return;
  readControls();
  model.chooseKind(slot, item);
  ProgramDialog* d = makeKindDialog(item, this, model.state);
  // A kind for which makeKindDialog returns null is handled like a cancelled dialog, so the choice
  // made by chooseKind is always followed by kindConfirmed or kindCancelled.
  const bool confirmed = d && apriModale(d) == QDialog::Accepted;
  if (confirmed)
    model.kindConfirmed(slot);
  else
    model.kindCancelled(slot);
  showControls();
}

void Tgeo::tipiChange() {
  // Refused while a step runs: the combo shows the view of the step again.
  if (steps.stepRunning()) return showControls();
  readControls();
  model.tipiChange(tipi->currentIndex());
  showControls();
}

void Tgeo::czoomChange() {
  if (steps.stepRunning()) return;
  readControls();
  draw(model.czoomChange(czoom->currentIndex(), client_, sizes_), true);
  showControls();
}

void Tgeo::cancellaClick() {
  if (steps.stepRunning()) return;
  readControls();
  draw(model.cancellaClick(client_, sizes_), true);
  showControls();
}

void Tgeo::inversaClick() {
  // The refusal while a step runs is made inside steps.inversaClick, which then returns false and
  // leaves the controls untouched.
  if (steps.inversaClick()) showControls();
}

void Tgeo::sovraClick() {
  if (!steps.controls.sovraEnabled) return;
  platform::Canvas& c = backingCanvas();
  c.draw(0, 0, axesBitmap(), platform::CopyMode::Copy);
  // Or merges the colour bits of the two pictures, so the axes stay visible under the image. Where
  // lines cross the colours mix: aqua 00FFFF with red FF0000 gives white FFFFFF. The order
  // matters, as the Copy above overwrites the whole backing picture. The result is not saved to
  // planeBitmap, so the next outcome with restorePlane removes it.
  c.draw(0, 0, imageBitmap(), platform::CopyMode::Or);
  // The labels of the new axes belong to their picture.
  model.controls.newAxesLabelsShown = true;
  showControls();
  update();
}

void Tgeo::memoClick() {
  auto* d = new Tnote(this);
  apriModale(static_cast<QDialog*>(d), nullptr);
}

// The table reads the state and changes nothing.
void Tgeo::TabelClick() {
  apriModale(static_cast<QDialog*>(new Tgeotab(this, model.state)), nullptr);
}

void Tgeo::pnumClick() {
  model.pnumClick(pnum->value());
  num->setText(QString::number(pnum->value()));
}

void Tgeo::showPointer(int X, int Y) {
  // Uses the frame the model derives from client_, not client_ itself, so the read-out agrees with
  // the model's current state.
  Label5->setText(text(pointerReadout(X, Y, model.frameOf(client_))));
}

void Tgeo::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Qt does not support exceptions that leave an event handler, so the read-out runs inside
  // guarded.
  platform::guarded([&] { showPointer(at.x(), at.y()); });
  Tstrumento::mouseMoveEvent(event);
}

}  // namespace geometry
