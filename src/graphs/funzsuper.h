// Tfsuper: the surfaces z = f(x, y) over the square -3 <= x, y <= 3, a wire
// mesh in an oblique projection drawn one sample a tick (Timer2), row by
// row from the back to the front, optionally with the hidden lines removed;
// the axis stubs over the finished surface when "assi" is checked. The
// maths is SuperModel (funzsupermath.h); the picture is kept and shown again
// when the window is uncovered; with `sovra` down drawings accumulate.
#pragma once

#include <string>

#include "graphs/funzsupermath.h"
#include "graphs/plottool.h"

class QComboBox;
class QFrame;
class QProgressBar;
class QToolButton;

namespace graphs {

class Tfsuper;
extern Tfsuper* fsuper;  // the open window, or null

// The hint memory of its entry dialog Timmisuper.
extern DialogHintMemory surfaceDialogHints;

class Tfsuper : public PlotTool {
  Q_OBJECT
 public:
  explicit Tfsuper(QWidget* owner);
  ~Tfsuper() override;

  QComboBox* risoluzione = nullptr;
  QComboBox* colore = nullptr;
  QToolButton* sovra = nullptr;
  QToolButton* nascoste = nullptr;
  QFrame* Bevel1 = nullptr;
  QProgressBar* Progressivo = nullptr;
  platform::WindowTimer* Timer2 = nullptr;

  // formactivate: attivaGrafico, the origin at the client centre; nothing
  // is drawn until a function is confirmed again.
  void FormActivate() override;
  // The drawing is abandoned (never resumed).
  void FormDeactivate() override;
  // The new-function button: Timmisuper; its OK stops a drawing still
  // running and arms disegna.
  void aggiornaClick();
  // disegna: a drawing (again) from the first row.
  void BitBtn1Click();
  void Timer2Timer();
  // The tool shows no pointer read-out.
  void FormMouseMove(int, int) override {}

  const SuperModel& model() const { return model_; }
  const std::string& surfaceText() const { return surfaceText_; }
  int exampleIndex() const { return exampleIndex_; }

 protected:
  void FormClose() override;
  void barsPlaced() override;

 private:
  void showLabel1();

  SuperModel model_;
  std::string surfaceText_ = surfaceDefaultText;
  int exampleIndex_ = 0;
};

}  // namespace graphs
