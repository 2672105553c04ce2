// The frame of the trigonometric solver windows, written once for every
// solver: the layout of the client area (the unit circle on the left, the
// graph of the function at the top right, the result panel at the bottom
// right), the graph of sin, cos or tan, the circle picture with its rays,
// chords, arcs, axes and value segment, the threshold and solution lines
// over the graph, the value texts, the angle as a fraction of pi and the
// degree texts of a solution family. The members differ only by the values
// they pass (tick step, label offsets, axis end, curve colours, arcs).
//
// Plain C++: every piece comes out in client pixels with its colour, in the
// order the window draws it. Texts are Windows-1252 bytes (the degree sign
// is "\xB0"); in the Symbol font "p" shows pi.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ridisegnopendente.h"
#include "core/vgenerale.h"
#include "graphs/plotting.h"

namespace trigonometry {

using graphs::Point;

inline constexpr int sineIndex = 0;
inline constexpr int cosineIndex = 1;
inline constexpr int tangentIndex = 2;

enum class Colour {
  black,
  white,
  gray,
  silver,
  aqua,
  yellow,
  lime,
  blue,
  red,
  fuchsia,
  purple,
  navy,
  maroon
};

struct Line {
  Point a;
  Point b;
  Colour colour = Colour::white;
  int width = 1;
  bool dotted = false;
  bool operator==(const Line&) const = default;
};

// A rectangle by its edges, the right and bottom edges left out (the
// canvas's rectangle and ellipse calls).
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Box&) const = default;
};

// A widget's place and size.
struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement&) const = default;
};

// An arc of the circle inscribed in box, counterclockwise on the screen
// from the ray through start to the ray through end (the canvas's arc;
// equal rays give the whole circle).
struct Arc {
  Box box;
  Point start;
  Point end;
  Colour colour = Colour::white;
  bool operator==(const Arc&) const = default;
};

// A filled triangle, outline and fill in one colour.
struct Triangle {
  std::array<Point, 3> p;
  Colour colour = Colour::white;
  bool operator==(const Triangle&) const = default;
};

enum class Font { bold, symbol };  // bold MS Sans Serif; Symbol, no style

// A text with its cell's top-left corner at (x, y).
struct Text {
  int x = 0;
  int y = 0;
  std::string text;
  Font font = Font::bold;
  Colour colour = Colour::white;
  bool operator==(const Text&) const = default;
};

// A 1:1 copy of a rectangle of the graph bitmap onto the form.
struct Copy {
  int sourceX = 0;
  int sourceY = 0;
  int width = 0;
  int height = 0;
  int destX = 0;
  int destY = 0;
  bool operator==(const Copy&) const = default;
};

enum class Redraw { full, light };

// ---------------------------------------------------------------------------
// Layout.

struct SolverFrame {
  int width = 0;   // W, the client width at the moment of drawing
  int height = 0;  // H
  int radius = 0;  // R, fixed when the window is created

  // R: the screen width div 8.
  static int circleRadius(int screenWidth) { return screenWidth / 8; }

  // The circle's centre (W div 4, H div 2).
  int centreX() const { return width / 4; }
  int centreY() const { return height / 2; }
  Point centre() const { return {centreX(), centreY()}; }
  // L = 3R/2 in floating point: the length of the drawn rays.
  Extended rayLength() const { return static_cast<Extended>(radius) * 3 / 2; }

  // The graph bitmap is drawn at (W div 2, 0); each copy of the graph is
  // (W div 2) x (H div 2) with its origin at (W div 4, H div 4).
  int graphLeft() const { return width / 2; }
  int graphWidth() const { return width / 2; }
  int graphHeight() const { return height / 2; }
  int graphOriginX() const { return width / 4; }
  int graphOriginY() const { return height / 4; }
  // The origin of the lines drawn over the graph on the form: (3W div 4,
  // H div 4).
  int formOriginX() const { return 3 * width / 4; }
  static constexpr int pixelsPerRadian = 20;
  // H / 10 pixels per unit, the real quotient.
  Extended pixelsPerUnit() const { return static_cast<Extended>(height) / 10; }

  // (W/4 + sx Round(cos t d), H/2 + sy Round(sin t d)); t in radians. With
  // the screen's y growing downwards, (1, -1) is the direction t, (-1, -1)
  // pi - t, (1, 1) -t and (-1, 1) pi + t.
  Point signedPoint(int sx, int sy, Extended t, Extended d) const;

  bool operator==(const SolverFrame&) const = default;
};

// The controls around the drawing.
struct PanelLayout {
  int bottomBarHeight = 0;  // sotto
  Placement panel1;         // the result panel: the bottom-right quarter
  int panel2Top = 0;        // the function's name in the bottom bar
  int panel2Height = 0;
  Placement panel3;  // the black strip under the control bar
};
PanelLayout panelLayout(int clientWidth, int clientHeight, int barHeight, int labelHeight,
                        int labelTop, int controlBarTop, int controlBarHeight);

