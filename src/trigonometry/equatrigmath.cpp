/*
 * Works out the texts and the picture of f(x) = f(alpha) for a whole number of degrees. The second
 * solution comes from symmetry: 180 - alpha for the sine, 360 - alpha for the cosine, and the same
 * family of period 180 for the tangent. The texts, the arcs and the dotted lines all consult
 * tangentUndefined, so they agree when there is no solution.
 */
#include "trigonometry/equatrigmath.h"

#include <cstdlib>

#include "core/texttables.h"

namespace trigonometry {

namespace {

constexpr int noSolutionRow = 25;  // "Ø"

// tan alpha does not exist: the equation has no solution.
bool tangentUndefined(int functionIndex, int alpha) {
  // The absolute value comes first because the remainder keeps the sign in C++: -90 % 180 is -90
  // and would not match 90.
  return functionIndex == tangentIndex && std::abs(alpha) % 180 == 90;
}

}  // namespace

EquationTexts equationSolution(int functionIndex, int alpha) {
  EquationTexts t;
  if (functionIndex == sineIndex) {
    t.label1 = " sin x = " + valueText(functionValue(sineIndex, alpha)) + " ";
    // For alpha = -30 this starts the second family at 210, which has the same sine.
    t.label5 = familyText("x", 180 - alpha, 360, true);
    t.label2 = firstFamilyText("x", alpha);
    t.label8 = firstFamilyPi(alpha, functionIndex);
    t.label9 = alpha == 0 ? " p + 2Kp" : piFraction(180 - alpha, functionIndex);
  } else if (functionIndex == cosineIndex) {
    t.label1 = " cos x = " + valueText(functionValue(cosineIndex, alpha)) + " ";
    t.label2 = familyText("x", alpha, 360, true);
    t.label5 = familyText("x", 360 - alpha, 360, true);
    t.label8 = piFraction(alpha, functionIndex);
    t.label9 = piFraction(360 - alpha, functionIndex);
    // At 0 and at 180 the two cosine families are the same, so their pi labels carry one text; at
    // 0 the period alone replaces a start of 0 or 360.
    if (alpha == 0) {
      t.label2 = " x = k 360\xB0";
      t.label5 = " x = k 360 ";
      t.label8 = t.label9 = " 2Kp";
    } else if (alpha == 180) {
      t.label8 = t.label9 = " p + 2Kp";
    }
  } else {
    t.secondFamilyVisible = false;
    if (tangentUndefined(functionIndex, alpha)) {
      // tan x never takes the value: no x solves the equation, and the
      // asymptote's directions are no roots.
      t.label1 = "tan = inf";
      // Labels 5, 8 and 9 stay empty on this path, and both visibility flags are false by the time
      // it returns.
      t.label2 = " " + hintTexts[noSolutionRow];
      t.firstFamilyPiVisible = false;
      return t;
    }
    t.label1 = " tan x = " + valueText(functionValue(tangentIndex, alpha)) + " ";
    t.label2 = familyText("x", alpha, 180, true);
    // At 0 the period alone, as the sine and the cosine write it.
    t.label8 = firstFamilyPi(alpha, functionIndex);
  }
  return t;
}

std::vector<Arc> equationArcs(const SolverFrame& frame, int functionIndex, int alpha) {
  const Extended t = radians(alpha);
  const Single aqua = 1.0f;    // radius Round(R (3 + k) / 3): 4R/3
  const Single yellow = 0.5f;  // 7R/6
  auto arc = [&](Single k, int sx, int sy) {
    // The exact comparison of k is sound because the callers below pass the same two constants.
    return arcFromPositiveX(frame, k, sx, sy, t, k == aqua ? Colour::aqua : Colour::yellow);
  };
  // The signs mirror the direction of alpha: (-1, -1) is 180 - alpha, (1, 1) is -alpha and (-1, 1)
  // is alpha + 180, while (1, -1) is alpha itself.
  if (functionIndex == sineIndex) return {arc(aqua, 1, -1), arc(yellow, -1, -1)};
  if (functionIndex == cosineIndex) return {arc(yellow, 1, 1), arc(aqua, 1, -1)};
  if (tangentUndefined(functionIndex, alpha)) return {};
  return {arc(yellow, 1, -1), arc(aqua, -1, 1)};
}

SolverPicture equationPicture(const SolverFrame& frame, int functionIndex, int alpha,
                              Redraw redraw) {
  const Copy whole{0, 0, frame.graphWidth(), frame.graphHeight(), frame.graphLeft(), 0};
  SolverPicture p = solverPicture(frame, functionIndex, alpha, redraw, {whole},
                                  equationArcs(frame, functionIndex, alpha));
  // No solution: no dotted line marks an asymptote as a root.
  if (tangentUndefined(functionIndex, alpha)) p.solutionLines.clear();
  // The lines are removed after solverPicture has built them, and the rest of the picture is left
  // as it is.
  return p;
}

const std::vector<LabelDesign>& equationLabels() {
  // The rows go by position on the panel, not by number; the first value is the label number that
  // the window's showSolution uses.
  static const std::vector<LabelDesign> labels = {
      {1, 152, 33, 145, Colour::lime},          {2, 152, 97, 145, Colour::aqua},
      {7, 152, 129, 25, Colour::aqua},          {8, 176, 129, 121, Colour::aqua, true},
      {5, 152, 169, 145, Colour::yellow},       {10, 152, 201, 25, Colour::yellow},
      {9, 176, 201, 121, Colour::yellow, true},
  };
  return labels;
}

}  // namespace trigonometry
