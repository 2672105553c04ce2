// The mathematics of the graphical solution of equations: the equation cut
// at its first "=", its label, the graph of f sampled once per grid step
// with one scale for both axes, the 3-decimal read-out and the recentring
// click. Plain C++, no Qt.
//
// The window (Tfzeri) keeps a ZeriModel and calls:
//   Timmizeri OK:  checkEquation(nome text) -> on success model.confirm(w, h),
//                  Label1 := model.equationText; on failure the dialog stays
//                  open with errorText (model.equationText is set anyway);
//                  Cancel calls nothing;
//   cscalax:       model.scaleChanged(item);
//   disegna:       when model.pictureValid the saved picture; otherwise
//                  drawEquation(model.frame(w, h, g), f) in yellow over the
//                  axes of model.frame, the picture saved, model.drawn();
//   mouse move:    model.mouseMove(x, y, frame) gives the read-out;
//   click:         model.click(w).
#pragma once

#include <string>

#include "graphs/funzxpolimath.h"
#include "graphs/plotmembers.h"

namespace graphs {

inline constexpr const char* zeriDefaultEquation = " ln x + x = 0 ";
inline constexpr const char* zeriDefaultFunction = " ln x + x";

// The text before the first "=" (the whole text when it has none): the
// right-hand side is dropped, so "x^2 = 2" is read as x^2 = 0.
std::string equationLeftSide(const std::string& typed);
// " " + the left side + " = 0 ".
std::string equationLabel(const std::string& leftSide);

// Timmizeri's OK: the text cut, checked in variable mode 1 ("Stringa vuota"
// when nothing is left); on success slot 0 takes the normalised text and
// parseOk stays true. `equationText` takes the label whether or not it
// passed.
bool checkEquation(const std::string& typed, std::string& equationText);

// The graph of f: x from the left edge while x <= the right edge, in steps
// of 1 / unitaGriglia; the band from -3 client heights on the x axis. The
// first sample is never joined. A run-time error ends it as drawGraph does.
CurveDrawing drawEquation(const PlotFrame& frame, const Evaluator& f);

struct ZeriModel {
  std::string equationText = zeriDefaultEquation;
  int scaleItem = 3;
  int originX = 0;
  int originY = 0;
  int pointerX = 0;  // the pointer seen last while a drawing was shown
  int pointerY = 0;
  bool pictureValid = false;

  // A confirmed equation: the origin at the client centre, the picture
  // invalid.
  void confirm(int clientWidth, int clientHeight);
  void scaleChanged(int item);
  // The view for a drawing and for the read-out: one scale on both axes.
  PlotFrame frame(int clientWidth, int clientHeight, int unitaGriglia) const;
  // The pointer moved: recorded while the picture is valid; the read-out.
  Readout mouseMove(int x, int y, const PlotFrame& frame);
  // A click: the abscissa under the recorded pointer comes to the middle at
  // the next drawing. The origin stays within +-10^8 pixels.
  void click(int clientWidth);
  void drawn() { pictureValid = true; }
};

}  // namespace graphs