// A label of the result panel (16 pixels high, bold 13-pixel font on black).
struct LabelDesign {
  int number = 0;  // LabelN
  int left = 0;
  int top = 0;
  int width = 0;
  Colour colour = Colour::white;
  bool symbol = false;  // the Symbol font (multiples of pi)
  bool rightJustified = false;
  Colour background = Colour::black;
  int height = 16;
  bool centred = false;  // the text centred in the label
};
inline constexpr int resultLabelHeight = 16;

// ---------------------------------------------------------------------------
// Angles and values.

// alpha in whole degrees to radians, in Extended.
Extended radians(int degrees);
// f(alpha) in Extended: sin, cos, or sin/cos for the tangent (the caller
// keeps the tangent away from odd multiples of 90).
Extended functionValue(int functionIndex, int alpha);
// The value written with 5 decimals, without leading blanks, cut to 7
// characters ('0.42262', '-0.4226').
std::string valueText(Extended value);
// An angle's decimal digits, cut to 7 characters.
std::string angleText(int degrees);

// "sin x", "cos x", "tan x": the combo's items, the bottom bar's name and
// the graph's title.
std::string functionName(int functionIndex);
// The text whose width in the bold font places the graph's title to the
// left of the y axis: "senxxx" for the sine, "cosxxx" otherwise.
std::string nameMeasureText(int functionIndex);

// The angle d in whole degrees as a fraction of pi with its period, for a
// label in the Symbol font: '5p/36 + 2Kp', 'p/1 + Kp' (periodKind >= 2 is
// the tangent's period). Empty for d <= 0. withoutOne leaves a denominator
// of 1 out ('p + 2Kp', '2p + 2Kp').
std::string piFraction(int d, int periodKind, bool withoutOne = false);

// A solution family in degrees: " " + variable + " = " + d + "° + k " +
// period + "°", and a trailing blank when asked (" x = 155° + k 360° ").
std::string familyText(std::string_view variable, int d, int period, bool trailingBlank);
// The first family of the sine and its like: " x = k 360°" for 0, the
// angle + 360 for a negative angle, without a trailing blank.
std::string firstFamilyText(std::string_view variable, int d);
// Its multiple of pi: " 2Kp" (" Kp" for the tangent's period) for 0, the
// angle + 360 for a negative angle.
std::string firstFamilyPi(int d, int periodKind, bool withoutOne = false);

// ---------------------------------------------------------------------------
// The graph: one copy per curve colour, one above the other in the bitmap.

struct GraphCopy {
  Colour curve = Colour::white;
  bool lowerHalf = false;  // every y moved by H div 2
};

struct GraphMember {
  int tickHalfCount = 2;       // ticks for i = -n .. n
  Extended tickPixels = 0;     // i * tickPixels from the origin: 20 pi (pi), 10 pi (pi/2)
  int piLabelOffset = 57;      // "p" at W/4 + this
  int twoPiLabelOffset = 118;  // "2p" at W/4 + this
  int axisEnd = 5;             // the x axis ends at 9W/20 + this
  std::vector<GraphCopy> copies;
  // The bitmap's height: H div 2 for one copy, H for two.
  int bitmapHeight(int clientHeight) const;
};

// Ticks at the multiples of pi, labels at 57 and 118, axis end + 5, a white
// curve: the equations tool.
GraphMember equationGraph();
// The same with labels at 55 and 114, axis end + 8, an aqua copy above and
// a yellow copy below: the inequalities tool.
GraphMember inequalityGraph();
// Ticks every pi/2, otherwise as the equations tool: the coefficient solvers.
GraphMember coefficientGraph();

struct GraphPicture {
  std::vector<Line> axes;        // white: the y axis, then the x axis
  std::vector<Text> texts;       // "x" and the name (bold), "p" "2p" "-p" "-2p" (Symbol)
  std::vector<Triangle> arrows;  // white: y axis, x axis
  std::vector<Line> ticks;       // white
  std::vector<Line> curve;       // the copy's curve colour
};

// The abscissas of the samples: from the Single -7.8539815 in steps of
// pi/100, each sum kept in a Single, while x <= 5 pi / 2 (500 samples).
std::vector<Single> sampleAbscissas();
// Each copy of the graph in bitmap pixels, in drawing order. nameWidth is
// the width of nameMeasureText() in the bold font. The bitmap is cleared to
// black first.
std::vector<GraphPicture> graphPictures(const SolverFrame& frame, const GraphMember& member,
                                        int functionIndex, int nameWidth);

// ---------------------------------------------------------------------------
// The circle picture, drawn on the form in this order.

