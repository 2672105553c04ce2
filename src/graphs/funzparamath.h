// The parametric curves tool: x(t), y(t) drawn one sample per tick, its
// curve record (what the curve and its three images are drawn from), the
// start of a drawing with its failure texts, and the pointer read-out.
// Plain C++: the window runs Timer1..Timer4 and draws what this returns.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "graphs/curvefamily.h"
#include "graphs/figure.h"
#include "graphs/funztrasfmath.h"
#include "graphs/plotting.h"
#include "graphs/trasformate.h"

namespace graphs {

// What a curve is drawn from, taken when it starts: the checked x, y texts
// (the slots' texts at that moment), tmin, tStep and N. The curve's ticks
// and the images use only this, whatever the slots hold later.
struct ParaRecord {
  std::string x;
  std::string y;
  CurveEnds ends;
};

// The grid and axes (disegnaAssi; clears to black) or, without axes, the
// client area cleared to black.
Figure paraBackground(const PlotFrame& frame, bool axes, bool grid);

class ParaModel {
 public:
  // FormCreate: the tool's defaults of the shared state (showAxes, d 20,
  // no grid, the transformations' parameters, every picture stale) and the
  // grid unit from the screen width (kept in an int: no screen is too
  // wide).
  void create(int screenWidth);
  // formactivate: the origin at the client centre; nothing is drawn until a
  // dialog is confirmed again. FormDeactivate abandons a running drawing.
  void activate(int clientWidth, int clientHeight);
  void deactivate();
  // The dialog's OK: the checked texts of x, y, tmin, tmax (the slots it
  // wrote), d and the multiplier; a running drawing stops; armed; the curve
  // and its images stale. Later slot writes by other tools change nothing.
  void confirm(const std::array<std::string, 4>& checked, int d, int multiplier);
  // The dialog closed with Cancel: as after an activation, nothing is drawn
  // until a confirmation; a drawing under way goes on.
  void cancelled() { armed_ = false; }
  // A scale combo changed: the curve must be drawn again (graphReady
  // cleared too); nothing is redrawn.
  void scaleChanged();

  // disegna with " f(t)": tmin and tmax evaluated, x and y compiled from
  // the confirmed texts (failures: the engine's text and " in t min  ",
  // " in t max  ", " in x  ", " in y  ", at most 72 characters); the record
  // taken; the images made stale.
  struct Start {
    bool started = false;
    bool showPicture = false;  // the curve is complete: show picture 0
    Figure figure;             // what to draw before the first tick
    std::string failure;       // Label2 (empty when started or nothing done)
  };
  Start startCurve(int itemX, int itemY, int clientWidth, int clientHeight, bool axes, bool grid);

  // Timer1: one sample of the curve from the record. A run-time error stops
  // the run and is raised again.
  CurveTick tickCurve(int clientWidth, int clientHeight);
  // The evaluator of the record's x(t), y(t) in pixels (an image's rule
  // wraps it), compiled once per run.
  CurveEvaluator curveEvaluator() const;

  // An image of the complete curve (Timer2..Timer4): the rule maps each
  // sample of the record (pixels from the origin) to the drawn point; an
  // undefined sample is skipped. False (nothing starts) unless the curve is
  // complete.
  using ImageRule = std::function<CurvePoint(const CurvePoint&)>;
  bool startImage(CurveWindow window, ImageRule rule);
  CurveTick tickImage(int clientWidth, int clientHeight);

  // The images of the complete curve under the current shared parameters:
  // the rule of each mode (symmetry, roto-translation, linear map) in this
  // frame, its window, and the preparation of the window before it.
  ImageRule imageRule(TrasfMode mode) const;
  static CurveWindow imageWindow(TrasfMode mode);
  Preparation imagePreparation(TrasfMode mode) const;
  // The saved picture of an image may be shown again while it was drawn
  // from this very curve (the same drawing: a new drawing after a scale
  // change makes all three stale) with the parameters shown now.
  bool imageReady(TrasfMode mode) const;
  void imageDrawn(TrasfMode mode);

  // The read-out under the pointer (right-aligned by the window), only
  // while the curve is complete.
  std::optional<std::string> readout(int px, int py) const;

  bool armed() const { return armed_; }
  bool curveComplete() const { return curveComplete_; }
  const ParaRecord& record() const { return record_; }
  const PlotFrame& frame() const { return frame_; }
  const CurveRun& run() const { return run_; }
  const CurveRun& imageRun() const { return image_; }
  // The error shown when the curve stops at an undefined sample.
  static std::string undefinedText();

 private:
  PlotFrame frame_;
  ParaRecord record_;
  CompiledFormula x_;
  CompiledFormula y_;
  std::array<std::string, 4> confirmed_;
  int d_ = 20;
  int multiplier_ = 10;
  CurveRun run_;
  CurveRun image_;
  ImageRule rule_;
  bool armed_ = false;
  bool curveComplete_ = false;
  int drawing_ = 0;  // counts the curve's drawings: the images' records name theirs
  ImageRecord<SymmetryParams> symmetry_;
  ImageRecord<RotoParams> roto_;
  ImageRecord<AffineParams> affine_;
};

}  // namespace graphs
