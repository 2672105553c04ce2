/*
 * Traces a light ray through a triangular prism of index 2 and turns the result into label texts,
 * shapes for the left half of the window and places for the labels. create() must come first: it
 * derives the fixed geometry from the client size, sets the up-down's range and searches it for
 * the least deviation. After that a step goes through presiClick(), which stores the position and
 * recomputes the ray, its exit point and the texts. figure() and layout() only read that state. A
 * ray that does not leave has no r and no d, so their values and shapes are left out.
 */
#include "optimisation/prismamath.h"

#include <cmath>
#include <numbers>

#include "platform/pascal.h"

namespace optimisation {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

int R(long double v) {
  return platform::RoundInt(v);
}

}  // namespace

// Snell's law with index 2 gives sin(rho) = sin(i) / 2 at the first face and sin(r) = 2 sin(a -
// rho) at the second. Each angle is rounded to Single and the next stage starts from the rounded
// value. For a = 33.4 degrees and i = 35, rho and a - rho are both about 16.7, r is 35.2 and d is
// 36.8 degrees.
PrismRay prismRay(Single a, int degrees) {
  using platform::toSingle;
  PrismRay ray;
  ray.i = toSingle(degrees * pi / 180);
  const long double si = std::sin(static_cast<long double>(ray.i));
  // The tangent of the angle whose sine is si / 2; 4 - si * si is at least 3, so the divisor is
  // never zero.
  ray.rho = toSingle(std::atan(si / std::sqrt(4 - si * si)));
  ray.aMinusRho = toSingle(static_cast<long double>(a) - ray.rho);
  const long double s = std::sin(static_cast<long double>(ray.aMinusRho));
  // A quarter of 1 - sin^2(r), since sin(r) = 2s; negative means that no such r exists.
  const long double rest = 0.25L - s * s;
  // 2 sin(a - rho) > 1: the ray is reflected inside, no root is taken.
  ray.leaves = rest >= 0;
  if (ray.leaves) {
    // atan2 gives pi/2 for a ray that grazes the face.
    ray.r = toSingle(std::atan2(s, std::sqrt(rest)));
    ray.d = static_cast<long double>(ray.i) + ray.r - a;
  }
  return ray;
}

// The apex lies 3W/20 across from each lower corner and 2H/3 above them, so half the apex angle
// has the tangent (3W/20) / (2H/3) = 0.225 W / H. A client of 800 x 600 gives 0.3, and a is about
// 33.4 degrees.
void PrismModel::create(int clientWidth, int clientHeight) {
  using platform::toSingle;
  W = clientWidth;
  H = clientHeight;
  // The same angle as 2 arctan(0.225 W / H) for a client area with a
  // height; a finite one (pi, or 0 for an empty area) where W / H has no
  // value.
  a = toSingle(2 * std::atan2(0.225L * W, static_cast<long double>(H)));
  theta = toSingle(pi - static_cast<long double>(a) / 2);
  // P is the middle of face AB, 3W/40 across and H/3 down from the apex.
  L = toSingle(std::sqrt((3.0L * W / 40) * (3.0L * W / 40) + (H / 3.0L) * (H / 3.0L)));
  const FrameRow& row = frameRow(kPrism);
  presi = {row.designMin, row.designMax, row.designPosition};
  // The least deviation among the positions; none at an end of the range
  // or next to a position whose ray does not leave.
  leastPosition = 0;
  long double least = 0;
  // Position 0 stands for "none yet", which relies on a range that starts above zero. The strict
  // comparison keeps the lowest of equal positions. The deviation is least where the ray crosses
  // symmetrically, rho = a / 2: for a = 33.4 degrees that is i = 35.1, so 35 is found.
  for (int p = presi.min; p <= presi.max; ++p) {
    const PrismRay r = prismRay(a, p);
    if (r.leaves && (leastPosition == 0 || r.d < least)) {
      leastPosition = p;
      least = r.d;
    }
  }
  if (leastPosition == presi.min || leastPosition == presi.max ||
      (leastPosition != 0 && !prismRay(a, leastPosition - 1).leaves))
    leastPosition = 0;
  // Comes last because dRed compares the position with the final leastPosition.
  quantities();
}

