// Tfcurvetred: the curves in space, x(t), y(t), z(t) or their cylindrical
// and spherical forms, drawn one sample a tick (Timer1) in yellow over the
// silver axes of the oblique projection; with `sovra` down drawings
// accumulate and no axes are drawn. The maths is CurvetredModel
// (funzcurvetredmath.h); the window family is CurveTool. A drawing needs a
// confirmed dialog: after it ends, and after the window was activated
// again, the dialog is confirmed (again) before the next one.
#pragma once

#include <string>

#include "graphs/curvedialog.h"
#include "graphs/curveentry.h"
#include "graphs/curvetool.h"
#include "graphs/funzcurvetredmath.h"

class QLabel;
class QToolButton;

namespace graphs {

class Tfcurvetred;
extern Tfcurvetred* fcurvetred;  // the open window, or null

class Tfcurvetred : public CurveTool {
  Q_OBJECT
 public:
  explicit Tfcurvetred(QWidget* owner);
  ~Tfcurvetred() override;

  QToolButton* sovra = nullptr;
  QLabel* Label3 = nullptr;  // the second expression
  QLabel* Label5 = nullptr;  // "z = " and z(t), cartesian only
  platform::WindowTimer* Timer1 = nullptr;

  // The new-function button: a running drawing abandoned, Timmiscurvetred
  // (opened again on the chosen kind when the coordinate combo changes).
  void aggiornaClick();
  void disegnaClick();
  void sovraClick();
  void Timer1Timer();
  // The tool shows no pointer read-out.
  void FormMouseMove(int, int) override {}

  // What a passing OK of the dialog gives: the kind and the result.
  void confirmCurve(int kind, const CurveDialogResult& result);

  const CurvetredModel& model() const { return model_; }
  // The kind, the texts as typed and the dialog's choices.
  const SpaceTexts& texts() const { return texts_; }

 protected:
  void abandonRuns() override { model_.deactivate(); }
  // formactivate: attivaGrafico, the origin at the client centre; nothing
  // is drawn until the dialog is confirmed again.
  void activateModel(int w, int h) override { model_.activate(w, h); }
  void runFailed(platform::WindowTimer* timer) override;
  void FormClose() override;
  void barsPlaced() override;

 private:
  void showLabels();

  CurvetredModel model_;
  SpaceTexts texts_ = spaceDefaults();
};

}  // namespace graphs
