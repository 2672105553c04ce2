/*
 * The model turns a distance into an angle, label texts and lists of shapes, without drawing
 * anything itself. A step or a key moves the position and then recomputes the distance, the angle
 * and the two texts that depend on it. The picture methods are const and read the current state,
 * so they must follow create().
 */
#include "optimisation/anvismaxmath.h"

#include <cmath>
#include <numbers>

#include "core/vgenerale.h"

namespace optimisation {

long double viewingAngle(int OB, int OC, int d) {
  // At d = 0 both lines of sight are vertical: the angle closes to 0.
  if (d == 0) return 0;
  // The division has to be a real one: for OB = 400, OC = 100, d = 200 the quotients are 2 and
  // 0.5, where whole numbers would give 2 and 0. The angle is then about 0.6435 radians, or 36.87
  // degrees.
  const long double k = d;
  return std::atan(OB / k) - std::atan(OC / k);
}

void VisioneModel::create(int clientWidth, int clientHeight, int screenHeight) {
  W = clientWidth;
  H = clientHeight;
  // A whole division: a screen 1080 high gives OC = 135 and OB = 540, one 768 high gives 96 and
  // 384.
  OC = screenHeight / 8;
  OB = 4 * OC;
  const FrameRow& row = frameRow(kVisione);
  sposta = {row.designMin, row.designMax, row.designPosition};
  // The range ends at OB, as the curve of the graph does, so the marker has a point of the curve
  // at each position up to there.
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

Figure VisioneModel::figureBitmap(const TextMeasure& m) const {
  const TextFont f = TextFont::plain;
  const int x = W / 20, floorY = (4 * H) / 5;
  const int ta = m.width("a", f);
  Figure p;
  p.push_back(rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H}));
  p.push_back(polylineShape(Colour::white, {{x, H / 5}, {x, floorY}, {(9 * W) / 20, floorY}}));
  // Pixels count downward, so heights are taken from the floor: with H = 600 the floor is at 480,
  // and OC = 96, OB = 384 put C at 384 and B at 96.
  for (auto [y, name] : {std::pair{floorY - OB, "B"}, std::pair{floorY - OC, "C"}}) {
    p.push_back(lineShape(Colour::white, {x - ta, y}, {x, y}));
    p.push_back(transparentText({x - 3 * ta, y}, name, Colour::white, f));
  }
  p.push_back(transparentText({x - 3 * ta, floorY}, "O", Colour::white, f));
  return p;
}

Figure VisioneModel::graphBitmap(const TextMeasure& m) const {
  const Split sp = split();
  Figure p = graphFrame(sp, {"a", TextFont::symbol, "d", TextFont::plain}, m);
  // One radian spans H / pi pixels.
  const long double scale = H / std::numbers::pi_v<long double>;
  p.push_back(curve(sp, 0, OB, 1, Colour::yellow,
                    [&](int k) { return static_cast<double>(viewingAngle(OB, OC, k) * scale); }));
  return p;
}

Figure VisioneModel::movingParts(const TextMeasure& m) const {
  const int x = W / 20, floorY = (4 * H) / 5;
  const Point A{x + d, floorY}, B{x, floorY - OB}, C{x, floorY - OC};
  const int below = m.height("A", TextFont::plain) + floorY;
  Figure p;
  // One stroke draws three things: from C to A, down to the tick's end and back to A, then on to
  // B.
  p.push_back(polylineShape(Colour::white, {C, A, {A.x, below}, A, B}));
  p.push_back(transparentText({A.x, below}, "A", Colour::white, TextFont::plain));
  p.push_back(marker(split(), d, 1, frameRow(kVisione).markerTopDivisor));
  // The box is 60 by 60 pixels around A, so the arc has radius 30; B and C give the directions
  // that bound it.
  p.push_back(arcShape(Colour::yellow, {A.x - 30, A.y - 30}, {A.x + 30, A.y + 30}, B, C, 3));
  return p;
}

}  // namespace optimisation
