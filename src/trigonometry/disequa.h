// The algebraic second-degree inequalities window (the Algebra menu):
// a x^2 + b x + c > 0 and < 0 with a, b, c from three up-downs of their
// own; the expression, the discriminant, the two solution sets as texts,
// and the parabola aqua where it is positive and yellow elsewhere. It uses
// neither the expression engine nor the coefficient dialog. The maths is in
// trigonometry/disequamath.h.
#pragma once

#include <QPointer>
#include <array>

#include "core/strumento.h"
#include "trigonometry/coefsolvermath.h"
#include "trigonometry/disequamath.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace trigonometry {

inline constexpr int kDisequa = 33;  // toolClosed entry

class Tdisequazioni : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tdisequazioni(QWidget* owner);

  // Each activation shows the texts and the picture from the coefficients.
  void FormActivate() override;
  // OnClick of pa, pb, pc: the coefficient := position / 100, one click
  // counted (a step of 0.20 from the 10th), the edit, showInequality.
  void paClick();
  void pbClick();
  void pcClick();
  // OnMouseUp of the three: the count starts again, steps of 0.01.
  void paMouseUp();
  // Every text and the picture from coefA, coefB, coefC.
  void showInequality();

  std::array<Single, 3> coefficients() const { return coef_; }
  const CoefficientClicks& clicks() const { return clicks_; }
  // The picture of the parabola, (W div 2) x H, drawn at (0, 0).
  QImage& plotBitmap() { return bitmap(0); }

  QWidget* barrasotto = nullptr;
  std::array<QLineEdit*, 3> edits{};   // a, b, c
  std::array<QSpinBox*, 3> updowns{};  // pa, pb, pc
  QLineEdit*& a = edits[0];
  QLineEdit*& b = edits[1];
  QLineEdit*& c = edits[2];
  QSpinBox*& pa = updowns[0];
  QSpinBox*& pb = updowns[1];
  QSpinBox*& pc = updowns[2];
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Label1 = nullptr;  // the expression
  QLabel* Label2 = nullptr;  // "> 0"
  QLabel* Label3 = nullptr;  // "< 0"
  QLabel* Label4 = nullptr;  // the discriminant (Symbol)
  QLabel* Label5 = nullptr;  // a

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void barsPlaced() override;

 private:
  void click(int i);
  void setText(QLabel* label, const std::string& text, bool symbol = false);
  void placeLabels();

  std::array<Single, 3> coef_{1, -2, -3};
  CoefficientClicks clicks_;
  bool shownOnce_ = false;
};

extern QPointer<Tdisequazioni> disequazioni;

}  // namespace trigonometry
