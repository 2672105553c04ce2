// The polar curves tool: r(t) drawn one sample per tick at (r cos t, r sin t)
// with the x scale on both axes, over gray ticks and axes and the silver
// polar axis. Plain C++: the window runs Timer1 and draws what this returns.
#pragma once

#include <array>
#include <string>

#include "graphs/curvefamily.h"
#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace graphs {

// The polar tool's disegnaAssi: the client area cleared to black, ticks 3
// pixels to each side and dots in gray, the two axes in gray too.
Figure polarAxes(const PlotFrame& frame);
// The polar axis in silver, from the client centre to the right edge.
Shape polarAxis(const PlotFrame& frame);

// The point of r at t in pixels: radius r x scalaX, (cos t, sin t) x radius.
CurvePoint polarPoint(Single r, bool defined, Single t, Single scalaX);

class PolaModel {
 public:
  // FormCreate: showAxes, d 20, radians; the grid unit from the screen width.
  void create(int screenWidth);
  // formactivate / FormDeactivate, as the parametric tool's.
  void activate(int clientWidth, int clientHeight);
  void deactivate() { run_.abandon(); }
  // The dialog's OK: the checked texts of r, tmin, tmax, d and the
  // multiplier; a running drawing stops; armed.
  void confirm(const std::array<std::string, 3>& checked, int d, int multiplier);
  // The dialog closed with Cancel: nothing is drawn until a confirmation;
  // a drawing under way goes on.
  void cancelled() { armed_ = false; }

  struct Start {
    bool started = false;
    Figure figure;        // axes (when asked) and the polar axis, before the first tick
    std::string failure;  // Label2: "Errore di sintassi" (row 154)
  };
  // Either scale combo changed: graphReady cleared; nothing is redrawn.
  void scaleChanged() { graphReady = false; }

  // disegna: tmin, tmax evaluated and r compiled from the confirmed texts;
  // the y combo is not read.
  Start startCurve(int itemX, int clientWidth, int clientHeight, bool axes);
  // Timer1: one sample; at the end graphReady := true.
  CurveTick tick(int clientWidth, int clientHeight);
  CurveEvaluator evaluator() const;

  bool armed() const { return armed_; }
  const PlotFrame& frame() const { return frame_; }
  const CurveRun& run() const { return run_; }

 private:
  PlotFrame frame_;
  CompiledFormula r_;
  std::array<std::string, 3> confirmed_;
  int d_ = 20;
  int multiplier_ = 10;
  CurveRun run_;
  bool armed_ = false;
};

}  // namespace graphs
