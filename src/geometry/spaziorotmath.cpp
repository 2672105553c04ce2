/*
 * Holds the rotation dialog's rules apart from its widgets: load fills the controls from the
 * settings, the click methods change them, and accepted builds a new settings value without
 * touching the form.
 */
#include "geometry/spaziorotmath.h"

#include <algorithm>

#include "core/texttables.h"

namespace geometry {

namespace {

int wrapTurns(int turns) {
  // % keeps the sign in C++, so 4 is added before the second one: -1 gives 3 and 4 gives 0.
  return ((turns % 4) + 4) % 4;
}

bool validIndex(int i) {
  return i >= 0 && i < 3;
}

}  // namespace

void CuborotForm::load(const RotationSettings& settings) {
  for (std::size_t i = 0; i < 3; ++i) {
    RotationControls& r = rotations[i];
    r.axisItem = std::min<int>(settings.axis[i], axisZ);
    // Too large a number is cut here, not wrapped: a stored 5 shows 3, whereas wrapTurns would
    // make it 1.
    r.turns = std::min<int>(settings.quarterTurns[i], 3);
    r.clockwiseDown = settings.clockwise[i];
    r.anticlockwiseDown = !settings.clockwise[i];
  }
}

void CuborotForm::stepTurns(int i, int delta) {
  if (!validIndex(i)) return;
  int& turns = rotations[static_cast<std::size_t>(i)].turns;
  // Just the sign of delta counts, so a delta of 5 is one step.
  turns = wrapTurns(turns + (delta > 0 ? 1 : delta < 0 ? -1 : 0));
}

void CuborotForm::clickClockwise(int i) {
  if (!validIndex(i)) return;
  RotationControls& r = rotations[static_cast<std::size_t>(i)];
  r.clockwiseDown = !r.clockwiseDown;
  if (r.clockwiseDown) r.anticlockwiseDown = false;
}

void CuborotForm::clickAnticlockwise(int i) {
  if (!validIndex(i)) return;
  RotationControls& r = rotations[static_cast<std::size_t>(i)];
  r.anticlockwiseDown = !r.anticlockwiseDown;
  if (r.anticlockwiseDown) r.clockwiseDown = false;
}

RotationSettings CuborotForm::accepted() const {
  RotationSettings s;
  for (std::size_t i = 0; i < 3; ++i) {
    const RotationControls& r = rotations[i];
    s.axis[i] = static_cast<Byte>(std::clamp(r.axisItem, 0, 2));
    s.quarterTurns[i] = static_cast<Byte>(wrapTurns(r.turns));
    // With both buttons up this stores false, and the next load shows the anticlockwise button
    // down.
    s.clockwise[i] = r.clockwiseDown;
  }
  return s;
}

CuborotTexts cuborotTexts(Byte lang) {
  const auto hint = [lang](int row) { return hintTexts.cell(row, lang); };
  const auto caption = [lang](int row) { return captionTexts.cell(row, lang); };
  CuborotTexts t;
  t.caption = caption(60);
  t.rotationTitles = {caption(86), caption(87), caption(88)};
  t.axisItems = {caption(89), caption(90), caption(91)};
  t.okHint = hint(75);
  t.cancelHint = hint(74);
  t.helpHint = hint(4);
  t.turnsHint = hint(127);
  t.clockwiseHint = hint(125);
  t.anticlockwiseHint = hint(126);
  return t;
}

}  // namespace geometry
