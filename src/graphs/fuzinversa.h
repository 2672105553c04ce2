// Tfinversa: the inverse functions. One of seven built-in functions, each
// on an interval where it is invertible, drawn in yellow; then the bisector
// y = x in red and the inverse in white, the mirror image of the very same
// samples (fuzinversamath.h). No expression engine, no saved picture.
#pragma once

#include "graphs/fuzinversamath.h"
#include "graphs/plottool.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace graphs {

class Tfinversa;
extern Tfinversa* finversa;  // the open window, or null

class Tfinversa : public PlotTool {
  Q_OBJECT
 public:
  explicit Tfinversa(QWidget* owner);
  ~Tfinversa() override;

  QComboBox* funzioni = nullptr;
  QToolButton* inversa = nullptr;
  QLabel* Panel1 = nullptr;  // the function
  QLabel* Panel2 = nullptr;  // its inverse

  void disegnaClick();
  void inversaClick();
  void funzioniChange();
  const InverseFrame& inverseFrame() const { return frame_inv_; }

 protected:
  void FormActivate() override {}  // the tool has no activation handler
  void FormClose() override;
  void barsPlaced() override;

 private:
  InverseFrame frame_inv_;
};

}  // namespace graphs
