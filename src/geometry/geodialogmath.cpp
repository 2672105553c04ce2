/*
 * Loads the tool's stored values into plain forms, changes those forms as the user clicks, and
 * copies them back on OK, without touching a widget. A form holds copies of the values, so
 * dropping it leaves the figure and the slots unchanged; only the hint settings can change before
 * OK. Values pass through NumberField, which keeps positions within a range and holds fractional
 * parameters as whole tenths. Those are multiplied by ten on opening and divided by ten on
 * accepting. The calls run in the order open, clicks, accept, and the text builders can be called
 * apart from them.
 */
#include "geometry/geodialogmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/hintmemory.h"
#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

// The entry is clamped because it indexes the first-opening flags directly: 0 reads flag 1 and 9
// reads flag 7.
bool openingHints(GeoState& state, int entry) {
  const int e = std::clamp(entry, 1, 7);
  return openingHintSetting(state.geoDialogFirstOpen[e], state.geoDialogHints);
}

// The shared setting is overwritten with the dialog's new value, not toggled itself, so the two
// agree afterwards even if they differed before.
bool toggleDialogHints(GeoState& state, bool& dialogHints) {
  dialogHints = !dialogHints;
  state.geoDialogHints = dialogHints;
  return dialogHints;
}

// Limits apply even to a wrapping field: with -359..359, a stored 400 becomes 359 and does not
// wrap round. Needs min <= max.
void NumberField::set(int value) {
  position = std::clamp(value, min, max);
}

// The sum is taken in long long so that a large delta cannot overflow int. Wrapping lands exactly
// on the opposite limit and drops any excess: in -359..359, one step up from 359 gives -359.
void NumberField::click(int delta) {
  const long long next = static_cast<long long>(position) + delta;
  if (next > max)
    position = wraps ? min : max;
  else if (next < min)
    position = wraps ? max : min;
  else
    position = static_cast<int>(next);
}

std::string NumberField::text() const {
  return tenths ? tenthsText(position) : platform::Str(position);
}

ButtonHints dialogButtonHints() {
  return {hintTexts[75], hintTexts[74], hintTexts[4]};
}

namespace {

// The position starts at the lower limit, not at 0, so a field shows its minimum until set() loads
// a value.
NumberField field(int min, int max, int hintRow, bool wraps = false, bool tenths = false) {
  NumberField f;
  f.min = min;
  f.max = max;
  f.wraps = wraps;
  f.tenths = tenths;
  f.hintRow = hintRow;
  f.position = min;
  return f;
}

// Ten times a value, to the nearest (halves to even), for a tenths field,
// clamped to its range; a value that is not a number reads as the lower
// limit.
int tenfold(Single value, const NumberField& f) {
  // NaN must be tested first, since it fails both comparisons and would reach the rounding. The
  // range tests also come before rounding, so infinities and huge values are never converted to
  // int. With limits 5..50, 2.5 gives 25 and 0.3 gives 5.
  const long double v = static_cast<long double>(value) * 10;
  if (std::isnan(v)) return f.min;
  if (v > f.max) return f.max;
  if (v < f.min) return f.min;
  return platform::RoundInt(v);
}

}  // namespace

// ---------------------------------------------------------------------------

void CoordinateForm::clickType(int item) {
  // Item 0 enables only row A, 1 adds B, 2 adds C and 3 enables all four. Item 4 goes back to A
  // alone. The coordinates of disabled rows are kept.
  type = std::clamp(item, 0, 4);
  rowEnabled = {true, type >= 1 && type <= 3, type >= 2 && type <= 3, type == 3};
  radiusEnabled = type == figureCircle;
}

// Rejected text leaves the previous radius in place, so a half-typed number does no harm to the
// form. The range test precedes the cast to int.
void CoordinateForm::typeRadius(const std::string& text) {
  long double v = 0;
  if (text.empty() || platform::Val(text, v) != 0) return;
  if (v != std::floor(v) || v < radius.min || v > radius.max) return;
  // The value alone is not enough: "1e1" evaluates to 10 and "5.0" to 5, both whole and in range,
  // yet both are refused here for their spelling.
  for (char c : text)
    if (c == '.' || c == 'e' || c == 'E') return;  // a whole number is written without them
  radius.position = static_cast<int>(v);
}

