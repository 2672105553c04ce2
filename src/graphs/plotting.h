// The plotting conventions shared by every plotting tool: the mapping of the
// plane onto the client area, the grid and axes, the continuity rule that
// joins consecutive samples of a curve, and the pointer read-out.
// Plain C++: the windows only draw what these routines compute.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/vgenerale.h"

namespace graphs {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Segment {
  Point a;
  Point b;
  bool operator==(const Segment&) const = default;
};

// Nearest integer, halves to even. A value that no pixel can hold raises
// the run-time error.
int roundPixel(double v);

// Fixed decimals without leading blanks (Str(v : 1 : decimals)).
std::string fixedText(double v, int decimals);

// The first n characters of a text.
std::string cutText(const std::string& text, std::size_t n);

// Pixels per unit for the item of a scale combo ("0.1" .. "10").
Single scaleFor(int comboItem, int unitaGriglia);

// One plotting tool's view of the plane.
struct PlotFrame {
  int clientWidth = 0;
  int clientHeight = 0;
  int unitaGriglia = 1;
  Single scalaX = 0;  // 0 before the first drawing
  Single scalaY = 0;
  int originX = 0;
  int originY = 0;
  int centreX = 0;  // abscissa and ordinate of the screen's centre, in units
  int centreY = 0;

  void readScales(int itemX, int itemY);
  // The origin from the centre up-downs and the current scales.
  void computeOrigin();
  // The origin at the client centre (tools without centre up-downs).
  void centreOrigin();

  int screenX(Single offset) const { return originX + roundPixel(offset); }
  int screenY(Single offset) const { return originY - roundPixel(offset); }
  Point screen(Single xOffset, Single yOffset) const {
    return {screenX(xOffset), screenY(yOffset)};
  }

  // The sampled interval: from the left edge to the right edge.
  Single firstX() const;
  Single lastX() const;
  // Ordinate offset of the screen's centre (the band of the continuity rule
  // is centred on it).
  Single centreShift() const { return static_cast<Single>(centreY) * scalaY; }
};

// A sample of a function: its value and whether the engine could compute it.
struct Sample {
  Single value = 0;
  bool ok = false;
};
using Evaluator = std::function<Sample(Single x)>;

// The continuity rule: a sample is visible when it is defined, lies
// strictly inside the band from lowerBound to 5 client heights around the
// centre ordinate, and moved less than 1.1 client heights from the
// previous sample. A segment joins two visible samples.
struct Continuity {
  Single prevX = 0;
  Single prevV = 0;
  bool previousVisible = false;
  bool currentVisible = false;

  void reset() { previousVisible = currentVisible = false; }
  void prime(Single x, Single v) {
    prevX = x;
    prevV = v;
  }
  // Sets currentVisible; true when a segment joins the previous sample to
  // this one.
  bool test(Single v, bool ok, int clientHeight, int lowerBound, Single centreShift);
  // The same without the band: true when both samples are defined and less
  // than 1.1 client heights apart. The searches use it, so that a pole or a
  // break separates two samples but a point above or below the screen does
  // not.
  bool testUnbroken(Single v, bool ok, int clientHeight);
  // The previous values move on.
  void advance(Single x, Single v);
};

bool visibleSample(Single v, Single prevV, bool ok, int clientHeight, int lowerBound,
                   Single centreShift);
bool closeToPrevious(Single v, Single prevV, int clientHeight);

// Grid and axes: the lines and points that disegnaAssi draws.
struct AxesPicture {
  std::vector<Segment> grayLines;
  std::vector<Point> grayPoints;
  std::array<Segment, 2> axes;  // x axis, y axis (silver)
};
AxesPicture axesPicture(const PlotFrame& frame, bool grid);

// The pointer read-out: "x = ... ; y = ..." with each number cut to five
// characters.
std::string coordinateText(const PlotFrame& frame, int px, int py, int decimals = 2);

// An arrowhead: tip at the axis end, the two other corners `back` pixels
// back along the axis (direction dx, dy of unit length in pixels) and 3
// pixels to either side.
std::array<Point, 3> arrowHead(Point tip, int dx, int dy, int back = 5);

}  // namespace graphs
