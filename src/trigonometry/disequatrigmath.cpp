/*
 * Turns a whole-degree alpha into the texts and pictures for both inequalities. inequalitySolution
 * picks one writer per function, which fills the label texts, lets special angles overwrite the
 * general ones, and then marks the labels that show. inequalityPicture works out the threshold
 * once, builds the graph copies from it and the arcs from alpha, and hands both to solverPicture.
 * Nothing is kept between calls, so texts and picture agree only when both are asked for the same
 * function and angle.
 */
#include "trigonometry/disequatrigmath.h"

#include <algorithm>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace trigonometry {

namespace {

// The degree sign as a single Latin-1 byte, so these label texts are not UTF-8.
const std::string deg = "\xB0";

std::string N(int d) {
  return angleText(d);
}

// Callers pass angles that are not negative and write the minus themselves: -30 becomes "-"
// followed by p(30).
std::string p(int d, int periodKind = 0) {
  return piFraction(d, periodKind);
}

// Only switches labels on. The flags start false, so a label that has a text stays hidden until
// its number is listed here.
void show(InequalityTexts& t, std::initializer_list<int> labels) {
  for (int n : labels) t.visible[static_cast<size_t>(n)] = true;
}

// Expects -90 <= a <= 90. The >= set runs from a to 180 - a. The < set is one piece for a <= 0 (a
// = -30: 210 < x < 330) but is cut at 360 for a > 0 (a = 30: 0 <= x < 30 and 150 < x <= 360), so
// labels 5 and 12 to 14 show only for a positive angle.
void sine(InequalityTexts& t, int a) {
  const std::string V = valueText(functionValue(sineIndex, a));
  auto& L = t.label;
  L[1] = " sin x > = " + V + " ";
  L[3] = " sin x < " + V + " ";
  L[2] =
      " " + N(a) + deg + " + k 360" + deg + " <= x <= " + N(180 - a) + deg + " + k 360" + deg + " ";
  // The < set is open at both ends, where sin x = sin alpha.
  L[5] = " k 360" + deg + " <= x < " + N(a) + deg + " + k 360" + deg + " ";
  L[7] = " <= x <= ";
  // For a > 0 the right end is 360, where the sine is 0 and still below sin a, so it belongs to
  // the set; otherwise the sine there equals sin a and the end stays open.
  L[10] = a > 0 ? " < x <= " : " < x < ";
  L[13] = " <= x < ";
  L[12] = " 2Kp";
  if (a > 0) {
    L[4] = " " + N(180 - a) + deg + " + k 360" + deg + " < x <= 360" + deg + " + k 360" + deg;
    L[11] = " 2p + 2Kp";
    L[6] = " " + p(a);
  } else if (a < 0) {
    L[4] =
        " " + N(180 - a) + deg + " + k 360" + deg + " < x < " + N(a + 360) + deg + " + k 360" + deg;
    L[11] = " " + p(a + 360);
    L[6] = " -" + p(-a);
  }
  if (a != 0) {
    L[8] = p(180 - a);
    L[9] = " " + p(180 - a);
    L[14] = a > 0 ? p(a) : "-" + p(-a);
  } else {
    L[2] = "k 360" + deg + " <= x <= 180" + deg + " + k 360" + deg;
    L[4] = "180" + deg + " + k 360" + deg + " < x < 360" + deg + " + k 360" + deg;
    L[6] = "2Kp ";
    L[8] = "p + 2Kp";
    L[9] = " p + 2Kp";
    L[11] = " 2p + 2Kp";
  }
  // The limits must come after the general texts, which they replace: at -90 label 2 would read
  // -90 to 270, and at 90 both its ends would be 90.
  if (a == -90) {  // the >= set is every x
    L[2] = " " + hintTexts[24];
    L[4] = " " + hintTexts[25];
    show(t, {4});
  } else if (a == 90) {  // the >= set is one angle
    L[2] = " 90" + deg + " + k 360" + deg;
    L[6] = "p/2 + 2 Kp        ";
    L[4] = " <> 90" + deg + " + k 360" + deg;
    L[9] = " <> p/2 + 2Kp    ";
    show(t, {4, 6, 9});
  } else if (a > 0) {
    show(t, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  } else {
    show(t, {4, 6, 7, 8, 9, 10, 11});
  }
}

// Expects 0 <= a <= 180. The >= set is symmetric about 0 and the < set is a single piece from a to
// 360 - a: a = 60 gives -60 <= x <= 60 and 60 < x < 300.
void cosine(InequalityTexts& t, int a) {
  const std::string V = valueText(functionValue(cosineIndex, a));
  auto& L = t.label;
  L[1] = " cos x > = " + V + " ";
  L[3] = " cos x < " + V + " ";
  L[2] = " -" + N(a) + deg + " + k 360" + deg + " <= x <= " + N(a) + deg + " + k 360" + deg + " ";
  L[4] =
      " " + N(a) + deg + " + k 360" + deg + " < x < " + N(360 - a) + deg + " + k 360" + deg + " ";
  L[7] = " <= x <= ";
  L[10] = " < x < ";
  L[11] = p(360 - a);
  if (a > 0) {
    L[6] = " -" + p(a);
    L[8] = p(a);
    L[9] = " " + p(a);
  }
  // At 0 the block above leaves labels 6 and 9 empty, so both are filled here; the < set is then
  // everything except the multiples of 360.
  if (a == 0) {  // the >= set is one angle
    L[2] = " k 360" + deg;
    L[6] = "2Kp           ";
    L[4] = " k 360" + deg + " < x < 360" + deg + " + k 360" + deg;
    L[9] = "2Kp";
    L[11] = "2p + 2Kp";
    show(t, {4, 6, 9, 10, 11});
  } else if (a == 180) {  // the >= set is every x
    L[2] = " " + hintTexts[24];
    L[4] = " " + hintTexts[25];
    show(t, {4});
  } else {
    show(t, {4, 6, 7, 8, 9, 10, 11});
  }
}

// Expects -89 <= a <= 89. Both sets then have a width, so the same labels show at every angle: a =
// 45 gives 45 <= x < 90 and -90 < x < 45, repeated every 180 degrees.
void tangent(InequalityTexts& t, int a) {
  const std::string V = valueText(functionValue(tangentIndex, a));
  auto& L = t.label;
  L[1] = " tan x > = " + V + " ";
  L[3] = " tan x < " + V + " ";
  // The asymptotes and the < set's end at alpha are open.
  L[2] = N(a) + deg + " + k 180" + deg + " <= x < 90" + deg + " + k 180" + deg + " ";
  L[5] = "- 90" + deg + " + k 180" + deg + " < x < " + N(a) + deg + " + k 180" + deg + " ";
  if (a > 0) {
    L[6] = L[11] = p(a, tangentIndex);
  } else if (a < 0) {
    L[6] = "-" + p(-a, tangentIndex);
    L[11] = " -" + p(-a, tangentIndex);
  } else {
    L[6] = L[11] = "K p";
  }
  L[7] = " <= x < ";
  L[10] = " < x < ";
  L[8] = "p/2 + K p";
  L[9] = "-p/2  + K p";
  show(t, {5, 6, 7, 8, 9, 10, 11});
}

}  // namespace

InequalityTexts inequalitySolution(int functionIndex, int alpha) {
  InequalityTexts t;
  show(t, {1, 2, 3});
  if (functionIndex == sineIndex) {
    sine(t, alpha);
  } else if (functionIndex == cosineIndex) {
    cosine(t, alpha);
  } else {
    tangent(t, alpha);
  }
  return t;
}

std::vector<Arc> inequalityArcs(const SolverFrame& frame, int functionIndex, int alpha) {
  const Extended t = radians(alpha);
  const Extended L = frame.rayLength();
  const Single k = 1.0f;  // radius Round(R (3 + k) / 3) = 4R/3
  // Signs (1, -1) give the direction of t itself, since y grows downwards; (-1, -1) is 180 - t,
  // (1, 1) is -t and (-1, 1) is t + 180.
  auto dir = [&](int sx, int sy) { return frame.signedPoint(sx, sy, t, L); };
  auto arc = [&](Point from, Point to, Colour c) { return solutionArc(frame, k, from, to, c); };
  const Colour yellow = Colour::yellow;
  const Colour aqua = Colour::aqua;
  std::vector<Arc> arcs;
  if (functionIndex == sineIndex) {
    // Runs from 180 - alpha round to alpha. At -90 these ends coincide, as they do for the aqua
    // arc, so the aqua one has to come second to cover the circle.
    arcs.push_back(arcBetween(frame, k, -1, -1, 1, -1, t, yellow));
    // At 90 the >= set is one angle: its arc would be the whole circle.
    if (alpha != 90) arcs.push_back(arcBetween(frame, k, 1, -1, -1, -1, t, aqua));
  } else if (functionIndex == cosineIndex) {
    arcs.push_back(arcBetween(frame, k, 1, -1, 1, 1, t, yellow));
    if (alpha != 0) arcs.push_back(arcBetween(frame, k, 1, 1, 1, -1, t, aqua));
  } else {
    const Point o = frame.centre();
    const int l = platform::RoundInt(L);
    const Point down{o.x, o.y + l};
    const Point up{o.x, o.y - l};
    // Each set appears twice, half a turn apart: -90 to alpha and 90 to alpha + 180 in yellow,
    // alpha to 90 and alpha + 180 to 270 in aqua.
    arcs = {arc(down, dir(1, -1), yellow), arc(up, dir(-1, 1), yellow), arc(dir(1, -1), up, aqua),
            arc(dir(-1, 1), down, aqua)};
  }
  return arcs;
}

std::vector<Copy> inequalityGraphCopies(const SolverFrame& frame, Extended v) {
  const int w = frame.graphWidth();
  const int h = frame.graphHeight();
  std::vector<Copy> copies{{0, 0, w, h, frame.graphLeft(), 0}};
  // The yellow copy lies H div 2 lower in the bitmap; the strip below the
  // threshold is copied 1:1 and clipped to the graph.
  const int top = std::max(frame.height / 4 - thresholdPixels(frame, v), 0);
  // With H = 400, h = 200 and a threshold 30 pixels above the axis, top is 70: 130 rows from
  // bitmap row 270 land at row 70. A threshold above the graph gives top 0 and an all-yellow
  // graph.
  if (top < h) copies.push_back({0, top + h, w, h - top, frame.graphLeft(), top});
  return copies;
}

SolverPicture inequalityPicture(const SolverFrame& frame, int functionIndex, int alpha,
                                Redraw redraw) {
  const Extended v = thresholdValue(frame, functionIndex, alpha, redraw);
  SolverPicture p =
      solverPicture(frame, functionIndex, alpha, redraw, inequalityGraphCopies(frame, v),
                    inequalityArcs(frame, functionIndex, alpha));
  // The arcs stop short of 90 and 270 degrees: tan x is in neither set there.
  if (functionIndex == tangentIndex)
    p.circle.gaps = asymptoteGaps(frame.centre(), arcRadius(frame, 1.0f));
  return p;
}

const std::vector<LabelDesign>& inequalityLabels() {
  const Colour a = Colour::aqua;
  const Colour y = Colour::yellow;
  // Aqua entries hold the >= set, yellow ones the < set. The first flag is set on exactly the
  // labels written as multiples of pi; 7, 10 and 13 carry the signs between them.
  static const std::vector<LabelDesign> labels = {
      {1, 40, 17, 145, a},   {2, 40, 41, 233, a},          {6, 40, 65, 105, a, true, true},
      {7, 144, 65, 57, a},   {8, 200, 65, 105, a, true},   {3, 40, 113, 137, y},
      {4, 40, 137, 233, y},  {5, 40, 161, 233, y},         {9, 40, 185, 105, y, true, true},
      {10, 144, 185, 57, y}, {11, 200, 185, 105, y, true}, {12, 40, 209, 57, y, true, true},
      {13, 96, 209, 57, y},  {14, 152, 209, 121, y, true},
  };
  return labels;
}

}  // namespace trigonometry
