// The animated trigonometric functions window: the point P runs once round
// the unit circle on the left half (the paint box quadro) while the graphs
// of one or two functions grow on the right half, continuously at the speed
// of veloci or one step per continua (or Enter).
#pragma once

#include <QImage>
#include <QPointer>

#include "core/strumento.h"
#include "trigonometry/funztrigmath.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace platform {
class WindowTimer;
}

namespace trigonometry {

inline constexpr int ftrigonTool = 13;

class Tftrigon : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tftrigon(QWidget* owner);
  ~Tftrigon() override;

  // Handlers of the controls.
  void aggiornaClick();
  virtual void cadenzaTimer();
  void Timer1Timer();
  void pausClick();
  void normaleClick();
  void passoClick();
  void continuaClick();
  void pnumfunzClick();
  void velociChange();
  void tipofunzChange();

  const FunctionAnimation& model() const { return model_; }
  // What quadro shows: the left half of the window.
  const QImage& quadroImage() const { return quadroImage_; }
  QImage& circlePicture() { return bitmap(0); }

  // Controls, by their design names.
  QWidget* ToolBar1 = nullptr;
  QToolBar* barra = nullptr;
  QWidget* quadro = nullptr;
  QToolButton* paus = nullptr;
  QSlider* veloci = nullptr;
  QLineEdit* nfunz = nullptr;
  QSpinBox* pnumfunz = nullptr;
  QComboBox* tipofunz1 = nullptr;
  QComboBox* tipofunz2 = nullptr;
  QToolButton* normale = nullptr;
  QToolButton* passo = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Panel4 = nullptr;
  QLabel* Panel2 = nullptr;
  QLabel* Panel3 = nullptr;
  QLabel* Label1 = nullptr;
  platform::WindowTimer* cadenza = nullptr;
  platform::WindowTimer* Timer1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void FormClose() override;
  void barsPlaced() override;

 private:
  // The controls' states from the model's.
  void followModel();
  void runStopped();
  void setPanel(QLabel* panel, const std::string& text);
  void placePanels();

  FunctionAnimation model_;
  QImage quadroImage_;
  QButtonGroup* modes_ = nullptr;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tftrigon> ftrigon;

}  // namespace trigonometry
