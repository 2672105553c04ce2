/*
 * Provides the perimeters window and the pieces it shares with other polygon windows: combos, a
 * kind bar and the set of panels that shows the values. A click on continua or the Enter key asks
 * the model for the next figure, which is drawn on the backing picture before the panels are
 * refreshed from model.panels. Changing the kind resets the model and the panels without
 * redrawing. The panels must be built before they are placed or shown.
 */
#include "calculus/poligoni.h"

#include <QComboBox>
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
#include "platform/fonts.h"

namespace calculus {

QPointer<Tpoli> poli;

namespace {

constexpr int toolIndex = 16;
constexpr int kindRow = 26;  // hintTexts: inscribed, circumscribed, both
constexpr int continueHintRow = 29;
constexpr int helpHintRow = 4;

}  // namespace

void drawOn(platform::Canvas& canvas, const Figure& figure) {
  graphs::drawFigure(canvas, figure);
}

QLabel* makeHintCaption(QWidget* sotto) {
  QLabel* caption = makePlainLabel(sotto, "sottoCaption");
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(sotto->rect());
  // Placed behind its siblings so that it does not cover other controls in the bar.
  caption->lower();
  return caption;
}

QComboBox* makeDarkCombo(const char* name, int width) {
  auto* combo = new QComboBox;
  combo->setObjectName(QString::fromLatin1(name));
  platform::Font bold;
  bold.bold = true;
  combo->setFont(platform::toQFont(bold));
  combo->setFixedWidth(width);
  combo->setStyleSheet(QStringLiteral(
      "QComboBox { background: black; color: white; font-weight: bold; }"
      "QComboBox QAbstractItemView { background: black; color: white; font-weight: bold; }"));
  return combo;
}

// The order of the tuple must match the std::tie in Tpoli's constructor. The last two entries
// share a type, so swapping them would still compile.
std::tuple<QWidget*, QToolBar*, QComboBox*, QToolButton*, QToolButton*> makeKindBar(
    Tstrumento* window, int comboWidth) {
  ControlBar bar = makeControlBar(window, {"ControlBar1", ControlBarLook::SilverToolBar});
  QComboBox* tipo = makeDarkCombo("tipo", comboWidth);
  for (int i = 0; i < 3; ++i) tipo->addItem(tableText(hintTexts, kindRow + i));
  // The given width is a minimum: with 160 and a size hint of 190 the combo becomes 190 wide, so
  // the items fit.
  tipo->setFixedWidth(std::max(comboWidth, tipo->sizeHint().width()));
  QToolButton* continua = makeToolButton(nullptr, {"continua", 0, continueHintRow, false, true});
  QToolButton* aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow, false, true});
  bar.add(tipo);
  bar.toolBar->addSeparator();
  bar.add(continua);
  bar.toolBar->addSeparator();
  bar.add(aiuto);
  bar.finish();
  window->attachPopup(bar.bar);
  return {bar.bar, bar.toolBar, tipo, continua, aiuto};
}

void PolygonPanelSet::build(QWidget* window, QWidget* sotto, PolygonTool tool, int panel5Left) {
  using namespace colours;
  Panel3 = new ValuePanel(window, "Panel3", yellow, 120);
  Panel7 = new ValuePanel(window, "Panel7", white, 120);
  Panel1 = new ValuePanel(window, "Panel1", white, 120);
  Panel8 = new ValuePanel(window, "Panel8", white, 124);
  Panel4 = new ValuePanel(window, "Panel4", aqua, 120);
  Panel2 = new ValuePanel(window, "Panel2", white, 80);
  Panel1->setSymbolFont(true);
  Panel1->setValue(circleCaption(tool));
  Panel2->setValue("lati");
  // Label1 and Label2: the circle's symbol over the distances' prefixes
  // ("2p - 2p' = " reads 2pi - 2p', "s\" - s = " reads s" - pi).
  const QString label = QString::fromStdString(distanceLabel(tool));
  Panel7->addOverlay(label, 0, true);
  // The overlay belongs over the circle's term, which starts at offset 5 in s" - s and at offset 6
  // in 2p" - 2p, counting from 0.
  Panel8->addOverlay(label, tool == PolygonTool::area ? 5 : 6, true);
  for (ValuePanel* p : {Panel1, Panel2, Panel3, Panel4, Panel7, Panel8})
    p->resize(p->width(), labelHeight);
  Panel5 = makePlainLabel(sotto, "Panel5");
  Panel5->setAutoFillBackground(true);
  Panel5->setStyleSheet(QStringLiteral("QLabel { background: blue; color: white; }"));
  Panel5->setAlignment(Qt::AlignCenter);
  Panel5->setText(QStringLiteral("R = 1"));
  Panel5->setGeometry(panel5Left, labelTop, 50, labelHeight);
}

