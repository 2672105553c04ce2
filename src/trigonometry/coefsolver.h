// The window of the solvers of the coefficients a, b, c, on the solver
// window (trigonometry/solverwindow.h): the coefficient bar `ToolBar3` with
// the read-only edits `a`, `b`, `c`, their up-downs `pa`, `pb`, `pc`
// (position = 100 times the coefficient, the step growing while an arrow
// is held, back to 0.01 at the release) and the button `dati` that opens
// the coefficient dialog Timmettedati (trigonometry/imdati.h); ToolBar1
// with the function combo `funzt`, `aggiorna` and `aiuto` (only `aiuto`
// for the solvers of one fixed function), hidden until the first full
// redraw. The coefficients are the shared coefValueA, coefValueB,
// coefValueC; each creation writes 1, -1.5, 0.5 and the tool's default
// texts of the dialog into coefTexts.
//
// The full redraw (first activation, aggiorna) builds the graph bitmap and
// then runs the member's solver, which draws the whole picture and writes
// the labels; every click of an up-down and the dialog's OK run the solver
// again. A paint shows the backing picture.
//
//   Tequasecondogrado::Tequasecondogrado(QWidget* owner)
//       : CoefficientSolverWindow(equationDesign, owner) {
//     makeResultLabels(quadraticEquationLabels());
//     finishCoefficientFrame();
//   }
//   void Tequasecondogrado::solve() { ... drawOnForm(figure); setLabel(...); }
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "graphs/figure.h"
#include "trigonometry/coefsolvermath.h"
#include "trigonometry/solverwindow.h"

class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace trigonometry {

struct CoefficientWindowDesign {
  int k;  // toolClosed entry
  CoefficientUpDownDesign updowns;
  std::array<const char*, 3> defaultTexts;  // the dialog's a, b, c at creation
  bool functionChoice = true;               // funzt and aggiorna (the second-degree tools)
  std::array<int, 3> startPositions = trigonometry::startPositions;  // pa, pb, pc at creation
};

class CoefficientSolverWindow : public SolverWindow {
  Q_OBJECT
 public:
  CoefficientSolverWindow(const CoefficientWindowDesign& design, QWidget* owner);

  // OnClick of pa, pb, pc: the coefficient := position / 100, one click
  // counted (the step may grow), the edit, the solver.
  void paClick();
  void pbClick();
  void pcClick();
  // OnMouseUp of the three: the count starts again, steps of 0.01.
  void paMouseUp();
  // The tool button dati: the coefficient dialog; on OK the up-downs take
  // the new values (without running their clicks), the edits show them and
  // the solver runs.
  void datiClick();
  // The function combo's choice takes effect: the member's texts, the full
  // redraw and the solver.
  void aggiornaClick() override;

  // The function of the last aggiorna (0 sin, 1 cos, 2 tan).
  int functionKind() const { return functionKind_; }
  SolverFrame frame() const { return {W(), H(), radius_}; }
  const core::RedrawPending& redraw() const { return redraw_; }
  const CoefficientClicks& clicks() const { return clicks_; }

  QToolBar* ToolBar3 = nullptr;
  std::array<QLineEdit*, 3> edits{};   // a, b, c
  std::array<QSpinBox*, 3> updowns{};  // pa, pb, pc
  QLineEdit*& a = edits[0];
  QLineEdit*& b = edits[1];
  QLineEdit*& c = edits[2];
  QSpinBox*& pa = updowns[0];
  QSpinBox*& pb = updowns[1];
  QSpinBox*& pc = updowns[2];
  QToolButton* dati = nullptr;

 protected:
  // The tool's solver: the whole picture on the form and the labels, from
  // coefValueA, coefValueB, coefValueC.
  virtual void solve() = 0;
  // The full redraw's graph bitmap (the graph of the chosen function with
  // ticks every pi/2 unless the member draws its own).
  virtual void drawStaticPicture();
  // aggiorna's own steps before the redraw (labels, equation name).
  virtual void functionChosen() {}

  // At the end of the member's constructor.
  void finishCoefficientFrame();
  // A figure onto the backing picture, then shown.
  void drawOnForm(const graphs::Figure& figure);
  // The copy of a rectangle of a bitmap onto the backing picture.
  void copyToForm(const QImage& source, const Copy& copy);
  // The three coefficients as the solvers see them.
  static std::array<Extended, 3> coefficients();
  // The text of the readout of coefficient i (0 a, 1 b, 2 c), in the
  // program's code page.
  std::string coefficientEditText(int i) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool takePendingRedraw() override { return redraw_.activate(); }
  void fullRedraw() override;
  void lightRedraw() override;
  void sizeChanged() override;
  void click(int i);
  void showCoefficients();

  CoefficientWindowDesign design_;
  CoefficientClicks clicks_;
  core::RedrawPending redraw_;
  int functionKind_ = sineIndex;
  int radius_ = 0;
};

}  // namespace trigonometry
