// Tfzeri: the graphical solution of equations f(x) = 0. The graph of f with
// one scale for both axes, the pointer's coordinates with three decimals, a
// click that brings the abscissa under the pointer to the middle at the next
// drawing (funzerimath.h). The equation is typed in Timmizeri.
#pragma once

#include <string>

#include "graphs/funzerimath.h"
#include "graphs/plottool.h"

namespace graphs {

// Variables of the unit: the equation as shown, the function it stands for
// (checked), and the hint memory of its dialog.
extern std::string zeriEquationText;
extern std::string zeriFunctionText;
extern DialogHintMemory fzeriDialogHints;

class Tfzeri;
extern Tfzeri* fzeri;  // the open window, or null

class Tfzeri : public PlotTool {
  Q_OBJECT
 public:
  explicit Tfzeri(QWidget* owner);
  ~Tfzeri() override;

  void aggiornaClick();
  void disegnaClick();
  void FormClick();
  void FormMouseMove(int x, int y) override;
  void scaleChange();
  const ZeriModel& model() const { return model_; }

 protected:
  void FormClose() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ZeriModel model_;
};

}  // namespace graphs
