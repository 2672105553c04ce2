// Timmettedati: the coefficient dialog of the solvers of a, b, c. The three
// formulas a, b, c ("sqrt(6)", "-2 * (sqrt(3) + sqrt(2))") are evaluated as
// constants while they are typed, each compiled into a program of its own;
// the OK checks them again and, when all three evaluate, writes the texts
// into coefTexts and the values into coefValueA, coefValueB, coefValueC and
// closes. Otherwise it beeps and lists the failing coefficients after
// "Error in:  ". Cancel writes nothing. The dialog opens with its hints
// shown; its toggle lasts for the one opening.
#pragma once

#include <array>

#include "core/hintmemory.h"
#include "graphs/entrydialog.h"
#include "trigonometry/coefsolvermath.h"

class QLabel;

namespace trigonometry {

inline constexpr int coefficientDialogHelpTopic = 911;

class Timmettedati : public graphs::EntryDialog {
  Q_OBJECT
 public:
  explicit Timmettedati(QWidget* owner);

  std::array<graphs::FunctionEdit*, 3> edits{};  // espra, esprb, esprc
  QLabel* Label8 = nullptr;                      // the form of the equation

  // OnChange of field i (BitBtn4Click, BitBtn5Click, BitBtn6Click).
  void checkCoefficient(int i);
  void BitBtn1Click() override;

  const CoefficientEntry& typed() const { return typed_; }

 private:
  CoefficientEntry typed_;
  DialogHintMemory hints_;
};

}  // namespace trigonometry
