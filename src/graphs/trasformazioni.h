// Ttrasforma: the linear-transformation dialog of the parametric curves and
// the transforms of functions: x' = a + b x + c y, y' = a' + b' x + c' y,
// six coefficient formulas evaluated as they are typed (each compiled into
// a program of its own: no slot changes), the images of the axes and of the
// grid. Its OK checks the six again; when all pass it stores texts, values
// and options in the shared transformation state (affineImageReady cleared
// when a text or an option changed) and closes; otherwise it beeps and
// lists the failing coefficients. Cancel stores nothing: the texts and
// values stay as the dialog found them.
#pragma once

#include <array>
#include <string>

#include "graphs/entrydialog.h"
#include "graphs/trasformate.h"

class QCheckBox;

namespace graphs {

class Ttrasforma : public EntryDialog {
  Q_OBJECT
 public:
  explicit Ttrasforma(QWidget* owner);

  // nome (a), bis (b), Edit1 (c), Edit2 (a'), Edit3 (b'), Edit4 (c').
  std::array<FunctionEdit*, 6> edits{};
  QCheckBox* nvassi = nullptr;
  QCheckBox* grid = nullptr;  // `retic` "reticolo": the image of the grid

  // The check of coefficient i (its field changed).
  void checkCoefficient(int i);
  void BitBtn1Click() override;

  const std::array<bool, 6>& fieldOk() const { return fieldOk_; }
  const AffineParams& typed() const { return typed_; }

 private:
  std::array<bool, 6> fieldOk_{};
  AffineParams typed_;   // the dialog's copies of the texts and values
  AffineParams opened_;  // as the dialog found them
};

}  // namespace graphs