CoordinateForm openCoordinateDialog(GeoState& state) {
  CoordinateForm form;
  form.showHints = openingHints(state, coordinateHintEntry);
  for (int v = 0; v < 4; ++v) {
    // Vertex v takes hint rows 116 + 2v and 117 + 2v, so D (v = 3) uses 122 and 123 and the radius
    // follows with 124. coordinateTexts() reads the same block in the same order, so the two must
    // change together.
    form.x[v] = field(-39, 39, 116 + 2 * v, v >= 2);
    form.y[v] = field(-26, 26, 117 + 2 * v);
  }
  form.radius = field(2, 15, 124);
  form.radius.position = 4;  // the form design's radius
  form.clearScreen = state.clearForNewFigure;
  // The form design selects the triangle; another choice runs tipoClick.
  form.clickType(figureTriangle);
  form.rowEnabled = {true, true, true, false};
  if (state.figureDialogChoice != figureTriangle) form.clickType(state.figureDialogChoice);
  form.radiusEnabled = form.type == figureCircle;
  // Unless the current figure is a circle, the enabled rows follow that figure and not the
  // selected radio item; this must come after clickType(), which would overwrite them. A
  // figureType of 1 enables A and B.
  if (!state.isCircle)
    form.rowEnabled = {true, state.figureType > 0, state.figureType > 1, state.figureType > 2};
  for (int v = 0; v < 4; ++v) {
    form.x[v].set(state.vertexX[v]);
    form.y[v].set(state.vertexY[v]);
  }
  // A circle keeps its radius in the second vertex, where acceptCoordinateDialog() puts it. For
  // other figures that slot is a real coordinate, so the radius stays at 4.
  if (state.isCircle) form.radius.set(state.vertexY[1]);
  return form;
}

void acceptCoordinateDialog(const CoordinateForm& form, GeoState& state) {
  state.clearForNewFigure = form.clearScreen;
  state.figureType = form.type;
  state.figureDialogChoice = form.type;
  state.isCircle = form.type == figureCircle;
  state.vertexX[0] = form.x[0].position;
  state.vertexY[0] = form.y[0].position;
  // All four vertices are stored, including those whose rows are disabled, so their positions
  // survive a change of figure. A circle instead reuses the second vertex for its radius and
  // leaves the third and fourth untouched.
  if (form.type < figureCircle) {
    for (int v = 1; v < 4; ++v) {
      state.vertexX[v] = form.x[v].position;
      state.vertexY[v] = form.y[v].position;
    }
  } else {
    state.vertexX[1] = form.radius.position;
    state.vertexY[1] = form.radius.position;
  }
  for (int v = 0; v < 4; ++v) {
    state.stageXText[v][0] = platform::cut(form.x[v].text(), 5);
    state.stageYText[v][0] = platform::cut(form.y[v].text(), 5);
  }
}

CoordinateTexts coordinateTexts() {
  CoordinateTexts t;
  t.caption = captionTexts[72];
  t.typeCaption = captionTexts[73];
  t.clearCaption = hintTexts[108];
  for (int i = 0; i < 5; ++i) t.typeItems[i] = captionTexts[74 + i];
  for (int i = 0; i < 9; ++i) t.hints[i] = hintTexts[116 + i];
  t.labels = {"Xa = ", "Ya = ", "Xb  =", "Yb = ", "Xc =", "Yc = ", "Xd =", "Yd = ", "R ="};
  t.buttons = dialogButtonHints();
  return t;
}

// ---------------------------------------------------------------------------

ParamDialog paramDialogOfKind(int kind) {
  switch (kind) {
    case kindRotation:
      return ParamDialog::rotation;
    case kindSymmetry:
      return ParamDialog::symmetry;
    case kindHomothety:
      return ParamDialog::homothety;
    case kindScaling:
      return ParamDialog::scaling;
    case kindShear:
      return ParamDialog::shear;
    // The translation has no case of its own, so its kind lands here, as does any number outside
    // the family. Callers must sort out other kinds beforehand.
    default:
      return ParamDialog::translation;
  }
}

// The table is indexed by the enum value, so its rows must keep the order of ParamDialog, and the
// fields in a row the order of the field index constants. Limits of tenths fields are in tenths:
// 5..50 means 0.5 to 5.0. Scaling and shear share hint entry 7, so opening either one counts as
// the first opening of both.
const ParamDialogSpec& paramDialogSpec(ParamDialog dialog) {
  static const std::array<ParamDialogSpec, 6> specs{{
      {"Tgeotrasla", 803, 6, 61, {field(-30, 30, 142), field(-20, 20, 143)}, 45},
      {"Tgeorota",
       806,
       3,
       62,
       {field(-5, 5, 134), field(-5, 5, 135), field(-359, 359, 133, true)},
       43},
      {"Tgeosim",
       805,
       4,
       63,
       {field(-10, 10, 137), field(-5, 5, 138), field(0, 179, 139, true), field(-5, 5, 141)},
       69},
      {"Tgeomot",
       802,
       2,
       64,
       {field(-36, 36, 130), field(-25, 25, 131), field(1, 20, 132, true, true)},
       42},
      {"Tdilatazioni",
       807,
       7,
       65,
       {field(5, 50, 128, false, true), field(5, 50, 129, false, true)},
       -1},
      {"Tinclinazioni", 808, 7, 66, {field(5, 50, 132, false, true)}, -1},
  }};
  return specs[static_cast<std::size_t>(dialog)];
}

