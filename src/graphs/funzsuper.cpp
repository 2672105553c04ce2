/*
 * Runs the window that draws a surface as a mesh. A confirmed formula goes from the dialog into
 * the model, BitBtn1Click reads the toolbar into settings and starts a drawing, and Timer2 then
 * asks for one step a tick, painting its shapes and moving the progress bar until the model
 * reports the end. Stopping the timer and abandoning the model's run go together when the window
 * closes or is deactivated.
 */
#include "graphs/funzsuper.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "graphs/figurecanvas.h"
#include "graphs/fimmisuper.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

Tfsuper* fsuper = nullptr;
DialogHintMemory surfaceDialogHints;

namespace {

// The hint memory lives outside the window and outlasts it, so it needs a reset of its own.
void resetSuper() {
  surfaceDialogHints = DialogHintMemory{};
}
const SharedStateReset superReset(resetSuper);

constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};         // keep the picture
constexpr ToolButtonSpec nascosteButton{"nascoste", 15, 71, true, true};  // fill the cells
constexpr int lowResolutionRow = 33;  // captionTexts: "bassa risoluzione", "alta risoluzione"
constexpr int firstSchemeRow = 38;    // captionTexts: "bianco/nero" .. "giallo/verde"
constexpr int timerInterval = 1;      // ms: one sample at every tick

QComboBox* darkCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  QPalette p = c->palette();
  p.setColor(QPalette::Base, colours::black);
  p.setColor(QPalette::Button, colours::black);
  p.setColor(QPalette::Text, colours::white);
  p.setColor(QPalette::ButtonText, colours::white);
  c->setPalette(p);
  QFont bold = c->font();
  bold.setBold(true);
  c->setFont(bold);
  return c;
}

// The pixels a figure touches, a pixel wider each way.
QRect figureBounds(const Figure& figure) {
  // Starts from a null rectangle, which united ignores, so an empty figure gives an empty area.
  // Each point adds a 3 by 3 square: (10, 20) covers 9 to 11 and 19 to 21, leaving room for the
  // line's own pixels.
  QRect r;
  for (const Shape& s : figure)
    for (const Point& p : s.points) r = r.united(QRect(p.x - 1, p.y - 1, 3, 3));
  return r;
}

}  // namespace

Tfsuper::Tfsuper(QWidget* owner) : PlotTool(fsuperMember, owner) {
  fsuper = this;
  model_.create(platform::screenWidth());
  surfaceDialogHints.resetForTool();

  risoluzione = darkCombo(ToolBar1, "risoluzione");
  for (int row = lowResolutionRow; row < lowResolutionRow + 2; ++row)
    risoluzione->addItem(tableText(captionTexts, row));
  risoluzione->setCurrentIndex(0);
  colore = darkCombo(ToolBar1, "colore");
  for (int row = firstSchemeRow; row < firstSchemeRow + surfaceSchemeCount; ++row)
    colore->addItem(tableText(captionTexts, row));
  colore->setCurrentIndex(0);
  controlBar().add({risoluzione, colore});
  sovra = makeToolButton(ToolBar1, sovraButton);
  nascoste = makeToolButton(ToolBar1, nascosteButton);
  controlBar().add({sovra, nascoste});
  addDrawButtons();
  addHelpButton();
  finishControls();
  useProgramCursor({risoluzione, colore, sovra, nascoste, disegna, aggiorna, aiuto});

  // The bottom bar: the formula in white, centred; a bevel after it; the
  // messages in aqua; the progress bar on the right.
  {
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, colours::white);
    Label1->setPalette(p);
    Label1->setAlignment(Qt::AlignCenter);
  }
  Bevel1 = new QFrame(sotto);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Raised);
  Bevel1->hide();
  // Another name for the base class's bar, not a second widget. It must be set before barsPlaced,
  // which moves it.
  Progressivo = Progresso;
  Progressivo->setObjectName(QStringLiteral("Progressivo"));
  barsPlaced();

  Timer2 = new platform::WindowTimer(
      timerInterval, [this] { Timer2Timer(); }, this);
  // A tick that throws never reaches the finished branch, so the bar is hidden here.
  Timer2->setOnError([this] { Progressivo->hide(); });

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { BitBtn1Click(); });
  model_.activate(width(), height());
}

