// The maximum viewing angle window: the observer A moves along the floor
// with the up-down `sposta` or the Right and Left keys; the lines of sight
// to the picture BC, the angle in degrees, minutes and seconds and the
// graph of the angle with its marker follow. The maths is in
// optimisation/anvismaxmath.h.
#pragma once

#include <QPointer>

#include "optimisation/anvismaxmath.h"
#include "optimisation/optimisationwindow.h"

class QAction;
class QFrame;

namespace optimisation {

class Tvisione : public OptimisationWindow {
  Q_OBJECT
 public:
  explicit Tvisione(QWidget* owner);

  void spostaClick() { ricalcola(); }
  void ricalcola() override;
  // Both bitmaps on the window, then the moving parts.
  void FormPaint();
  // The popup item `piatto`.
  void piattoClick() { Tstrumento::piattoClick(); }

  VisioneModel model;
  QSpinBox* sposta = nullptr;
  QAction* piatto = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  QLabel *Panel1 = nullptr, *Label1 = nullptr;

 protected:
  // A new client size: the bitmaps are made again at that size and drawn
  // again (OB and OC keep their values).
  void resizeEvent(QResizeEvent* event) override;

 private:
  void drawBitmaps();
  void writeLabels();
  void placePanel3();
  bool built_ = false;
};

extern QPointer<Tvisione> visione;

}  // namespace optimisation
