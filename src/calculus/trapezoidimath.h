// The area under a fixed increasing curve as the common limit of the lower
// and the upper sums over n strips of equal width: the curve in client
// pixels, the sums, the exact area, the base picture and the rectangles of
// a step, and the window's model. Plain C++, no Qt.
//
// A window (two pictures W div 2 by H, black) calls:
//   create: model.create(W, H, screen width), draws
//     trapBase(W, H, model.s0, width of "hh") on the base picture;
//   activation and a change of kind: model.reset(kind, W);
//   mouse-down on continua: model.mouseDown();
//   click of continua, Enter and paint: copies the base picture onto the
//     working picture, draws model.step(kind, W, H) on it and copies the
//     working picture to the window.
// After each call it shows model.panels and enables tipo by
// model.tipoEnabled.
#pragma once

#include <string>

#include "calculus/figurekind.h"
#include "core/vgenerale.h"

namespace calculus {

inline constexpr int maxStrips = 130;

// The curve for t in 0 .. 25, with s0 the screen width plus 1: its height
// above the line 7H div 10, h(t) = sin(pi t / 15) s0 / 32 + s0 t / 80, and
// its pixel point (W div 8 + nint(s0 t / 100), 7H div 10 - nint(h(t))).
long double curveHeight(int s0, long double t);
Point curvePoint(int W, int H, int s0, long double t);

// (W div 10) H: the area below the line 7H div 10, added to every sum.
double baseArea(int W, int H);
// The area under the curve: the base area plus s0^2 (5/128 + 3/(1280 pi)),
// the exact integral of h over the abscissas s0 t / 100.
double exactArea(int W, int H, int s0);

// The strip sums over n strips, without the base area: the upper sum takes
// each strip's right end, the lower sum its left end.
struct StripSums {
  double lower = 0;
  double upper = 0;
};
StripSums stripSums(int s0, int n);

// The base picture: the axes with their arrowheads and names, the red curve
// closed down to the axis, the region under it filled white.
Figure trapBase(int W, int H, int s0, int hhWidth);
// A step's rectangles over the base picture: kinds 1, 2 the aqua parts of
// the upper rectangles above the curve (blue lines), kinds 0, 2 the yellow
// lower rectangles (olive lines).
Figure trapStrips(int kind, int W, int H, int s0, int n);

struct TrapPanels {
  bool lowerShown = false;  // Panel3, "s = " in the Symbol font: sigma
  bool upperShown = false;  // Panel4, "S = " in the Symbol font: capital sigma
  std::string exact;        // Panel1, always shown
  std::string lower;
  std::string upper;
  std::string width;  // Panel2, " s = " read as delta s; always shown
};

class TrapModel {
 public:
  void create(int W, int H, int screenWidth);
  // One strip's sums shown, then n := 2 and tipo disabled.
  void reset(int kind, int W);
  // A click's mouse-down: one strip more, up to 130.
  void mouseDown();
  // The drawing of the current n (the window draws it over a copy of the
  // base picture); enables tipo.
  Figure step(int kind, int W, int H);

  int s0 = 1;
  int n = 1;
  double area = 0;   // the base area A, fixed at creation
  double exact = 0;  // S, fixed at creation
  bool tipoEnabled = true;
  TrapPanels panels;
};

}  // namespace calculus
