// The algebraic second-degree inequalities a x^2 + b x + c > 0 and
// a x^2 + b x + c < 0 with Single coefficients: the expression, the
// discriminant, the two solution sets as texts, and the parabola
// y = a x^2 + b x + c coloured by its sign. Plain C++, no Qt; texts are
// Windows-1252 bytes ("\xB2" is the square sign).
#pragma once

#include <string>

#include "core/vgenerale.h"
#include "graphs/figure.h"

namespace trigonometry {

// The answer words of the current language: "per", "sempre", "mai".
struct InequalityWords {
  std::string per;
  std::string always;
  std::string never;
};

struct AlgebraicTexts {
  std::string label1;  // "y = 1.00 x² -2.00 x -3.00"
  std::string label4;  // "  D = 16.0000  " (Symbol: D shows delta)
  std::string label5;  // "  a = 1.0000  "
  std::string label2;  // the set of "> 0"
  std::string label3;  // the set of "< 0"
};

// Every text from the coefficients; the expression is built from the
// edits' texts (coefficientText of coefsolvermath.h). Numbers are Str(v:1:4) cut to 9
// characters. D = b b - 4 a c is kept as a Single; D = 0 is exact zero. With
// a = 0 the first-degree answer x > -c/b or x < -c/b; with a = b = 0 no
// answer and no expression.
AlgebraicTexts algebraicInequality(Single a, Single b, Single c, const InequalityWords& words);

// The picture (W div 2) x H: black, the white axes through (W div 4, H div
// 2), and the parabola at 20 pixels per unit sampled every 0.1 from
// -(W div 4) / 20 - 1 to (W div 4) / 20, each segment aqua when its end lies
// above the x axis by the pixel rounding and yellow otherwise; a sample
// 30000 pixels or more from the top is skipped.
graphs::Figure parabolaFigure(int clientWidth, int clientHeight, Single a, Single b, Single c);

}  // namespace trigonometry