struct CirclePicture {
  Box background;                  // black pen and brush: clears the left part
  Box circle;                      // white outline, black fill
  std::vector<Line> rays;          // white
  std::vector<Line> chords;        // white, dotted
  std::vector<Arc> arcs;           // the member's
  std::vector<Line> axes;          // gray
  std::vector<Triangle> arrows;    // gray, full redraw only
  std::vector<Line> valueSegment;  // lime, width 3
  std::vector<Box> gaps;           // black, filled over the arcs, under the axes
};

CirclePicture circlePicture(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw,
                            std::vector<Arc> arcs);

// The arc family: a square box of half side Round(R (3 + k) / 3) around
// the centre, counterclockwise from the ray through start to the ray
// through end.
int arcRadius(const SolverFrame& frame, Single k);
Arc solutionArc(const SolverFrame& frame, Single k, Point start, Point end, Colour colour);
// tan x is not defined straight up and down: the two squares, 9 pixels a
// side, that cut a ring of radius r around centre where it crosses the
// vertical through the centre, above and then below.
std::vector<Box> asymptoteGaps(Point centre, int r);
// From the +x axis (the point at the arc's radius) to the direction
// (sx, sy) of the angle t (radians) at distance L.
Arc arcFromPositiveX(const SolverFrame& frame, Single k, int sx, int sy, Extended t, Colour colour);
// From the direction (sx1, sy1) to the direction (sx2, sy2) of the angle t.
Arc arcBetween(const SolverFrame& frame, Single k, int sx1, int sy1, int sx2, int sy2, Extended t,
               Colour colour);

// ---------------------------------------------------------------------------
// The threshold y = f(alpha) and the solution lines over the graph.

// v, in units: f(alpha), kept in a Single in the light redraw. The tangent
// at |alpha| = 90 takes H div 2 (or its opposite when sin alpha < 0), which
// puts the threshold outside the window.
Extended thresholdValue(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw);
// The height of v above the graph's origin, in pixels: Round(H/10 v).
int thresholdPixels(const SolverFrame& frame, Extended v);
// Lime, from (11W/20, H/4 - Round(H/10 v)) to (19W/20, the same y).
Line thresholdLine(const SolverFrame& frame, Extended v);
// The solutions of f(x) = f(alpha) in the graph, in pixels from its origin.
std::vector<Extended> solutionAbscissas(int functionIndex, int alpha);
// Lime, dotted: from the x axis to the threshold at each abscissa.
std::vector<Line> solutionLines(const SolverFrame& frame, const std::vector<Extended>& abscissas,
                                Extended v);

// Everything one redraw puts on the form, in drawing order: the graph
// copied from the bitmap, the circle picture, the threshold line and (light
// redraw only) the solution lines.
struct SolverPicture {
  std::vector<Copy> graph;
  CirclePicture circle;
  Line threshold;
  std::vector<Line> solutionLines;
};

// The picture of one redraw from the member's graph copies and arcs.
SolverPicture solverPicture(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw,
                            std::vector<Copy> graph, std::vector<Arc> arcs);

// ---------------------------------------------------------------------------
// The state every member keeps.

struct AngleRange {
  int min = 0;
  int max = 0;
  bool operator==(const AngleRange&) const = default;
};

// The unit state of a solver window: the function, the angle (the up-down's
// position), R and the deferred full redraw. Every full redraw starts again
// at 25 degrees.
class SolverModel {
 public:
  static constexpr int startAngle = 25;

  // The up-down's range for each function.
  explicit SolverModel(std::array<AngleRange, 3> ranges) : ranges_(ranges) {}

  // FormCreate: R from the screen width, the sine, the range of the sine,
  // the angle 25, a full redraw pending.
  void create(int screenWidth);
  // aggiornaClick: takes the combo's item, sets the up-down's range and
  // requests a full redraw (the window then runs its activation handler).
  void chooseFunction(int itemIndex);
  // formactivate: true when the full redraw runs now; the angle is back at
  // 25. The light redraw follows it.
  bool activate();
  // spostaClick: the up-down's position, kept inside the range.
  void step(int position);

  int alpha() const { return alpha_; }
  int functionIndex() const { return functionIndex_; }
  int circleRadius() const { return radius_; }
  AngleRange range() const { return ranges_[static_cast<size_t>(functionIndex_)]; }
  const core::RedrawPending& redraw() const { return redraw_; }
  // ToolBar1 shows and Panel3 turns black with the first full redraw.
  bool toolBarVisible() const { return redraw_.drawnOnce(); }
  SolverFrame frame(int clientWidth, int clientHeight) const {
    return {clientWidth, clientHeight, radius_};
  }

 private:
  std::array<AngleRange, 3> ranges_;
  int alpha_ = startAngle;
  int functionIndex_ = sineIndex;
  int radius_ = 0;
  core::RedrawPending redraw_;
};

}  // namespace trigonometry
