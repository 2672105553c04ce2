// Tfpola: the polar curves r = f(t), drawn one sample per tick (Timer1) at
// (r cos t, r sin t) with the x scale on both axes, over the gray ticks and
// axes of its own disegnaAssi and the silver polar axis; without the axes
// option a new curve goes over what the window shows. The maths is
// PolaModel (funzpolamath.h); the window family is CurveTool.
#pragma once

#include <string>
#include <vector>

#include "graphs/curveentry.h"
#include "graphs/curvetool.h"
#include "graphs/funzpolamath.h"

namespace graphs {

class Tfpola;
extern Tfpola* fpola;  // the open window, or null

class Tfpola : public CurveTool {
  Q_OBJECT
 public:
  explicit Tfpola(QWidget* owner);
  ~Tfpola() override;

  platform::WindowTimer* Timer1 = nullptr;

  void aggiornaClick();
  void disegnaClick();
  void Timer1Timer();
  // The pointer's read-out is not part of this tool.
  void FormMouseMove(int, int) override {}

  // What a passing OK of Timmispola gives (aggiornaClick): the checked
  // texts of r, tmin, tmax, d and the multiplier. A running drawing stops.
  void confirmCurve(const std::vector<std::string>& checked, int d, int multiplier);

  const PolaModel& model() const { return model_; }
  // rText, tMinText, tMaxText and the dialog's choices.
  CurveTexts& texts() { return texts_; }

 protected:
  void abandonRuns() override { model_.deactivate(); }
  // formactivate: attivaGrafico and the origin at the client centre;
  // nothing is drawn again until a confirmation.
  void activateModel(int w, int h) override { model_.activate(w, h); }
  void runFailed(platform::WindowTimer* timer) override;
  void FormClose() override;

 private:
  PolaModel model_;
  CurveTexts texts_ = polaDefaults();
};

}  // namespace graphs
