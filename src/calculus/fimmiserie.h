// TImmiserie: the series' function and terms. ComboBox1 picks one of the
// built-in functions or f(x) typed in `nome`; ptermini sets the number of
// terms (0 to 20) and the rows of the editable grid StringGrid1; retic the
// grid option. The dialog edits its own copy (SeriesEntry); the OK stores
// it in the tool's model and checks the function and each partial sum.
// Cancel stores nothing.
#pragma once

#include "calculus/sviluppomath.h"
#include "graphs/entrydialog.h"

class QComboBox;
class QSpinBox;
class QTableWidget;

namespace calculus {

class TImmiserie : public graphs::EntryDialog {
  Q_OBJECT
 public:
  TImmiserie(QWidget* owner, SeriesModel& model);

  graphs::FunctionEdit* nome = nullptr;
  QLineEdit* ntermini = nullptr;
  QSpinBox* ptermini = nullptr;
  QLabel* Label3 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QComboBox* ComboBox1 = nullptr;

  void ComboBox1Change();
  void pterminiClick();
  void BitBtn1Click() override;

  const SeriesEntry& entry() const { return entry_; }
  // The partial sum the last OK found wrong (0 the function), -1 none.
  int failedAt() const { return failedAt_; }

 private:
  void readGrid();  // the typed cells into the entry
  void showEntry();
  SeriesModel& model_;
  SeriesEntry entry_;
  int failedAt_ = -1;
  bool filling_ = false;
};

}  // namespace calculus
