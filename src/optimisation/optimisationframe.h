// The frame that the maximum-and-minimum tools share: the split of the
// client area into the figure (left half) and the graph (right half), the
// graph bitmap with its axes, arrowheads, names and curves, the marker at
// the current value, the main up-down with its two arrow keys, and the
// value texts. The tools differ only by their row of the frame table.
//
// Everything here is plain C++: a tool's window hands the client size, the
// up-down's position and the key pressed to its model, and draws the
// pictures the model returns (graphs::Figure, through graphs::drawFigure).
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphs/figure.h"

namespace optimisation {

// The drawing list the pictures are made of.
using graphs::arcShape;
using graphs::CellMeasure;
using graphs::Colour;
using graphs::Figure;
using graphs::lineShape;
using graphs::panelNumber;
using graphs::Point;
using graphs::polylineShape;
using graphs::rectangleShape;
using graphs::Shape;
using graphs::Stroke;
using graphs::TextFont;
using graphs::TextMeasure;
using graphs::transparent;
using graphs::transparentText;

// The hypotenuse of the legs a and b.
inline long double hyp(long double a, long double b) {
  return std::sqrt(a * a + b * b);
}

// A control's place; a width of 0 keeps the control's own width.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The main up-down of a tool and the keys that step it.
enum class StepKeys {
  RightLeft,  // Right +1, Left -1
  UpDown,     // Up +1, Down -1
  OwnArrows   // the up-down's own arrow keys (it has the keyboard focus)
};
enum class Arrow { Other, Left, Right, Up, Down };

struct MainUpDown {
  int min = 0;
  int max = 0;
  int position = 0;
  // A position kept within min..max (a range whose max fell below min
  // holds only min).
  int clamp(int p) const;
  void setRange(int newMin, int newMax);
  void setPosition(int p) { position = clamp(p); }
  // FormKeyDown: the key that means +1 adds one, the key that means -1
  // subtracts one, any other key leaves the position; the range holds it.
  void key(Arrow arrow, StepKeys keys);
};

// The row of a tool in the frame table.
enum class StaticDrawing { AtCreation, FirstActivation, EveryActivation, EveryPaint, EveryStep };
struct FrameRow {
  int k;                  // entry of toolClosed
  const char* className;  // "Tcrifle"
  int help;               // help topic
  const char* upDown;     // name of the main up-down
  bool vertical;          // orientation of the up-down
  int designMin, designMax, designPosition;
  StepKeys keys;
  int bitmaps;  // 2: figure and graph; 1: graph (Tprism: figure)
  StaticDrawing staticDrawing;
  const char* statusLine;  // control that shows the hints
  bool graph;              // false in Tprism
  int pixelsPerUnit;       // s: pixels per unit of the graph's variable
  int markerTopDivisor;    // the marker starts at H div this (0: no marker)
  bool sizeable;
};
const std::array<FrameRow, 9>& frameRows();
// The row of tool k of toolClosed (1, 4, 5, 17, 18, 19, 20, 22, 24).
const FrameRow& frameRow(int k);

inline constexpr int kVisione = 1;
inline constexpr int kCrifle = 4;
inline constexpr int kCrifra = 5;
inline constexpr int kPrism = 17;

// The client split: the figure bitmap W div 2 x H at (0, 0), the graph
// bitmap W div 2 x H div 2 at (W div 2 + 2, 0).
struct Split {
  int W = 0;
  int H = 0;
  int figureWidth() const { return W / 2; }
  int figureHeight() const { return H; }
  int graphWidth() const { return W / 2; }
  int graphHeight() const { return H / 2; }
  Point graphAt() const { return {W / 2 + 2, 0}; }
  // Graph coordinates: the origin, the top of the quantity's axis and the
  // right end of the variable's axis.
  Point origin() const { return {W / 20, (9 * H) / 20}; }
  int axisTop() const { return H / 10; }
  int axisRight() const { return (9 * W) / 20; }
};

// The graph bitmap without its curves: black, the axes in white, the names
// and the two white arrowheads, in the order of their drawing. The
// quantity's name stands at (W div 20 - 2 TW("a"), H div 10) with TW in
// the name's font, the variable's name at (9W div 20, 9H div 20).
struct AxisNames {
  std::string quantity;
  TextFont quantityFont;
  std::string variable;
  TextFont variableFont;
  Colour quantityColour = Colour::white;
};
Figure graphFrame(const Split& split, const AxisNames& names, const TextMeasure& measure);

// A curve: one vertex per integer value v of first..last at
// (W div 20 + s v, 9H div 20 - Round(height(v))), height(v) being the
// quantity times the tool's scale.
template <typename Height>
Shape curve(const Split& split, int first, int last, int s, Colour colour, Height height);
int curveY(const Split& split, double height);

// The marker of value v, in window coordinates: from ((11 W) div 20 + s v +
// 2, H div topDivisor) down to 9H div 20, white.
Shape marker(const Split& split, int v, int s, int topDivisor);

// A value label's number is panelNumber(x, decimals, capacity): Str(x:1:
// decimals) cut to the capacity of the tool's number text, the cut taking
// decimals only; a whole number shows as its digits, never cut.
std::string wholeText(long long v);

// ---------------------------------------------------------------------------

template <typename Height>
Shape curve(const Split& split, int first, int last, int s, Colour colour, Height height) {
  Shape c = polylineShape(colour, {});
  if (last >= first) c.points.reserve(static_cast<std::size_t>(last - first + 1));
  const Point o = split.origin();
  for (int v = first; v <= last; ++v) c.points.push_back({o.x + s * v, curveY(split, height(v))});
  return c;
}

}  // namespace optimisation
