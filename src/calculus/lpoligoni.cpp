/*
 * Builds a window where a kind and a tolerance are chosen and a click asks the model for a new
 * figure. The model returns the figure and holds the panel values; this code draws the first on
 * the backing picture and passes the second to the panels. A change of kind hides the old values
 * but leaves the picture until the next click.
 */
#include "calculus/lpoligoni.h"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/win1252.h"

namespace calculus {

QPointer<Tlatipoli> latipoli;

namespace {

constexpr int toolIndex = 15;
constexpr int kindRow = 26;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

}  // namespace

Tlatipoli::Tlatipoli(QWidget* owner) : Tstrumento(toolIndex, owner) {
  ControlBar bar = makeControlBar(this, {"ControlBar1", ControlBarLook::SilverToolBar});
  ControlBar1 = bar.bar;
  ToolBar1 = bar.toolBar;
  tipo = makeDarkCombo("tipo", 135);
  // Takes two consecutive rows from kindRow; the chosen index, not the text, is what model.update
  // receives.
  for (int i = 0; i < 2; ++i) tipo->addItem(tableText(hintTexts, kindRow + i));
  tipo->setFixedWidth(std::max(135, tipo->sizeHint().width()));
  // The tolerances in the "Symbol" font, where "e" reads epsilon.
  ComboBox1 = makeDarkCombo("ComboBox1", 85);
  for (int i = 0; i < toleranceCount; ++i)
    ComboBox1->addItem(platform::symbolText(platform::fromWin1252(toleranceItem(i))));
  ComboBox1->setFixedWidth(std::max(85, ComboBox1->sizeHint().width()));
  aggiorna = makeToolButton(nullptr, {"aggiorna", 3, newDataHintRow, false, true});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow, false, true});
  bar.add(tipo);
  ToolBar1->addSeparator();
  bar.add(ComboBox1);
  ToolBar1->addSeparator();
  bar.add(aggiorna);
  ToolBar1->addSeparator();  // ee
  bar.add(aiuto);
  bar.finish();
  attachPopup(ControlBar1);

  sotto = makeBottomBar(this, colours::silver);
  panels.build(this, sotto, PolygonTool::sides, 24);
  sizeBottomBar(sotto, {panels.Panel5});

  useProgramCursor({aiuto, aggiorna, ComboBox1, tipo});
  useBackingPicture(colours::black);
  placeBars(ControlBar1, sotto);

  model.create(width());
  panels.place(polygonLayout(PolygonTool::sides, width(), height(), labelHeight));
  ComboBox1->setCurrentIndex(0);
  tipo->setCurrentIndex(0);
  panels.show(model.panels);

  // Connected after the first selections, so setting the indexes above does not run the handler.
  // The tolerance has no handler: it is read when aggiorna is clicked.
  onChange(tipo, this, [this] { formactivate(); });
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tlatipoli::~Tlatipoli() = default;

void Tlatipoli::formactivate() {
  model.hidePanels();
  panels.show(model.panels);
}

void Tlatipoli::FormPaint() {
  drawOn(backingCanvas(), model.paint(width(), height()));
  update();
}

void Tlatipoli::aggiornaClick() {
  drawOn(backingCanvas(),
         model.update(tipo->currentIndex(), ComboBox1->currentIndex(), width(), height()));
  panels.show(model.panels);
  update();
}

void Tlatipoli::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  // The initial drawing is made once; later shows keep the backing picture instead of drawing over
  // an updated figure.
  if (painted_) return;
  painted_ = true;
  platform::guarded([this] { FormPaint(); });
}

}  // namespace calculus
