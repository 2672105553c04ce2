// The animated trigonometric functions: the point P = (cos x, sin x) runs
// once round the unit circle in 160 steps of pi/80; the left half shows
// the segment of each chosen function with its construction, the right
// half draws the graphs one segment per step. Plain C++, no Qt.
//
// A window (W x H client, quadro the left half) calls:
//   create: model.create(W, H, metrics) (metrics: the width of "Z" and the
//     height of "y" in the bold font), then runs what model.start() returns
//     (the first drawing, before the window is shown: it starts Timer1);
//   Timer1: draw model.rightHalf() on the window, copy circlePicture on
//     quadro;
//   aggiorna: the same start(): draw `circlePicture` on the bitmap, `rightHalf`
//     on the window, copy the bitmap on quadro, start cadenza (or Timer1);
//   cadenza: model.tick(); on a step copy the tick's restore rectangles of
//     circlePicture on quadro, draw step.quadro() there and step.window() on
//     the window, write the panels; on the end copy circlePicture on quadro
//     and stop cadenza;
//   paus: pauseClick(); normale: normalClick(); passo: stepByStepClick();
//     continua or Enter: proceed(); veloci: setSpeed(position); pnumfunz:
//     setFunctionCount(n); the selectors: chooseFirst(item),
//     chooseSecond(item); the window then reads interval(), pauseDown()
//     and the enabled states.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

// The selectors' items.
enum TrigFunction : int {
  sineFunction = 0,
  cosineFunction = 1,
  tangentFunction = 2,
  cosecantFunction = 3,
  secantFunction = 4,
  cotangentFunction = 5,
};
inline constexpr int functionCount = 6;
inline constexpr int lastStep = 160;

// "sen x = ", "cos x = ", "tan x = ", "cosec x = ", "sec x = ", "cotan x = ".
const std::string& functionLabel(int function);
// lime, yellow, aqua, fuchsia, red, blue.
graphs::Colour functionColour(int function);

// The sizes fixed at creation.
struct AnimationGeometry {
  int width = 0;         // W
  int height = 0;        // H
  int radius = 0;        // R = W div 8
  Single stepWidth = 0;  // k = W / 440

  static AnimationGeometry of(int clientWidth, int clientHeight);
  graphs::Point centre() const { return {width / 4, height / 2}; }
  // X[c] = W div 2 + 10 + Round(c k).
  int stepX(int c) const;
};

// Text sizes in the bold font, measured by the window.
struct TextMetrics {
  int zWidth = 0;   // width of "Z"
  int yHeight = 0;  // height of "y"
};

// The circle picture without the moving parts (drawn on the bitmap, which
// is black): circle, axes, arrowheads, "x" and "y".
graphs::Figure animationCircle(const AnimationGeometry& g, TextMetrics m);
// The right half: black, the graph's axes, the ticks at pi and 2 pi with
// their labels, the arrowheads.
graphs::Figure animationAxes(const AnimationGeometry& g, TextMetrics m);

// The selectors and the number of functions.
struct FunctionChoice {
  int first = sineFunction;   // tipofunz1
  int second = sineFunction;  // tipofunz2
  bool two = false;           // pnumfunz at 2
  bool shows(int function) const { return first == function || (two && second == function); }
};

// What one function adds to a step.
struct FunctionBlock {
  int function = 0;
  bool infinite = false;  // the rounded pixel denominator is 0: nothing drawn
  std::string valueText;  // the label and the value (or " inf")
  bool toPanel2 = false;
  bool toPanel3 = false;
  int sideSign = 0;  // tangent and cotangent: the side of the construction
  // On quadro, in drawing order: the thick segment, the construction lines
  // (white) and the gray lines; the tangent and cotangent start with their
  // dotted line on P's side.
  graphs::Figure circle;
  // On the window: the graph segment, or nothing when this or the previous
  // denominator is 0.
  graphs::Figure graph;
};

// Step c of a run.
struct AnimationStep {
  int c = 0;
  std::string angleText;  // Panel4: "x = 90° = 1.57 rad"
  int px = 0;             // Round(R cos x)
  int py = 0;             // Round(R sin x)
  // On quadro after the copy of the circle picture: the radius, the gray
  // extension, the angle mark.
  graphs::Figure base;
  // The shown functions in the order cosecant, secant, sine, cosine,
  // tangent, cotangent.
  std::vector<FunctionBlock> blocks;

