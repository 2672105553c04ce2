// Rotations of a cube in space: the three rings of faces around the axes and
// their bookkeeping, the three views of the turning cube (vertex offsets,
// side faces, cap), the animation of three successive rotations as a small
// state machine, the legend and the layout of the window's controls.
// Plain C++: the window dispatches its events here and draws what comes
// out (polygons in pixels of the cube's picture or of the window, with
// their colours).
//
// The scene's frame: +X toward the viewer, +Y to the right, +Z up. Faces
// are numbered 1..6, opposite faces 1-6, 2-5, 3-4. At rest face 2 is in
// front, 3 on the right, 1 on top.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace geometry {

using graphs::Point;
using graphs::Segment;

// The program's colours (the cube and its legend use black, white,
// silver, aqua, red, green, lime, fuchsia and blue).
using Colour = graphs::Colour;
using graphs::rgb;
using graphs::Rgb;

// The colour of face 1..6: aqua, red, green, lime, fuchsia, blue (any other
// number reads as aqua).
Colour faceColour(int face);

// ---------------------------------------------------------------------------
// The rings. Slot i of a ring holds the face whose outward normal has the
// ring's direction i:
//   x: +Y, +Z, -Y, -Z      y: +X, +Z, -X, -Z      z: +X, +Y, -X, -Y
// Directions shared by two rings always hold the same face.

enum Axis : int { axisX = 0, axisY = 1, axisZ = 2 };
inline constexpr int axisCount = 3;

using FaceRing = std::array<Byte, 4>;
struct FaceRings {
  FaceRing x{3, 1, 4, 6};  // faceRingX
  FaceRing y{2, 1, 5, 6};  // faceRingY
  FaceRing z{2, 3, 5, 4};  // faceRingZ
  bool operator==(const FaceRings&) const = default;
};

// The bookkeeping of a completed rotation: the axis's ring shifted once
// per quarter turn in the sense shown by the animation, then its faces
// copied into the slots it shares with the two other rings. Clockwise
// means -90 degrees per quarter turn about the positive axis.
void TurnRingX(FaceRings& rings, int quarterTurns, bool clockwise);
void TurnRingY(FaceRings& rings, int quarterTurns, bool clockwise);
void TurnRingZ(FaceRings& rings, int quarterTurns, bool clockwise);
void turnRing(FaceRings& rings, int axis, int quarterTurns, bool clockwise);

// ---------------------------------------------------------------------------
// Geometry fixed at the window's creation.

struct CubeGeometry {
  int clientWidth = 0;    // W
  int clientHeight = 0;   // H
  int panelCentreX = 0;   // W div 6: the centre of the cube in its picture
  int panelCentreY = 0;   // H div 4; also the top of the panels
  Single cubeSize = 0;    // Screen.Width / 8
  int narrowUnit = 0;     // Screen.Width div 80
  int wideUnit = 0;       // Screen.Width div 40
  int legendUnit = 0;     // Screen.Width div 30
  int legendTop = 0;      // (height of the top bar * 4) div 3
  int pictureWidth = 0;   // cubePicture: W div 3 - 2 (at least 0)
  int pictureHeight = 0;  // H div 2
};
CubeGeometry cubeGeometry(int clientWidth, int clientHeight, int screenWidth, int topBarHeight);

// Where the cube's picture goes on the window for panel 0, 1, 2.
Point panelOrigin(const CubeGeometry& g, int panel);

// ---------------------------------------------------------------------------
// The views. The turning square of an axis has four vertices; at the angle
// a (in 1/400 of a turn) vertex i lies at the angle a pi / 200 + i pi / 2.

// vertexDX, vertexDY of the four vertices (rounded, halves to even).
std::array<Point, 4> vertexOffsets(int axis, int angle, Single cubeSize);

// A quadrilateral filled in a colour and outlined with a pen.
struct FilledQuad {
  std::array<Point, 4> corners;
  Colour fill = Colour::black;
  Colour pen = Colour::white;
  bool operator==(const FilledQuad&) const = default;
};

// The side face between vertices a and b, and the cap (the face at the
// positive end of the axis), in pixels of the cube's picture.
std::array<Point, 4> sideFaceCorners(int axis, int a, int b, const std::array<Point, 4>& offsets,
                                     const CubeGeometry& g);
std::array<Point, 4> capCorners(int axis, const std::array<Point, 4>& offsets,
                                const CubeGeometry& g);

// A side face to draw: between vertices first and (first + 1) mod 4, the
// face of that ring slot.
struct SideChoice {
  int first;
  int slot;
  bool operator==(const SideChoice&) const = default;
};
// The two side faces that face the viewer at the angle (0..400), in the
// order they are drawn.
std::array<SideChoice, 2> visibleSides(int axis, int angle);

// One frame of a view: the picture filled black, then the two side faces,
// then the cap, all with the white pen.
struct CubeFrame {
  std::array<FilledQuad, 3> faces;
  bool operator==(const CubeFrame&) const = default;
};
CubeFrame cubeFrame(int axis, int angle, const FaceRings& rings, const CubeGeometry& g);
// The frame as the cube's picture shows it: the picture filled black, then
// the faces in their order.
graphs::Figure frameFigure(const CubeFrame& frame);

// The next angle of the animation: clockwise a - 2 (0 becomes 400),
// anticlockwise (a + 2) mod 400.
int nextAngle(int angle, bool clockwise);

// ---------------------------------------------------------------------------
// The three rotations the dialog sets (index 0..2 for rotations 1..3).

struct RotationSettings {
  std::array<Byte, 3> axis{axisX, axisY, axisZ};
  std::array<Byte, 3> quarterTurns{2, 1, 3};  // 0..3
  std::array<bool, 3> clockwise{true, true, true};
  bool operator==(const RotationSettings&) const = default;
};