void PrismModel::presiClick(int position) {
  presi.setPosition(position);
  quantities();
}

void PrismModel::quantities() {
  const int n = prismCapacity;
  ray = prismRay(a, presi.position);
  // Sine rule in the triangle of the apex, P and Q: the angle at Q is 90 degrees less a - rho,
  // hence the cosine.
  PQ = platform::toSingle(static_cast<long double>(L) * std::sin(static_cast<long double>(a)) /
                          std::cos(static_cast<long double>(ray.aMinusRho)));
  P = {(7 * W) / 40, H / 2};
  // The inward normal at P points a / 2 below the horizontal, and the refracted ray is turned up
  // from it by rho. Canvas y grows downwards, so the sine is subtracted.
  const long double dir = static_cast<long double>(ray.rho) - static_cast<long double>(a) / 2;
  Q = {P.x + R(PQ * std::cos(dir)), P.y - R(PQ * std::sin(dir))};
  angolo = wholeText(presi.position);
  Label2 = panelNumber(a, 5, n) + " rad";
  Label3 = "i   =   " + panelNumber(ray.i, 5, n) + " rad";
  if (ray.leaves) {
    Label5 = "r   =   " + panelNumber(ray.r, 5, n) + " rad";
    Label8 = panelNumber(ray.d, 5, n) + " rad";
  } else {
    Label5 = "r   =   ";
    Label8.clear();
  }
  dRed = ray.leaves && presi.position == leastPosition;
}

// The order of the shapes matters: the black rectangle clears the left half first, and the white
// prism and ray go over the yellow normals and arcs.
Figure PrismModel::figure(const TextMeasure& m, bool normale, bool afterStep) const {
  const TextFont f = TextFont::bold;
  const int A = m.width("A", f);
  const long double w8 = W / 8.0L, w5 = W / 5.0L, w20 = W / 20.0L, w40 = W / 40.0L;
  const long double th = theta, i = ray.i, r = ray.r;
  auto at = [](Point o, long double len, long double angle) {
    return Point{o.x + R(len * std::cos(angle)), o.y - R(len * std::sin(angle))};
  };
  // Where the outgoing ray points (away from Q) and its backward extension.
  auto outgoing = [&](long double len) {
    // The ray leaves at a / 2 - r above the horizontal, which is pi less th + r; the cosine
    // therefore changes sign and the sine does not.
    return Point{Q.x - R(len * std::cos(th + r)), Q.y - R(len * std::sin(th + r))};
  };
  const Point apex{W / 4, H / 6}, B{W / 10, (5 * H) / 6}, C{(2 * W) / 5, (5 * H) / 6};
  const Point rayStart = at(P, w8, th + i);

  Figure p;
  p.push_back(rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H}));
  p.push_back(
      transparentText({W / 4 - A / 2, H / 6 - (3 * m.height("O", f)) / 2}, "A", Colour::white, f));
  p.push_back(transparentText({A + (2 * W) / 5, (5 * H) / 6}, "C", Colour::white, f));
  p.push_back(transparentText({W / 10 - m.width("AA", f), (5 * H) / 6}, "B", Colour::white, f));
  p.push_back(transparentText(
      {W / 4 - m.width("A", TextFont::symbol) / 2, 2 * m.height("O", TextFont::symbol) + H / 6},
      "a", Colour::white, TextFont::symbol));
  if (normale) {
    const Point nP = at(P, w20, th);
    p.push_back(
        lineShape(Colour::yellow, nP, {P.x - R(w20 * std::cos(th)), P.y + R(w20 * std::sin(th))}));
    if (afterStep) {
      p.push_back(lineShape(Colour::yellow,
                            {Q.x - R(w20 * std::cos(th)), Q.y - R(w20 * std::sin(th))},
                            {Q.x + R(w20 * std::cos(th)), Q.y + R(w20 * std::sin(th))}));
      p.push_back(arcShape(Colour::yellow, {(3 * W) / 20, H / 2 - W / 40}, {W / 5, H / 2 + W / 40},
                           nP, rayStart));
      p.push_back(transparentText(
          {P.x + R(w20 * std::cos(th + i / 2)), P.y - R(w20 * std::sin(th + i / 4))}, "i",
          Colour::white, f));
      if (ray.leaves) {
        const long double dir = static_cast<long double>(ray.rho) - a / 2.0L;
        // The same rounded shift as from P.x to Q.x, so the box of the arc of i moves along with
        // the exit point.
        const int qx = R(PQ * std::cos(dir));
        p.push_back(arcShape(Colour::yellow, {(3 * W) / 20 + qx, Q.y - W / 40},
                             {W / 5 + qx, Q.y + W / 40}, outgoing(w8),
                             {Q.x - R(w40 * std::cos(th)), Q.y - R(w40 * std::sin(th))}));
        p.push_back(transparentText(
            {Q.x - R(w20 * std::cos(th + r / 2)),
             H / 2 - R(PQ * std::sin(static_cast<long double>(ray.rho) - a / 3.0L)) -
                 R(w20 * std::sin(th + r / 2))},
            "r", Colour::white, f));
      }
    }
  }
  p.push_back(polylineShape(Colour::white, {apex, B, C, apex}));
  p.push_back(arcShape(Colour::white, {(3 * W) / 16, H / 6 - W / 16},
                       {(5 * W) / 16, H / 6 + W / 16}, B, C));
  std::vector<Point> path{rayStart, P, Q};
  if (ray.leaves) path.push_back(outgoing(w8));
  p.push_back(polylineShape(Colour::white, std::move(path)));
  if (ray.leaves)
    p.push_back(transparent(
        lineShape(Colour::aqua, Q, {Q.x + R(w5 * std::cos(th + r)), Q.y + R(w5 * std::sin(th + r))},
                  Stroke::dotted)));
  // The incoming ray carried straight on; it meets the backward extension of the outgoing ray at
  // the angle d.
  p.push_back(transparent(
      lineShape(Colour::aqua, P, {P.x - R(w5 * std::cos(th + i)), P.y + R(w5 * std::sin(th + i))},
                Stroke::dotted)));
  return p;
}

