/*
 * Animates one or two trigonometric functions, with model_ deciding what happens and the window
 * drawing it. circlePicture() keeps the clean circle, quadroImage_ is the working copy shown on
 * the left, and the backing picture collects the right half. aggiornaClick starts a run by laying
 * down all three and starting the timers the model asks for; each tick of cadenza then draws one
 * step until the model reports the end. Handlers that change the state of a run tell the model
 * first and then call followModel, which sets the controls from it.
 */
#include "trigonometry/funztrig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace trigonometry {

QPointer<Tftrigon> ftrigon;

namespace {

constexpr int pauseHintRow = 0;
constexpr int speedHintRow = 1;
constexpr int newHintRow = 3;
constexpr int helpHintRow = 4;
constexpr int countHintRow = 7;
constexpr int firstHintRow = 8;
constexpr int secondHintRow = 9;
constexpr int normalHintRow = 10;
constexpr int stepHintRow = 11;
constexpr int continueHintRow = 12;
constexpr int firstFunctionRow = 13;  // "seno" .. "cotangente"

// The images of ImageList1: two bars, a double arrow, a bar and an arrow, a
// round start sign, a new sheet, the help sign.
constexpr ToolButtonSpec pausButton{"paus", 17, pauseHintRow, true, true};
constexpr ToolButtonSpec normaleButton{"normale", 16, normalHintRow, true, true};
constexpr ToolButtonSpec passoButton{"passo", 0, stepHintRow, true, true};
constexpr ToolButtonSpec continuaButton{"continua", 5, continueHintRow, false, true};
constexpr ToolButtonSpec aggiornaButton{"aggiorna", 3, newHintRow, false, true};
constexpr ToolButtonSpec aiutoButton{"aiuto", 1, helpHintRow, false, true};

QFont formFont(bool bold) {
  platform::Font f;
  f.bold = bold;
  return platform::toQFont(f);
}

// The paint box: shows the picture the window draws for it.
class PaintBox : public QWidget {
 public:
  // The box keeps a pointer, not a copy. The window passes the address of its own quadroImage_, so
  // assigning a new image to that member is enough for the next paint to show it.
  PaintBox(QWidget* parent, const QImage* picture) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("quadro"));
    // Qt does not clear the background of an opaque widget, so the picture has to cover the whole
    // box; both are made half the window wide.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The picture is null before the constructor makes it and again after FormClose.
    if (!picture_->isNull()) p.drawImage(0, 0, *picture_);
  }

 private:
  const QImage* picture_;
};

QComboBox* functionSelector(const char* name, int hintRow) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(name));
  c->setStyleSheet(QStringLiteral(
      "QComboBox { background: black; color: white; font-weight: bold; }"
      "QComboBox QAbstractItemView { background: black; color: white; font-weight: bold; }"));
  // The item's index goes to the model as the function's number, so the order of these hint rows
  // must be the model's order of functions.
  for (int i = 0; i < functionCount; ++i) c->addItem(tableText(hintTexts, firstFunctionRow + i));
  c->setCurrentIndex(0);
  platform::setHint(c, tableText(hintTexts, hintRow));
  return c;
}

}  // namespace

