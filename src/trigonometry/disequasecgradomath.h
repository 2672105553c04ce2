// Second-degree trigonometric inequalities a f(x)^2 + b f(x) + c >= 0 and
// < 0 with f = sin, cos or tan: the roots of the quadratic in t = f(x), the
// set of t of each inequality, its x-intervals in degrees with their
// period, the colour bands over the graph of f, the ring around the unit
// circle coloured the same way, and the directions of the roots. Blue on
// the graph and aqua on the ring mark >= 0, red marks < 0. Plain C++, no Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trigonometry/coefsolvermath.h"

namespace trigonometry {

struct QuadraticInequalityWords {
  std::string everyX = "R";  // the whole set
  std::string noX = "\xD8";  // the empty set
};

struct QuadraticInequalityResult {
  Extended discriminant = 0;
  Extended root1 = 1;  // root1 <= root2
  Extended root2 = 1;
  Extended angle1 = 0;  // principal angles (0 for a root out of range)
  Extended angle2 = 0;
  int degrees1 = 0;
  int degrees2 = 0;
  // Label1 the inequality ">= 0", Label2 its set of t, Label5 and Label14
  // its x-intervals; Label3 "< 0", Label4, Label12, Label16 the same.
  std::array<std::string, 17> labels;
};

QuadraticInequalityResult solveInequality(int functionKind, Extended a, Extended b, Extended c,
                                          const QuadraticInequalityWords& words = {});

// "a (sin x)^2 + b sin x + c >= 0" and "... < 0".
std::string inequalityText(int functionKind, bool negative);

// What the picture is made of.
struct InequalityPicture {
  Colour whole;                  // the band of the whole range (the tangent: the whole graph)
  Colour between;                // the band between the roots
  Colour ringOuter;              // the ring
  Colour ringInner;              // the ring where the expression changes sign
  std::vector<Box> bands;        // in the graph bitmap: whole, then between
  std::vector<Box> bandGaps;     // black over the bands: the tangent's asymptotes
  Box ringBitmap;                // (2R + 20) square; its outline of radius R + 10
  Arc ring;                      // the whole ring on the form in the outer colour
  std::vector<Copy> ringCopies;  // from the ring bitmap onto the form
  std::vector<Box> ringGaps;     // black: the tangent's asymptotes, in neither set
  std::vector<Line> axes;        // gray
  Arc circle;                    // white, radius R
  std::vector<Line> radii;       // white: each root's directions through the centre
  std::vector<Line> graphMarks;  // silver: the solutions on the graph
};

InequalityPicture inequalityPicture(const SolverFrame& frame, int functionKind, Extended a,
                                    Extended b, Extended c, const QuadraticInequalityResult& r);

// The labels of the result panel, as designed.
const std::vector<LabelDesign>& quadraticInequalityLabels();

}  // namespace trigonometry
