// Tfpara: the parametric curves x(t), y(t), drawn one sample per tick
// (Timer1), and once the curve is complete its image under a symmetry, a
// roto-translation or a linear transformation chosen in Tsimm, Trota or
// Ttrasforma (Timer2 to Timer4), each saved in its picture and shown again
// while its record matches. The maths is ParaModel (funzparamath.h); the
// window family is CurveTool. Its entry dialog Timmisdoppio keeps its
// hint memory here, shared with the roto-translation dialog Trota.
#pragma once

#include <string>
#include <vector>

#include "core/strumento.h"
#include "graphs/curveentry.h"
#include "graphs/curvetool.h"
#include "graphs/funzparamath.h"
#include "platform/canvas.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace graphs {

extern DialogHintMemory parametricDialogHints;

class Tfpara;
extern Tfpara* fpara;  // the open window, or null

class Tfpara : public CurveTool {
  Q_OBJECT
 public:
  explicit Tfpara(QWidget* owner);
  ~Tfpara() override;

  // Controls beyond the plotting tools' own.
  QComboBox* modulo = nullptr;  // " f(t)", symmetries, roto-translations, affinities
  QToolButton* sovra = nullptr;
  QLabel* Label3 = nullptr;                 // "y = " and y(t) as typed
  platform::WindowTimer* Timer1 = nullptr;  // the curve
  platform::WindowTimer* Timer2 = nullptr;  // the symmetric image
  platform::WindowTimer* Timer3 = nullptr;  // the roto-translated image
  platform::WindowTimer* Timer4 = nullptr;  // the image under the linear map

  // Handlers.
  void aggiornaClick();
  void disegnaClick();
  void sovraClick();
  void Timer1Timer();
  void imageTimer(TrasfMode mode);
  void FormMouseMove(int x, int y) override;

  // What a passing OK of Timmisdoppio gives (aggiornaClick): the checked
  // texts of x, y, tmin, tmax, d and the multiplier. A running drawing
  // stops.
  void confirmCurve(const std::vector<std::string>& checked, int d, int multiplier);

  const ParaModel& model() const { return model_; }
  // xText, yText, tMinText, tMaxText and the dialog's choices.
  CurveTexts& texts() { return texts_; }

 protected:
  void abandonRuns() override { model_.deactivate(); }
  // formactivate: attivaGrafico and the origin at the client centre;
  // nothing is drawn again until a confirmation.
  void activateModel(int w, int h) override { model_.activate(w, h); }
  void runFailed(platform::WindowTimer* timer) override;
  void FormClose() override;

 private:
  void drawCurve();
  void drawImage(TrasfMode mode);
  void showSaved(int picture);
  void showFormulaLabels();
  platform::WindowTimer* timerOf(TrasfMode mode) const;

  ParaModel model_;
  CurveTexts texts_ = paraDefaults();
  platform::CopyMode copyMode_ = platform::CopyMode::Copy;
};

}  // namespace graphs