Tftrigon::Tftrigon(QWidget* owner) : Tstrumento(ftrigonTool, owner) {
  ftrigon = this;
  setFont(formFont(false));
  auto pal = palette();
  pal.setColor(QPalette::Window, colours::silver);
  setPalette(pal);
  const int W = width(), H = height();

  // quadro under the bars: the left half.
  quadro = new PaintBox(this, &quadroImage_);
  quadro->setGeometry(0, 0, W / 2, H);

  ControlBar bar = makeControlBar(this, {"ToolBar1", ControlBarLook::SilverToolBar});
  ToolBar1 = bar.bar;
  barra = bar.toolBar;
  paus = makeToolButton(nullptr, pausButton);
  veloci = new QSlider(Qt::Horizontal);
  veloci->setObjectName(QStringLiteral("veloci"));
  veloci->setRange(5, 195);
  veloci->setValue(FunctionAnimation::startSpeed);
  veloci->setFixedWidth(110);
  platform::setHint(veloci, tableText(hintTexts, speedHintRow));
  nfunz = makeReadout(nullptr, {"nfunz", "1", 24, true, countHintRow});
  pnumfunz = makeUpDown(nullptr, {"pnumfunz", 1, 2, 1, false, UpDownLook::Arrows, countHintRow});
  tipofunz1 = functionSelector("tipofunz1", firstHintRow);
  tipofunz2 = functionSelector("tipofunz2", secondHintRow);
  normale = makeToolButton(nullptr, normaleButton);
  passo = makeToolButton(nullptr, passoButton);
  modes_ = new QButtonGroup(this);
  // Exactly one of the two modes is down at a time: pressing one releases the other.
  modes_->setExclusive(true);
  modes_->addButton(normale);
  modes_->addButton(passo);
  normale->setChecked(true);
  continua = makeToolButton(nullptr, continuaButton);
  aggiorna = makeToolButton(nullptr, aggiornaButton);
  aiuto = makeToolButton(nullptr, aiutoButton);
  bar.add({paus, veloci, nfunz, pnumfunz, tipofunz1, tipofunz2, normale, passo, continua, aggiorna,
           aiuto});
  bar.finish();
  attachPopup(ToolBar1);

  // The bottom bar: the angle, the two values, the hint in step mode.
  sotto = makeBottomBar(this, colours::silver);
  const auto panel = [this](const char* name) {
    QLabel* p = makePlainLabel(sotto, name);
    p->setAutoFillBackground(true);
    p->setFont(formFont(true));
    p->setAlignment(Qt::AlignCenter);
    p->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; }"));
    // The panels stay hidden until aggiornaClick shows them, the third only when the model asks
    // for it.
    p->hide();
    return p;
  };
  Panel4 = panel("Panel4");
  Panel2 = panel("Panel2");
  Panel3 = panel("Panel3");
  Label1 = makePlainLabel(sotto, "Label1");
  Label1->hide();
  sizeBottomBar(sotto, {Panel4, Panel2, Panel3}, {Label1});
  placePanels();
  installHintHook(Label1);

  useBackingPicture(colours::black);
  placeBars(ToolBar1, sotto);
  quadro->lower();

  useProgramCursor(
      {paus, veloci, aiuto, aggiorna, pnumfunz, tipofunz1, tipofunz2, normale, passo, continua});

  // The sizes, the bitmap of the circle (black), the timers.
  graphs::CanvasMeasure measure;
  // Comes before the timers and the first run, which both ask the model for values. The letter
  // sizes are measured here because the model's layout depends on them.
  model_.create(
      W, H,
      {measure.width("Z", graphs::TextFont::bold), measure.height("y", graphs::TextFont::bold)});
  // A bitmap with a side of 0 would be a null image: a window 1 wide gives W / 2 = 0, which is
  // raised to 1.
  circlePicture() = platform::makeBitmap(std::max(1, W / 2), std::max(1, H), colours::black);
  quadroImage_ = platform::makeBitmap(std::max(1, W / 2), std::max(1, H), colours::black);
  cadenza = new platform::WindowTimer(
      model_.interval(), [this] { cadenzaTimer(); }, this);
  cadenza->setEnabled(false);
  // If a tick fails, the run is ended in the model as well as in the timer, so that followModel
  // can set the controls for a stopped run.
  cadenza->setOnError([this] { runStopped(); });
  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  Timer1->setEnabled(false);

  onClick(paus, this, [this] { pausClick(); });
  onClick(normale, this, [this] { normaleClick(); });
  onClick(passo, this, [this] { passoClick(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
  onChange(pnumfunz, this, [this] { pnumfunzClick(); });
  onChange(veloci, this, [this] { velociChange(); });
  onChange(tipofunz1, this, [this] { tipofunzChange(); });
  onChange(tipofunz2, this, [this] { tipofunzChange(); });

  // The first run starts with the window, by the same path as the button. It has to be the last
  // step, since it uses the model, the panels, both pictures and both timers.
  aggiornaClick();
}

Tftrigon::~Tftrigon() = default;

// The timers stop before the picture is dropped, or a late tick would draw on a null image.
void Tftrigon::FormClose() {
  cadenza->setEnabled(false);
  Timer1->setEnabled(false);
  quadroImage_ = QImage();
}

void Tftrigon::barsPlaced() {
  // The box reaches the full height of the window, so it is kept at the back, behind the bars.
  if (quadro) quadro->lower();
}

// Widths come from long sample texts plus 16 pixels, so the panels don't move while their values
// change. The places are chained from left to right, which makes the order of these lines matter.
void Tftrigon::placePanels() {
  const int gap = 8;
  const QFontMetrics bold(formFont(true));
  const int angleWidth = bold.horizontalAdvance(QString::fromUtf8("x = 360° = 6.28 rad")) + 16;
  const int valueWidth = bold.horizontalAdvance(QStringLiteral("cosec x = -25.4")) + 16;
  Panel4->setGeometry(gap, Panel4->y(), angleWidth, Panel4->height());
  Panel2->setGeometry(Panel4->x() + angleWidth + gap, Panel2->y(), valueWidth, Panel2->height());
  Panel3->setGeometry(Panel2->x() + valueWidth + gap, Panel3->y(), valueWidth, Panel3->height());
  Label1->move(Panel3->x() + valueWidth + 2 * gap, Label1->y());
  // The hint keeps at least 200 pixels: in a window 800 wide with the label at 700, only 92 would
  // be left, so it gets 200.
  Label1->resize(std::max(200, width() - Label1->x() - gap), Label1->height());
}

// Has to follow each change of the model's running, pause or mode state, because the controls are
// not told otherwise. The second selector has a flag of its own, apart from the idle group.
void Tftrigon::followModel() {
  const bool idle = model_.controlsEnabled();
  for (QWidget* c :
       std::initializer_list<QWidget*>{tipofunz1, pnumfunz, nfunz, aggiorna, passo, normale})
    c->setEnabled(idle);
  tipofunz2->setEnabled(model_.secondEnabled());
  continua->setEnabled(model_.continueEnabled());
  paus->setEnabled(model_.pauseEnabled());
  paus->setChecked(model_.pauseDown());
  Label1->setVisible(model_.hintLabelVisible());
}

void Tftrigon::setPanel(QLabel* panel, const std::string& text) {
  panel->setText(platform::fromWin1252(text));
}

void Tftrigon::aggiornaClick() {
  // A run in progress is left untouched; start() would replace its state.
  if (model_.running()) return;
  const FunctionAnimation::Start s = model_.start();
  Panel2->show();
  Panel4->show();
  Panel3->setVisible(s.panel3Shown);
  const auto colourPanel = [](QLabel* p, graphs::Colour c) {
    p->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: %1; }").arg(graphs::qColour(c).name()));
  };
  colourPanel(Panel2, s.panel2Colour);
  colourPanel(Panel3, s.panel3Colour);

  {
    // The inner block closes this canvas before the finished circle is copied below.
    platform::Canvas circle(&circlePicture());
    graphs::drawFigure(circle, s.circlePicture);
  }
  graphs::drawFigure(backingCanvas(), s.rightHalf);
  // A real copy: the steps draw on quadroImage_ only, so circlePicture() stays clean for the ticks
  // to restore from.
  quadroImage_ = circlePicture().copy();
  // The keys come to the window (Enter passes a step).
  setFocus();
  // The two timers are independent: the model may ask for either one, both or neither.
  if (s.startsTimer1) Timer1->start();
  if (s.startsCadenza) cadenza->start();
  followModel();
  quadro->update();
  update();
}

// A tick is a step, the end of the run or neither; in the last case nothing is drawn and the timer
// goes on.
void Tftrigon::cadenzaTimer() {
  const FunctionAnimation::Tick t = model_.tick();
  if (t.kind == FunctionAnimation::Tick::Kind::step) {
    platform::Canvas q(&quadroImage_);
    // The boxes are filled again from the clean circle before the new step is drawn. The other way
    // round would wipe out parts of the new step.
    for (const Box& b : t.restore) {
      const QRect r = platform::edgeRect(b.left, b.top, b.right, b.bottom);
      q.copyRect(r, circlePicture(), r);
    }
    graphs::drawFigure(q, t.step.quadro(model_.geometry()));
    // Nothing is restored on this side, so what each step adds stays and the drawing builds up.
    graphs::drawFigure(backingCanvas(), t.step.window());
    setPanel(Panel4, t.step.angleText);
    // An empty text means no new value, and the panel keeps the one it shows.
    if (const std::string p = t.step.panel2(); !p.empty()) setPanel(Panel2, p);
    if (const std::string p = t.step.panel3(); !p.empty()) setPanel(Panel3, p);
    quadro->update();
    update();
  } else if (t.kind == FunctionAnimation::Tick::Kind::end) {
    // At the end the marks of the last step go and the clean circle is shown, while the panels
    // keep their last texts.
    quadroImage_ = circlePicture().copy();
    cadenza->stop();
    followModel();
    quadro->update();
  }
}

void Tftrigon::runStopped() {
  model_.stopRun();
  cadenza->stop();
  followModel();
}

// Fires once per start, as it stops itself first. It redraws the right half from the model and
// puts the clean circle back.
void Tftrigon::Timer1Timer() {
  Timer1->stop();
  graphs::drawFigure(backingCanvas(), model_.rightHalf());
  quadroImage_ = circlePicture().copy();
  quadro->update();
  update();
}

void Tftrigon::pausClick() {
  model_.pauseClick();
  followModel();
}

void Tftrigon::normaleClick() {
  // Acts only if the click left the button down, so a release by the exclusive group doesn't
  // change the mode.
  if (!normale->isChecked()) return;
  model_.normalClick();
  followModel();
}

void Tftrigon::passoClick() {
  if (!passo->isChecked()) return;
  model_.stepByStepClick();
  followModel();
}

void Tftrigon::continuaClick() {
  model_.proceed();
}

void Tftrigon::keyPressEvent(QKeyEvent* event) {
  // Enter does the same as continua and is not passed on. This path doesn't look at
  // continueEnabled(), so proceed() can be reached while the button is disabled.
  if (isEnterKey(event->key())) {
    platform::guarded([this] { continuaClick(); });
    event->accept();
    return;
  }
  Tstrumento::keyPressEvent(event);
}

// followModel runs because the number of functions can change whether the second selector is
// enabled.
void Tftrigon::pnumfunzClick() {
  nfunz->setText(QString::number(pnumfunz->value()));
  model_.setFunctionCount(pnumfunz->value());
  followModel();
}

void Tftrigon::velociChange() {
  // The speed goes both to the model and to the timer, so the two calls belong together.
  model_.setSpeed(veloci->value());
  cambiaVelocita({cadenza}, 200, veloci->value());
}

// Serves both selectors and sends both choices each time, whichever changed. No selection,
// reported as -1, counts as the first function.
void Tftrigon::tipofunzChange() {
  model_.chooseFirst(std::max(0, tipofunz1->currentIndex()));
  model_.chooseSecond(std::max(0, tipofunz2->currentIndex()));
}

}  // namespace trigonometry
