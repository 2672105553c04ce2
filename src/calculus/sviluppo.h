// Tserie: how the partial sums of a power series approach a function. The
// dialog TImmiserie confirms the function and its terms; each press of
// disegna then draws one more curve: first the function in yellow (its
// picture kept), then the partial sums with 1, 2, 3, ... terms in red over
// that picture, until the chosen number of terms. The window only
// dispatches and draws; SeriesModel (calculus/sviluppomath.h) holds the
// table and the texts.
#pragma once

#include <QPointer>

#include "calculus/sviluppomath.h"
#include "graphs/plottool.h"

namespace calculus {

class Tserie : public graphs::PlotTool {
  Q_OBJECT
 public:
  explicit Tserie(QWidget* owner);
  ~Tserie() override;

  void aggiornaClick();
  void disegnaClick();

  SeriesModel model;
  QImage& functionPicture() { return bitmap(0); }
};

extern QPointer<Tserie> serie;

}  // namespace calculus