// The picture beside a rotation's label: none for 0 quarter turns; for a
// clockwise rotation the second picture of the rotation's pair (Image4,
// Image5, Image6), otherwise the first (Image1, Image2, Image3).
enum class Direction { none, clockwise, anticlockwise };

struct RotationLabel {
  std::string text = " ";  // "X 2"
  Direction picture = Direction::none;
  bool operator==(const RotationLabel&) const = default;
};

// The speed track bar: interval 200 - position, from 150 (50 ms).
inline constexpr int speedBase = 200;
inline constexpr int speedMinimum = 5;
inline constexpr int speedMaximum = 195;
inline constexpr int initialSpeed = 150;
inline constexpr int legendInterval = 1000;  // Timer1
inline constexpr int restAngle = 50;
// hintTexts rows of the pause button, the speed bar, `nuovo` and `aiuto`.
inline constexpr int pauseHintRow = 0;
inline constexpr int speedHintRow = 1;
inline constexpr int newHintRow = 3;
inline constexpr int helpHintRow = 4;

// ---------------------------------------------------------------------------
// The legend, drawn on the window: the hidden faces as an open box, the
// visible faces as a solid cube, the axes and their letters. Drawn in the
// order of the fields.

struct LegendLine {
  Segment line;
  Colour pen;
  bool operator==(const LegendLine&) const = default;
};
struct LegendText {
  Point at;  // top left of the text
  std::string text;
  Colour font = Colour::black;
  Colour background = Colour::silver;
  bool operator==(const LegendText&) const = default;
};
struct LegendPicture {
  std::vector<FilledQuad> hiddenFaces;   // lime, fuchsia, blue
  std::vector<LegendLine> hiddenEdges;   // white
  std::vector<FilledQuad> visibleFaces;  // aqua, red, green
  std::vector<LegendLine> axes;          // black: z, y, x
  std::vector<LegendText> letters;       // black on silver: z, y, x
};
LegendPicture legendPicture(const CubeGeometry& g, int heightOfZ);
// The legend in its drawing order; the letters in the window's font
// ("MS Sans Serif" 8 points).
graphs::Figure legendFigure(const LegendPicture& legend);

// What an animation tick asks the window to do.
struct TickResult {
  bool copy = false;   // copy the cube's picture to copyTo
  bool drawn = false;  // first repaint the picture: black, then frame
  CubeFrame frame;
  Point copyTo;
};

// What an activation asks the window to do.
struct ActivationResult {
  bool prepared = false;      // fill the cube's picture black (hourglass)
  std::vector<Point> copies;  // then copy it there
};

// The demonstration. Every field is read by the window after each call:
// the three animation timers and Timer1 run while their flags are set, the
// three rotation buttons and `nuovo` are enabled by theirs, the labels and
// their pictures show the started rotations.
class CuboModel {
 public:
  explicit CuboModel(const CubeGeometry& geometry);

  // The window's activation: the first one, and the one after the dialog's
  // OK, prepare the ready state (initial cube in the left panel, rotation 1
  // ready); a later one keeps everything and only resumes a rotation about
  // x that a deactivation stopped.
  ActivationResult activate();
  // The window lost the activation: only the x timer stops.
  void deactivate();
  // The button of rotation n (1..3).
  void startRotation(int n);
  // One tick of the timer of the axis.
  TickResult tick(int axis);
  // The pause button.
  void setPaused(bool down) { animationPaused = down; }
  // Timer1: the legend is drawn once; heightOfZ is the text height of "z".
  LegendPicture legendTick(int heightOfZ);
  // `nuovo`, before the dialog opens: pictures hidden, labels emptied,
  // timers and rotation buttons off.
  void beginNewRotations();
  // The dialog's OK: its settings, and the ready state prepared again.
  ActivationResult acceptNewRotations(const RotationSettings& chosen);
  // The dialog's Cancel changes nothing: the rotation buttons stay off.

  CubeGeometry geometry;
  RotationSettings settings;
  FaceRings rings;
  std::array<bool, axisCount> singleFrame{true, true, true};
  std::array<int, axisCount> turnAngle{restAngle, restAngle, restAngle};
  int frameCounter = restAngle;
  std::array<Byte, axisCount> panelOfAxis{0, 0, 0};
  int currentRotation = 1;
  bool animationPaused = false;
  bool firstActivation = true;

  std::array<bool, axisCount> timerEnabled{false, false, false};   // cadenzax, y, z
  bool legendTimerEnabled = false;                                 // Timer1
  std::array<bool, 3> rotationButtonEnabled{false, false, false};  // BitBtn1..3
  bool nuovoEnabled = false;
  bool topBarVisible = false;  // barrasotto
  std::array<RotationLabel, 3> labels;

 private:
  bool resumeX_ = false;  // the x timer was stopped by a deactivation
};

// ---------------------------------------------------------------------------
// Layout of the window's controls (sizes measured by the window).

// The horizontal centre of rotation n's column: W div 6, W div 2, 5 (W div 6).
int rotationCentre(int n, int clientWidth);
int bevelTop(const CubeGeometry& g);
int rotationButtonLeft(int n, int clientWidth, int buttonWidth);
int rotationButtonTop(int clientHeight, int buttonHeight);
int rotationLabelTop(const CubeGeometry& g, int labelHeight);
int directionPictureTop(int labelTop, int labelHeight, int pictureHeight);
// A started rotation's label and its picture.
int rotationLabelLeft(int n, int clientWidth, int labelWidth, int pictureWidth);
int directionPictureLeft(int labelLeft, int labelWidth, int pictureWidth);

}  // namespace geometry
