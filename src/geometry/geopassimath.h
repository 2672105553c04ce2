// Transformations of the plane, the steps: the exact image of every kind,
// the frames of the five animations as a plain sequence, the immediate
// images of the symmetry and of the matrix, the change of axes, the stage
// texts of the table and the step command with its two completions as a
// small model over the window's model.
// Plain C++: the window restores its pictures, draws the lists and runs the
// timers as told.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/geotrasfmath.h"
#include "graphs/figure.h"

namespace geometry {

// The colour of an image: aqua for the first step of a sequence, lime for
// the second (imageColours[startFromFigure]).
graphs::Colour imageColour(bool startFromFigure);

// A coordinate of the table: Str(v:1:1) cut to 5 characters, the decimals
// lost first and never a whole digit ("12345.6" -> "12345", "-123.4" ->
// "-123").
std::string coordinateText(long double value);

// ---------------------------------------------------------------------------
// Exact images (the Figura view).

// The image of the step's points: state.sourceX/sourceY mapped by the
// current slot's transformation of state.currentKind into
// state.imageX/imageY, entries 0..figureType (of a circle the centre;
// entry 1 keeps the radius, |k| times it for a homothety, and a scaling
// puts the two corners of the ellipse's box in entries 2 and 3). The
// symmetry writes its step record (transformDx, transformDy,
// transformAngle, transformCentreY) too.
void computeExactImage(GeoState& state);

// The symmetry's step record for the current slot (part of the above).
void prepareSymmetry(GeoState& state);

// The translation, the rotation, the homothety, the scaling and the shear,
// and the matrix: the image of one point by the current slot (sign of the
// homothety and per-slot axis and sign of the shear included).
struct PlanePoint {
  long double x = 0;
  long double y = 0;
};
PlanePoint mapPoint(const GeoState& state, PlanePoint p);

// ---------------------------------------------------------------------------
// The screen.

// ImageToScreen: the screen point of a grid point. Only the rotation's
// offsets are taken from its centre (centre = the rotation centre there,
// (0, 0) otherwise): x = Round(originX + (10 cx + Round(10 (x - cx))) / zoom),
// y = Round(originY + (-Round(10 (y - cy)) - 10 cy) / zoom).
graphs::Point imageToScreen(PlanePoint p, PlanePoint centre, const PlaneFrame& frame);
// The centre ImageToScreen uses for the state's kind.
PlanePoint screenCentre(const GeoState& state);

// Off-screen test: the number of the points 0..figureType (a circle: its
// centre) outside 0 < x < clientWidth, topBarHeight < y < clientHeight -
// bottomBarHeight.
int offScreenPoints(const std::vector<graphs::Point>& points, const PlaneFrame& frame);

// ---------------------------------------------------------------------------
// Animations.

enum Timer : int {
  noTimer = -1,
  timerTranslation = 0,  // traslazione, 50 ms
  timerRotation = 1,     // rotazione, 50 ms
  timerHomothety = 2,    // omotetia, 50 ms
  timerScaling = 3,      // dilatazione, 50 ms
  timerShear = 4,        // inclinazione, 2 ms
};
int timerInterval(int timer);
// The timer of an animated kind (noTimer for the symmetry and the matrix).
int timerOfKind(int kind);

// The preparation of the step for the current slot and kind (the step
// record's parameters; the radii of the rotation are computed where drawn).
void prepareStep(GeoState& state);

// One frame: the current grid positions of the points 0..3 (entries after
// figureType repeat the last vertex) and, of a circle, its half axes.
struct FramePoints {
  std::array<PlanePoint, 4> points{};
  long double radiusX = 0;
  long double radiusY = 0;
  long double parameter = 0;  // t, the angle, the factor, fx or k
};

// The kind's end condition at the current parameter.
bool animationEnded(const GeoState& state);
// The positions at the current parameter.
FramePoints framePoints(const GeoState& state);
// The parameter moves on by one tick.
void advanceAnimation(GeoState& state);
// The whole sequence of frames of the prepared step (bounded).
std::vector<FramePoints> animationFrames(GeoState state);

// What a frame draws over planeBitmap: the construction lines in gray
// when the slot's check is set (the rotation's and homothety's centre discs
// always), then the image in the step's colour.
graphs::Figure drawFrame(const GeoState& state, const FramePoints& frame, const PlaneFrame& plane,
                         const PlaneTextSizes& sizes);

// The closed line of five screen points of the points 0..3 by ImageToScreen.
std::array<graphs::Point, 5> imageOutline(const std::array<PlanePoint, 4>& points,
                                          PlanePoint centre, const PlaneFrame& plane);

// ---------------------------------------------------------------------------
// Immediate images.

// ApplySymmetry's drawing after the exact image: the dotted silver
// segments, the red disc or axis when the slot shows it, the image.
graphs::Figure drawSymmetry(const GeoState& state, const PlaneFrame& plane,
                            const PlaneTextSizes& sizes);
// ApplyAffineMap's drawing: a circle as 361 pixels, any other figure as its
// closed line (imageX/imageY computed by computeExactImage).
graphs::Figure drawAffineMap(const GeoState& state, const PlaneFrame& plane,
                             const PlaneTextSizes& sizes);

// ---------------------------------------------------------------------------
// The change of axes.

// The twelve reference points of the axes, in pixels from the origin, y up.
std::array<PlanePoint, 12> axesReferencePoints(const PlaneFrame& plane,
                                               const PlaneTextSizes& sizes);
// The change of coordinates of the current slot's kind: (c, a, b, c', a', b').
std::array<Single, 6> axesMatrix(const GeoState& state);
// A point's coordinates in the new axes: the inverse of the matrix applied
// (the point itself when the matrix is singular).
PlanePoint inNewAxes(const std::array<Single, 6>& m, PlanePoint p);

struct NewAxes {
  std::array<PlanePoint, 12> image{};  // X', Y' in pixels
  std::array<graphs::Point, 12> screen{};
  graphs::Figure figure;         // the two axes and their unit arrowheads
  graphs::Point xLabel, yLabel;  // top left corners of stx and sty
  graphs::Colour colour = graphs::Colour::aqua;
};
// DrawNewAxes' drawing of the reference points by the matrix.
NewAxes drawNewAxes(const std::array<Single, 6>& m, const std::array<PlanePoint, 12>& reference,
                    graphs::Colour colour, const PlaneFrame& plane);

// ---------------------------------------------------------------------------
// The step command and its completions.

// What the window does after a call, in this order: when restorePlane,
// draw planeBitmap at (0, 0); draw `drawing`; when imageBitmapBeforeLetters
// copy the area to imageBitmap; draw `letters`; when savePlaneBitmap copy
// the area to planeBitmap; when imageBitmapAfterLetters copy it to
// imageBitmap; when saveAxesBitmap copy it to axesBitmap; then show stx and
// sty at the given corners in axesLabelColour when showAxesLabels.
struct StepOutcome {
  bool restorePlane = false;
  graphs::Figure drawing;
  bool imageBitmapBeforeLetters = false;
  graphs::Figure letters;
  bool savePlaneBitmap = false;
  bool imageBitmapAfterLetters = false;
  bool saveAxesBitmap = false;
  bool showAxesLabels = false;
  graphs::Point xLabel, yLabel;
  graphs::Colour axesLabelColour = graphs::Colour::aqua;
  bool ended = false;  // the step completed (the timer is stopped)
};

// The bottom bar's texts and the controls GeoControls leaves out.
struct StepControls {
  int runningTimer = noTimer;  // the timer to run; noTimer: none
  bool nuovaEnabled = true;
  bool sovraEnabled = false;
  bool panel1Shown = false;
  std::string panel1Text;  // "diretta" / "inversa"
  std::string label2Text;  // the last figure transformation
  std::string label3Text;  // the last change of axes
  bool imageBitmapHeld = false;
  bool axesBitmapHeld = false;
  bool operator==(const StepControls&) const = default;
};

// The steps of the window's model. The window calls continuaClick on
// `continua`, tick on each tick of runningTimer, inversaClick on `inversa`.
class GeoSteps {
 public:
  explicit GeoSteps(GeoWindowModel& model) : m(model) {}

  // The start of a step; an immediate image or change of axes completes
  // at once (ended), an animation sets runningTimer and returns nothing to
  // draw.
  StepOutcome continuaClick(const PlaneFrame& client, const PlaneTextSizes& sizes);
  // One tick of the running timer: a frame, or at the end the completion.
  StepOutcome tick(const PlaneFrame& client, const PlaneTextSizes& sizes);
  // `inversa`: refused (false) while a step runs or while it is disabled.
  bool inversaClick();
  // A run-time error stopped the running step: no timer, the sequence
  // back at the figure and the buttons of a completed one usable, so that
  // `cancella` or a new figure can start again.
  void abandonStep();
  bool stepRunning() const { return controls.runningTimer != noTimer; }

  StepControls controls;
  // The screen points of the last drawn image (the off-screen test).
  std::vector<graphs::Point> lastScreen;

 private:
  StepOutcome completeFigureStep(const PlaneFrame& plane, const PlaneTextSizes& sizes,
                                 bool animation);
  StepOutcome completeAxesStep(const PlaneFrame& plane, const PlaneTextSizes& sizes);
  void finishButtons();
  void storeStage(int stage);
  void noteChange(bool figure);
  GeoWindowModel& m;
};

}  // namespace geometry
