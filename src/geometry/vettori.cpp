/*
 * Shows a vector tool in a window and plays its animations, while a model decides what to draw. A
 * click or mouse event calls a model method, which hands back a VectorRun; run draws its picture,
 * plays its slide on Timer2 and leaves the rest in the pending members for finishRun, and
 * showState then copies the model's view into the widgets. The lasting drawing lives in
 * backPicture(), and the window shows a copy of it with passing figures on top. A derived class
 * creates its combo boxes, calls buildControls and connects its own signals, as Tvector does.
 */
#include "geometry/vettori.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "geometry/immivet.h"
#include "graphs/figurecanvas.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/hints.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace geometry {

QPointer<Tvector> vector;

namespace {

constexpr int vectorTool = 37;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;
constexpr int zoomHintRow = 107;
constexpr int resultHintRow = 29;
constexpr int commonOriginHintRow = 179;
constexpr int slideTicks = 48;  // three quarters of a second

QString text(const std::string& s) {
  return platform::fromWin1252(s);
}

QRect rectOf(const PixelBox& b) {
  // right and bottom are taken to lie just outside the box, hence no + 1: 10 to 30 is 20 wide.
  return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

}  // namespace

// ---- the icon and note panels ----

IconBox::IconBox(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture) {
  setObjectName(QStringLiteral("assonom"));
  // Qt no longer clears the background with this attribute, so paintEvent has to cover the whole
  // area, which its black fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void IconBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The picture is copied unscaled from its top left corner, so another icon size needs a new
  // drawing and not just a new geometry. Until drawn is set, the box stays black.
  if (drawn) p.drawImage(0, 0, picture_, 0, 0, width(), height());
}

void IconBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) platform::guarded(onClick);
}

NotePanel::NotePanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("note"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colours::navy);
  pal.setColor(QPalette::WindowText, colours::white);
  setPalette(pal);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 3, 6, 3);
  text = makePlainLabel(this, "notetext");
  QFont f = text->font();
  f.setBold(true);
  text->setFont(f);
  text->setPalette(pal);
  pulsante = new QToolButton(this);
  pulsante->setObjectName(QStringLiteral("pulsante"));
  pulsante->setIcon(imageListIcon(5));
  pulsante->setAutoRaise(true);
  row->addWidget(text);
  row->addWidget(pulsante);
}

void NotePanel::setNote(const QString& note, bool buttonShown) {
  text->setText(note);
  pulsante->setVisible(buttonShown);
  // The size has to be right at once, because showState places the note by its width and height
  // straight after this.
  adjustSize();
}

void NotePanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) platform::guarded(onClick);
}

// ---- the layer ----

VectorWindow::VectorWindow(int k, VectorTool tool, QWidget* owner)
    : Tstrumento(k, owner), tool_(tool) {
  // Moves are wanted with no button held too. The controls wait for buildControls, since the combo
  // boxes it places come from the derived class.
  setMouseTracking(true);
  const int W = std::max(1, width()), H = std::max(1, height());
  bitmap(0) = platform::makeBitmap(W, H, colours::black);
  // The division comes first, so the side is a multiple of 4: a height of 700 gives 4 * 116 = 464.
  // max keeps a very low window from asking for an empty bitmap.
  const int side = std::max(1, 4 * (H / 6));
  bitmap(1) = platform::makeBitmap(side, side, colours::black);
  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  Timer2 = new platform::WindowTimer(
      1, [this] { Timer2Timer(); }, this);
  // Without this an error in a tick would leave the buttons that run disabled switched off.
  Timer2->setOnError([this] { slideStopped(); });
}

VectorWindow::~VectorWindow() = default;

QComboBox* VectorWindow::makeCombo(const char* name, const std::vector<std::string>& items) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(name));
  for (const std::string& item : items) c->addItem(text(item));
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

