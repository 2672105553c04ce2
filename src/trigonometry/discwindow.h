// The window shared by the reduction of angles and the associated arcs: an
// angle on a wrapping up-down with its read-out, a drop-down list of what to
// do with it, the button traccia, the unit circle on the black left half and
// two frames of labels on the right. The frame is drawn once, at the first
// showing (the window keeps what it drew); traccia draws on top of it. Each
// tool gives its ranges, its list and its model's calls.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/strumento.h"
#include "graphs/figure.h"
#include "trigonometry/riduzionemath.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace trigonometry {

struct DiscWindowSpec {
  int tool;
  int minAngle;
  int maxAngle;
  int startAngle;
  bool reduction;              // Label3 and the strip Panel1 under the tool bar
  std::vector<QString> items;  // quadrante's items, as shown
  bool symbolItems;            // quadrante in white "Symbol" text
  bool symbolLabels;           // Label1 and Label2 in "Symbol"
  bool bottomBarSized;         // sotto takes barHeight
};

class DiscWindow : public Tstrumento {
  Q_OBJECT
 public:
  // Handlers of the controls.
  void pangoloClick();
  void quadranteChange();
  void tracciaClick();

  // Controls, by their design names.
  QWidget* ToolBar1 = nullptr;
  QToolBar* barra = nullptr;
  QComboBox* quadrante = nullptr;
  QLineEdit* angolo = nullptr;
  QSpinBox* pangolo = nullptr;
  QToolButton* traccia = nullptr;
  QToolButton* aiuto = nullptr;
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  std::array<QLabel*, 6> labels{};  // Label1 .. Label6
  QLabel* Panel1 = nullptr;         // the reduction only
  QWidget* sotto = nullptr;

  bool framePainted() const { return framePainted_; }

 protected:
  DiscWindow(const DiscWindowSpec& design, QWidget* owner);
  // The model's part, called by the handlers.
  virtual void spin(int delta) = 0;
  virtual void choose(int item) = 0;
  virtual graphs::Figure press() = 0;
  virtual graphs::Figure frame(int yWidth) const = 0;
  virtual int angle() const = 0;
  virtual std::string angleText() const = 0;
  virtual const std::array<std::string, 6>& labelTexts() const = 0;
  virtual bool label3Visible() const { return false; }
  virtual bool locked() const { return false; }

  // After the model's creation: the layout of the frames and the texts.
  void finishCreation(const FramesLayout& layout);
  void showLabels();

  void showEvent(QShowEvent* event) override;
  void barsPlaced() override;

 private:
  void followLock();

  DiscWindowSpec spec_;
  bool framePainted_ = false;
};

}  // namespace trigonometry
