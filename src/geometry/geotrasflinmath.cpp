/*
 * Keeps the rules of the matrix form: a text counts when the engine gives a finite value within
 * affineLimit. Opening copies a slot into an AffineForm, edit evaluates one field at a time, and
 * accepting evaluates all six again before anything is written back.
 */
#include "geometry/geotrasflinmath.h"

#include <cmath>

#include "core/texttables.h"
#include "graphs/entrychecks.h"
#include "platform/runtimeerror.h"

namespace geometry {

const std::array<std::string, 6>& affinePreset(int k) {
  // c, a, b, c', a', b'
  static const std::array<std::array<std::string, 6>, affinePresetCount> presets{{
      {"-4", "1", "0", "3", "0", "1"},
      {"0", "1/2", "-sqrt(3)/2", "0", "sqrt(3)/2", "1/2"},
      {"-2", "0", "-1", "-3", "-1", "0"},
      {"0", "1.5", "0", "0", "0", "1.5"},
      {"0", "2", "0", "0", "0", "1.5"},
      {"0", "1", "0,5", "0", "0", "1"},
      {"0", "1,2", "-0.2", "0", "0.2", "1.2"},
  }};
  // An index outside 0..6 gives preset 0, the translation x' = x - 4, y' = y + 3.
  return presets[static_cast<std::size_t>(k < 0 || k >= affinePresetCount ? 0 : k)];
}

bool evaluateCoefficient(const std::string& text, Single& value) {
  // The evaluation may overwrite this slot, so its text is put back after success, refusal or a
  // RuntimeError alike.
  const std::string kept = expressionSlots[2];
  std::string stored;
  bool fieldOk = false;
  Single v = 0;
  try {
    graphs::valutaCoefficiente(text, stored, fieldOk, v);
  } catch (const platform::RuntimeError&) {
    fieldOk = false;  // a value beyond a Single
  }
  expressionSlots[2] = kept;
  parseOk = false;
  // value is assigned only past this test, so a failure leaves the caller's number as it was; 1000
  // and -1000 still pass.
  if (!fieldOk || !std::isfinite(v) || std::fabs(v) > affineLimit) return false;
  value = v;
  return true;
}

void AffineForm::edit(int i, const std::string& text) {
  if (i < 0 || i >= 6) return;
  // An emptied field does not hide the message, though it is evaluated like any other text.
  if (!text.empty()) errorVisible = false;
  texts[static_cast<std::size_t>(i)] = text;
  ok[static_cast<std::size_t>(i)] = evaluateCoefficient(text, values[static_cast<std::size_t>(i)]);
}

void AffineForm::choosePreset(int k) {
  if (k < 0 || k >= affinePresetCount) return;
  preset = k;
  const std::array<std::string, 6>& p = affinePreset(k);
  for (int i = 0; i < 6; ++i)
    if (texts[static_cast<std::size_t>(i)] != p[static_cast<std::size_t>(i)])
      edit(i, p[static_cast<std::size_t>(i)]);
}

AffineForm openAffineDialog(GeoState& state) {
  AffineForm form;
  form.slot = state.currentSlot == 2 ? 2 : 1;
  form.showHints = openingHints(state, affineHintEntry);
  form.preset = state.matrixPreset;
  const SlotParameters& p = state.slot(form.slot);
  // Copied before the texts are evaluated, so a stored text that fails still has its stored value
  // behind it.
  form.values = p.matrixValues;
  // The fields start empty: filling one with a text runs its handler.
  for (int i = 0; i < 6; ++i)
    if (!p.matrixTexts[static_cast<std::size_t>(i)].empty())
      form.edit(i, p.matrixTexts[static_cast<std::size_t>(i)]);
  return form;
}

bool acceptAffineDialog(AffineForm& form, GeoState& state) {
  static const char* const names[6] = {"c  ", "a  ", "b  ", "c'  ", "a'  ", "b'  "};
  // Evaluates all fields before judging, so the message names each failing one: a and b' give
  // "Error in:  a  b'  ".
  for (int i = 0; i < 6; ++i) form.edit(i, form.texts[static_cast<std::size_t>(i)]);
  bool all = true;
  std::string message = "Error in:  ";
  for (int i = 0; i < 6; ++i)
    if (!form.ok[static_cast<std::size_t>(i)]) {
      all = false;
      message += names[i];
    }
  if (!all) {
    form.errorVisible = true;
    form.errorMessage = message;
    return false;
  }
  form.errorVisible = false;
  SlotParameters& p = state.slot(form.slot);
  p.matrixTexts = form.texts;
  p.matrixValues = form.values;
  state.matrixPreset = form.preset;
  return true;
}

AffineTexts affineTexts() {
  AffineTexts t;
  t.caption = captionTexts[59];
  for (int k = 0; k < affinePresetCount; ++k) t.presetItems[k] = captionTexts[61 + k];
  t.labels = {"c = ", "a =", "b =", "c' = ", "a' = ", "b' = "};
  t.line1 = "x'  =  a x +  b y  +  c";
  t.line2 = "y'  =  a' x +  b' y  +  c'";
  t.buttons = dialogButtonHints();
  return t;
}

}  // namespace geometry
