/*
 * Runs a window that plots one of seven fixed functions and then lays its inverse over the same
 * picture. The combo's index is the only selector: it picks the panel texts and the figures built
 * by the plain C++ functions. Two buttons alternate, each handler disabling its own button and
 * enabling the other, so the function is drawn before the inverse. Both figures are built from one
 * frame taken at construction, which makes them line up.
 */
#include "graphs/fuzinversa.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "graphs/figurecanvas.h"
#include "platform/services.h"

namespace graphs {

Tfinversa* finversa = nullptr;

namespace {

constexpr ToolButtonSpec disegnaButton{"disegna", 2, 22, false, true};
constexpr ToolButtonSpec inversaButton{"inversa", 12, 153, false, true};
constexpr ToolButtonSpec aiutoButton{"aiuto", 1, 4, false, true};

// The label fills its own background from the Window role of its palette, so auto-fill and the
// black colour are needed together.
QLabel* panel(QWidget* parent, const char* name, QColor colour) {
  QLabel* l = makeBarLabel(parent, name, colour);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, colours::black);
  l->setPalette(p);
  return l;
}

}  // namespace

Tfinversa::Tfinversa(QWidget* owner) : PlotTool(finversaMember, owner) {
  finversa = this;
  variableMode = 1;
  angleFactor = 1;

  funzioni = new QComboBox(ToolBar1);
  funzioni->setObjectName(QStringLiteral("funzioni"));
  // The order of the entries matters, because their index is passed on as the item number.
  for (const char* item : inverseItems) funzioni->addItem(QString::fromLatin1(item));
  funzioni->setCurrentIndex(0);
  QPalette p = funzioni->palette();
  p.setColor(QPalette::Base, colours::black);
  p.setColor(QPalette::Button, colours::black);
  p.setColor(QPalette::Text, colours::white);
  p.setColor(QPalette::ButtonText, colours::white);
  funzioni->setPalette(p);
  QFont bold = funzioni->font();
  bold.setBold(true);
  funzioni->setFont(bold);
  controlBar().add(funzioni);
  disegna = makeToolButton(ToolBar1, disegnaButton);
  inversa = makeToolButton(ToolBar1, inversaButton);
  aiuto = makeToolButton(ToolBar1, aiutoButton);
  controlBar().add({disegna, inversa, aiuto});
  inversa->setEnabled(false);
  finishControls();

  Panel1 = panel(sotto, "Panel1", colours::yellow);
  Panel2 = panel(sotto, "Panel2", colours::white);
  Panel1->setText(QStringLiteral("  ") + QString::fromLatin1(inverseItems[0]) +
                  QStringLiteral("  "));
  Panel2->setText(QStringLiteral("  ") + QString::fromLatin1(inverseNames[0]) +
                  QStringLiteral("  "));
  barsPlaced();

  // Size and origin are stored here and not refreshed by the handlers. An 801 pixel wide client
  // gives originX 400 by integer division.
  frame_inv_ = {width(), height(), width() / 2, height() / 2, platform::screenWidth()};
  useProgramCursor({aiuto, funzioni, disegna, inversa});

  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(inversa, this, [this] { inversaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
  onChange(funzioni, this, [this] { funzioniChange(); });
}

Tfinversa::~Tfinversa() {
  // Clears the pointer only if it still refers to this window, since a newer one may have replaced
  // it.
  if (finversa == this) finversa = nullptr;
}

void Tfinversa::FormClose() {
  PlotTool::FormClose();
  if (finversa == this) finversa = nullptr;
}

void Tfinversa::barsPlaced() {
  // Does nothing until the constructor has made both labels.
  if (!Panel1 || !Panel2) return;
  // Sizes come first, because the position of Panel2 depends on the new width of Panel1.
  Panel1->adjustSize();
  Panel2->adjustSize();
  Panel1->move(8, labelTop);
  Panel2->move(Panel1->x() + Panel1->width() + 12, labelTop);
}

void Tfinversa::funzioniChange() {
  graphReady = false;
}

void Tfinversa::disegnaClick() {
  if (!window()) return;
  const int item = funzioni->currentIndex();
  disegna->setEnabled(false);
  inversa->setEnabled(true);
  Panel1->setText(QString::fromStdString(functionPanel(item)));
  Panel2->setText(QString::fromStdString(inversePanel(item)));
  // The new texts may differ in width, so the labels are sized and placed again.
  barsPlaced();
  drawFigure(*window(), functionFigure(item, frame_inv_));
  update();
}

void Tfinversa::inversaClick() {
  if (!window()) return;
  disegna->setEnabled(true);
  inversa->setEnabled(false);
  // This figure has no clear shape, so it is added to the function already shown.
  drawFigure(*window(), inverseFigure(funzioni->currentIndex(), frame_inv_));
  update();
}

}  // namespace graphs
