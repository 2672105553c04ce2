/*
 * Converts between the model's screen coordinates and the dialog's fields, which count pixels from
 * the middle of the client area with y upwards. For components the commit undoes the conversion
 * made at opening; for modulus and angle it computes the end points anew.
 */
#include "geometry/imcompmath.h"

#include <cmath>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

VectorDialogTexts compoTexts() {
  VectorDialogTexts t;
  t.caption = captionTexts[111];
  t.firstVector = hintTexts[172];
  t.secondVector = hintTexts[173];
  t.kindCaption = hintTexts[171];
  t.kinds = {hintTexts[167], hintTexts[169] + ", " + hintTexts[170]};
  t.okHint = hintTexts[75];
  t.cancelHint = hintTexts[74];
  t.helpHint = hintTexts[4];
  t.modulusHint = hintTexts[169];
  t.angleHint = hintTexts[170];
  t.xHint = hintTexts[175];
  t.yHint = hintTexts[176];
  t.showHintsItem = "&Mostra suggerimenti";
  return t;
}

void CompoForm::chooseKind(int kind) {
  dataKind = kind == 0 ? 0 : 1;
  for (std::size_t i = 0; i < 2; ++i) {
    x[i].enabled = y[i].enabled = dataKind == 0;
    modulus[i].enabled = angle[i].enabled = dataKind == 1;
  }
}

CompoForm openCompo(const CartesModel& m) {
  CompoForm f;
  const int W = m.layer.clientW, H = m.layer.clientH;
  // The bar's height comes off before halving, so the range stays symmetric: H = 600 and a bar of
  // 40 give -280..280.
  const int halfY = (H - m.layer.bottomBarHeight) / 2;
  for (std::size_t i = 0; i < 2; ++i) {
    f.x[i] = makeField(-(W / 2), W / 2, false, m.endX[i] - W / 2);
    f.y[i] = makeField(-halfY, halfY, false, H / 2 - m.endY[i]);
    f.modulus[i] = makeField(0, 400, false, m.modulusPx[i]);
    f.angle[i] = makeField(0, 359, true, m.angleDeg[i]);
  }
  f.chooseKind(m.dataKind);
  return f;
}

void commitCompo(const CompoForm& f, CartesModel& m) {
  const int W = m.layer.clientW, H = m.layer.clientH;
  m.dataKind = f.dataKind;
  for (std::size_t i = 0; i < 2; ++i) {
    // Only the chosen kind is written. With W = 800 and H = 600, components 150 and 100 give the
    // end point (550, 200).
    if (f.dataKind == 0) {
      m.endX[i] = f.x[i].position + W / 2;
      m.endY[i] = H / 2 - f.y[i].position;
    } else {
      m.modulusPx[i] = f.modulus[i].position;
      m.angleDeg[i] = f.angle[i].position;
      const long double a = radians(m.angleDeg[i]);
      m.polarX[i] = static_cast<Single>(std::cos(a) * m.modulusPx[i] + W / 2.0L);
      // Screen y grows downwards, hence the minus: modulus 100 at 90 degrees in 800 by 600 ends at
      // (400, 200).
      m.polarY[i] = static_cast<Single>(H / 2.0L - std::sin(a) * m.modulusPx[i]);
      m.endX[i] = platform::RoundInt(m.polarX[i]);
      m.endY[i] = platform::RoundInt(m.polarY[i]);
    }
  }
}

}  // namespace geometry
