// The strip tools: Taree (areas between curves), Tintelinea (length of a
// curve) and Tvmedio (mean value) on one frame over the plotting-tool base
// (graphs/plottool.h): the bar, the plot with its progress, the ends marked
// by left and right clicks, the indicator, the strip loop of
// calculus/superficiemath.h. What makes them differ is their record.
// Taree also has the function count pnfunz, the table of the pairs (b, S)
// and the increment of the upper end.
#pragma once

#include <QPointer>
#include <string>

#include "calculus/fimmestrint.h"
#include "calculus/superficiemath.h"
#include "core/compiledformula.h"
#include "graphs/entrydialog.h"
#include "graphs/immissione.h"
#include "graphs/plottool.h"

class QCheckBox;
class QTableWidget;

namespace calculus {

// A tool's variables, shared with its dialogs.
struct StripToolState {
  std::string functionTexts[2];
  IntervalEnds ends;
  AreaPairs pairs;
  bool plotPoints = false;  // Tlinna's "traccia i punti"
  DialogHintMemory hints;
};
extern StripToolState areaState;    // Taree
extern StripToolState lengthState;  // Tintelinea
extern StripToolState meanState;    // Tvmedio

struct StripToolRecord {
  const graphs::PlotMember& member;
  StripKind kind;
  int captionRow;
  bool areas;       // Taree: pnfunz, tabella, the increment, b set by a right click
  bool indicator;   // the indicator button
  bool marksShown;  // Tvmedio: the marked ends shown in Label3
  const IntervalMember& interval;
  graphs::OneFunctionEntry entry;  // the one-function entry dialog
  StripToolState& state;
};

class StripTool : public graphs::PlotTool {
  Q_OBJECT
 public:
  StripTool(const StripToolRecord& record, QWidget* owner);

  const StripToolRecord& record() const { return record_; }
  StripToolState& state() const { return record_.state; }

  QSpinBox* pnfunz = nullptr;  // Taree
  QToolButton* tabella = nullptr;
  QToolButton* indicatore = nullptr;
  QToolButton* continua = nullptr;
  QLabel* Label3 = nullptr;  // the result

  void aggiornaClick();
  void disegnaClick();
  void continuaClick();
  void pnfunzClick();
  void indicatoreClick();
  void tabellaClick();
  void FormMouseDown(Qt::MouseButton button, int x);
  void FormMouseMove(int x, int y) override;

  const EndMarks& marks() const { return marks_; }
  bool clicksAccepted() const { return clicksAccepted_; }
  const StripOutcome& lastOutcome() const { return outcome_; }
  int functionCount() const { return functionCount_; }
  QImage& savedPicture() { return bitmap(0); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool compile(int i, CompiledFormula& out);
  void showSaved();
  void showResult(const QString& text, const QColor& colour);

  const StripToolRecord& record_;
  EndMarks marks_;
  bool clicksAccepted_ = false;
  int functionCount_ = 1;
  bool secondChecked_ = false;  // slot 1 holds a second function checked by the dialog
  StripOutcome outcome_;
};

// Tfimfunzioni: Y1 and, with two functions, Y2.
class Tfimfunzioni : public graphs::EntryDialog {
  Q_OBJECT
 public:
  Tfimfunzioni(QWidget* owner, StripToolState& state, int functionCount);
  graphs::FunctionEdit* nomea = nullptr;
  graphs::FunctionEdit* nomeb = nullptr;
};

// Tlinna: every kept pair (b, S), all 51, and the check box "traccia i punti".
class Tlinna : public ProgramDialog {
  Q_OBJECT
 public:
  Tlinna(QWidget* owner, StripToolState& state);
  QTableWidget* griglia = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  void BitBtn1Click() override;

 private:
  StripToolState& state_;
};

class Taree : public StripTool {
  Q_OBJECT
 public:
  explicit Taree(QWidget* owner);
};

extern QPointer<Taree> aree;

}  // namespace calculus
