// The derivative of a power function at a point as the limit of the slopes
// of secants through it and a second point that moves toward it; with the
// differential, the same window shows dy = y'(x0) dx beside the increment,
// the tangent's leg and the last secant before the stop in red.
#pragma once

#include <QPointer>

#include "calculus/derivatamath.h"
#include "calculus/poligoni.h"

class QLineEdit;
class QSpinBox;

namespace platform {
class WindowTimer;
}

namespace calculus {

class Tderiv : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tderiv(QWidget* owner) : Tderiv(owner, false) {}
  ~Tderiv() override;

  // Handlers.
  void formactivate();  // activation and aggiorna
  void continuaClick();
  void pascissaClick();
  void tipoChange();
  void Timer1Timer();

  DerivModel model;
  QImage& picture() { return bitmap(0); }

  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QLineEdit* ascissa = nullptr;
  QSpinBox* pascissa = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* sottoCaption = nullptr;
  ValuePanel* Panel1 = nullptr;  // dy
  ValuePanel* Panel2 = nullptr;  // dx
  ValuePanel* Panel3 = nullptr;  // Delta y / Delta x
  ValuePanel* Panel4 = nullptr;  // y'(x0)
  ValuePanel* Panel7 = nullptr;  // Delta y
  ValuePanel* Panel8 = nullptr;  // Delta x
  platform::WindowTimer* Timer1 = nullptr;

 protected:
  // The differential's window is this one with differential set.
  Tderiv(QWidget* owner, bool differential);
  void FormActivate() override { formactivate(); }
  void FormClose() override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void barsPlaced() override;

 private:
  void showState();
  bool opened_ = false;
};

extern QPointer<Tderiv> deriv;

}  // namespace calculus
