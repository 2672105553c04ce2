// The dialogs of the plane transformations, written once as a family on
// the program's dialog base: the figure dialog (Tcoordinate) and the six
// parameter dialogs of one transformation slot (Tgeotrasla, Tgeorota,
// Tgeosim, Tgeomot, Tdilatazioni, Tinclinazioni). Each holds the form of
// geodialogmath.h that open...() loaded from the tool's state, shows it,
// passes the clicks to it, and writes the state only in its OK through
// accept...(); Cancel drops the form.
//
//   auto* d = new Tgeorota(this, model.state);   // loads slot currentSlot
//   if (apriModale(d) == QDialog::Accepted) ...  // d is freed here
#pragma once

#include <QPoint>
#include <array>
#include <vector>

#include "core/programdialog.h"
#include "geometry/geodialogmath.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace geometry {

// An up-down with its read-out: the read-out shows the up-down's position
// (or its tenths).
struct NumberRow {
  QLineEdit* edit = nullptr;
  QSpinBox* updown = nullptr;
};

// What the tool's dialogs share: the state they load from and store into,
// the hints toggle whose setting the tool's later dialogs take, and the
// number rows bound to the fields of a form.
class GeoDialog : public ProgramDialog {
  Q_OBJECT
 public:
  GeoDialog(QWidget* owner, GeoState& state, const DialogSpec& design, int helpTopic);

 protected:
  // The popup item Mostra with the opening setting of the form; a toggle
  // becomes the setting of the tool's later dialogs.
  void bindGeoHints(bool shown);
  // A row at the place: read-out (black, white bold) and its up-down.
  NumberRow makeNumberRow(const char* editName, const char* updownName, const NumberField& field,
                          QPoint at, int editWidth = 40);
  // The row as the field is: position, text, enabling.
  static void showRow(const NumberRow& row, const NumberField& field);
  // The radio group with its items in a column.
  QGroupBox* makeRadioGroup(const char* name, const QRect& place, const QString& caption,
                            const std::vector<std::string>& items, QButtonGroup*& group,
                            std::vector<QRadioButton*>& buttons);
  QLabel* makeLabel(const QString& text, QPoint at);

  GeoState& state_;

 private:
  DialogHintMemory hints_;
  bool firstOpening_ = false;
};

// ---------------------------------------------------------------------------

class Tcoordinate : public GeoDialog {
  Q_OBJECT
 public:
  Tcoordinate(QWidget* owner, GeoState& state);

  QGroupBox* tipo = nullptr;
  QButtonGroup* tipoGroup = nullptr;
  std::vector<QRadioButton*> tipoItems;
  std::array<NumberRow, 4> px;  // xa/pxa .. xd/pxd
  std::array<NumberRow, 4> py;  // ya/pya .. yd/pyd
  NumberRow praggio;            // raggio (typed into) / praggio
  QCheckBox* pulizia = nullptr;

  // tipoClick: the rows of the chosen figure enabled.
  void tipoClick(int item);
  void BitBtn1Click() override;

  const CoordinateForm& form() const { return form_; }

 private:
  void showForm();
  CoordinateForm form_;
};

// ---------------------------------------------------------------------------

// The parameter dialog of one member of the family.
class Tgeoparam : public GeoDialog {
  Q_OBJECT
 public:
  Tgeoparam(QWidget* owner, GeoState& state, ParamDialog dialog);

  ParamDialog dialog() const { return form_.dialog; }
  // The number rows in the order of the member's fields.
  std::vector<NumberRow> rows;
  QCheckBox* check = nullptr;  // vettore, raggic, centrasse, centro
  // tiposim, segno or sceltasse, with its items.
  QGroupBox* radio = nullptr;
  QButtonGroup* radioGroup = nullptr;
  std::vector<QRadioButton*> radioItems;
  // segnokappa of the shear.
  QGroupBox* sign = nullptr;
  QButtonGroup* signGroup = nullptr;
  std::vector<QRadioButton*> signItems;
  QLineEdit* Edit3 = nullptr;  // the symmetry's slope
  QLabel* Label3 = nullptr;    // the homothety's "k = "

  // A new position of field i's up-down.
  void fieldClick(int i);
  // The radio groups (tiposimClick, segnoClick, sceltasse; segnokappa).
  void chooseItem(int item);
  void chooseSign(int item);
  void BitBtn1Click() override;

  const ParamForm& form() const { return form_; }

 private:
  void showForm();
  ParamForm form_;
};

class Tgeotrasla : public Tgeoparam {
 public:
  Tgeotrasla(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::translation) {}
};
class Tgeorota : public Tgeoparam {
 public:
  Tgeorota(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::rotation) {}
};
class Tgeosim : public Tgeoparam {
 public:
  Tgeosim(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::symmetry) {}
};
class Tgeomot : public Tgeoparam {
 public:
  Tgeomot(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::homothety) {}
};
class Tdilatazioni : public Tgeoparam {
 public:
  Tdilatazioni(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::scaling) {}
};
class Tinclinazioni : public Tgeoparam {
 public:
  Tinclinazioni(QWidget* owner, GeoState& state) : Tgeoparam(owner, state, ParamDialog::shear) {}
};

// The dialog of a kind (0..5 the family, 6 the matrix dialog), made with
// the owner and the state, slot state.currentSlot.
ProgramDialog* makeKindDialog(int kind, QWidget* owner, GeoState& state);

}  // namespace geometry
