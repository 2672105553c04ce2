// Tfpoli: the graph of a function y = f(x) typed by the user, of |f(x)|,
// of f'(x) (optionally with the moving tangent) and of f''(x), with the
// zeros, maxima, minima and inflection points found while drawing. The
// first member of the plotting tools (graphs/plottool.h), record
// fpoliMember.
#pragma once

#include <QRect>
#include <array>
#include <memory>
#include <string>

#include "graphs/enginefunction.h"
#include "graphs/funzxpolimath.h"
#include "graphs/plottool.h"
#include "platform/canvas.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QSlider;
class QSpinBox;
class QToolButton;
class QWidget;

namespace platform {
class WindowTimer;
}

namespace graphs {

class Tfpoli;

// Variables of the unit, shared with its dialogs.
extern std::string graphFunctionText;  // the function as typed
// The hint memory of Timmissione and Tmtangente; the symmetry and
// linear-transformation dialogs take its stored setting.
extern DialogHintMemory fpoliDialogHints;
extern Tfpoli* fpoli;  // the open window, or null

class Tfpoli : public PlotTool {
  Q_OBJECT
 public:
  explicit Tfpoli(QWidget* owner);
  ~Tfpoli() override;

  // Controls beyond the plotting tools' own (PlotTool).
  QSlider* andamento = nullptr;
  QComboBox* modulo = nullptr;
  QToolButton* tabella = nullptr;
  QToolButton* indicatore = nullptr;
  QToolButton* sovra = nullptr;
  platform::WindowTimer* Timer1 = nullptr;
  platform::WindowTimer* Timer2 = nullptr;

  // Handlers.
  void aggiornaClick();
  void disegnaClick();
  void sovraClick();
  void tabellaClick();
  void andamentoChange();
  void Timer1Timer();
  void Timer2Timer();
  void FormMouseUp();
  void FormMouseMove(int x, int y) override;

  // State, for the table, the indicator and the tests.
  const PointList& zeroPoints() const { return zeros_; }
  const PointList& maximumPoints() const { return maxima_; }
  const PointList& minimumPoints() const { return minima_; }
  const PointList& inflectionPoints() const { return inflections_; }
  bool derivativeDone() const { return derivativeDone_; }
  bool secondDerivativeDone() const { return secondDerivativeDone_; }
  bool tangentPaused() const { return tangentPaused_; }
  bool showTangent() const { return showTangent_; }
  bool bothDerivativesShown() const { return bothDerivativesShown_; }
  const std::array<bool, 4>& graphShown() const { return graphShown_; }

  // The five pictures and the window's own.
  QImage& graphPicture() { return bitmap(0); }
  QImage& absPicture() { return bitmap(1); }
  QImage& derivativePicture() { return bitmap(2); }
  QImage& secondDerivativePicture() { return bitmap(3); }
  QImage& combinedPicture() { return bitmap(4); }
  QImage& windowPicture() { return backingImage(); }

 protected:
  void prepareNewFunction() override;
  void confirmNewFunction() override;
  void FormClose() override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void drawF();
  void drawAbs();
  void drawFirstDerivative();
  void drawSecondDerivativeGraph();
  void endAnimation();
  // A run-time error stopped the tangent: the buttons come back.
  void animationStopped();
  // Before f' or f'' is drawn.
  void prepareDerivativeDrawing();
  void finishDerivative(Single end);
  void segnaGraficoVisibile(int k);
  void restorePicture();
  void showPicture(const QImage& picture);
  void windowChanged() { tickRegionValid_ = false; }
  void copyWindowInto(QImage& picture);
  void orInto(QImage& target, const QImage& source);
  void movePointer();
  void stopAnimation();
  bool compile();
  platform::CopyMode copyMode() const { return copyMode_; }

  PointList zeros_, maxima_, minima_, inflections_;
  bool derivativeDone_ = false;
  bool secondDerivativeDone_ = false;
  bool tangentPaused_ = false;
  bool showTangent_ = false;
  bool bothDerivativesShown_ = false;
  std::array<bool, 4> graphShown_{};
  Single sampleDistance_ = 0;
  int timer2Count_ = 0;
  platform::CopyMode copyMode_ = platform::CopyMode::Copy;
  // Between two ticks of the animation the window differs from the f'
  // picture only inside tickRegion_ (the last tangent and f' segment), so a
  // tick restores that region alone. Anything else drawn on the window
  // makes the next tick restore the whole picture.
  bool tickRegionValid_ = false;
  QRect tickRegion_;

  platform::Canvas* window_ = nullptr;  // the window's picture (PlotTool::window)
  std::unique_ptr<platform::Canvas> derivativeCanvas_;
  TangentAnimation animation_;
  KeptExpression animationExpression_;
};

}  // namespace graphs
