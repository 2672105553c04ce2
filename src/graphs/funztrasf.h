// Tftrasf: the transforms of functions. The graph of f, then its image
// under a symmetry, a roto-translation or a linear transformation chosen in
// Tsimm, Trota or Ttrasforma, each drawn at once with the progress bar, each
// saved in its own picture and shown again while its record matches
// (funztrasfmath.h). `sovra` combines a saved picture with what is shown.
#pragma once

#include <string>

#include "graphs/enginefunction.h"
#include "graphs/funztrasfmath.h"
#include "graphs/plottool.h"
#include "platform/canvas.h"

class QComboBox;
class QToolButton;

namespace graphs {

extern std::string ftrasfText;  // the function as typed
extern DialogHintMemory ftrasfDialogHints;

class Tftrasf;
extern Tftrasf* ftrasf;  // the open window, or null

class Tftrasf : public PlotTool {
  Q_OBJECT
 public:
  explicit Tftrasf(QWidget* owner);
  ~Tftrasf() override;

  QComboBox* modulo = nullptr;
  QToolButton* sovra = nullptr;

  void aggiornaClick();
  void disegnaClick();
  void sovraClick();
  const TrasfModel& model() const { return model_; }

 protected:
  void FormClose() override;
  void prepareNewFunction() override;
  void confirmNewFunction() override;

 private:
  void drawGraphOfF();
  void drawImage(TrasfMode mode);
  void showSaved(int picture);
  void progress(int position);

  TrasfModel model_;
  KeptExpression f_;  // the function the graph was drawn with
  platform::CopyMode copyMode_ = platform::CopyMode::Copy;
};

}  // namespace graphs
