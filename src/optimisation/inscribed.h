// The windows of the inscribed-figure problems, written once and set up by
// the problem's record (optimisation/inscribedmath.h): the figure on the
// left, the graph bitmap with both curves and the marker on the right, the
// panel of values centred on (3W div 4, 3H div 4), the formula panels and
// the status line in the bottom bar. The up-down `sposta` or the tool's two
// arrow keys move the variable; every step recomputes the values and
// paints the figure and the marker again.
//
// The graph bitmap is drawn at the first activation (Tretinsc, Trettang)
// or at every activation (Ttrinsc, Ttrainsc, Tquinqu); an activation also
// clears the figure half before the paint.
#pragma once

#include <QPointer>
#include <vector>

#include "core/ridisegnopendente.h"
#include "optimisation/inscribedmath.h"
#include "optimisation/optimisationwindow.h"

class QFrame;

namespace optimisation {

class InscribedWindow : public OptimisationWindow {
  Q_OBJECT
 public:
  InscribedWindow(const InscribedProblem& problem, QWidget* owner);

  // OnClick of `sposta`.
  void spostaClick() { ricalcola(); }
  void ricalcola() override;
  // formactivate: the graph bitmap drawn (at the first activation or at
  // each), put on the window, the figure half cleared, then FormPaint.
  void FormActivate() override;
  // The graph bitmap on the window, the figure half framed, the figure, its
  // letters and marks, the marker.
  void FormPaint();

  // The value label of the record's name ("Label5"), or null.
  QLabel* label(const char* name) const;

  InscribedModel model;
  QSpinBox* sposta = nullptr;
  QFrame* Panel3 = nullptr;                     // black, under the control bar
  QFrame* valuePanel = nullptr;                 // Panel4 or Panel1
  std::vector<QLabel*> labels;                  // in the record's order
  QLabel *Panel1 = nullptr, *Panel2 = nullptr;  // the formulas of the angle tools

 protected:
  // A new client size: the graph bitmap is made again at that size and
  // drawn again; the picture follows the new size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void drawGraphBitmap();
  void writeLabels();
  void placePanels();
  core::RedrawPending firstActivation_;
  bool built_ = false;
};

class Tretinsc : public InscribedWindow {
 public:
  explicit Tretinsc(QWidget* owner);
};
class Ttrinsc : public InscribedWindow {
 public:
  explicit Ttrinsc(QWidget* owner);
};
class Ttrainsc : public InscribedWindow {
 public:
  explicit Ttrainsc(QWidget* owner);
};
class Trettang : public InscribedWindow {
 public:
  explicit Trettang(QWidget* owner);
};
class Tquinqu : public InscribedWindow {
 public:
  explicit Tquinqu(QWidget* owner);
};

// The window variables of the units: the open window, or null.
extern QPointer<Tretinsc> retinsc;
extern QPointer<Ttrinsc> trinsc;
extern QPointer<Ttrainsc> trainsc;
extern QPointer<Trettang> rettang;
extern QPointer<Tquinqu> quinqu;

}  // namespace optimisation
