// The window of the trigonometric solvers, written once: the control bar
// `barrasotto` whose tool bar `ToolBar1` (the function combo `funzt`, the
// member's controls, `aggiorna`, `aiuto`) stays hidden until the first full
// redraw, the black strip `Panel3` under it, the bottom bar `sotto` with
// the function's name in `Panel2`, the result panel `Panel1` in the
// bottom-right quarter with the member's labels, the graph bitmap, and the
// deferred full redraw: an activation while it is pending rebuilds the
// graph bitmap and the picture, then the light redraw follows once; a paint
// only shows the backing picture. The maths is in
// trigonometry/solverframe.h; the pictures run through
// trigonometry/solverfigure.h.
//
// A member derives from SolverWindow (or from AngleSolverWindow, the
// solvers of one angle stepped by `sposta`), adds its controls to ToolBar1
// and calls finishFrame() at the end of its constructor:
//
//   Tequa::Tequa(QWidget* owner)
//       : AngleSolverWindow(kEqua, equationRanges, equationGraph(), owner) {
//     makeResultLabels(equationLabels());
//     finishFrame();
//   }
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "core/strumento.h"
#include "trigonometry/solverframe.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace trigonometry {

class SolverWindow : public Tstrumento {
  Q_OBJECT
 public:
  SolverWindow(int k, QColor background, QWidget* owner);

  // OnActivate: the full redraw while one is pending (then the light
  // redraw once); nothing otherwise.
  void formactivate();
  // FormPaint: the backing picture holds the last redraw.
  void FormPaint();

  int W() const { return width(); }
  int H() const { return height(); }
  // The graph bitmap (empty after the close).
  QImage& graphBitmap() { return bitmap(0); }

  QWidget* barrasotto = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* funzt = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QLabel* Panel3 = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Panel2 = nullptr;
  QWidget* Panel1 = nullptr;
  // LabelN of the result panel (null where the member has none).
  std::array<QLabel*, 17> Label{};

 protected:
  // A control of the member in ToolBar1, after funzt.
  void addToBar(QWidget* control);
  // A tool bar of the member in barrasotto before ToolBar1, shown from the
  // start (the coefficient bar of the solvers of a, b, c).
  QToolBar* addMemberToolBar(const char* name);
  // ToolBar1 ends with aggiorna and aiuto, the bars follow the window, the
  // backing picture and the graph bitmap are made and the handlers
  // connected; ToolBar1 hides until the first full redraw.
  void finishFrame();
  void makeResultLabels(const std::vector<LabelDesign>& labels);
  // LabelN's text, shown plain (in the Symbol font where designed), and
  // its visibility.
  void setLabel(int n, const std::string& text);
  void showLabel(int n, bool visible);
  // Panel2 names the function.
  void showFunctionName(int functionIndex);
  // Panel2 shows the equation or inequality (wide enough for it).
  void showEquation(const std::string& text);
  // The result panel's background (black unless the member says).
  void setPanelColour(QColor colour);
  // ToolBar1 without funzt and aggiorna (after finishFrame): the solvers
  // of one fixed function.
  void hideFunctionChoice();

  // The member's flag: true, with the flag cleared, when a full redraw runs
  // now.
  virtual bool takePendingRedraw() = 0;
  // The full redraw's own steps (the graph bitmap and the static picture),
  // then the light redraw's.
  virtual void fullRedraw() = 0;
  virtual void lightRedraw() = 0;
  // aggiornaClick: the member takes the chosen function and requests the
  // full redraw, which runs at once.
  virtual void aggiornaClick() = 0;
  // The client size changed after the bars were placed.
  virtual void sizeChanged() {}

  // The graph bitmap of the client size now, cleared and drawn.
  void drawGraph(const GraphMember& member, int functionIndex);
  // A redraw's picture onto the backing picture: the graph copies from the
  // bitmap, then the rest; the window is shown again.
  void drawPicture(const SolverPicture& picture);

  void FormActivate() override { formactivate(); }
  void barsPlaced() override;

 private:
  void placeResultPanel();

  QColor background_;
};

// The solvers of one angle alpha stepped by the up-down `sposta` (the
// elementary equations and inequalities): the function and the angle in a
// SolverModel, the light redraw at each step of `sposta`.
class AngleSolverWindow : public SolverWindow {
  Q_OBJECT
 public:
  AngleSolverWindow(int k, std::array<AngleRange, 3> ranges, GraphMember graph, QColor background,
                    QWidget* owner);

  // OnClick of sposta: the light redraw at its position.
  void spostaClick();
  // OnClick of aggiorna: the chosen function, its range, the full redraw
  // at 25 degrees.
  void aggiornaClick() override;

  SolverFrame frame() const { return model.frame(W(), H()); }

  SolverModel model;
  QSpinBox* sposta = nullptr;

 protected:
  // The member's picture of a redraw and its result panel.
  virtual SolverPicture picture(Redraw redraw) const = 0;
  virtual void showSolution() = 0;
  // The member's last steps of the full redraw.
  virtual void fullRedrawDone() {}

  void finishAngleFrame();

 private:
  bool takePendingRedraw() override { return model.activate(); }
  // Once drawn, a new client size rebuilds the graph of that size and
  // redraws at the same angle.
  void sizeChanged() override;
  void fullRedraw() override;
  void lightRedraw() override;
  void setRange();

  GraphMember graph_;
};

}  // namespace trigonometry
