// The numeric interval dialogs of the calculus tools, one family written
// once: TEstremint (Taree, with the increment of the upper end),
// Testreminterval (Tintelinea) and TEstremintvm (Tvmedio) differ by their
// record. The dialog keeps what the user types; its OK reads both ends as
// decimal numbers (point as separator): an end that does not convert keeps
// the dialog open on that field after "Error at position: " and its
// position, b <= a is refused; only an OK that passes writes the tool's
// texts, values and increment. Cancel writes nothing.
//
//   TEstremint* d = new TEstremint(this, estremintMember, ends);
//   if (apriModale(d) != QDialog::Accepted) return;  // nothing computed
#pragma once

#include <string>

#include "core/programdialog.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace calculus {

struct IntervalMember {
  const char* name;  // "estremint"
  bool increment;    // the up-down pvariazione of the upper end's increment
  bool sizeable;     // a sizeable border
};
inline constexpr IntervalMember estremintMember{"estremint", true, false};
inline constexpr IntervalMember estremiMember{"estremi", false, true};
inline constexpr IntervalMember estremintvmMember{"estremintvm", false, false};

// The tool's variables the dialog offers and, on OK, writes.
struct IntervalEnds {
  std::string lowerText;
  std::string upperText;
  Single a = 0;
  Single b = 0;
  int incrementPosition = 0;  // TEstremint: 0 .. 10, the increment is position / 10
  Single increment() const { return static_cast<Single>(incrementPosition) / 10; }
};

class TEstremint : public ProgramDialog {
  Q_OBJECT
 public:
  TEstremint(QWidget* owner, const IntervalMember& member, IntervalEnds& ends);

  QLineEdit* inferiore = nullptr;
  QLineEdit* superiore = nullptr;
  QSpinBox* pvariazione = nullptr;  // TEstremint only
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;

  void BitBtn1Click() override;

 private:
  IntervalEnds& ends_;
};

using Testreminterval = TEstremint;
using TEstremintvm = TEstremint;

}  // namespace calculus
