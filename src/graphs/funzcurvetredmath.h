// The curves in space: x(t), y(t), z(t) in cartesian coordinates, r(t),
// z(t) in cylindrical and r(t), phi(t) in spherical ones (the angle about
// the vertical axis is t itself), drawn one sample per tick in a fixed
// oblique parallel projection: the x axis to the lower left, the y axis to
// the lower right, both 22.5 degrees below the horizontal, z up. The run
// is the animated-curve family's (curvefamily.h) with no window and no
// jump test, undefined samples bridged. Plain C++: the window runs Timer1
// and draws what this returns.
#pragma once

#include <string>
#include <vector>

#include "graphs/curvefamily.h"
#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace graphs {

struct SpacePoint {
  Single x = 0;
  Single y = 0;
  Single z = 0;
};

// The point of the curve of a kind from its expressions' values at t:
// 0 (first, second, third); 1 (r cos t, r sin t, z); 2 (r sin phi cos t,
// r sin phi sin t, r cos phi).
SpacePoint spacePoint(int kind, Single first, Single second, Single third, Single t);

// The projection with a = pi/8: X' = cos a (y - x), Y' = z - sin a (x + y),
// both times the scale: pixels from the origin, y upward.
CurvePoint spaceProjection(const SpacePoint& p, Single scale);

// disegnaAssi3D: the client area black unless `keep` (the overlay), then
// in silver the z axis through the origin from the top to the bottom, and
// the x and y axes across half the client width each way.
Figure spaceAxes(const PlotFrame& frame, bool keep);

class CurvetredModel {
 public:
  // FormCreate: showAxes, d 20, radians, variableMode 2, graphReady
  // cleared, the transformations' settings at their defaults; the grid unit
  // Screen.Width div 20 (one unit: the tool has no scale combos).
  void create(int screenWidth);
  // formactivate: the origin at the client centre; nothing is drawn until
  // a dialog is confirmed again. FormDeactivate abandons the drawing.
  void activate(int clientWidth, int clientHeight);
  void deactivate() { run_.abandon(); }
  // The dialog's OK: the kind, the checked texts in the kind's field order
  // (spaceDialog), d and the multiplier; a running drawing stops; armed;
  // graphReady cleared.
  void confirm(int kind, const std::vector<std::string>& checked, int d, int multiplier);
  // sovra: down, the next drawing keeps the picture and draws no axes
  // (showAxes and graphReady cleared); up, showAxes set again.
  void overlayClick(bool down);

  struct Start {
    bool started = false;
    Figure figure;        // the axes, or the client area cleared, before the first tick
    std::string failure;  // Label2
  };
  // disegna: tmin and tmax evaluated, the expressions compiled and
  // evaluated at tmin. A compile failure gives the engine's text and
  // " in t min  ", " in t max  ", " in x  ", " in y  ", " in z  " (at most 72
  // characters); an evaluation failure "Errore". Once started the tool is
  // disarmed: the next drawing needs a confirmed dialog.
  Start startDrawing(int clientWidth, int clientHeight, bool overlay);
  // Timer1: one sample; at the end graphReady := true.
  CurveTick tick(int clientWidth, int clientHeight);
  CurveEvaluator evaluator() const;

  bool armed() const { return armed_; }
  int kind() const { return kind_; }
  const PlotFrame& frame() const { return frame_; }
  const CurveRun& run() const { return run_; }

 private:
  PlotFrame frame_;
  CompiledFormula first_;
  CompiledFormula second_;
  CompiledFormula third_;
  std::vector<std::string> confirmed_;
  int kind_ = 0;
  int d_ = 20;
  int multiplier_ = 10;
  CurveRun run_;
  bool armed_ = false;
};

}  // namespace graphs
