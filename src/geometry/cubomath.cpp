/*
 * Holds the cube demonstration without any window: which colour is on which side, where the
 * corners fall on the screen, and what happens on each timer tick. Three rings of four faces
 * record the colours around the axes, and each face sits in two rings, which the turn functions
 * keep in step. CuboModel runs the sequence: activate asks for one still frame, startRotation sets
 * an axis turning, and tick draws frames until the rotation ends, turns the rings and frees the
 * next button. Angles count 400 to a full turn, so a quarter turn is 100.
 */
#include "geometry/cubomath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pascal.h"

namespace geometry {

Colour faceColour(int face) {
  static constexpr std::array<Colour, 7> colours{Colour::aqua,  Colour::aqua, Colour::red,
                                                 Colour::green, Colour::lime, Colour::fuchsia,
                                                 Colour::blue};
  // Faces are numbered 1 to 6; 0 and values outside the table give the colour of face 1.
  return face >= 0 && face <= 6 ? colours[static_cast<std::size_t>(face)] : Colour::aqua;
}

// ---------------------------------------------------------------------------
// Rings.

namespace {

// One shift toward the lower slots: r[i] := r[i + 1], r[3] := old r[0].
void shiftDown(FaceRing& r) {
  std::rotate(r.begin(), r.begin() + 1, r.end());
}
// One shift toward the higher slots: r[i + 1] := r[i], r[0] := old r[3].
void shiftUp(FaceRing& r) {
  std::rotate(r.begin(), r.begin() + 3, r.end());
}

void shift(FaceRing& r, int quarterTurns, bool down) {
  // The count is held to 0 to 3, so a larger one acts as 3 and a negative one as no turn.
  for (int k = 0; k < std::clamp(quarterTurns, 0, 3); ++k) down ? shiftDown(r) : shiftUp(r);
}

}  // namespace

// Slots of different rings that name the same face must stay equal: x[0] = z[1], x[1] = y[1], x[2]
// = z[3], x[3] = y[3], y[0] = z[0] and y[2] = z[2]. After the shift the four changed faces are
// therefore copied to the other two rings. The two faces on the axis itself, y[0] and y[2], do not
// move.
void TurnRingX(FaceRings& rings, int quarterTurns, bool clockwise) {
  shift(rings.x, quarterTurns, clockwise);
  rings.z[1] = rings.x[0];
  rings.y[1] = rings.x[1];
  rings.z[3] = rings.x[2];
  rings.y[3] = rings.x[3];
}

void TurnRingY(FaceRings& rings, int quarterTurns, bool clockwise) {
  // This ring is numbered the opposite way round from the other two, hence the negation: one
  // clockwise quarter turns {a, b, c, d} into {d, a, b, c} here, but into {b, c, d, a} in the x
  // and z rings.
  shift(rings.y, quarterTurns, !clockwise);
  rings.z[0] = rings.y[0];
  rings.x[1] = rings.y[1];
  rings.z[2] = rings.y[2];
  rings.x[3] = rings.y[3];
}

void TurnRingZ(FaceRings& rings, int quarterTurns, bool clockwise) {
  shift(rings.z, quarterTurns, clockwise);
  rings.y[0] = rings.z[0];
  rings.x[0] = rings.z[1];
  rings.y[2] = rings.z[2];
  rings.x[2] = rings.z[3];
}

void turnRing(FaceRings& rings, int axis, int quarterTurns, bool clockwise) {
  switch (axis) {
    case axisX:
      TurnRingX(rings, quarterTurns, clockwise);
      break;
    case axisY:
      TurnRingY(rings, quarterTurns, clockwise);
      break;
    case axisZ:
      TurnRingZ(rings, quarterTurns, clockwise);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Geometry.

CubeGeometry cubeGeometry(int clientWidth, int clientHeight, int screenWidth, int topBarHeight) {
  // Panels are a third of the client wide and half of it high, and panelCentreX and panelCentreY
  // are the middle of one such picture, in its own coordinates. The cube's measures follow the
  // screen instead: a width of 1920 gives cubeSize 240, narrowUnit 24, wideUnit 48 and legendUnit
  // 64.
  CubeGeometry g;
  g.clientWidth = std::max(clientWidth, 0);
  g.clientHeight = std::max(clientHeight, 0);
  screenWidth = std::max(screenWidth, 0);
  g.panelCentreX = g.clientWidth / 6;
  g.panelCentreY = g.clientHeight / 4;
  g.cubeSize = static_cast<Single>(screenWidth) / 8;
  g.narrowUnit = screenWidth / 80;
  g.wideUnit = screenWidth / 40;
  g.legendUnit = screenWidth / 30;
  // The product is formed in 64 bits, so it cannot overflow before checkedInt sees it. A bar of 30
  // pixels gives 40.
  g.legendTop = platform::checkedInt(static_cast<std::int64_t>(std::max(topBarHeight, 0)) * 4 / 3);
  // Two pixels less than a third leave a gap between neighbouring panels.
  g.pictureWidth = std::max(g.clientWidth / 3 - 2, 0);
  g.pictureHeight = g.clientHeight / 2;
  return g;
}

Point panelOrigin(const CubeGeometry& g, int panel) {
  // Multiplying before dividing keeps the rounding loss below one pixel: for a width of 1000 the
  // panels start at 0, 333 and 666.
  return {platform::checkedInt(static_cast<std::int64_t>(g.clientWidth) * panel / 3),
          g.clientHeight / 4};
}

// ---------------------------------------------------------------------------
// Views.

std::array<Point, 4> vertexOffsets(int axis, int angle, Single cubeSize) {
  // Gives the four corners of the turning square as offsets from its centre, flattened differently
  // for each view. Vertex i runs i quarter turns ahead of vertex 0. In the x view with S = 240 and
  // angle 0, vertex 0 is at (133, 0) and vertex 1 at (0, 120).
  constexpr long double pi = std::numbers::pi_v<long double>;
  const long double S = cubeSize;
  std::array<Point, 4> d{};
  for (int i = 0; i < 4; ++i) {
    const long double theta = angle * pi / 200 + i * pi / 2;
    const long double cosT = std::cos(theta);
    const long double sinT = std::sin(theta);
    Point& p = d[static_cast<std::size_t>(i)];
    if (axis == axisX) {
      p.x = platform::RoundInt(cosT * S / 1.8L);
      p.y = platform::RoundInt(sinT * S / 2);
    } else if (axis == axisY) {
      // The narrowing to Single before the sum is part of the result: it can decide which way
      // RoundInt goes, so it should not be folded into the next lines.
      const Single c = platform::toSingle(cosT * S / 4);
      const Single s = platform::toSingle(sinT * S / 2);
      p.x = platform::RoundInt(0.9L * c);
      p.y = platform::RoundInt(-(0.7L * c + s));
    } else {
      const Single c = platform::toSingle(cosT * S / 1.8L);
      const Single s = platform::toSingle(sinT * S / 5);
      p.x = platform::RoundInt(-(1.3L * s + c));
      p.y = platform::RoundInt(s);
    }
  }
  return d;
}

std::array<Point, 4> sideFaceCorners(int axis, int a, int b, const std::array<Point, 4>& d,
                                     const CubeGeometry& g) {
  // A side face joins edge a to edge b, each drawn between the two ends of the cube along the
  // axis. The corners run round the outline, down one edge and back along the other; in another
  // order the polygon would cross itself.
  const int cx = g.panelCentreX, cy = g.panelCentreY;
  const int u = g.narrowUnit, w = g.wideUnit;
  const Point pa = d[static_cast<std::size_t>(a & 3)];
  const Point pb = d[static_cast<std::size_t>(b & 3)];
  if (axis == axisX) {
    const int back = (3 * u) / 2, half = w / 2;
    return {Point{cx + back - pa.x, cy - half + pa.y}, Point{cx - back - pa.x, cy + half + pa.y},
            Point{cx - back - pb.x, cy + half + pb.y}, Point{cx + back - pb.x, cy - half + pb.y}};
  }
  if (axis == axisY) {
    return {Point{cx + 4 * u + pa.x, cy + pa.y}, Point{cx - 4 * u + pa.x, cy + pa.y},
            Point{cx - 4 * u + pb.x, cy + pb.y}, Point{cx + 4 * u + pb.x, cy + pb.y}};
  }
  const int half = (9 * w) / 5;
  return {Point{cx + pa.x, cy - half + pa.y}, Point{cx + pa.x, cy + half + pa.y},
          Point{cx + pb.x, cy + half + pb.y}, Point{cx + pb.x, cy - half + pb.y}};
}

std::array<Point, 4> capCorners(int axis, const std::array<Point, 4>& d, const CubeGeometry& g) {
  const int cx = g.panelCentreX, cy = g.panelCentreY;
  const int u = g.narrowUnit, w = g.wideUnit;
  std::array<Point, 4> c{};
  for (std::size_t i = 0; i < 4; ++i) {
    // The shifts must equal those of one end in sideFaceCorners, or the cap would come away from
    // the side faces. With u = 24 and w = 48 they are (-36, +24) in the x view, +96 across in the
    // y view and -86 in height in the z view.
    if (axis == axisX)
      c[i] = {cx - (3 * u) / 2 - d[i].x, cy + w / 2 + d[i].y};
    else if (axis == axisY)
      c[i] = {cx + 4 * u + d[i].x, cy + d[i].y};
    else
      c[i] = {cx + d[i].x, cy - (9 * w) / 5 + d[i].y};
  }
  return c;
}

std::array<SideChoice, 2> visibleSides(int axis, int angle) {
  // The angle at which each view's first range ends: a side face turns
  // away from the viewer as its two edges cross on the screen, at 90 in the
  // x view, between 28 and 29 in the y view, between 77 and 78 in the z
  // view (the angles of the animation are even); the ranges are a quarter
  // turn (100) long.
  static constexpr std::array<int, axisCount> firstRangeEnd{90, 28, 77};
  // First vertex of the two faces drawn in each range.
  static constexpr std::array<std::array<int, 2>, 4> xyFirst{{{1, 2}, {0, 1}, {3, 0}, {2, 3}}};
  static constexpr std::array<std::array<int, 2>, 4> zFirst{{{1, 0}, {0, 3}, {3, 2}, {2, 1}}};
  axis = std::clamp(axis, 0, axisCount - 1);
  const int end = firstRangeEnd[static_cast<std::size_t>(axis)];
  // Range 0 also takes the angles beyond end + 300, so it closes the circle: 400 falls in it for
  // each axis, just like 0.
  int range = 0;
  if (angle > end && angle <= end + 100)
    range = 1;
  else if (angle > end + 100 && angle <= end + 200)
    range = 2;
  else if (angle > end + 200 && angle <= end + 300)
    range = 3;
  const auto& firsts = (axis == axisZ ? zFirst : xyFirst)[static_cast<std::size_t>(range)];
  std::array<SideChoice, 2> out{};
  for (std::size_t k = 0; k < 2; ++k) {
    const int f = firsts[k];
    // The ring slot whose face lies between vertices f and f + 1.
    int slot = f;
    // Turns a vertex number into a ring slot, for the x and y rings do not start at vertex 0. At
    // angle 150 in the x view the range is 1, the first vertices are 0 and 1, and the slots are 3
    // and 0.
    if (axis == axisX) slot = (f + 3) % 4;
    if (axis == axisY) slot = (5 - f) % 4;
    out[k] = {f, slot};
  }
  return out;
}

CubeFrame cubeFrame(int axis, int angle, const FaceRings& rings, const CubeGeometry& g) {
  axis = std::clamp(axis, 0, axisCount - 1);
  const FaceRing& ring = axis == axisX ? rings.x : axis == axisY ? rings.y : rings.z;
  const auto d = vertexOffsets(axis, angle, g.cubeSize);
  CubeFrame frame;
  const auto sides = visibleSides(axis, angle);
  for (std::size_t k = 0; k < 2; ++k) {
    const SideChoice s = sides[k];
    frame.faces[k] = {sideFaceCorners(axis, s.first, (s.first + 1) % 4, d, g),
                      faceColour(ring[static_cast<std::size_t>(s.slot)]), Colour::white};
  }
  // The cap: +X in the x view, +Y in the y view, +Z in the z view.
  const Byte capFace = axis == axisX ? rings.y[0] : axis == axisY ? rings.x[0] : rings.x[1];
  // The cap takes the last place because frameFigure paints in array order, which puts it over the
  // side faces.
  frame.faces[2] = {capCorners(axis, d, g), faceColour(capFace), Colour::white};
  return frame;
}

namespace {

graphs::Shape quadShape(const FilledQuad& q) {
  return graphs::polygonShape(q.pen, q.fill, {q.corners.begin(), q.corners.end()});
}

void addLines(graphs::Figure& f, const std::vector<LegendLine>& lines) {
  for (const LegendLine& l : lines) f.push_back(graphs::lineShape(l.pen, l.line.a, l.line.b));
}

}  // namespace

graphs::Figure frameFigure(const CubeFrame& frame) {
  // Clearing first wipes the previous frame, as the same picture is used for each one.
  graphs::Figure f{graphs::clearShape(Colour::black)};
  for (const FilledQuad& q : frame.faces) f.push_back(quadShape(q));
  return f;
}

int nextAngle(int angle, bool clockwise) {
  // Clockwise angles run from 400 down to 2 and then back to 400, the others from 0 up to 398 and
  // then to 0. The test for 0 is exact, so the clockwise way needs even angles.
  if (clockwise) {
    angle -= 2;
    return angle == 0 ? 400 : angle;
  }
  return (angle + 2) % 400;
}

// ---------------------------------------------------------------------------
// The demonstration.

CuboModel::CuboModel(const CubeGeometry& g) : geometry(g) {}

ActivationResult CuboModel::activate() {
  ActivationResult r;
  // Coming back to the window only resumes the x timer if deactivate had stopped it; rings, angles
  // and panels are left as they are.
  if (!firstActivation) {
    if (resumeX_) {
      timerEnabled[axisX] = true;
      resumeX_ = false;
    }
    return r;
  }
  firstActivation = false;
  resumeX_ = false;
  topBarVisible = true;
  r.prepared = true;
  singleFrame = {true, true, true};
  rings = FaceRings{};
  turnAngle = {restAngle, restAngle, restAngle};
  frameCounter = restAngle;
  // All three panels are listed so that the window blanks them before the first frame appears.
  for (int panel = 0; panel < 3; ++panel) r.copies.push_back(panelOrigin(geometry, panel));
  rotationButtonEnabled[0] = true;
  legendTimerEnabled = true;
  const int a = settings.axis[0];
  panelOfAxis[static_cast<std::size_t>(a)] = 0;
  // The first axis runs with singleFrame set: its timer draws the cube at rest in the first panel
  // and then stops itself.
  timerEnabled[static_cast<std::size_t>(a)] = true;
  return r;
}

void CuboModel::deactivate() {
  // Only the x rotation is suspended when the window loses activation; the y and z timers are not
  // touched.
  if (timerEnabled[axisX]) {
    timerEnabled[axisX] = false;
    resumeX_ = true;
  }
}

void CuboModel::startRotation(int n) {
  // The rotations must come in order, and the button flags enforce it: tick enables the button of
  // rotation n + 1 only when rotation n has ended.
  if (n < 1 || n > 3 || !rotationButtonEnabled[static_cast<std::size_t>(n - 1)]) return;
  const auto i = static_cast<std::size_t>(n - 1);
  rotationButtonEnabled[i] = false;
  currentRotation = n;
  const auto a = static_cast<std::size_t>(settings.axis[i]);
  // Restores the angle that the still frame may already have moved on by one step.
  turnAngle[a] = restAngle;
  panelOfAxis[a] = static_cast<Byte>(n - 1);
  // Also for rotation 1: its button may come before the initial frame.
  singleFrame[a] = false;
  timerEnabled[a] = true;
  const int q = settings.quarterTurns[i];
  // The label is the axis letter and the number of quarter turns, for instance "X 2". Zero
  // quarters get no direction picture.
  labels[i].text = std::string(1, "XYZ"[a]) + " " + std::to_string(q);
  labels[i].picture = q == 0                  ? Direction::none
                      : settings.clockwise[i] ? Direction::clockwise
                                              : Direction::anticlockwise;
}

TickResult CuboModel::tick(int axis) {
  TickResult r;
  if (axis < 0 || axis >= axisCount || !timerEnabled[static_cast<std::size_t>(axis)]) return r;
  const auto a = static_cast<std::size_t>(axis);
  // The clamp keeps the index valid for the still frame as well, which is drawn before a rotation
  // has been started.
  const auto i = static_cast<std::size_t>(std::clamp(currentRotation, 1, 3) - 1);
  // Set before the pause test, so a paused tick still asks for the last picture to be copied.
  r.copy = true;
  if (!animationPaused) {
    const int q = settings.quarterTurns[i];
    // The counter never passes the end, but should it, the rotation still ends.
    if (frameCounter >= q * 100 + 52) {
      frameCounter = restAngle;
      // The rings change only now, when the picture has completed the turn. The next rotation
      // starts again from the rest angle and shows the same cube through the new colours.
      turnRing(rings, axis, q, settings.clockwise[i]);
      timerEnabled[a] = false;
      if (currentRotation == 1) {
        // The next axis need not be looked up if all three point to the next panel. copyTo is
        // worked out below from the changed value, so the finished cube lands there on this same
        // tick.
        panelOfAxis = {1, 1, 1};
        rotationButtonEnabled[1] = true;
      } else if (currentRotation == 2) {
        panelOfAxis = {2, 2, 2};
        rotationButtonEnabled[2] = true;
      } else {
        nuovoEnabled = true;
      }
    } else {
      r.drawn = true;
      r.frame = cubeFrame(axis, turnAngle[a], rings, geometry);
      turnAngle[a] = nextAngle(turnAngle[a], settings.clockwise[i]);
      // The still frame does not advance frameCounter, so the rotation that follows keeps its full
      // length.
      if (singleFrame[a]) {
        singleFrame[a] = false;
        timerEnabled[a] = false;
      } else {
        frameCounter += 2;
      }
    }
  }
  r.copyTo = panelOrigin(geometry, panelOfAxis[a]);
  return r;
}

LegendPicture CuboModel::legendTick(int heightOfZ) {
  legendTimerEnabled = false;
  return legendPicture(geometry, heightOfZ);
}

void CuboModel::beginNewRotations() {
  // nuovoEnabled and the settings are left alone, so the user can cancel the dialog and open it
  // again.
  for (auto& l : labels) l = {"", Direction::none};
  timerEnabled = {false, false, false};
  rotationButtonEnabled = {false, false, false};
  resumeX_ = false;
}

ActivationResult CuboModel::acceptNewRotations(const RotationSettings& chosen) {
  settings = chosen;
  for (std::size_t i = 0; i < 3; ++i) {
    // The values are unsigned bytes, so an upper limit is enough. It keeps the axis usable as an
    // index into the arrays of three and into "XYZ".
    settings.axis[i] = std::min<Byte>(settings.axis[i], axisZ);
    settings.quarterTurns[i] = std::min<Byte>(settings.quarterTurns[i], 3);
  }
  singleFrame = {true, true, true};
  // Makes activate take its full path again. Only button 0 is enabled there, so beginNewRotations
  // must have disabled the others before.
  firstActivation = true;
  nuovoEnabled = false;
  return activate();
}

// ---------------------------------------------------------------------------
// The legend.

LegendPicture legendPicture(const CubeGeometry& g, int heightOfZ) {
  // All legend positions are offsets from X0 and legendTop in parts of h. With a client width of
  // 1200 and h = 64, X0 is 720, the second cube starts at 912 and the axes cross at 1168.
  const int X0 = platform::checkedInt(3LL * g.clientWidth / 5);
  const int h = g.legendUnit, t = g.legendTop;
  const auto P = [&](int dx, int dy) { return Point{X0 + dx, t + dy}; };
  const auto quad = [](Point a, Point b, Point c, Point d, Colour fill) {
    return FilledQuad{{a, b, c, d}, fill, Colour::white};
  };
  LegendPicture p;
  // The first cube is shown open, with the three faces that the second one hides. Together the six
  // fills are the colours faceColour gives for faces 1 to 6, so a change of colour has to be made
  // in both places.
  p.hiddenFaces = {
      quad(P(0, h / 3), P(h / 2, 0), P(h / 2, h), P(0, (4 * h) / 3), Colour::lime),
      quad(P(h / 2, 0), P((3 * h) / 2, 0), P((3 * h) / 2, h), P(h / 2, h), Colour::fuchsia),
      quad(P(0, (4 * h) / 3), P(h / 2, h), P((3 * h) / 2, h), P(h, (4 * h) / 3), Colour::blue),
  };
  p.hiddenEdges = {
      {{P(0, h / 3), P(h, h / 3)}, Colour::white},
      {{P(h, h / 3), P((3 * h) / 2, 0)}, Colour::white},
      {{P(h, h / 3), P(h, (4 * h) / 3)}, Colour::white},
  };
  p.visibleFaces = {
      quad(P(3 * h, h / 3), P((7 * h) / 2, 0), P((9 * h) / 2, 0), P(4 * h, h / 3), Colour::aqua),
      quad(P(3 * h, h / 3), P(4 * h, h / 3), P(4 * h, (4 * h) / 3), P(3 * h, (4 * h) / 3),
           Colour::red),
      quad(P(4 * h, h / 3), P((9 * h) / 2, 0), P((9 * h) / 2, h), P(4 * h, (4 * h) / 3),
           Colour::green),
  };
  p.axes = {
      {{P(7 * h, 0), P(7 * h, h)}, Colour::black},
      {{P((13 * h) / 2, h / 2), P((15 * h) / 2, h / 2)}, Colour::black},
      {{P((13 * h) / 2, (5 * h) / 6), P((15 * h) / 2, h / 6)}, Colour::black},
  };
  p.letters = {
      {P(7 * h, -heightOfZ), "z"},
      {P((15 * h) / 2 + 3, h / 2 - heightOfZ / 2), "y"},
      {P((13 * h) / 2, (5 * h) / 6), "x"},
  };
  return p;
}

graphs::Figure legendFigure(const LegendPicture& legend) {
  // The order is the painting order: the white edges of the open cube must follow its faces, or
  // the fills would cover them.
  graphs::Figure f;
  for (const FilledQuad& q : legend.hiddenFaces) f.push_back(quadShape(q));
  addLines(f, legend.hiddenEdges);
  for (const FilledQuad& q : legend.visibleFaces) f.push_back(quadShape(q));
  addLines(f, legend.axes);
  for (const LegendText& t : legend.letters)
    f.push_back(graphs::textShape(t.at, t.text, t.font, graphs::TextFont::plain, t.background));
  return f;
}

// ---------------------------------------------------------------------------
// Layout.

int rotationCentre(int n, int clientWidth) {
  if (n == 2) return clientWidth / 2;
  // Dividing before multiplying gives 830 for a width of 1000, where the other order would give
  // 833. A number other than 2 or 3 counts as rotation 1.
  if (n == 3) return 5 * (clientWidth / 6);
  return clientWidth / 6;
}

int bevelTop(const CubeGeometry& g) {
  // The legend's cubes reach down to 4h / 3, so the line lies 5h / 12 below them: with h = 64 and
  // legendTop 40 it is at 152.
  return g.legendTop + (7 * g.legendUnit) / 4;
}

int rotationButtonLeft(int n, int clientWidth, int buttonWidth) {
  return rotationCentre(n, clientWidth) - buttonWidth / 2;
}

int rotationButtonTop(int clientHeight, int buttonHeight) {
  // The panels end at about three quarters of the client height, and the button keeps one button
  // height of space below them.
  return 3 * (clientHeight / 4) + buttonHeight;
}

int rotationLabelTop(const CubeGeometry& g, int labelHeight) {
  // Centres the label between the bevel and the top of the panels. For a bevel at 152, panels from
  // 200 and a label 19 high the result is 166.
  return (g.legendTop + g.clientHeight / 4 + (7 * g.legendUnit) / 4 - labelHeight) / 2;
}

int directionPictureTop(int labelTop, int labelHeight, int pictureHeight) {
  return labelTop + labelHeight / 2 - pictureHeight / 2;
}

int rotationLabelLeft(int n, int clientWidth, int labelWidth, int pictureWidth) {
  // Label, a gap one picture wide and the picture are centred as one group. For n = 2, width 1200,
  // label 30 and picture 16, the label starts at 569 and the picture at 615, ending at 631, so the
  // group's middle is 600.
  return rotationCentre(n, clientWidth) - (labelWidth + 2 * pictureWidth) / 2;
}

int directionPictureLeft(int labelLeft, int labelWidth, int pictureWidth) {
  return labelLeft + labelWidth + pictureWidth;
}

}  // namespace geometry