void VectorWindow::buildControls(const VectorWindowTexts& texts,
                                 std::initializer_list<QWidget*> combos,
                                 std::initializer_list<QWidget*> extra) {
  // operazioni and tipoim must exist by now, as they are added to the bar below. The bars are
  // finished before the layer is created, because it needs their heights, and the layer before its
  // grid is drawn at the end.
  setWindowTitle(text(texts.caption));
  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  bar.add(operazioni);
  for (QWidget* c : combos) bar.add(c);
  bar.add(tipoim);
  for (QWidget* c : extra) bar.add(c);
  aggiorna = makeToolButton(nullptr, {"aggiorna", 3, newDataHintRow});
  risultato = makeToolButton(nullptr, {"risultato", 5, resultHintRow});
  zoom = makeToolButton(nullptr, {"zoom", 10, zoomHintRow});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});
  bar.add({aggiorna, risultato, zoom, aiuto});
  bar.finish();
  platform::setHint(aggiorna, text(texts.updateHint));
  platform::setHint(aiuto, text(texts.helpHint));
  platform::setHint(zoom, text(texts.zoomHint));
  platform::setHint(risultato, text(texts.resultHint));
  risultato->setEnabled(false);
  zoom->setEnabled(false);

  PopupMenu3 = new QMenu(this);
  Sequenzaoperazioni1 = PopupMenu3->addAction(text(texts.sequenceItem));
  Sequenzaoperazioni1->setCheckable(true);
  Sequenzaoperazioni1->setChecked(true);
  aggiorna->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(aggiorna, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu3->popup(aggiorna->mapToGlobal(p)); });

  sotto = makeBottomBar(this, colours::silver);
  const QColor fonts[4] = {colours::teal, colours::olive, colours::red, colours::black};
  const char* names[4] = {"Label1", "Label2", "Label3", "Label4"};
  for (int i = 0; i < 4; ++i)
    valueLabels[static_cast<std::size_t>(i)] = makeBarLabel(sotto, names[i], fonts[i]);
  sizeBottomBar(sotto, {}, {valueLabels[0], valueLabels[1], valueLabels[2], valueLabels[3]});
  useBackingPicture(colours::black);
  placeBars(barrasotto, sotto);

  const int W = backPicture().width(), H = backPicture().height();
  layer().create(tool_, W, H, barrasotto->height(), sotto->height());
  for (int i = 0; i < 4; ++i) {
    QLabel* l = valueLabels[static_cast<std::size_t>(i)];
    // With W = 800 the labels start at 10, 210, 410 and 610 and are 186 wide, so each stops 4
    // pixels short of the bevel or edge after it.
    l->move(i == 0 ? 10 : i * W / 4 + 10, l->y());
    l->setFixedWidth(W / 4 - 14);
  }
  for (int i = 1; i < 4; ++i) {
    auto* bevel = new QFrame(sotto);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(i * W / 4, 0, 2, sotto->height());
  }

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: black; }"));
  assonom = new IconBox(Panel1, iconPicture());
  assonom->onClick = [this] { assonomClick(); };
  PopupMenu1Icon = new QMenu(this);
  iconItem = PopupMenu1Icon->addAction(text(texts.iconItem));
  normalItem = PopupMenu1Icon->addAction(text(texts.normalItem));
  enlargedItem = PopupMenu1Icon->addAction(text(texts.enlargedItem));
  for (QAction* a : {iconItem, normalItem, enlargedItem}) a->setCheckable(true);
  normalItem->setChecked(true);
  assonom->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(assonom, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1Icon->popup(assonom->mapToGlobal(p)); });
  Panel1->hide();

  note = new NotePanel(this);
  note->onClick = [this] { noteClick(); };
  note->hide();

  useProgramCursor({operazioni, tipoim, zoom, risultato, note->pulsante, aggiorna, aiuto});
  onClick(aiuto, this, [this] { aiutoClick(); });
  onTrigger(Sequenzaoperazioni1, this, [this] { Sequenzaoperazioni1Click(); });
  onTrigger(iconItem, this, [this] { sizeClick(IconSize::icon); });
  onTrigger(normalItem, this, [this] { sizeClick(IconSize::normal); });
  onTrigger(enlargedItem, this, [this] { sizeClick(IconSize::enlarged); });

  platform::Canvas back(&backPicture());
  graphs::drawFigure(back, layer().grid());
  showPicture();
}

