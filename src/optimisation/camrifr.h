// The least time by refraction window: the point O moves along the
// interface MN with the up-down `presi` or the Up and Down keys; the speed
// of the second medium is chosen with `pveloci` and takes effect with the
// button `aggiorna`. The maths is in optimisation/camrifrmath.h.
#pragma once

#include <QPointer>

#include "optimisation/camrifrmath.h"
#include "optimisation/optimisationwindow.h"

class QFrame;

namespace optimisation {

class Tcrifra : public OptimisationWindow {
  Q_OBJECT
 public:
  explicit Tcrifra(QWidget* owner);

  void presiClick() { ricalcola(); }
  void pvelociClick();
  // The button `aggiorna`: the speed shown takes effect, then FormPaint.
  void aggiornaClick();
  void ricalcola() override;
  void FormPaint();

  CrifraModel model;
  QSpinBox* presi = nullptr;
  QLineEdit* veloci = nullptr;
  QSpinBox* pveloci = nullptr;
  QToolButton* aggiorna = nullptr;
  QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr, *Label17 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
         *Label15 = nullptr;
  QLabel *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr,
         *Panel7 = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  void writeLabels();
};

extern QPointer<Tcrifra> crifra;

}  // namespace optimisation