// 90 needs its own answer because the cosine of the rounded angle is not exactly zero and the
// quotient would be a huge number. It is the only such angle in the field's range 0..179. An angle
// of 45 gives slope 1, and 135 gives -1.
std::string slopeText(int angleDegrees) {
  if (angleDegrees == 90) return "inf";
  const long double a = angleDegrees * std::numbers::pi_v<long double> / 180;
  const Single m = platform::toSingle(std::sin(a) / std::cos(a));
  return graphs::panelNumber(m, 2, 6);
}

// An index outside the fields is ignored. The slope is rebuilt after the step, so it follows a
// wrap from 179 to 0 as well.
void ParamForm::click(int i, int delta) {
  if (i < 0 || i >= static_cast<int>(fields.size())) return;
  fields[static_cast<std::size_t>(i)].click(delta);
  if (dialog == ParamDialog::symmetry && i == symmetryAngleField)
    slopeText = geometry::slopeText(fields[symmetryAngleField].position);
}

void ParamForm::choose(int item) {
  switch (dialog) {
    case ParamDialog::symmetry: {
      // A point needs both coordinates, a vertical axis only x, a horizontal one only y, and a
      // general line its angle and q. The two remaining modes, the diagonals, disable all four
      // fields. Disabled fields keep their positions and are still stored on OK.
      choice = std::clamp(item, 0, 5);
      const bool centreX = choice == symmetryPoint || choice == symmetryVertical;
      const bool centreY = choice == symmetryPoint || choice == symmetryHorizontal;
      const bool line = choice == symmetryLine;
      fields[symmetryCentreXField].enabled = centreX;
      fields[symmetryCentreYField].enabled = centreY;
      fields[symmetryAngleField].enabled = line;
      fields[symmetryQField].enabled = line;
      break;
    }
    case ParamDialog::homothety:
      // The sign lives in the choice and the label, while the ratio field itself stays positive.
      choice = item == 1 ? 1 : 0;
      kLabel = choice == 1 ? "k = -" : "k = ";
      break;
    case ParamDialog::shear:
      choice = item == 1 ? 1 : 0;
      break;
    default:
      break;
  }
}

ParamForm openParamDialog(ParamDialog dialog, GeoState& state) {
  const ParamDialogSpec& design = paramDialogSpec(dialog);
  ParamForm form;
  form.dialog = dialog;
  // Anything but 2 means slot 1. The form remembers the slot, so OK writes back to the one it was
  // loaded from even if currentSlot has changed since.
  form.slot = state.currentSlot == 2 ? 2 : 1;
  form.showHints = openingHints(state, design.hintEntry);
  form.fields = design.fields;
  const SlotParameters& p = state.slot(form.slot);
  std::vector<NumberField>& f = form.fields;
  switch (dialog) {
    case ParamDialog::translation:
      form.check = p.translationVector;
      f[translationDxField].set(p.translationDx);
      f[translationDyField].set(p.translationDy);
      break;
    case ParamDialog::rotation:
      form.check = p.rotationArcs;
      if (viewMode == 1) {
        // The axes turn about the origin: the centre shows (0, 0) and OK
        // stores it.
        f[rotationCentreXField].set(0);
        f[rotationCentreYField].set(0);
        f[rotationCentreXField].enabled = false;
        f[rotationCentreYField].enabled = false;
      } else {
        f[rotationCentreXField].set(p.rotationCentreX);
        f[rotationCentreYField].set(p.rotationCentreY);
      }
      f[rotationAngleField].set(p.rotationAngle);
      break;
    case ParamDialog::symmetry:
      form.check = p.symmetryShowAxis;
      form.choose(p.symmetryMode);
      f[symmetryCentreXField].set(p.symmetryCentreX);
      f[symmetryCentreYField].set(p.symmetryCentreY);
      f[symmetryAngleField].set(p.symmetryAngle);
      // Read from the field after set(), so the slope matches the clamped angle on display and not
      // the raw stored one.
      form.slopeText = slopeText(f[symmetryAngleField].position);
      f[symmetryQField].set(p.symmetryQ);
      break;
    case ParamDialog::homothety:
      form.check = p.homothetyShowCentre;
      f[homothetyCentreXField].set(p.homothetyCentreX);
      f[homothetyCentreYField].set(p.homothetyCentreY);
      form.choose(p.homothetySign < 0 ? 1 : 0);
      f[homothetyRatioField].set(tenfold(p.homothetyRatio, f[homothetyRatioField]));
      break;
    case ParamDialog::scaling:
      f[scalingXField].set(tenfold(p.dilatationX, f[scalingXField]));
      f[scalingYField].set(tenfold(p.dilatationY, f[scalingYField]));
      break;
    case ParamDialog::shear:
      // The axis must be chosen before the factor is loaded, because form.choice decides below
      // whether shearKX or shearKY is read.
      form.choose(p.shearAxis);
      form.chooseSign(p.shearSignIndex);
      f[shearFactorField].set(
          tenfold(form.choice == 0 ? p.shearKX : p.shearKY, f[shearFactorField]));
      break;
  }
  return form;
}

