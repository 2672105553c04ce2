// The area under a fixed increasing curve as the common limit of the sums
// of the inscribed and circumscribed rectangles over n strips: each click
// of continua adds a strip (its mouse-down) and draws them (its click).
#pragma once

#include <QPointer>

#include "calculus/poligoni.h"
#include "calculus/trapezoidimath.h"

namespace calculus {

class Ttrap : public Tstrumento {
  Q_OBJECT
 public:
  explicit Ttrap(QWidget* owner);
  ~Ttrap() override;

  // Handlers.
  void formactivate();  // activation and a change of kind
  void continuaMouseDown();
  void continuaClick();  // also Enter and the paint
  void FormPaint() { continuaClick(); }
  using Tstrumento::piattoClick;

  TrapModel model;
  QImage& basePicture() { return bitmap(0); }
  QImage& workingPicture() { return bitmap(1); }

  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* sottoCaption = nullptr;
  ValuePanel* Panel1 = nullptr;  // S, the area
  ValuePanel* Panel2 = nullptr;  // Delta s
  ValuePanel* Panel3 = nullptr;  // sigma
  ValuePanel* Panel4 = nullptr;  // capital sigma
  QAction* piatto = nullptr;

 protected:
  void FormActivate() override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void barsPlaced() override;

 private:
  void showPanels();
  bool painted_ = false;
  bool activated_ = false;
  bool openingActivationDone_ = false;
};

extern QPointer<Ttrap> trap;

}  // namespace calculus
