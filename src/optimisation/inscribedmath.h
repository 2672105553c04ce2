// The inscribed-figure problems: a plane figure whose shape follows one
// integer variable (an angle in degrees, or a length in pixels), and two
// of its quantities, Q (a perimeter or a diagonal, lime) and the area S
// (aqua), whose greatest or least value the student looks for. The window
// shows the figure on the left, the graphs of Q and S in the graph bitmap
// with a marker at the current value, and a panel of values: the variable,
// the lengths, both quantities and their derivatives. The optimum is where
// both derivatives read 0 and the marker stands under the top (or the
// bottom) of the curves.
//
// The five problems are one model set up by a record (InscribedProblem):
// the rectangle in a circle (retinscrittomath.h), the triangle in a circle
// (trinscrittomath.h), the trapezium in a semicircle (trainscrittomath.h),
// the rectangle of given perimeter (rettangolomath.h) and the square in a
// square (qusuqumath.h). Plain C++, no Qt; texts are Windows-1252.
//
// Window: create() in its creation; graphBitmap() drawn into the graph
// bitmap at the activations the frame row names; a paint puts the graph
// bitmap at (W div 2 + 2, 0) and draws paint() over the window.
#pragma once

#include <string>
#include <vector>

#include "optimisation/optimisationframe.h"

namespace optimisation {

// Sin and Cos of an angle in degrees (the angle times pi/180).
long double sinDeg(long double degrees);
long double cosDeg(long double degrees);

// A label of the value panel: its place in the panel and its colour; a
// wide label is 81 pixels wide, the others 65.
struct InscribedLabel {
  const char* name;
  int left;
  int top;
  Colour colour;
  bool wide = false;
};

// The bottom bar of the angle tools: the formula of Q (lime), a bevel, the
// formula of S (aqua), a bevel, the status label. The other tools show
// the status in the bar itself.
struct FormulaBar {
  const char* panel1 = nullptr;  // the formula of Q; nullptr: no formula panels
  int panel1Left = 0, panel1Width = 0;
  int bevel2Left = 0;
  const char* panel2 = nullptr;  // the formula of S
  int panel2Left = 0, panel2Width = 0;
  int bevel1Left = 0;
  int statusLeft = 4;  // the status label's left edge
};

// What a problem computes for the variable's value v: the texts of its
// labels (in the order of the record's labels) and the pictures.
struct InscribedProblem {
  int k;              // entry of toolClosed (its frame row)
  int spostaHintRow;  // hint of `sposta`
  const char* valuePanel;
  int panelHeight;  // the panel is 113 wide
  std::vector<InscribedLabel> labels;
  FormulaBar bar;
  Rect panel3;  // the black panel under the control bar (its top follows the bar)
  const char* variableName;
  const char* quantityName;
  bool angleScale;  // the scale marks "45°" and "90°" with their texts

  // The size constant from the screen's width.
  int (*sizeConstant)(int screenWidth);
  // The range of `sposta` once the size is known (nullptr: the design's).
  void (*range)(MainUpDown& sposta, int K);
  // The label texts; atCreation is the first computation, in the creation.
  std::vector<std::string> (*labelTexts)(int K, int v, bool atCreation);
  // The graph's variable for v, and its last value (the first is 0).
  int (*graphVariable)(int K, int v);
  int (*graphLast)(int K);
  // The two scale marks, as offsets from W div 20.
  int (*tick1)(int K);
  int (*tick2)(int K);
  // The curves' start heights above the axis, and the heights at i.
  int (*qStart)(int K);
  int (*sStart)(int K);
  long double (*yQ)(int K, int i);
  long double (*yS)(int K, int i);
  // The figure for v (after the figure half is framed), in window
  // coordinates; the marker is the family's.
  Figure (*figure)(const Split& split, int K, int v, const TextMeasure& m);
};

inline constexpr int inscribedPanelWidth = 113;
inline constexpr int inscribedLabelWidth = 65;
inline constexpr int inscribedWideLabelWidth = 81;
inline constexpr int inscribedAiutoHintRow = 4;

// The number of a value label: a whole number as its digits, never cut; a
// real as Str(v:1:2) cut to the capacity, never through its whole part.
std::string inscribedNumber(long long v);
std::string inscribedNumber(float v, int capacity);
// "x = 25°": the angle label of the three angle tools.
std::string angleLabel(int x);

class InscribedModel {
 public:
  explicit InscribedModel(const InscribedProblem& p) : problem(&p) {}

  const InscribedProblem* problem;
  int W = 0, H = 0;  // the client size now
  int K = 0;         // the size constant, from the screen
  MainUpDown sposta;
  int v = 0;  // the variable, a copy of the position of `sposta`
  std::vector<std::string> labels;

  // FormCreate: the size, the range of `sposta`, the first values.
  void create(int clientWidth, int clientHeight, int screenWidth);
  void resize(int clientWidth, int clientHeight);
  void spostaClick(int position);
  // FormKeyDown: the tool's two arrow keys step `sposta`, then the
  // recompute whatever the key.
  void keyDown(Arrow arrow);
  void ricalcola();

  const FrameRow& frame() const { return frameRow(problem->k); }
  Split split() const { return {W, H}; }
  // The value panel, centred on (3W div 4, 3H div 4).
  Point valuePanelAt() const;
  // The graph's variable now and the marker's x on the window.
  int graphValue() const { return problem->graphVariable(K, v); }
  int markerX() const;

  // The graph bitmap: axes, names, scale marks, arrowheads, the Q curve in
  // lime and the S curve in aqua.
  Figure graphBitmap(const TextMeasure& m) const;
  // An activation clears the figure half: the black rectangle with a black
  // pen.
  Figure clearFigureHalf() const;
  // FormPaint after the graph bitmap: the figure half framed in white,
  // the figure, its letters and marks, and the marker.
  Figure paint(const TextMeasure& m) const;
};

}  // namespace optimisation
