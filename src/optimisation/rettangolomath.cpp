/*
 * Computes the whole-pixel measures of a rectangle with a fixed perimeter and offers them as label
 * texts, a drawing and two graph curves, bundled in one InscribedProblem. The texts and figure
 * callbacks each call rettangValues again with the g and b they are given, so labels and drawing
 * agree without any shared state. The curves skip that function and work in long double, so they
 * do not carry the rounding of the labels.
 */
#include "optimisation/rettangolomath.h"

#include <cmath>

#include "platform/pascal.h"

namespace optimisation {

RettangValues rettangValues(int g, int b) {
  RettangValues r{};
  r.b = b;
  // An odd g loses its half here: g = 401 gives b + h = 200, while the slope below works with the
  // exact 200.5.
  r.h = g / 2 - b;
  // 1LL widens the products to 64 bits before they are added. With g = 400 and b = 50, h is 150
  // and d = Round(158.11) = 158.
  r.d = platform::RoundInt(std::sqrt(static_cast<long double>(1LL * r.h * r.h + 1LL * b * b)));
  // The radicand is b^2 + (g/2 - b)^2: zero only on a screen too narrow
  // for any rectangle, where the slope is taken as 0.
  const long double lb = b, radicand = 2 * lb * lb + static_cast<long double>(g) * g / 4 - g * lb;
  // Negative while b < g/4 and positive beyond it, so d falls and then rises: g = 400, b = 50
  // gives -200 / 316.2 = -0.63.
  r.dd = radicand > 0 ? platform::toSingle((4 * lb - g) / (2 * std::sqrt(radicand))) : 0.0f;
  r.dS = g / 2 - 2LL * b;
  r.S = 1LL * b * r.h;
  return r;
}

namespace {

std::vector<std::string> texts(int g, int b, bool) {
  const RettangValues r = rettangValues(g, b);
  return {"b = " + inscribedNumber(r.b),
          "h = " + inscribedNumber(r.h),
          "d' = " + inscribedNumber(r.dd, rettangCapacity),
          "d = " + inscribedNumber(r.d),
          "S' = " + inscribedNumber(r.dS),
          "S = " + inscribedNumber(r.S)};
}

Figure figure(const Split& sp, int g, int b, const TextMeasure& m) {
  const RettangValues r = rettangValues(g, b);
  const int cx = sp.W / 4, h = r.h, top = (sp.H - h) / 2, bottom = (sp.H + h) / 2;
  // Halving truncates alike on both sides, which keeps the figure centred on cx; a base of 101 is
  // drawn 100 wide.
  const int left = cx - b / 2, right = cx + b / 2;
  Figure f;
  // The fifth point closes the outline back at the left top corner, and the sixth runs on from
  // there as the diagonal.
  f.push_back(polylineShape(
      Colour::white,
      {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}, {right, bottom}}));
  const TextFont bold = TextFont::bold;
  f.push_back(transparentText({cx, sp.H / 2}, "d", Colour::white, bold));
  f.push_back(transparentText({left - 2 * m.width("b", bold), sp.H / 2}, "h", Colour::white, bold));
  f.push_back(
      transparentText({cx, sp.H / 2 + h / 2 + m.height("h", bold) / 2}, "b", Colour::white, bold));
  return f;
}

}  // namespace

const InscribedProblem& rettangoloProblem() {
  static const InscribedProblem p{
      kRettang,
      64,
      "Panel1",
      137,
      {{"Label2", 24, 12, Colour::white},
       {"Label3", 24, 28, Colour::white},
       {"Label4", 24, 52, Colour::white},
       {"Label5", 24, 68, Colour::lime},
       {"Label6", 16, 92, Colour::white, true},
       {"Label7", 16, 108, Colour::aqua, true}},
      {},
      {8, 0, 353, 49},
      "b",
      "d",
      false,
      [](int screenWidth) { return screenWidth / 2; },
      [](MainUpDown& sposta, int g) { sposta.setRange(sposta.min, g / 2); },
      texts,
      [](int, int b) { return b; },
      [](int g) { return g / 2; },
      [](int) { return 135; },
      [](int) { return 270; },
      [](int g) { return g / 4; },
      [](int) { return 0; },
      [](int g, int i) {
        // The diagonal at half scale: g = 400, i = 100 gives 141.4 / 2 = 70.7. The clamp keeps a
        // rounding error below zero from reaching sqrt.
        const long double lg = g, li = i;
        return std::sqrt(std::max(0.0L, lg * lg / 4 + 2 * li * li - lg * li)) / 2;
      },
      [](int g, int i) { return (g / 2.0L - i) * i / 100; },
      figure,
  };
  return p;
}

}  // namespace optimisation