void VectorWindow::showPicture() {
  // This wipes whatever was drawn on the window alone, such as a slide frame or a figure from
  // drawOnWindow.
  backingCanvas().draw(0, 0, backPicture());
  update();
}

void VectorWindow::showPicture(const QRect& part) {
  const QRect r = part.intersected(backPicture().rect());
  if (r.isEmpty()) return;
  backingCanvas().copyRect(r, backPicture(), r);
  update(r);
}

void VectorWindow::drawOnWindow(const Figure& f) {
  if (f.empty()) return;
  graphs::drawFigure(backingCanvas(), f);
  update();
}

void VectorWindow::runMove(const VectorRun& r) {
  // A move leaves the back picture, the timers and the pending members alone: it restores the
  // window and lays the new passing figure over it, so the one before disappears.
  if (r.ran) showPicture();
  drawOnWindow(r.window);
  showState();
}

void VectorWindow::run(const VectorRun& r) {
  if (r.ran) {
    // A new run cuts off a slide still in progress; its remaining frames and its pending figures
    // give way to the new ones.
    Timer2->stop();
    slide_.clear();
    platform::Canvas back(&backPicture());
    graphs::drawFigure(back, r.picture);
    // These belong after the slide, so they are set aside until finishRun uses them; without a
    // slide it does so at once.
    pendingAfter_ = r.after;
    pendingIcon_ = r.icon;
    pendingIconDrawn_ = r.iconDrawn;
    pendingWindow_ = r.window;
    if (!r.slide.empty()) {
      // The slide runs on its timer: one frame a tick, the buttons held
      // until its end.
      slide_ = r.slide;
      slideIndex_ = 0;
      // An empty box tells drawSlideFrame that there is no earlier frame to erase.
      lastFrame_ = {};
      showPicture();
      for (QWidget* b : {static_cast<QWidget*>(aggiorna), static_cast<QWidget*>(risultato),
                         static_cast<QWidget*>(zoom), static_cast<QWidget*>(note->pulsante)})
        b->setEnabled(false);
      Panel1->hide();
      Timer2->start();
      return;
    }
    finishRun();
    return;
  }
  showState();
}

void VectorWindow::drawSlideFrame(const Figure& frame) {
  // Both boxes are restored in one go: the old one to erase the last frame, the new one because
  // showPicture is what asks for the repaint of the area drawn next. A frame moving from 10..50 to
  // 14..54 restores 10..54.
  const PixelBox box = figureBounds(frame);
  showPicture(rectOf(lastFrame_.empty() ? box : unite(lastFrame_, box)));
  graphs::drawFigure(backingCanvas(), frame);
  lastFrame_ = box;
}

void VectorWindow::Timer2Timer() {
  if (slide_.empty()) {
    Timer2->stop();
    return;
  }
  const int frames = static_cast<int>(slide_.size());
  // The tick after the last frame falls through to the end, so that frame stays visible for one
  // tick.
  if (slideIndex_ < frames) {
    // The whole slide takes about slideTicks ticks however long it is: a
    // long one draws several frames a tick.
    const int batch = std::max(1, (frames + slideTicks - 1) / slideTicks);
    // The division rounds up: 48 frames give 1 a tick, 49 give 2, and 100 give 3 and so take 34
    // ticks. Qt repaints after the batch, so the frames before its last one don't reach the
    // screen.
    for (int i = 0; i < batch && slideIndex_ < frames; ++i) {
      drawSlideFrame(slide_[static_cast<std::size_t>(slideIndex_)]);
      ++slideIndex_;
    }
    return;
  }
  Timer2->stop();
  // Cleared before finishRun, because the showState in it asks sliding() whether the buttons may
  // work again.
  slide_.clear();
  finishRun();
}

void VectorWindow::slideStopped() {
  // The slide met an error: what was drawn stays; the buttons come back.
  slide_.clear();
  // The figures meant for after the slide are dropped undrawn, so the back picture keeps what run
  // had put there.
  pendingAfter_.clear();
  pendingIcon_.clear();
  pendingWindow_.clear();
  pendingIconDrawn_ = false;
  showPicture();
  showState();
}

