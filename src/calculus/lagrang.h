// Tlagrange: Lagrange's mean value theorem on a function typed by the
// user: the plot, the secant through (a, f(a)) and (b, f(b)), the tangent
// sliding from a to b on Timer1, the points where it is parallel to the
// secant kept and listed by Ttavola. A member of the plotting tools
// (graphs/plottool.h, record lagrangeMember); the maths is in
// calculus/lagrangmath.h.
#pragma once

#include <QPointer>
#include <QRect>
#include <string>

#include "calculus/lagrangmath.h"
#include "calculus/superficiemath.h"
#include "core/compiledformula.h"
#include "core/programdialog.h"
#include "graphs/plottool.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {
class WindowTimer;
}

namespace calculus {

// Variables of the unit, shared with its dialogs.
struct LagrangeState {
  std::string functionText = lagrangeDefaultFunction;
  std::string aText = lagrangeDefaultA;
  std::string bText = lagrangeDefaultB;
  Single a = -2.5f;
  Single b = 1.5f;
  DialogHintMemory hints;  // Timdati and Timesdati
};
extern LagrangeState lagrangeState;

class Tlagrange : public graphs::PlotTool {
  Q_OBJECT
 public:
  explicit Tlagrange(QWidget* owner);

  QToolButton* tabella = nullptr;
  QToolButton* derivata = nullptr;
  QToolButton* estremi = nullptr;
  QLabel* Label3 = nullptr;  // errors and recorded points (white on navy)
  platform::WindowTimer* Timer1 = nullptr;

  void aggiornaClick();
  void disegnaClick();
  void estremiClick();
  void derivataClick();
  void Timer1Timer();
  void tabellaClick();
  void FormMouseUp(Qt::MouseButton button, int x);

  const LagrangeAnimation& animation() const { return animation_; }
  const LagrangeSecant& secant() const { return secant_; }
  bool plotSaved() const { return plotSaved_; }
  QImage& savedPicture() { return bitmap(0); }

 protected:
  void FormClose() override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool compile(CompiledFormula& out);
  void showSaved();
  void showLabel3(const QString& text, bool navy, int margin);
  void stopAnimation();

  bool plotSaved_ = false;
  EndMarks marks_;
  LagrangeSecant secant_;
  LagrangeAnimation animation_;
  CompiledFormula kept_;  // the animation's own compiled function
  QRect lastTangent_;
  bool tangentShown_ = false;
};

// Timesdati: the interval ends, constants; its OK checks the function and
// both ends, evaluates the ends and refuses b <= a.
class Timesdati : public ProgramDialog {
  Q_OBJECT
 public:
  Timesdati(QWidget* owner, LagrangeState& state);
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label1 = nullptr;  // the error
  void BitBtn1Click() override;

 private:
  LagrangeState& state_;
};

// Ttavola: the points table.
class Ttavola : public ProgramDialog {
  Q_OBJECT
 public:
  Ttavola(QWidget* owner, const std::vector<std::string>& lines);
  QPlainTextEdit* Memo1 = nullptr;
};

extern QPointer<Tlagrange> lagrange;

}  // namespace calculus
