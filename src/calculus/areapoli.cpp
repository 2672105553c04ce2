/*
 * Runs the window that compares polygon areas with the circle's, one step at a time. The model
 * turns the chosen kind and the window size into a figure; the window draws it on a picture of its
 * left half, copies that onto the backing picture and asks for a repaint. The panels are refreshed
 * after the model has moved, since it holds their state.
 */
#include "calculus/areapoli.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/canvas.h"

namespace calculus {

QPointer<TSuperpoli> Superpoli;

namespace {

constexpr int toolIndex = 2;

}  // namespace

TSuperpoli::TSuperpoli(QWidget* owner) : Tstrumento(toolIndex, owner) {
  std::tie(ControlBar1, ToolBar1, tipo, continua, aiuto) = makeKindBar(this, 193);

  sotto = makeBottomBar(this, colours::silver);
  sottoCaption = makeHintCaption(sotto);
  installHintHook(sottoCaption);
  panels.build(this, sotto, PolygonTool::area, 728);
  sizeBottomBar(sotto, {panels.Panel5});

  useProgramCursor({tipo, continua, aiuto});
  useBackingPicture(colours::black);
  placeBars(ControlBar1, sotto);

  model.create(width());
  panels.place(polygonLayout(PolygonTool::area, width(), height(), labelHeight));
  picture() =
      platform::makeBitmap(std::max(1, width() / 2), std::max(1, height()), colours::silver);
  // The signal of tipo is connected further down, so this choice does not run tipoChange() during
  // construction.
  tipo->setCurrentIndex(0);
  showPanels();

  onChange(tipo, this, [this] { tipoChange(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

TSuperpoli::~TSuperpoli() = default;

void TSuperpoli::barsPlaced() {
  if (sottoCaption) sottoCaption->setGeometry(sotto->rect());
}

void TSuperpoli::showPanels() {
  panels.show(model.panels);
  tipo->setEnabled(model.tipoEnabled);
}

// The figure goes over what the picture already holds. Nothing is cleared here, so a figure that
// must start afresh has to paint its own background.
void TSuperpoli::drawOnPicture(const Figure& figure) {
  if (bitmapCount() == 0) return;  // closed
  platform::Canvas canvas(&picture());
  drawOn(canvas, figure);
  backingCanvas().draw(0, 0, picture());
  update();
}

void TSuperpoli::tipoChange() {
  model.reset(tipo->currentIndex());
  showPanels();
  setFocus();  // no control keeps the focus
  FormPaint();
}

void TSuperpoli::FormPaint() {
  drawOnPicture(model.paint(tipo->currentIndex(), width(), height()));
  showPanels();
}

void TSuperpoli::continuaClick() {
  drawOnPicture(model.step(tipo->currentIndex(), width(), height()));
  showPanels();
}

void TSuperpoli::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  if (painted_) return;
  // Set before the paint, so that a later show does not draw the opening figure over the steps
  // already made.
  painted_ = true;
  platform::guarded([this] { FormPaint(); });
}

void TSuperpoli::keyPressEvent(QKeyEvent* event) {
  if (isEnterKey(event->key()))
    platform::guarded([this] { continuaClick(); });
  else
    Tstrumento::keyPressEvent(event);
}

}  // namespace calculus
