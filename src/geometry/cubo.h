// The cube window: a cube with six coloured faces turned three times in
// succession about the axes x, y, z, each rotation in its own panel, with
// the legend of the axes above. The rotations come from the dialog of
// geometry/spaziorot.h; the demonstration itself is geometry::CuboModel.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "core/strumento.h"
#include "geometry/cubomath.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

namespace platform {
class Canvas;
class WindowTimer;
}  // namespace platform

namespace geometry {

class Tuncubo : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tuncubo(QWidget* owner);
  ~Tuncubo() override;

  // Handlers of the controls and timers.
  void BitBtnClick(int n);      // BitBtn1Click, BitBtn2Click, BitBtn3Click
  void cadenzaTimer(int axis);  // cadenzaxTimer, cadenzayTimer, cadenzazTimer
  void Timer1Timer();
  void nuovoClick();
  void veloChange();
  void pausabClick();
  // The window's activation and its loss, as the main window runs them.
  void formactivate() { FormActivate(); }
  void formdeactivate() { FormDeactivate(); }

  // The demonstration's state.
  const CuboModel& model() const { return model_; }
  // cubePicture: one panel's picture.
  QImage& cubePicture() { return bitmap(0); }
  // The dialog's hint memory (dialogFirstOpening, dialogHints).
  DialogHintMemory& dialogHints() { return dialogHints_; }

  // Controls, by their design names.
  QWidget* barrasotto = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QToolButton* pausab = nullptr;
  QSlider* velo = nullptr;
  QToolButton* nuovo = nullptr;
  QToolButton* aiuto = nullptr;
  QFrame* Bevel1 = nullptr;
  std::array<QLabel*, 3> labels{};        // Label1..Label3
  std::array<QLabel*, 6> images{};        // Image1..Image6
  std::array<QPushButton*, 3> buttons{};  // BitBtn1..BitBtn3
  QWidget* sotto = nullptr;
  std::array<platform::WindowTimer*, 3> cadenza{};  // cadenzax, cadenzay, cadenzaz
  platform::WindowTimer* Timer1 = nullptr;

 protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose() override;
  void barsPlaced() override;

 private:
  // The activation's work: the picture prepared, then copied to the panels.
  void applyActivation(const ActivationResult& r);
  // Timers, buttons, labels and pictures as the model has them.
  void showState();
  void placeLabel(int i);
  // A run-time error stopped a timer: the model learns it, and `nuovo`
  // offers a new start.
  void timerFailed(int axis);

  CuboModel model_;
  DialogHintMemory dialogHints_;
  std::unique_ptr<platform::Canvas> picture_;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tuncubo> uncubo;

}  // namespace geometry
