// The binomial theorem window: Pascal's triangle with the expansion of
// (a + b)^n, or the single term of a chosen index with its ordinal.
#pragma once

#include <QPointer>

#include "combinatorics/triangolomath.h"
#include "core/strumento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace combinatorics {

class Tbinomio : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tbinomio(QWidget* owner);
  ~Tbinomio() override;

  // Handlers of the controls.
  void tipoChange();
  void ppotenzaClick();
  void pcoeffClick();
  void viaClick();

  bool fullMode() const;
  int binomialDegree() const { return binomialDegree_; }
  int coefficientIndex() const { return coefficientIndex_; }

  // Controls, by their design names.
  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QLineEdit* potenza = nullptr;
  QSpinBox* ppotenza = nullptr;
  QLineEdit* coeff = nullptr;
  QSpinBox* pcoeff = nullptr;
  QToolButton* via = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;

 private:
  int binomialDegree_ = 4;
  int coefficientIndex_ = 2;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tbinomio> binomio;

}  // namespace combinatorics
