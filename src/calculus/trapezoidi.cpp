/*
 * Connects the strip model to the window's panels and pictures. The base picture with axes and
 * curve is drawn once; each continuaClick copies it, draws the model's current strips on the copy
 * and shows the result. Counting and drawing are separate: a mouse press on continua raises the
 * strip count, while the click, Enter and the first paint draw whatever count is set. A reset puts
 * the count and the panels back to the start.
 */
#include "calculus/trapezoidi.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/services.h"

namespace calculus {

QPointer<Ttrap> trap;

namespace {

constexpr int toolIndex = 23;

}  // namespace

Ttrap::Ttrap(QWidget* owner) : Tstrumento(toolIndex, owner) {
  using namespace colours;
  std::tie(ControlBar1, ToolBar1, tipo, continua, aiuto) = makeKindBar(this, 193);
  piatto = addPiatto({ToolBar1});

  sotto = makeBottomBar(this, silver);
  sottoCaption = makeHintCaption(sotto);
  installHintHook(sottoCaption);
  sizeBottomBar(sotto, {});

  Panel3 = new ValuePanel(this, "Panel3", yellow, 120);
  Panel1 = new ValuePanel(this, "Panel1", white, 120);
  Panel4 = new ValuePanel(this, "Panel4", aqua, 120);
  Panel2 = new ValuePanel(this, "Panel2", white, 120);
  Panel3->setSymbolFont(true);                        // "s = " reads sigma
  Panel4->setSymbolFont(true);                        // "S = " reads capital sigma
  Panel2->addOverlay(QStringLiteral("D"), 1, false);  // Label1: " s = " reads Delta s
  const int tops[] = {109, 173, 237, 333};
  ValuePanel* all[] = {Panel3, Panel1, Panel4, Panel2};
  for (int i = 0; i < 4; ++i)
    all[i]->setGeometry(3 * width() / 4 - all[i]->width() / 2, tops[i], all[i]->width(),
                        labelHeight);

  useProgramCursor({aiuto, continua, tipo});
  useBackingPicture(black);
  placeBars(ControlBar1, sotto);

  // The curve, the sums and the pictures.
  const int W = width(), H = height();
  // Must come before the pictures, because create sets the s0 from which the curve is drawn.
  model.create(W, H, platform::screenWidth());
  Panel1->setValue(model.panels.exact);
  // Both pictures cover the left half of the window, the value panels being centred at three
  // quarters of its width. The lower bound of 1 keeps the bitmap from being empty in a tiny
  // window.
  basePicture() = platform::makeBitmap(std::max(1, W / 2), std::max(1, H), black);
  workingPicture() = platform::makeBitmap(std::max(1, W / 2), std::max(1, H), black);
  {
    platform::Canvas base(&basePicture());
    const graphs::CanvasMeasure measure;
    drawOn(base, trapBase(W, H, model.s0, measure.width("hh", graphs::TextFont::bold)));
  }
  // Set before onChange is connected, so this does not run the reset.
  tipo->setCurrentIndex(0);

  continua->installEventFilter(this);
  onChange(tipo, this, [this] { formactivate(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Ttrap::~Ttrap() = default;

void Ttrap::barsPlaced() {
  if (sottoCaption) sottoCaption->setGeometry(sotto->rect());
}

// Copies the model's state to the controls and must follow any call that changes it. Panel1 and
// Panel2 are shown by the callers.
void Ttrap::showPanels() {
  const TrapPanels& p = model.panels;
  Panel3->setValue(p.lower);
  Panel4->setValue(p.upper);
  Panel2->setValue(p.width);
  Panel3->setVisible(p.lowerShown);
  Panel4->setVisible(p.upperShown);
  tipo->setEnabled(model.tipoEnabled);
}

// Resets the numbers without touching the picture; the strips change at the next continuaClick.
// Until then the model keeps tipo disabled.
void Ttrap::formactivate() {
  model.reset(tipo->currentIndex(), width());
  showPanels();
  Panel1->show();
  Panel2->show();
  setFocus();  // no control keeps the focus
}

// Activation and first show may come in either order, and the opening reset must run once. If
// activation is first, activated_ makes showEvent skip its reset; if the paint is first, this
// returns early. Every later activation resets.
void Ttrap::FormActivate() {
  activated_ = true;
  // Opening the window activates it: when the first paint came first it
  // has already run this reset.
  if (painted_ && !openingActivationDone_) {
    openingActivationDone_ = true;
    return;
  }
  openingActivationDone_ = true;
  formactivate();
}

void Ttrap::continuaMouseDown() {
  model.mouseDown();
}

void Ttrap::continuaClick() {
  if (bitmapCount() < 2) return;  // closed
  const int W = width(), H = height();
  // Starting from a clean copy removes the strips of the previous count, which would otherwise
  // show between the new ones.
  workingPicture() = basePicture().copy();
  {
    platform::Canvas working(&workingPicture());
    drawOn(working, model.step(tipo->currentIndex(), W, H));
  }
  Panel1->show();
  Panel2->show();
  // After step, which has just updated the panels and enabled tipo again.
  showPanels();
  backingCanvas().draw(0, 0, workingPicture());
  update();
}

void Ttrap::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  if (painted_) return;
  painted_ = true;
  // The reset runs when the window is first activated, before its first
  // paint.
  platform::guarded([this] {
    if (!activated_) formactivate();
    FormPaint();
  });
}

void Ttrap::keyPressEvent(QKeyEvent* event) {
  if (isEnterKey(event->key()))
    platform::guarded([this] { continuaClick(); });
  else
    Tstrumento::keyPressEvent(event);
}

bool Ttrap::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button adds a strip; the click then draws.
  if (watched == continua && event->type() == QEvent::MouseButtonPress && continua->isEnabled())
    platform::guarded([this] { continuaMouseDown(); });
  // The press is passed on, so the button still produces its click. From a count of 2 the press
  // makes it 3 and the click draws three strips.
  return Tstrumento::eventFilter(watched, event);
}

}  // namespace calculus