void VectorWindow::finishRun() {
  platform::Canvas back(&backPicture());
  graphs::drawFigure(back, pendingAfter_);
  pendingAfter_.clear();
  // The icon is wiped to black and redrawn in its picture, but drawn stays false until Timer1
  // fires, so the box goes black for a moment.
  if (pendingIconDrawn_) {
    platform::Canvas icon(&iconPicture());
    icon.setPen({colours::black, 1, platform::PenStyle::Solid});
    icon.setBrush({colours::black, platform::BrushStyle::Solid});
    icon.rectangle(0, 0, iconPicture().width(), iconPicture().height());
    graphs::drawFigure(icon, pendingIcon_);
    assonom->drawn = false;
    Timer1->start();
  }
  pendingIconDrawn_ = false;
  pendingIcon_.clear();
  // The window figure comes after showPicture, which would wipe it.
  showPicture();
  drawOnWindow(pendingWindow_);
  pendingWindow_.clear();
  showState();
}

void VectorWindow::showState() {
  const VectorView v = view();
  for (std::size_t i = 0; i < 4; ++i) valueLabels[i]->setText(text((*v.labels)[i]));
  // While a slide runs the four buttons stay off whatever the model allows.
  const bool idle = !sliding();
  risultato->setEnabled(idle && v.resultEnabled);
  note->pulsante->setEnabled(idle && v.resultEnabled);
  zoom->setEnabled(idle && v.zoomEnabled);
  aggiorna->setEnabled(idle && v.updateEnabled);
  note->setNote(text(*v.noteText), v.pulsanteVisible);
  const VectorLayer& l = layer();
  const Point np = l.notePosition(l.noteCorner, note->width(), note->height());
  note->move(np.x, np.y);
  note->setVisible(v.noteVisible);
  if (note->isVisible()) note->raise();
  const int s = l.iconSide();
  const Point ip = l.iconPosition();
  Panel1->setGeometry(ip.x, ip.y, s, s);
  assonom->setGeometry(0, 0, s, s);
  Panel1->setVisible(v.iconVisible && idle);
  if (Panel1->isVisible()) Panel1->raise();
  iconItem->setChecked(l.size == IconSize::icon);
  normalItem->setChecked(l.size == IconSize::normal);
  enlargedItem->setChecked(l.size == IconSize::enlarged);
  Sequenzaoperazioni1->setChecked(l.showSequence);
  if (v.drawingCursor)
    setCursor(screenCursor(6));
  else
    unsetCursor();
}

void VectorWindow::Timer1Timer() {
  // One tick is enough: the timer serves as a single delay and has to be stopped by hand.
  Timer1->stop();
  assonom->drawn = true;
  assonom->update();
}

void VectorWindow::assonomClick() {
  // On false nothing changes. Otherwise the panel is hidden while it moves, and its position is
  // read after iconClick so that a change made there counts.
  if (!layer().iconClick()) return;
  Panel1->hide();
  const Point p = layer().iconPosition();
  Panel1->move(p.x, p.y);
  Timer1->start();
  Panel1->show();
  Panel1->raise();
}

void VectorWindow::noteClick() {
  layer().noteClick();
  const VectorLayer& l = layer();
  const Point p = l.notePosition(l.noteCorner, note->width(), note->height());
  note->move(p.x, p.y);
}

void VectorWindow::Sequenzaoperazioni1Click() {
  layer().toggleSequence();
  Sequenzaoperazioni1->setChecked(layer().showSequence);
}

void VectorWindow::sizeClick(IconSize size) {
  // The showState at the end of the run shows the panel again in its new size, if the view wants
  // it.
  Panel1->hide();
  run(runIconSize(size));
}

void VectorWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform::guarded([&] { FormMouseDown(p.x(), p.y()); });
}

void VectorWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform::guarded([&] { FormMouseMove(p.x(), p.y()); });
}

void VectorWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform::guarded([&] { FormMouseUp(p.x(), p.y()); });
}

void VectorWindow::FormClose() {
  // A tick after closing would still draw, so both timers stop; the pending members may stay, as
  // the next run that draws overwrites them.
  Timer1->stop();
  Timer2->stop();
  slide_.clear();
}