// Label2 must already hold its text, because its width helps to centre the first pair of labels on
// 3W/4. Label widths are not set here.
PrismModel::Layout PrismModel::layout(const TextMeasure& m, int labelHeight) const {
  const TextFont f = TextFont::bold;
  const int w1 = m.width(prismLabel1, TextFont::symbol), w2 = m.width(Label2, f);
  const int w7 = m.width(prismLabel7, TextFont::symbol),
            w9 = m.width(prismLabel9, TextFont::symbol);
  const int w10 = m.width(prismLabel10, f);
  Layout l;
  auto& [l1, l2, l3, l5, l7, l8, l9, l10, l11] = l.labels;
  for (Rect& r : l.labels) r.height = labelHeight;
  l1.left = (3 * W) / 4 - (w1 + w2) / 2;
  l2.left = l1.left + w1;
  l3.left = l5.left = l7.left = l9.left = l1.left;
  l8.left = l7.left + w7;
  l10.left = l1.left + w9;
  l11.left = l10.left + w10;
  // The top row stands one text height below H/4 and each further row three label heights lower.
  // With H = 600 and both heights 13 the tops are 163, 202, 241, 280 and 319, and Bevel1 runs from
  // 150 to 345.
  l9.top = l10.top = l11.top = m.height("A", f) + H / 4;
  l1.top = l2.top = l9.top + 3 * labelHeight;
  l3.top = l1.top + 3 * labelHeight;
  l5.top = l3.top + 3 * labelHeight;
  l7.top = l8.top = l5.top + 3 * labelHeight;
  const int A = m.width("A", f);
  l.bevel1 = {2 * A + (5 * W) / 8, H / 4, W / 4, 3 * m.height("A", f) + l8.top - l9.top};
  l.bevel2 = {2 * A + (5 * W) / 8, 2 * m.height("A", f) + l1.top, W / 4, 0};
  return l;
}

}  // namespace optimisation
