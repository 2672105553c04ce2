// The mathematics of the inverse-functions tool: the samples of its seven
// built-in functions, each on an interval where it is invertible, the
// polyline of the function, the bisector y = x and the mirror image of the
// very same samples. No expression engine. Plain C++, no Qt.
//
// The window (Tfinversa) calls:
//   create:        InverseFrame f{clientW, clientH, clientW / 2, clientH / 2, screenW};
//   disegnaClick:  run functionFigure(item, f); Panel1 := functionPanel(item),
//                  Panel2 := inversePanel(item); disegna off, inversa on;
//   inversaClick:  run inverseFigure(item, f) over what is shown; disegna on, inversa off.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphs/figure.h"

namespace graphs {

inline constexpr int inverseFunctionCount = 7;

// The combo's items and the names of the inverses (one language for all).
extern const std::array<const char*, inverseFunctionCount> inverseItems;
extern const std::array<const char*, inverseFunctionCount> inverseNames;

struct InverseFrame {
  int clientWidth = 0;
  int clientHeight = 0;
  int originX = 0;  // ClientWidth div 2 and ClientHeight div 2 at the creation
  int originY = 0;
  int screenWidth = 0;  // the scale is Screen.Width / 10 pixels per unit
};

struct UnitPoint {
  double x = 0;
  double y = 0;
};

// The samples of item 1..6 in units, in drawing order; item 1 starts at the
// origin. Items 2..5 hold both ends of their intervals (x = start + k pi/20).
// Item 0 (y = 3x) has no samples: it is one line (see functionLine).
std::vector<UnitPoint> inverseSamples(int item, const InverseFrame& frame);

// A sample's pixel and the pixel of its mirror image (coordinates exchanged).
Point samplePixel(const InverseFrame& frame, UnitPoint p);
Point mirrorPixel(const InverseFrame& frame, UnitPoint p);

// The polyline of the function (yellow) and of its inverse (white).
std::vector<Point> functionPolyline(int item, const InverseFrame& frame);
std::vector<Point> inversePolyline(int item, const InverseFrame& frame);
// The bisector y = x (red), across the client height.
Segment bisector(const InverseFrame& frame);

// disegnaClick: black client area, silver axes, the function in yellow.
Figure functionFigure(int item, const InverseFrame& frame);
// inversaClick: the red bisector and the white inverse, over the picture.
Figure inverseFigure(int item, const InverseFrame& frame);

// The bottom panels: "  " + text + "  ".
std::string functionPanel(int item);
std::string inversePanel(int item);

}  // namespace graphs
