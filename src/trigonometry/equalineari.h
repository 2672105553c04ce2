// The linear trigonometric equations window: a sin x + b cos x + c = 0 with
// a, b, c from the up-downs or the coefficient dialog; the normalised
// graph of a sin x + b cos x with the level -c, on the unit circle the
// chord of the line b X + a Y + c = 0 with the radii and arcs of the two
// solutions, and the solutions in degrees and as multiples of pi. The
// maths is in trigonometry/equalinearimath.h.
#pragma once

#include <QPointer>

#include "trigonometry/coefsolver.h"
#include "trigonometry/equalinearimath.h"

namespace trigonometry {

inline constexpr int kEqualineari = 30;  // toolClosed entry

class Tequazionilineari : public CoefficientSolverWindow {
  Q_OBJECT
 public:
  explicit Tequazionilineari(QWidget* owner);

  // The last run's solutions.
  const LinearSolution& solution() const { return solution_; }

 protected:
  // solveLinearTrig: the graph with its title, the circle, the
  // construction and the labels.
  void solve() override;
  void drawStaticPicture() override;

 private:
  void drawLinearGraph();
  void showSolution();

  LinearSolution solution_;
};

extern QPointer<Tequazionilineari> equazionilineari;

// Draws the graph bitmap of a linear solver: the frame, the title and the
// figure of the curve, of the window's size now.
void drawLinearBitmap(CoefficientSolverWindow& window, QImage& bitmap, const std::string& title,
                      const graphs::Figure& curve);

}  // namespace trigonometry
