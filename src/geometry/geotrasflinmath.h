// The matrix dialog of the plane transformations (Taffina) as a plain
// model: the six coefficients of x' = c + a x + b y, y' = c' + a' x + b' y
// typed as expressions and evaluated by the expression engine at each
// change, the presets, and the OK that names the fields in error. The form
// works on its own copy: only an OK that closes the dialog writes the
// slot's texts and values and the preset; Cancel writes nothing.
#pragma once

#include <array>
#include <string>

#include "geometry/geodialogmath.h"

namespace geometry {

inline constexpr int affineHelpTopic = 804;
inline constexpr int affineHintEntry = 5;
inline constexpr int affinePresetCount = 7;
// A coefficient beyond this size is refused, so that each image of a
// sequence of two steps stays within the pixels' range.
inline constexpr Single affineLimit = 1000;

// Coefficient indices, as in matrixTexts and matrixValues.
enum : int { coefC = 0, coefA = 1, coefB = 2, coefC1 = 3, coefA1 = 4, coefB1 = 5 };

// The texts of preset k (0..6) in the order c, a, b, c', a', b'.
const std::array<std::string, 6>& affinePreset(int k);

struct AffineForm {
  int slot = 1;
  bool showHints = true;
  int preset = 0;  // combinato
  std::array<std::string, 6> texts;
  std::array<Single, 6> values{};
  std::array<bool, 6> ok{};   // matrixTextOk
  bool errorVisible = false;  // Label1
  std::string errorMessage;

  // The change handler of field i with its new text: evaluated at once in
  // constant mode; a failing text keeps the field's previous value.
  void edit(int i, const std::string& text);
  // combinatoChange: the preset's texts into the fields that differ.
  void choosePreset(int k);
};

// Hints of entry 5, the slot's texts evaluated into the fields, the preset
// list on matrixPreset.
AffineForm openAffineDialog(GeoState& state);
// OK: every field evaluated again in the order c, a, b, c', a', b'. When
// all pass, the texts, the values and the preset go into the state and the
// result is true (the dialog closes); otherwise the form shows "Error in:  "
// and the failing names, and the state is untouched.
bool acceptAffineDialog(AffineForm& form, GeoState& state);

// One coefficient: the engine's value of a text in constant mode. Fails on
// what the engine refuses, on a value beyond a Single and on one beyond
// affineLimit. The engine's slots are left as they were.
bool evaluateCoefficient(const std::string& text, Single& value);

struct AffineTexts {
  std::string caption;
  std::array<std::string, affinePresetCount> presetItems;
  std::array<std::string, 6> labels;  // "c = ", "a =", "b =", "c' = ", "a' = ", "b' = "
  std::string line1, line2;
  ButtonHints buttons;
};
AffineTexts affineTexts();

}  // namespace geometry