Tfsuper::~Tfsuper() {
  if (fsuper == this) fsuper = nullptr;
}

void Tfsuper::FormClose() {
  Timer2->stop();
  model_.deactivate();
  PlotTool::FormClose();
  if (fsuper == this) fsuper = nullptr;
}

void Tfsuper::barsPlaced() {
  // The base class can ask for a layout while the constructor is still running, before the bevel
  // and the bar's second name exist.
  if (!Bevel1) return;
  const int lh = labelHeight > 0 ? labelHeight : 18;
  // Leaves 10 pixels at the right edge: a 150 pixel bar in an 800 pixel window starts at 640.
  Progressivo->move(width() - Progressivo->width() - 10, 5);
  Bevel1->setGeometry(Label1->x() + Label1->width() + 20, labelTop, 2, lh + 1);
  Label2->move(width() - Label2->width() - 10, Label2->y());
}

// The model takes the size after formactivate has run, so the origin is the centre of the window
// as it then stands.
void Tfsuper::FormActivate() {
  formactivate();
  model_.activate(width(), height());
}

void Tfsuper::FormDeactivate() {
  Timer2->stop();
  model_.deactivate();
}

void Tfsuper::showLabel1() {
  const QString text = QStringLiteral("z = ") + platform::fromWin1252(surfaceText_);
  const QFontMetrics fm(Label1->font());
  Label1->setText(text);
  // One and a half times the width of the text with two spaces before it: 120 pixels give 180. The
  // bevel sits after the label, hence the new layout.
  Label1->resize(3 * fm.horizontalAdvance(QStringLiteral("  ") + text) / 2, Label1->height());
  barsPlaced();
}

void Tfsuper::aggiornaClick() {
  parseOk = true;
  pointDefined = true;
  Label2->hide();
  variableMode = 3;
  auto* dialog = new Timmisuper(this, surfaceText_, exampleIndex_, surfaceDialogHints);
  // A cancelled dialog returns before the timer is touched, so a drawing under way goes on and the
  // model stays armed as it was.
  if (!graphs::nuovaFunzione(dialog)) return;
  Timer2->stop();
  Progressivo->hide();
  // The model takes the formula from the shared slot right after the dialog, before other code can
  // write there; the label uses surfaceText_.
  model_.confirm(expressionSlots[0]);
  disegna->setEnabled(true);
  showLabel1();
}

void Tfsuper::BitBtn1Click() {
  if (!window()) return;
  Timer2->stop();
  Radians radians;
  // Items 0 and 1 become resolutions 1 and 2. With no item selected, the model falls back to
  // resolution 1 and the first colour scheme.
  const SurfaceSettings settings{risoluzione->currentIndex() + 1, nascoste->isChecked(),
                                 colore->currentIndex()};
  const SuperModel::Start s = model_.startDrawing(settings, width(), height());
  if (!s.started) {
    Progressivo->hide();
    Label2->setText(platform::fromWin1252(s.failure));
    // Label2 is sized first because barsPlaced aligns it by its width.
    Label2->adjustSize();
    barsPlaced();
    Label2->show();
    platform::beep();
    return;
  }
  showLabel1();
  Label1->show();
  Bevel1->show();
  Label2->hide();
  if (!sovra->isChecked()) {
    window()->clear(colours::black);
    update();
  }
  // The bar counts rows, yet its range is the last column: the mesh is square, and the model holds
  // the progress within that number.
  Progressivo->setRange(0, model_.run().lastColumn());
  Progressivo->setValue(0);
  Progressivo->show();
  Timer2->start();
}

void Tfsuper::Timer2Timer() {
  if (!window()) return;
  Radians radians;
  const SurfaceTick t = model_.tick(width(), height());
  if (t.kind == SurfaceTick::Kind::idle) {
    Timer2->stop();
    return;
  }
  if (!t.figure.empty()) {
    drawFigure(*window(), t.figure);
    // Repaints just the area this step touched, which matters with a tick every millisecond.
    update(figureBounds(t.figure));
  }
  Progressivo->setValue(t.progress);
  if (t.kind == SurfaceTick::Kind::finished) {
    Progressivo->hide();
    Timer2->stop();
    platform::beep();
  }
}

}  // namespace graphs