  // Everything drawn on quadro, clipped to the left half.
  graphs::Figure quadro(const AnimationGeometry& g) const;
  // The rectangles of quadro that the step draws on, within the left half:
  // restoring them from the circle picture erases the step.
  std::vector<Box> drawnAreas(const AnimationGeometry& g) const;
  // The graph segments on the window.
  graphs::Figure window() const;
  // The panels' new texts (empty when the step does not write the panel).
  std::string panel2() const;
  std::string panel3() const;
};

// Step c (0..160) after the step that ended at (previousX, previousY).
AnimationStep animationStep(const AnimationGeometry& g, const FunctionChoice& choice, int c,
                            int previousX, int previousY);

// The animation's schedule and controls.
class FunctionAnimation {
 public:
  static constexpr int startSpeed = 50;

  // What a start draws and which timer it starts.
  struct Start {
    graphs::Figure circlePicture;  // on the bitmap
    graphs::Figure rightHalf;      // on the window
    bool startsTimer1 = false;     // the first drawing (creation)
    bool startsCadenza = false;
    bool panel3Shown = false;
    graphs::Colour panel2Colour = graphs::Colour::lime;
    graphs::Colour panel3Colour = graphs::Colour::lime;
  };
  // What a tick did. Before a step the window copies the restore
  // rectangles of the circle picture onto quadro (the whole left half at the
  // first step of a run, then what the previous step drew); at the end it
  // copies the whole picture.
  struct Tick {
    enum class Kind { none, step, end } kind = Kind::none;
    AnimationStep step;
    std::vector<Box> restore;
  };

  // FormCreate: speed 50 (interval 150), not waiting, R and k.
  void create(int clientWidth, int clientHeight, TextMetrics metrics);
  // aggiornaClick: a new run from step 0 (the first one, at creation, only
  // draws and waits for the next aggiorna).
  Start start();
  // Timer1: the right half again, once the window is on the screen.
  graphs::Figure rightHalf() const;
  // cadenza's tick.
  Tick tick();

  void pauseClick();             // paus (continuous mode only)
  void normalClick();            // normale down
  void stepByStepClick();        // passo down
  void proceed();                // continua, or Enter in either mode
  void setSpeed(int position);   // veloci, 5..195
  void setFunctionCount(int n);  // pnumfunz, 1 or 2
  void chooseFirst(int function);
  void chooseSecond(int function);
  // A run-time error met the step: the run is over, the controls come back
  // as at its end (the next aggiorna starts a new run).
  void stopRun() { running_ = false; }

  int interval() const { return interval_; }  // cadenza's, in ms
  bool running() const { return running_; }   // cadenza enabled
  bool waiting() const { return waiting_; }
  bool stepMode() const { return stepMode_; }
  bool pauseDown() const { return pauseDown_; }
  bool firstDrawing() const { return firstDrawing_; }
  int stepIndex() const { return stepIndex_; }
  int previousX() const { return previousX_; }
  int previousY() const { return previousY_; }
  const FunctionChoice& choice() const { return choice_; }
  const AnimationGeometry& geometry() const { return geometry_; }

  // The selectors, the number of functions, the mode buttons, aggiorna.
  bool controlsEnabled() const { return !running_; }
  bool secondEnabled() const { return !running_ && choice_.two; }
  bool continueEnabled() const { return stepMode_; }
  bool pauseEnabled() const { return !stepMode_; }
  bool hintLabelVisible() const { return stepMode_; }  // Label1

 private:
  AnimationGeometry geometry_;
  TextMetrics metrics_;
  FunctionChoice choice_;
  int interval_ = 200 - startSpeed;
  bool running_ = false;
  bool waiting_ = false;
  bool stepMode_ = false;
  bool pauseDown_ = false;
  bool firstDrawing_ = true;
  int stepIndex_ = 0;
  int previousX_ = 0;
  int previousY_ = 0;
  std::vector<Box> lastDrawn_;
};

}  // namespace trigonometry
