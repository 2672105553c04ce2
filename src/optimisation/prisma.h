// The prism window: the angle of incidence i chosen with the up-down
// `presi` (its own arrow keys step it) shows the ray crossing the prism
// and the angles a, i, r and the deviation d; the button `normale` adds
// the normals at the next step or activation. The maths is in
// optimisation/prismamath.h.
#pragma once

#include <QPointer>

#include "optimisation/optimisationwindow.h"
#include "optimisation/prismamath.h"

class QFrame;

namespace optimisation {

class Tprism : public OptimisationWindow {
  Q_OBJECT
 public:
  explicit Tprism(QWidget* owner);

  // OnActivate, at every activation: the figure drawn anew with the
  // pointer moved and the hourglass shown, then painted.
  void formactivate();
  // OnClick of `presi`: recompute, the labels, the full figure, the paint.
  void presiClick();
  void ricalcola() override { presiClick(); }
  // ridisegnaBitmap: the figure bitmap on the window.
  void FormPaint();

  PrismModel model;
  QLineEdit* angolo = nullptr;
  QSpinBox* presi = nullptr;
  QToolButton* normale = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr,
         *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr;
  QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;

 protected:
  void FormActivate() override { formactivate(); }

 private:
  void writeLabels();
};

extern QPointer<Tprism> prism;

}  // namespace optimisation
