// The dialogs of the plane transformations as plain models: the opening
// convention they share (the hint memory of entries 1..7), the up-downs
// with their read-outs, the figure dialog and the six parameter dialogs of
// one transformation slot (translation, rotation, symmetry, homothety,
// scaling, shear), written once as one family.
//
// A dialog opens with open...(state), which loads the slot currentSlot
// into a form; the window shows the form and passes the clicks to it; OK
// calls accept...(form, state), which is the only writer of the state;
// Cancel drops the form.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hintmemory.h"
#include "geometry/geotrasfmath.h"

namespace geometry {

// The hints setting a dialog of entry e (1..7) opens with: showHints at
// its first opening since the window's creation (the flag is cleared),
// the tool's dialogs' shared setting afterwards.
bool openingHints(GeoState& state, int entry);
// MostraClick of a dialog: toggles the dialog's setting and stores it for
// every later dialog of the tool. Returns the new setting.
bool toggleDialogHints(GeoState& state, bool& dialogHints);

// An edit with its up-down. A tenths field holds ten times its value.
struct NumberField {
  int min = 0;
  int max = 0;
  bool wraps = false;
  bool tenths = false;
  int hintRow = -1;  // hintTexts row of the edit and its up-down
  int position = 0;
  bool enabled = true;

  // A value within min..max (clamped).
  void set(int value);
  // One click of the up-down (+1 or -1): past a limit a wrapping field
  // goes to the other limit, another stays.
  void click(int delta);
  // What the edit shows: the whole number, or Position / 10 with one
  // decimal cut to 4 characters.
  std::string text() const;
};

// The tenths read-out of an up-down (mostraDecimi): Str(Position/10:1:1)
// cut to width, whole digits kept.
inline std::string tenthsText(int position, int width = 4) {
  return core::tenthsText(position, width);
}

// The buttons' hints of every dialog of the tool.
struct ButtonHints {
  std::string ok, cancel, help;
};
ButtonHints dialogButtonHints();

// ---------------------------------------------------------------------------
// The figure dialog (Tcoordinate), entry 1, help topic 801.

inline constexpr int coordinateHelpTopic = 801;
inline constexpr int coordinateHintEntry = 1;

struct CoordinateForm {
  bool showHints = true;
  int type = figureTriangle;  // tipo
  // pxa..pxd (pxc and pxd wrap) and pya..pyd.
  std::array<NumberField, 4> x, y;
  NumberField radius;  // praggio, 2..15
  // Rows of A..D (edit and up-down of x and y); raggio's edit.
  std::array<bool, 4> rowEnabled{true, true, true, false};
  bool radiusEnabled = false;
  bool clearScreen = true;  // pulizia

  // tipoClick: the rows of the chosen figure enabled.
  void clickType(int item);
  // A text typed into raggio: a whole number 2..15 becomes the radius;
  // any other text keeps it.
  void typeRadius(const std::string& text);
};

CoordinateForm openCoordinateDialog(GeoState& state);
// OK: the figure, its choice in the dialog and the stage 0 of the table.
void acceptCoordinateDialog(const CoordinateForm& form, GeoState& state);

struct CoordinateTexts {
  std::string caption, typeCaption, clearCaption;
  std::array<std::string, 5> typeItems;
  std::array<std::string, 9> hints;   // xa, ya, xb, yb, xc, yc, xd, yd, raggio
  std::array<std::string, 9> labels;  // "Xa = " .. "R ="
  ButtonHints buttons;
};
CoordinateTexts coordinateTexts();

// ---------------------------------------------------------------------------
// The parameter dialogs of one slot.

enum class ParamDialog { translation, rotation, symmetry, homothety, scaling, shear };
// The dialog of kinds 0..5.
ParamDialog paramDialogOfKind(int kind);

struct ParamDialogSpec {
  const char* className;
  int helpTopic;
  int hintEntry;
  int captionRow;  // captionTexts
  // The number fields in order, with their ranges and hints.
  std::vector<NumberField> fields;
  int checkCaptionRow;  // captionTexts row of the check box; -1 none
};
const ParamDialogSpec& paramDialogSpec(ParamDialog dialog);

// Field indices of each member.
enum : int {
  translationDxField = 0,
  translationDyField = 1,
  rotationCentreXField = 0,
  rotationCentreYField = 1,
  rotationAngleField = 2,
  symmetryCentreXField = 0,
  symmetryCentreYField = 1,
  symmetryAngleField = 2,
  symmetryQField = 3,
  homothetyCentreXField = 0,
  homothetyCentreYField = 1,
  homothetyRatioField = 2,
  scalingXField = 0,
  scalingYField = 1,
  shearFactorField = 0,
};

struct ParamForm {
  ParamDialog dialog = ParamDialog::translation;
  int slot = 1;
  bool showHints = true;
  std::vector<NumberField> fields;
  bool check = false;  // vettore, raggic, centrasse, centro
  // The radio group: the symmetry mode (tiposim), the item of the sign
  // (segno: 0 positive, 1 negative), the axis (sceltasse: 0 x, 1 y).
  int choice = 0;
  int signChoice = 0;     // segnokappa of the shear
  std::string slopeText;  // Edit3 of the symmetry
  std::string kLabel;     // Label3 of the homothety: "k = " or "k = -"

  // A click of field i's up-down; the symmetry's angle rewrites the slope.
  void click(int field, int delta);
  // The radio group (tiposimClick enables the symmetry's rows; segnoClick
  // writes "k = -" for item 1).
  void choose(int item);
  void chooseSign(int item) { signChoice = item == 1 ? 1 : 0; }
};

// Opens the member for slot state.currentSlot: the hints (entry of the
// member), the slot's values clamped to the fields' ranges. In the Assi
// view the rotation's centre shows (0, 0), disabled.
ParamForm openParamDialog(ParamDialog dialog, GeoState& state);
// OK: the form's values into the slot (and the program-life values).
void acceptParamDialog(const ParamForm& form, GeoState& state);

// The slope of the symmetry axis at an angle in degrees: "inf" at 90,
// otherwise tan as a Single with two decimals, cut to 6 characters.
std::string slopeText(int angleDegrees);

struct ParamTexts {
  std::string caption, checkCaption, radioCaption;
  std::string radioHint;  // the symmetry's tiposim
  // Fixed labels beside the fields: "a = ", "b =" of the scaling, "k ="
  // of the shear (the homothety's "k = " is ParamForm::kLabel).
  std::vector<std::string> labels;
  std::vector<std::string> fieldHints;  // one per field
  std::vector<std::string> radioItems;
  std::vector<std::string> signItems;  // the shear's segnokappa
  ButtonHints buttons;
};
ParamTexts paramTexts(ParamDialog dialog);

}  // namespace geometry
