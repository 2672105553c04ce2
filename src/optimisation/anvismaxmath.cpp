#include "optimisation/anvismaxmath.h"

#include <cmath>
#include <numbers>

#include "core/vgenerale.h"

namespace optimisation {

long double viewingAngle(int OB, int OC, int d) {
  // At d = 0 both lines of sight are vertical: the angle closes to 0.
  if (d == 0) return 0;
  const long double k = d;
  return std::atan(OB / k) - std::atan(OC / k);
}

void VisioneModel::create(int clientWidth, int clientHeight, int screenHeight) {
  W = clientWidth;
  H = clientHeight;
  OC = screenHeight / 8;
  OB = 4 * OC;
  const FrameRow& row = frameRow(kVisione);
  sposta = {row.designMin, row.designMax, row.designPosition};
  sposta.setRange(row.designMin, OB);
  sposta.setPosition(OC);
  Label4 = "OB = " + wholeText(OB);
  Label5 = "OC = " + wholeText(OC);
  ricalcola();
}

void VisioneModel::resize(int clientWidth, int clientHeight) {
  W = clientWidth;
  H = clientHeight;
}

void VisioneModel::spostaClick(int position) {
  sposta.setPosition(position);
  ricalcola();
}

void VisioneModel::keyDown(Arrow arrow) {
  sposta.key(arrow, frameRow(kVisione).keys);
  ricalcola();
}

void VisioneModel::ricalcola() {
  d = sposta.position;
  alpha = viewingAngle(OB, OC, d);
  Label2 = "a = " + degreesText(alpha) + " " + minutesText(alpha) + " " + secondsText(alpha) + " ";
  Label3 = "OA = d = " + wholeText(d) + " ";
}

Point VisioneModel::panel3At() const {
  return {(3 * W) / 4 - visionePanel3Width / 2, (3 * H) / 4 - visionePanel3Height / 2};
}

Picture VisioneModel::figureBitmap(const TextMeasure& m) const {
  const Font f = Font::Sans;
  const int x = W / 20, floorY = (4 * H) / 5;
  const int ta = m.width("a", f);
  Picture p;
  p.push_back(fill({0, 0}, {W / 2, H}, Colour::Black));
  p.push_back(polyline({{x, H / 5}, {x, floorY}, {(9 * W) / 20, floorY}}, Colour::White));
  for (auto [y, name] : {std::pair{floorY - OB, "B"}, std::pair{floorY - OC, "C"}}) {
    p.push_back(line({x - ta, y}, {x, y}, Colour::White));
    p.push_back(text({x - 3 * ta, y}, name, Colour::White, f));
  }
  p.push_back(text({x - 3 * ta, floorY}, "O", Colour::White, f));
  return p;
}

Picture VisioneModel::graphBitmap(const TextMeasure& m) const {
  const Split sp = split();
  Picture p = graphFrame(sp, {"a", Font::Symbol, "d", Font::Sans}, m);
  // One radian spans H / pi pixels.
  const long double scale = H / std::numbers::pi_v<long double>;
  p.push_back(curve(sp, 0, OB, 1, Colour::Yellow,
                    [&](int k) { return static_cast<double>(viewingAngle(OB, OC, k) * scale); }));
  return p;
}

Picture VisioneModel::movingParts(const TextMeasure& m) const {
  const int x = W / 20, floorY = (4 * H) / 5;
  const Point A{x + d, floorY}, B{x, floorY - OB}, C{x, floorY - OC};
  const int below = m.height("A", Font::Sans) + floorY;
  Picture p;
  p.push_back(polyline({C, A, {A.x, below}, A, B}, Colour::White));
  p.push_back(text({A.x, below}, "A", Colour::White, Font::Sans));
  p.push_back(marker(split(), d, 1, frameRow(kVisione).markerTopDivisor));
  p.push_back(arc({A.x - 30, A.y - 30}, {A.x + 30, A.y + 30}, B, C, Colour::Yellow, 3));
  return p;
}

}  // namespace optimisation
