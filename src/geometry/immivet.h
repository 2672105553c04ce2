// The vector dialog (Tdativet) of the vector-operations window, and the
// read-only fields with their up-downs that both vector dialogs are made of
// (VectorField). What the fields hold and what OK writes is in
// immivetmath.h; Cancel writes nothing.
#pragma once

#include <QSpinBox>
#include <array>
#include <functional>

#include "core/programdialog.h"
#include "geometry/immivetmath.h"

class QLabel;
class QLineEdit;

namespace geometry {

// An up-down that does not move itself: each arrow click is handed to the
// field it stands for, whose position it then shows.
class StepUpDown : public QSpinBox {
  Q_OBJECT
 public:
  explicit StepUpDown(QWidget* parent);
  std::function<void(int)> onStep;  // +1 up, -1 down
  std::function<void()> onRelease;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// One field of a vector dialog: its small label, its read-only edit and
// its up-down, bound to an UpDownField of the form.
struct VectorField {
  QLabel* label = nullptr;
  QLineEdit* edit = nullptr;
  StepUpDown* updown = nullptr;
  UpDownField* field = nullptr;

  // Built at (x, y) with the label's caption, in `font` for the label
  // (the Symbol font for the angles).
  static VectorField make(QWidget* parent, const char* name, const QString& caption, int x, int y,
                          bool symbol = false);
  // Binds the field; with `speed` its clicks accelerate.
  void bind(UpDownField& f, AcceleratingUpDowns* speed);
  void setHint(const std::string& hint);
  // Shows the field's position and enabled state.
  void refresh();
};

// Where the rows of the two vectors of a vector dialog stand: the x and y
// fields (their names and captions) at tops[i], the y one at column yLeft;
// the modulus and the angle 40 pixels below them.
struct VectorRowsPlace {
  std::array<const char*, 2> xNames, yNames;
  const char* xCaption;
  const char* yCaption;
  std::array<int, 2> tops;
  int yLeft;
};

// Builds the rows of the two vectors, bound to the form's fields (the
// modulus does not accelerate), with their hints.
template <class Form>
void buildVectorRows(QWidget* dialog, const VectorRowsPlace& at, Form& form,
                     const VectorDialogTexts& t, AcceleratingUpDowns& updowns,
                     std::array<VectorField, 2>& x, std::array<VectorField, 2>& y,
                     std::array<VectorField, 2>& modulus, std::array<VectorField, 2>& angle) {
  const char* ms[2] = {"mv1", "mv2"};
  const char* as[2] = {"alfav1", "alfav2"};
  for (std::size_t i = 0; i < 2; ++i) {
    const int top = at.tops[i];
    x[i] = VectorField::make(dialog, at.xNames[i], QString::fromLatin1(at.xCaption), 16, top);
    y[i] = VectorField::make(dialog, at.yNames[i], QString::fromLatin1(at.yCaption), at.yLeft, top);
    modulus[i] = VectorField::make(dialog, ms[i], QStringLiteral("V ="), 16, top + 40);
    angle[i] = VectorField::make(dialog, as[i], QStringLiteral("a ="), at.yLeft, top + 40, true);
    x[i].bind(form.x[i], &updowns);
    y[i].bind(form.y[i], &updowns);
    modulus[i].bind(form.modulus[i], nullptr);
    angle[i].bind(form.angle[i], &updowns);
    x[i].setHint(t.xHint);
    y[i].setHint(t.yHint);
    modulus[i].setHint(t.modulusHint);
    angle[i].setHint(t.angleHint);
  }
}

class Tdativet : public ProgramDialog {
  Q_OBJECT
 public:
  Tdativet(QWidget* owner, VectorModel& model, int operation, DialogHintMemory& hints);

  DativetForm form;
  AcceleratingUpDowns updowns;
  std::array<VectorField, 2> x, y, modulus, angle;
  std::array<VectorField, 2> lineAngle;  // palfav3, palfav4
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label11 = nullptr;

  void BitBtn1Click() override;

 private:
  VectorModel& model_;
};

}  // namespace geometry