void acceptParamDialog(const ParamForm& form, GeoState& state) {
  SlotParameters& p = state.slot(form.slot);
  const std::vector<NumberField>& f = form.fields;
  // Tenths back to a Single: 15 becomes 1.5. A stored 0.7 is slightly below 0.7 as a Single, so
  // ten times it is just under 7; tenfold() rounds rather than truncates, which brings the field
  // back to 7 and not 6.
  auto tenth = [&](int i) {
    return static_cast<Single>(static_cast<long double>(std::abs(f[i].position)) / 10);
  };
  switch (form.dialog) {
    case ParamDialog::translation:
      p.translationVector = form.check;
      p.translationDx = f[translationDxField].position;
      p.translationDy = f[translationDyField].position;
      break;
    case ParamDialog::rotation:
      p.rotationArcs = form.check;
      p.rotationCentreX = f[rotationCentreXField].position;
      p.rotationCentreY = f[rotationCentreYField].position;
      p.rotationAngle = f[rotationAngleField].position;
      break;
    case ParamDialog::symmetry:
      p.symmetryShowAxis = form.check;
      p.symmetryMode = static_cast<Byte>(form.choice);
      p.symmetryCentreX = f[symmetryCentreXField].position;
      p.symmetryCentreY = f[symmetryCentreYField].position;
      p.symmetryAngle = f[symmetryAngleField].position;
      p.symmetryQ = f[symmetryQField].position;
      break;
    case ParamDialog::homothety:
      p.homothetyShowCentre = form.check;
      p.homothetyCentreX = f[homothetyCentreXField].position;
      p.homothetyCentreY = f[homothetyCentreYField].position;
      p.homothetyRatio = tenth(homothetyRatioField);
      p.homothetySign = form.choice == 1 ? -1 : 1;
      break;
    case ParamDialog::scaling:
      p.dilatationX = tenth(scalingXField);
      p.dilatationY = tenth(scalingYField);
      break;
    case ParamDialog::shear:
      // Only one axis carries a factor at a time: position 12 with item 1 stores shearKY = 1.2 and
      // clears shearKX. The stored axis tells the next opening which of the two to read.
      if (form.choice == 0) {
        p.shearKX = tenth(shearFactorField);
        p.shearKY = 0;
      } else {
        p.shearKY = tenth(shearFactorField);
        p.shearKX = 0;
      }
      p.shearSignIndex = static_cast<Byte>(form.signChoice);
      p.shearAxis = static_cast<Byte>(form.choice);
      break;
  }
  // Comes last, once the slot holds all the new values.
  state.keepForProgram();
}

ParamTexts paramTexts(ParamDialog dialog) {
  const ParamDialogSpec& design = paramDialogSpec(dialog);
  ParamTexts t;
  t.caption = captionTexts[design.captionRow];
  // Scaling and shear have no check box and carry -1, which must not be used as an index; their
  // caption stays empty.
  if (design.checkCaptionRow >= 0) t.checkCaption = captionTexts[design.checkCaptionRow];
  for (const NumberField& f : design.fields) t.fieldHints.push_back(hintTexts[f.hintRow]);
  switch (dialog) {
    case ParamDialog::symmetry:
      t.radioCaption = captionTexts[44];
      t.radioHint = hintTexts[150];
      // The position of each text is the mode number that choose() receives, so reordering the
      // items would change their meaning.
      t.radioItems = {"P (x, y)", "x = cost", "y = cost", "y = x", "y = -x", "y = mx + q"};
      // The slope is no number field, so its hint goes behind the four field hints, at index 4.
      t.fieldHints.push_back(hintTexts[140]);  // Edit3, the slope
      break;
    case ParamDialog::homothety:
      t.radioItems = {captionTexts[70], captionTexts[71]};
      break;
    case ParamDialog::scaling:
      t.labels = {"a = ", "b ="};
      break;
    case ParamDialog::shear:
      t.labels = {"k ="};
      t.radioCaption = captionTexts[109];
      t.radioItems = {" x", " y"};
      t.signItems = {captionTexts[70], captionTexts[71]};
      break;
    default:
      break;
  }
  t.buttons = dialogButtonHints();
  return t;
}

}  // namespace geometry