void PolygonPanelSet::place(const PolygonLayout& l) {
  // Each panel as wide as its longest text needs; the distances keep their
  // right edges.
  const auto at = [](ValuePanel* p, const PanelPlace& place, const char* longest, bool right) {
    const int w = p->widthFor(QString::fromLatin1(longest), place.width);
    // A right-aligned panel grows to the left: with left 600, width 124 and a needed width of 150,
    // left becomes 574 and the right edge stays at 724.
    const int left = right ? place.left + place.width - w : place.left;
    p->setGeometry(left, place.top, w, labelHeight);
  };
  at(Panel1, l.panel1, "2p = 6.2831853", false);
  at(Panel2, l.panel2, "2000 lati", false);
  at(Panel3, l.panel3, "2p' = 0.0000000", false);
  at(Panel4, l.panel4, "2p\" = 0.0000000", false);
  at(Panel7, l.panel7, "2p - 2p' = 0.0000000", true);
  at(Panel8, l.panel8, "2p\" - 2p = 0.0000000", true);
}

void PolygonPanelSet::show(const PolygonPanels& p) {
  Panel2->setValue(p.count);
  Panel3->setValue(p.inscribed.value);
  Panel7->setValue(p.inscribed.distance);
  Panel4->setValue(p.circumscribed.value);
  Panel8->setValue(p.circumscribed.distance);
  Panel1->setVisible(p.circleShown);
  Panel2->setVisible(p.countShown);
  // A value and its distance share a flag, so they appear and vanish together.
  Panel3->setVisible(p.inscribedShown);
  Panel7->setVisible(p.inscribedShown);
  Panel4->setVisible(p.circumscribedShown);
  Panel8->setVisible(p.circumscribedShown);
}

Tpoli::Tpoli(QWidget* owner) : Tstrumento(toolIndex, owner) {
  std::tie(ControlBar1, ToolBar1, tipo, continua, aiuto) = makeKindBar(this, 160);

  sotto = makeBottomBar(this, colours::silver);
  sottoCaption = makeHintCaption(sotto);
  installHintHook(sottoCaption);
  panels.build(this, sotto, PolygonTool::perimeter, 728);
  sizeBottomBar(sotto, {panels.Panel5});

  useProgramCursor({tipo, continua, aiuto});
  useBackingPicture(colours::black);
  placeBars(ControlBar1, sotto);

  model.create(width());
  panels.place(polygonLayout(PolygonTool::perimeter, width(), height(), labelHeight));
  // The selection and the first reset come before the connection below, so formactivate does not
  // run and take the focus during construction.
  tipo->setCurrentIndex(0);
  model.reset(0);
  showPanels();

  onChange(tipo, this, [this] { formactivate(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tpoli::~Tpoli() = default;

void Tpoli::barsPlaced() {
  // The caption's geometry is set by hand, so it must follow the bar's new size. The test covers a
  // call made before the constructor has created it.
  if (sottoCaption) sottoCaption->setGeometry(sotto->rect());
}

void Tpoli::showPanels() {
  panels.show(model.panels);
  tipo->setEnabled(model.tipoEnabled);
}

// Restarts the model for the chosen kind. Taking the focus lets Enter reach keyPressEvent instead
// of staying with the combo.
void Tpoli::formactivate() {
  model.reset(tipo->currentIndex());
  showPanels();
  setFocus();  // no control keeps the focus
}

void Tpoli::FormPaint() {
  drawOn(backingCanvas(), model.paint(tipo->currentIndex(), width(), height()));
  update();
}

void Tpoli::continuaClick() {
  // The step comes first so that showPanels reads the model as it stands afterwards.
  drawOn(backingCanvas(), model.step(tipo->currentIndex(), width(), height()));
  showPanels();
  update();
}

void Tpoli::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  if (painted_) return;
  // Once set, a later show does not paint the initial figure over the steps already drawn.
  painted_ = true;
  platform::guarded([this] { FormPaint(); });
}

void Tpoli::keyPressEvent(QKeyEvent* event) {
  // Enter acts as a click on continua; other keys go on to the base class.
  if (isEnterKey(event->key()))
    platform::guarded([this] { continuaClick(); });
  else
    Tstrumento::keyPressEvent(event);
}

}  // namespace calculus
