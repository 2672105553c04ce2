/*
 * Holds the bounded fields behind the arrows, their acceleration, and the exchange between the
 * vector dialog's form and its model. Lengths and start points are shown in tens of pixels, so
 * opening divides by 10, truncating, and committing multiplies by 10; angles stay in whole
 * degrees. The form keeps the operation given at opening, because it decides which fields are
 * enabled and how OK fills the model.
 */
#include "geometry/immivetmath.h"

#include <algorithm>
#include <cmath>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

UpDownField makeField(int min, int max, bool wrap, int value, bool enabled) {
  UpDownField f;
  f.min = min;
  // std::clamp in place needs min <= max; a reversed range, as a very small client could give,
  // collapses to min.
  f.max = std::max(min, max);
  f.wrap = wrap;
  f.enabled = enabled;
  f.place(value);
  return f;
}

void UpDownField::place(int value) {
  position = std::clamp(value, min, max);
}

void UpDownField::step(int direction, int increment) {
  // Widened so the sum cannot overflow. Wrapping jumps to the opposite bound and drops the excess:
  // in 0..359, 355 plus 10 gives 0, not 5.
  const long long next =
      static_cast<long long>(position) + static_cast<long long>(direction) * increment;
  if (next > max)
    position = wrap ? min : max;
  else if (next < min)
    position = wrap ? max : min;
  else
    position = static_cast<int>(next);
}

void AcceleratingUpDowns::click() {
  ++clickCount;
  if (clickCount >= 30)
    increment = 10;
  else if (clickCount >= 20)
    increment = 5;
  else if (clickCount >= 10)
    increment = 2;
}

VectorDialogTexts dativetTexts() {
  VectorDialogTexts t;
  t.caption = captionTexts[110];
  t.firstVector = hintTexts[172];
  t.secondVector = hintTexts[173];
  t.lines = hintTexts[174];
  t.okHint = hintTexts[75];
  t.cancelHint = hintTexts[74];
  t.helpHint = hintTexts[4];
  t.xHint = hintTexts[177];
  t.yHint = hintTexts[178];
  t.modulusHint = hintTexts[169];
  t.angleHint = hintTexts[170];
  t.line1Hint = "angolo della I retta";
  t.line2Hint = "angolo della II retta";
  t.showHintsItem = "&Mostra suggerimenti";
  return t;
}

DativetForm openDativet(const VectorModel& m, int operation) {
  DativetForm f;
  f.operation = operation;
  const int W = m.layer.clientW, H = m.layer.clientH, bar = m.layer.bottomBarHeight;
  // A product locks the second start point, which OK takes from the first; components lock the
  // whole second vector and open the two line angles instead.
  const bool product = operation == productOp, components = operation == componentsOp;
  for (std::size_t i = 0; i < 2; ++i) {
    const bool second = i == 1;
    const bool pointOn = !(second && (product || components));
    f.x[i] = makeField(0, W / 10, true, m.startX[i] / 10, pointOn);
    // Measured up from the client's bottom edge, with the bar's height as minimum: H = 600 and
    // startY = 450 give 15.
    f.y[i] = makeField(bar / 10, (H - bar) / 10, false, (H - m.startY[i]) / 10, pointOn);
    f.modulus[i] = makeField(0, 40, false, m.modulusPx[i] / 10, !(second && components));
    f.angle[i] = makeField(0, 359, true, m.angleDeg[i], !(second && components));
  }
  for (std::size_t i = 2; i < 4; ++i)
    f.angle[i] = makeField(0, 359, true, m.angleDeg[i], components);
  return f;
}

void commitDativet(const DativetForm& f, VectorModel& m) {
  const int H = m.layer.clientH;
  m.startX[0] = f.x[0].position * 10;
  m.startY[0] = H - f.y[0].position * 10;
  // The starts must be settled before the loop below, which computes the end points from them.
  if (f.operation == productOp) {
    m.startX[1] = m.startX[0];
    m.startY[1] = m.startY[0];
  } else {
    m.startX[1] = f.x[1].position * 10;
    m.startY[1] = H - f.y[1].position * 10;
  }
  if (f.operation == componentsOp) {
    m.angleDeg[2] = f.angle[2].position;
    m.angleDeg[3] = f.angle[3].position;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    m.modulusPx[i] = f.modulus[i].position * 10;
    m.angleDeg[i] = f.angle[i].position;
    const long double a = radians(m.angleDeg[i]);
    // Start (100, 450), modulus 50 and 90 degrees give the end point (100, 400).
    const Single tx = static_cast<Single>(std::cos(a) * m.modulusPx[i] + m.startX[i]);
    const Single ty = static_cast<Single>(m.startY[i] - std::sin(a) * m.modulusPx[i]);
    m.endX[i] = platform::RoundInt(tx);
    m.endY[i] = platform::RoundInt(ty);
  }
}

}  // namespace geometry
