// The optical path by reflection window: the point of incidence O slides
// along the mirror CD with the up-down `presi` or the Right and Left keys;
// the figure, the graph of the time with its marker and the value labels
// follow (the maths in optimisation/camriflmath.h).
#pragma once

#include <QPointer>

#include "optimisation/camriflmath.h"
#include "optimisation/optimisationwindow.h"

class QFrame;

namespace optimisation {

class Tcrifle : public OptimisationWindow {
  Q_OBJECT
 public:
  explicit Tcrifle(QWidget* owner);

  // OnClick of `presi`.
  void presiClick() { ricalcola(); }
  void ricalcola() override;
  // Draws both bitmaps anew, both on the window, then the moving parts.
  void FormPaint();

  CrifleModel model;
  QSpinBox* presi = nullptr;
  QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
  QLabel *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr,
         *Panel7 = nullptr, *Panel8 = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  void writeLabels();
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tcrifle> crifle;

}  // namespace optimisation
