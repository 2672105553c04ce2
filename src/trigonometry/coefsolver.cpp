/*
 * Keeps three shared coefficients, their read-only edits and their up-downs in step, and reruns
 * the derived window's solver when a value changes. A click goes from the up-down's position to
 * the coefficient, then to the edit and the solver; the dialog goes the other way, from the
 * coefficients back to the controls. The solver runs from these handlers only once the window has
 * been drawn. Drawing goes to the backing picture, which a null image or a missing canvas turns
 * into no operation.
 */
#include "trigonometry/coefsolver.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/guardedhandlers.h"
#include "core/vgenerale.h"
#include "core/vgeneraleb.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/win1252.h"
#include "trigonometry/imdati.h"

namespace trigonometry {

namespace {

constexpr int datiImage = 20;
constexpr int dataHintRow = 73;

// Returns a reference, so assigning to the result changes the shared coefficient. An index other
// than 0 or 1 selects c.
Extended& coefficient(int i) {
  return i == 0 ? coefValueA : (i == 1 ? coefValueB : coefValueC);
}

}  // namespace

CoefficientSolverWindow::CoefficientSolverWindow(const CoefficientWindowDesign& design,
                                                 QWidget* owner)
    : SolverWindow(design.k, colours::silver, owner),
      design_(design),
      clicks_(design.updowns.acceleration) {
  // Taken once from the screen, not the window, so resizing leaves the radius as it is.
  radius_ = SolverFrame::circleRadius(platform::screenWidth());
  ToolBar3 = addMemberToolBar("ToolBar3");
  const char* editNames[3] = {"a", "b", "c"};
  const char* updownNames[3] = {"pa", "pb", "pc"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    const int position = design.startPositions[k];
    coefficient(i) = coefficientOfPosition(position);
    edits[k] = makeReadout(nullptr, {editNames[i], "", 44});
    edits[k]->setText(platform::fromWin1252(coefficientText(coefficient(i))));
    updowns[k] = makeUpDown(nullptr, {updownNames[i], design.updowns.minPosition,
                                      design.updowns.maxPosition, position});
    ToolBar3->addWidget(edits[k]);
    ToolBar3->addWidget(updowns[k]);
  }
  dati = makeToolButton(nullptr, {"dati", datiImage, dataHintRow});
  ToolBar3->addWidget(dati);
  for (size_t i = 0; i < 3; ++i) coefTexts[i] = design.defaultTexts[i];
}

// The change handlers are connected only here, after the constructor has set the positions. The
// request at the end makes the first activation a full redraw.
void CoefficientSolverWindow::finishCoefficientFrame() {
  finishFrame();
  if (!design_.functionChoice) hideFunctionChoice();
  useProgramCursor({pa, pb, pc, dati});
  onChange(pa, this, [this] { paClick(); });
  onChange(pb, this, [this] { pbClick(); });
  onChange(pc, this, [this] { pcClick(); });
  for (QSpinBox* s : updowns) s->installEventFilter(this);
  onClick(dati, this, [this] { datiClick(); });
  redraw_.request();
}

std::array<Extended, 3> CoefficientSolverWindow::coefficients() {
  return {coefValueA, coefValueB, coefValueC};
}

std::string CoefficientSolverWindow::coefficientEditText(int i) const {
  return platform::toWin1252(edits[static_cast<size_t>(i)]->text());
}

void CoefficientSolverWindow::click(int i) {
  if (isClosing()) return;
  const auto k = static_cast<size_t>(i);
  coefficient(i) = coefficientOfPosition(updowns[k]->value());
  // The new step applies from the next change on; the value just read was reached with the old
  // one.
  updowns[k]->setSingleStep(clicks_.click(i));
  edits[k]->setText(platform::fromWin1252(coefficientText(coefficient(i))));
  if (redraw_.drawnOnce()) solve();
}

void CoefficientSolverWindow::paClick() {
  click(0);
}

void CoefficientSolverWindow::pbClick() {
  click(1);
}

void CoefficientSolverWindow::pcClick() {
  click(2);
}

void CoefficientSolverWindow::paMouseUp() {
  clicks_.release();
  for (QSpinBox* s : updowns) s->setSingleStep(1);
}

bool CoefficientSolverWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (QSpinBox* s : updowns)
      if (watched == s) platform::guarded([this] { paMouseUp(); });
  }
  return SolverWindow::eventFilter(watched, event);
}

void CoefficientSolverWindow::showCoefficients() {
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    // Without the block, setValue would run click(), which would count a click, solve with some
    // controls not yet updated and replace a coefficient finer than 0.01 by its position / 100.
    const QSignalBlocker block(updowns[k]);
    updowns[k]->setValue(positionOfCoefficient(coefficient(i), design_.updowns.minPosition,
                                               design_.updowns.maxPosition));
    edits[k]->setText(platform::fromWin1252(coefficientText(coefficient(i))));
  }
}

void CoefficientSolverWindow::datiClick() {
  if (isClosing()) return;
  auto* dialog = new Timmettedati(this);
  if (apriModale(dialog) != QDialog::Accepted) return;
  // The window may have begun closing while the dialog was open.
  if (isClosing()) return;
  showCoefficients();
  if (redraw_.drawnOnce()) solve();
}

void CoefficientSolverWindow::aggiornaClick() {
  if (isClosing()) return;
  // With nothing selected the combo gives -1, which becomes sine (0). The kind is set before
  // functionChosen() so that an override reads the new one.
  functionKind_ = std::clamp(funzt->currentIndex(), sineIndex, tangentIndex);
  functionChosen();
  // Must precede formactivate(), which then finds the full redraw pending.
  redraw_.request();
  formactivate();
}

void CoefficientSolverWindow::drawStaticPicture() {
  drawGraph(coefficientGraph(), functionKind_);
}

void CoefficientSolverWindow::fullRedraw() {
  drawStaticPicture();
}

void CoefficientSolverWindow::lightRedraw() {
  solve();
}

void CoefficientSolverWindow::sizeChanged() {
  if (isClosing() || !redraw_.drawnOnce() || redraw_.pending()) return;
  // The bitmap is half the client size, rounded down: going from 800 to 801 wide keeps 400, so
  // nothing is redrawn.
  if (graphBitmap().size() == QSize(std::max(1, W() / 2), std::max(1, H() / 2))) return;
  drawStaticPicture();
  solve();
}

void CoefficientSolverWindow::drawOnForm(const graphs::Figure& figure) {
  if (backingImage().isNull() || !hasBackingCanvas()) return;
  graphs::drawFigure(backingCanvas(), figure);
  FormPaint();
}

// Copies at the same size, without scaling. Unlike drawOnForm() it does not call FormPaint(), so
// the caller decides when the result is shown.
void CoefficientSolverWindow::copyToForm(const QImage& source, const Copy& copy) {
  if (backingImage().isNull() || !hasBackingCanvas() || source.isNull()) return;
  if (copy.width <= 0 || copy.height <= 0) return;
  backingCanvas().copyRect(QRect(copy.destX, copy.destY, copy.width, copy.height), source,
                           QRect(copy.sourceX, copy.sourceY, copy.width, copy.height));
}

}  // namespace trigonometry