// ---- the vector-operations window ----

Tvector::Tvector(QWidget* owner) : VectorWindow(vectorTool, VectorTool::operations, owner) {
  const VectorWindowTexts texts = vectorWindowTexts(VectorTool::operations, language);
  // The combo boxes have to exist before buildControls lays them out, and the model needs the bar
  // heights that buildControls fixes.
  operazioni = makeCombo("operazioni", texts.operations);
  regola = makeCombo("regola", texts.rules);
  tipoim = makeCombo("tipoim", texts.inputModes);
  cecomune = makeToolButton(nullptr, {"cecomune", 4, commonOriginHintRow, true});
  platform::setHint(cecomune, text(texts.commonOriginHint));
  cecomune->setEnabled(false);
  buildControls(texts, {regola}, {cecomune});
  model_.create(backPicture().width(), backPicture().height(), barrasotto->height(),
                sotto->height());
  dativetHints.resetForTool();
  useProgramCursor({regola, cecomune});
  onChange(operazioni, this, [this] { operazioniChange(); });
  onChange(tipoim, this, [this] { tipoimChange(); });
  onClick(aggiorna, this, [this] { pulisceClick(); });
  onClick(risultato, this, [this] { risultatoClick(); });
  onClick(note->pulsante, this, [this] { risultatoClick(); });
  onClick(zoom, this, [this] { zoomClick(); });
  showState();
}

Tvector::~Tvector() = default;

VectorView Tvector::view() const {
  VectorView v;
  v.labels = &model_.labels;
  v.resultEnabled = model_.resultEnabled;
  v.zoomEnabled = model_.zoomEnabled;
  v.updateEnabled = model_.updateEnabled;
  v.noteVisible = model_.noteVisible;
  v.pulsanteVisible = model_.pulsanteVisible;
  v.iconVisible = model_.iconVisible;
  v.drawingCursor = model_.drawingCursor;
  v.noteText = &model_.noteText;
  return v;
}

NewDrawingChoice Tvector::choice() const {
  NewDrawingChoice c;
  // The item indexes carry the meaning, so the order of the texts in vectorWindowTexts has to
  // match: rule 0 is the parallelogram, input mode 1 the dialog.
  c.operation = operazioni->currentIndex();
  c.parallelogramRule = regola->currentIndex() == 0;
  c.inputByDialog = tipoim->currentIndex() == 1;
  c.sameOrigin = cecomune->isChecked();
  return c;
}

void Tvector::pulisceClick() {
  const NewDrawingChoice c = choice();
  if (!c.inputByDialog) {
    run(model_.startMouseInput(c));
    return;
  }
  // With dialog input the drawing is made after OK, when the dialog has written its values into
  // model_; mouse input starts straight away and goes on in the press, move and release handlers.
  auto* d = new Tdativet(this, model_, c.operation, dativetHints);
  if (apriModale(d) != QDialog::Accepted) return;  // Cancel: the tool stays as it was
  run(model_.dialogDrawing(c));
}

void Tvector::risultatoClick() {
  run(model_.result());
}

void Tvector::zoomClick() {
  run(model_.zoomClick());
}

void Tvector::tipoimChange() {
  // A common origin can be chosen for mouse input with the first two operations; operazioniChange
  // repeats the test because either box can change the outcome.
  cecomune->setEnabled(tipoim->currentIndex() == 0 && operazioni->currentIndex() < 2);
}

void Tvector::operazioniChange() {
  const int op = operazioni->currentIndex();
  cecomune->setEnabled(tipoim->currentIndex() == 0 && op < 2);
  regola->setEnabled(op < 2);
  platform::setHint(risultato, text(resultHintFor(op)));
}

void Tvector::FormMouseDown(int X, int Y) {
  // Presses and releases go through run, which can change the back picture or start a slide; moves
  // use the lighter runMove.
  run(model_.press(X, Y));
}

void Tvector::FormMouseMove(int X, int Y) {
  runMove(model_.move(X, Y));
}

void Tvector::FormMouseUp(int X, int Y) {
  run(model_.release(X, Y));
}

}  // namespace geometry
