// Second-degree trigonometric equations a f(x)^2 + b f(x) + c = 0 with
// f = sin, cos or tan: the roots t of the quadratic, each root's angles in
// degrees and as fractions of pi with their periods, and the construction
// of each root on the unit circle and on the graph of f. Plain C++, no Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trigonometry/coefsolvermath.h"

namespace trigonometry {

// The construction of one root: its principal angle x, the root t and the
// arcs' factor k (0.2 the first root, 0.6 the second, 0 a single root).
struct RootConstruction {
  Extended x = 0;
  Extended t = 0;
  Single k = 0;
  bool second() const { return k >= 0.5f; }
};

// The texts that stand for tables' rows in the labels.
struct QuadraticEquationWords {
  std::string outOfRange;  // " fuori intervallo"
  std::string everyX;      // "R": a = b = c = 0
  std::string noX;         // "Ø": a = b = 0, c <> 0
};

struct QuadraticEquationResult {
  QuadraticRoots roots;
  // Label1 .. Label14 (index 0 unused).
  std::array<std::string, 15> labels;
  // Label5, Label9, Label10, Label12, Label13, Label14: the second family
  // of each root (not for the tangent).
  bool secondFamilies = true;
  std::vector<RootConstruction> constructions;
};

// A tangent root's angle in whole degrees: rounded, but kept within the
// elementary tangent's range -89 .. 89, short of the asymptotes 90 + k 180
// where tan x is not defined (a root beyond tan 89.5 degrees is written 89).
int tangentRootDegrees(Extended angle);

// solveQuadraticTrig's texts and constructions for the function (0 sin, 1
// cos, 2 tan).
QuadraticEquationResult solveQuadraticTrig(int functionKind, Extended a, Extended b, Extended c,
                                           const QuadraticEquationWords& words);

// "a (sin x)^2 + b sin x + c = 0" and the like: the bottom bar.
std::string quadraticEquationText(int functionKind);

// The lines and arcs of one root, in drawing order: the ray, the dotted
// chord or tangent line, the second ray; the two arcs; the value segment,
// the level line over the graph and the dotted solutions on the graph.
struct RootPicture {
  std::vector<Line> rays;
  std::vector<Arc> arcs;
  std::vector<Line> marks;
};
RootPicture rootPicture(const SolverFrame& frame, int functionKind, const RootConstruction& root);

// The labels of the result panel, as designed.
const std::vector<LabelDesign>& quadraticEquationLabels();

}  // namespace trigonometry
