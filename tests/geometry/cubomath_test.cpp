/*
 * Checks the cube's arithmetic and its demonstration model without a window. Ring bookkeeping is
 * compared with NormalCube, a second model that turns face normals by rotation matrices, so the
 * two can agree only if both follow the same geometry. Views are compared with numbers worked out
 * apart and with the signed area of each drawn side. Demo then plays the part of the window: it
 * activates the model, starts rotations and calls tick() while the axis's timer flag is set, and
 * RunRecord keeps what each run produced for the tests to examine.
 */
#include "geometry/cubomath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <tuple>

using namespace geometry;

namespace geometry {
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to live in the
// namespace of the types they print. Without them a failed comparison would show raw bytes.
void PrintTo(const FilledQuad& q, std::ostream* os) {
  for (const Point& p : q.corners) *os << "(" << p.x << ", " << p.y << ") ";
  *os << "fill " << static_cast<int>(q.fill);
}
// Faces are printed in drawing order, the two sides and then the cap, which is also their index in
// the frame.
void PrintTo(const CubeFrame& f, std::ostream* os) {
  for (const FilledQuad& q : f.faces) {
    PrintTo(q, os);
    *os << "; ";
  }
}
}  // namespace geometry

namespace {

// ---------------------------------------------------------------------------
// An independent cube: each face's outward normal, turned by rotation
// matrices (clockwise is -90 degrees per quarter turn about the axis).

struct Vec {
  int x, y, z;
  // Exact comparison is enough because quarter turns only swap and negate the components -1, 0 and
  // 1; no rounding arises.
  bool operator==(const Vec&) const = default;
};

// +90 degrees about the axis.
Vec quarterTurnPositive(Vec v, int axis) {
  // About x, +Y goes to +Z: (0, 1, 0) gives (0, 0, 1). About y, +Z goes to +X, and about z, +X
  // goes to +Y. A value other than 0 or 1 is taken as z.
  if (axis == 0) return {v.x, -v.z, v.y};
  if (axis == 1) return {v.z, v.y, -v.x};
  return {-v.y, v.x, v.z};
}

// Holds where each numbered face points. At the start 2 is in front, 3 on the right and 1 on top,
// and opposite faces add up to 7. A rotation moves the normals and leaves the numbers.
struct NormalCube {
  std::map<int, Vec> normal{{2, {1, 0, 0}},  {3, {0, 1, 0}},  {1, {0, 0, 1}},
                            {5, {-1, 0, 0}}, {4, {0, -1, 0}}, {6, {0, 0, -1}}};
  void rotate(int axis, int quarterTurns, bool clockwise) {
    // One turn of -90 degrees equals three of +90, so a single matrix per axis serves both
    // directions. Two clockwise quarter turns become six steps, which is a half turn.
    const int steps = clockwise ? 3 * quarterTurns : quarterTurns;
    for (auto& [face, n] : normal)
      for (int k = 0; k < steps; ++k) n = quarterTurnPositive(n, axis);
  }
  int faceAt(Vec direction) const {
    for (const auto& [face, n] : normal)
      if (n == direction) return face;
    // Not reached for the six axis directions, because a quarter turn permutes the six normals
    // among them. A 0 in a ring would therefore point to a wrong direction argument.
    return 0;
  }
  // Reads the cube in the slot order of FaceRings: each ring lists the four faces around its axis,
  // starting at +Y for x and at +X for y and z. The untouched cube gives x = 3, 1, 4, 6, y = 2, 1,
  // 5, 6 and z = 2, 3, 5, 4.
  FaceRings rings() const {
    const Vec px{1, 0, 0}, mx{-1, 0, 0}, py{0, 1, 0}, my{0, -1, 0}, pz{0, 0, 1}, mz{0, 0, -1};
    auto b = [this](Vec v) { return static_cast<Byte>(faceAt(v)); };
    return {
        {b(py), b(pz), b(my), b(mz)}, {b(px), b(pz), b(mx), b(mz)}, {b(px), b(py), b(mx), b(my)}};
  }
};

struct Turn {
  int axis, quarterTurns;
  bool clockwise;
};

// Three axes, four counts and two directions make 24 turns. Zero quarter turns are included in
// both directions, as they must leave the cube alone.
std::vector<Turn> everyTurn() {
  std::vector<Turn> turns;
  for (int axis = 0; axis < 3; ++axis)
    for (int q = 0; q <= 3; ++q)
      for (bool cw : {true, false}) turns.push_back({axis, q, cw});
  return turns;
}

// Three rings of four slots hold six faces, so each face is stored twice. A turn about one axis
// has to update the other two rings as well, or these pairs drift apart.
void expectSharedSlotsEqual(const FaceRings& r) {
  EXPECT_EQ(r.x[0], r.z[1]);
  EXPECT_EQ(r.x[1], r.y[1]);
  EXPECT_EQ(r.x[2], r.z[3]);
  EXPECT_EQ(r.x[3], r.y[3]);
  EXPECT_EQ(r.y[0], r.z[0]);
  EXPECT_EQ(r.y[2], r.z[2]);
}

// (front, right, top): the faces at +X, +Y, +Z.
std::tuple<int, int, int> visibleFaces(const FaceRings& r) {
  return {r.y[0], r.x[0], r.x[1]};
}

// ---------------------------------------------------------------------------
// The demonstration driven as the window drives it.

constexpr int W = 1200, H = 800, SW = 1920, barHeight = 30;

struct RunRecord {
  int frames = 0;
  std::vector<int> angles;  // the angle of each frame drawn
  std::vector<CubeFrame> drawn;
  // Keeps its default value when the run ends on a tick that draws, as the initial frame does.
  TickResult completion;  // the tick that ended the rotation
  int ticks = 0;
};

struct Demo {
  // For a 1200 by 800 client the panels start at x = 0, 400 and 800, all at y = 200; the points
  // expected below rest on this.
  CuboModel model{cubeGeometry(W, H, SW, barHeight)};

  // Rotations are numbered from 1, as the buttons are, while the settings arrays start at 0.
  int axisOf(int n) const { return model.settings.axis[static_cast<std::size_t>(n - 1)]; }

  // Ticks the axis's timer while it runs (at most 2000 ticks).
  RunRecord runTimer(int axis) {
    RunRecord rec;
    // The model clears the flag itself when a run is over. The limit keeps a rotation that fails
    // to end from hanging the test; the longest regular one takes 152 ticks.
    while (model.timerEnabled[static_cast<std::size_t>(axis)] && rec.ticks < 2000) {
      // Read before the tick, because tick() draws at the current angle and then moves it on.
      const int angle = model.turnAngle[static_cast<std::size_t>(axis)];
      const TickResult t = model.tick(axis);
      ++rec.ticks;
      // A running timer has something to copy on each tick, including the last one, which draws
      // nothing.
      EXPECT_TRUE(t.copy);
      if (t.drawn) {
        ++rec.frames;
        rec.angles.push_back(angle);
        rec.drawn.push_back(t.frame);
      } else {
        rec.completion = t;
      }
    }
    return rec;
  }
  RunRecord rotation(int n) {
    model.startRotation(n);
    return runTimer(axisOf(n));
  }
  // The ready state with its initial frame drawn.
  void ready() {
    // The initial frame is run off here so that a following rotation() counts its own frames only.
    model.activate();
    runTimer(axisOf(1));
  }
};

// One quarter turn is 100 units in steps of 2, hence 50 frames, plus one for the starting
// position. Clockwise by one: 50, 48, ..., 2, 400, ..., 350. Anticlockwise by one: 50, 52, ...,
// 150. The ends 0 and 400 are the same position; clockwise skips 0 and anticlockwise skips 400.
std::vector<int> expectedAngles(int quarterTurns, bool clockwise) {
  std::vector<int> out;
  int a = 50;
  for (int k = 0; k < 50 * quarterTurns + 1; ++k) {
    out.push_back(a);
    if (clockwise)
      a = a == 2 ? 400 : a - 2;
    else
      a = a == 398 ? 0 : a + 2;
  }
  return out;
}

// Shoelace sum: its sign tells which way round the corners run, hence which side of the face is
// seen, and an edge-on face gives 0. Staying at twice the area avoids a division that would round.
long long twiceArea(const std::array<Point, 4>& p) {
  long long s = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point a = p[i], b = p[(i + 1) % 4];
    s += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
  }
  return s;
}

// Gives equal pictures equal form. After a quarter turn the same face may begin at another corner
// or take another place in the frame, so corners are ordered first and then the faces by first
// corner and fill.
std::vector<FilledQuad> sorted(const CubeFrame& f) {
  std::vector<FilledQuad> v(f.faces.begin(), f.faces.end());
  for (auto& q : v)
    std::sort(q.corners.begin(), q.corners.end(),
              [](Point a, Point b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  std::sort(v.begin(), v.end(), [](const FilledQuad& a, const FilledQuad& b) {
    return std::tie(a.corners[0].x, a.corners[0].y, a.fill) <
           std::tie(b.corners[0].x, b.corners[0].y, b.fill);
  });
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rings.

TEST(CuboRings, EveryPairOfRotationsMatchesTheTurnedNormals) {
  // 24 by 24 turns give 576 ordered pairs. The second turn matters because it starts from rings
  // that are no longer in their initial state.
  for (const Turn& first : everyTurn()) {
    for (const Turn& second : everyTurn()) {
      FaceRings rings;
      NormalCube cube;
      for (const Turn& t : {first, second}) {
        turnRing(rings, t.axis, t.quarterTurns, t.clockwise);
        cube.rotate(t.axis, t.quarterTurns, t.clockwise);
        // Checked after each turn. ASSERT stops at the first mismatch, as every later comparison
        // would start from rings already wrong.
        ASSERT_EQ(rings, cube.rings()) << "axis " << t.axis << " q " << t.quarterTurns << " cw "
                                       << t.clockwise << " after axis " << first.axis << " q "
                                       << first.quarterTurns << " cw " << first.clockwise;
        expectSharedSlotsEqual(rings);
      }
    }
  }
}

TEST(CuboRings, TheDefaultSequenceShowsTheFacesTheRotationsBringForward) {
  FaceRings r;
  EXPECT_EQ(visibleFaces(r), std::make_tuple(2, 3, 1));
  // A half turn about x leaves the front at 2 and swaps right and top for their opposites: 3
  // becomes 4 and 1 becomes 6.
  TurnRingX(r, 2, true);
  EXPECT_EQ(visibleFaces(r), std::make_tuple(2, 4, 6));
  TurnRingY(r, 1, true);
  EXPECT_EQ(visibleFaces(r), std::make_tuple(1, 4, 2));
  TurnRingZ(r, 3, true);
  EXPECT_EQ(visibleFaces(r), std::make_tuple(3, 1, 2));

  FaceRings z;
  TurnRingZ(z, 1, false);  // anticlockwise: -Y comes to the front
  EXPECT_EQ(z.y[0], 4);
}

TEST(CuboRings, FaceColours) {
  EXPECT_EQ(faceColour(1), Colour::aqua);
  EXPECT_EQ(faceColour(2), Colour::red);
  EXPECT_EQ(faceColour(3), Colour::green);
  EXPECT_EQ(faceColour(4), Colour::lime);
  EXPECT_EQ(faceColour(5), Colour::fuchsia);
  EXPECT_EQ(faceColour(6), Colour::blue);
  EXPECT_EQ(rgb(Colour::green), (Rgb{0, 128, 0}));
  EXPECT_EQ(rgb(Colour::silver), (Rgb{192, 192, 192}));
}

// ---------------------------------------------------------------------------
// Geometry and views.

TEST(CuboGeometry, FromTheClientAndTheScreen) {
  // Sizes that do not divide evenly show that fractions are dropped: 1000 / 6 gives 166, 801 / 4
  // gives 200, 31 * 4 / 3 gives 41 and 1000 / 3 - 2 gives 331.
  const CubeGeometry g = cubeGeometry(1000, 801, 7680, 31);
  EXPECT_EQ(g.panelCentreX, 166);
  EXPECT_EQ(g.panelCentreY, 200);
  EXPECT_FLOAT_EQ(g.cubeSize, 960.0f);
  EXPECT_EQ(g.narrowUnit, 96);
  EXPECT_EQ(g.wideUnit, 192);
  EXPECT_EQ(g.legendUnit, 256);  // more than a Byte holds
  EXPECT_EQ(g.legendTop, 41);
  EXPECT_EQ(g.pictureWidth, 331);
  EXPECT_EQ(g.pictureHeight, 400);
  EXPECT_EQ(panelOrigin(g, 0), (Point{0, 200}));
  EXPECT_EQ(panelOrigin(g, 1), (Point{333, 200}));
  EXPECT_EQ(panelOrigin(g, 2), (Point{666, 200}));
}

TEST(CuboViews, VertexOffsets) {
  // cos and sin of a pi / 200 + i pi / 2 with S = 240, computed apart.
  struct Case {
    int axis, angle;
    std::array<Point, 4> d;
  };
  // Angle 400 is a full circle, so cosine is 1 and sine 0 for the first vertex, which shows the
  // scales directly: 133 across and 120 down in the x view. In each row the third and fourth
  // offsets are the first two negated.
  const Case cases[] = {
      {axisX, 50, {{{94, 85}, {-94, 85}, {-94, -85}, {94, -85}}}},
      {axisX, 130, {{{-61, 107}, {-119, -54}, {61, -107}, {119, 54}}}},
      {axisX, 400, {{{133, 0}, {0, 120}, {-133, 0}, {0, -120}}}},
      {axisY, 50, {{{38, -115}, {-38, -55}, {-38, 115}, {38, 55}}}},
      {axisY, 130, {{{-25, -88}, {-48, 92}, {25, 88}, {48, -92}}}},
      {axisY, 400, {{{54, -42}, {0, -120}, {-54, 42}, {0, 120}}}},
      {axisZ, 50, {{{-138, 34}, {50, 34}, {138, -34}, {-50, -34}}}},
      {axisZ, 78, {{{-104, 45}, {104, 16}, {104, -45}, {-104, -16}}}},
      {axisZ, 130, {{{5, 43}, {147, -22}, {-5, -43}, {-147, 22}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vertexOffsets(c.axis, c.angle, 240.0f), c.d) << c.axis << " " << c.angle;
}

TEST(CuboViews, TheRestFrameOfEachView) {
  const CubeGeometry g = cubeGeometry(1200, 800, 1920, 30);  // c = (200, 200), u 24, w 48
  const FaceRings rings;
  // x view: right (+Y, green) and top (+Z, aqua), then the front (red).
  const CubeFrame x = cubeFrame(axisX, 50, rings, g);
  // The near end of the cube is centred on (164, 224). Adding the offsets (94, 85) gives (258,
  // 309), and the far end lies 72 right and 48 up, which gives (330, 261).
  EXPECT_EQ(x.faces[0],
            (FilledQuad{
                {{{330, 261}, {258, 309}, {258, 139}, {330, 91}}}, Colour::green, Colour::white}));
  EXPECT_EQ(x.faces[1].fill, Colour::aqua);
  EXPECT_EQ(
      x.faces[2],
      (FilledQuad{{{{70, 309}, {258, 309}, {258, 139}, {70, 139}}}, Colour::red, Colour::white}));
  // y view: top (+Z) and front (+X), then the right (+Y).
  const CubeFrame y = cubeFrame(axisY, 50, rings, g);
  EXPECT_EQ(y.faces[0].fill, Colour::aqua);
  EXPECT_EQ(y.faces[1].fill, Colour::red);
  // Here the cap is centred on (296, 200), two wide units right of the panel centre; the offset
  // (38, -115) gives (334, 85).
  EXPECT_EQ(y.faces[2],
            (FilledQuad{
                {{{334, 85}, {258, 145}, {258, 315}, {334, 255}}}, Colour::green, Colour::white}));
  // z view: right (+Y) and front (+X), then the top (+Z), 9w div 5 = 86.
  const CubeFrame z = cubeFrame(axisZ, 50, rings, g);
  EXPECT_EQ(z.faces[0].fill, Colour::green);
  // The offset (-138, 34) puts the left edge at 200 - 138 = 62 and its middle at 234; 86 above and
  // below that are 148 and 320.
  EXPECT_EQ(
      z.faces[1],
      (FilledQuad{{{{62, 148}, {62, 320}, {250, 320}, {250, 148}}}, Colour::red, Colour::white}));
  EXPECT_EQ(z.faces[2].fill, Colour::aqua);
  // The top shares this corner with the front face, so the two meet without a gap.
  EXPECT_EQ(z.faces[2].corners[0], (Point{62, 148}));
}

// Every frame draws the two side faces that face the viewer: their area
// has the sign of the faces the rest frame names (an edge-on face of area 0
// may go either way), so the two others are turned away.
TEST(CuboViews, EveryFrameDrawsTheSidesThatFaceTheViewer) {
  for (int sw : {800, 1024, 1280, 1366, 1600, 1920, 2560, 3840}) {
    const CubeGeometry g = cubeGeometry(sw, sw * 9 / 16, sw, 30);
    const FaceRings rings;
    for (int axis = 0; axis < 3; ++axis) {
      // The views list their corners in different directions, so the sign that means "facing the
      // viewer" is taken from the rest frame of each view.
      const long long restSign =
          twiceArea(cubeFrame(axis, 50, rings, g).faces[0].corners) > 0 ? 1 : -1;
      ASSERT_GT(restSign * twiceArea(cubeFrame(axis, 50, rings, g).faces[1].corners), 0);
      // Both 0 and 400 are visited although they are one position, since each direction of the
      // animation uses a different one of them.
      for (int angle = 0; angle <= 400; angle += 2) {
        const CubeFrame f = cubeFrame(axis, angle, rings, g);
        const auto d = vertexOffsets(axis, angle, g.cubeSize);
        int facing = 0;
        // Builds all four sides, not just the drawn two. An edge-on side counts as facing, so the
        // count can exceed 2 but must not fall below it.
        for (int first = 0; first < 4; ++first)
          if (restSign * twiceArea(sideFaceCorners(axis, first, (first + 1) % 4, d, g)) >= 0)
            ++facing;
        for (int k = 0; k < 2; ++k)
          EXPECT_GE(restSign * twiceArea(f.faces[static_cast<std::size_t>(k)].corners), 0)
              << "screen " << sw << " axis " << axis << " angle " << angle << " face " << k;
        // Different fills prove that two distinct sides were drawn, which the area check alone
        // would miss.
        EXPECT_NE(f.faces[0].fill, f.faces[1].fill);
        EXPECT_GE(facing, 2);
        EXPECT_EQ(f.faces[2].corners, capCorners(axis, d, g));
      }
    }
  }
}

TEST(CuboViews, TheAnglesOfTheAnimation) {
  EXPECT_EQ(nextAngle(50, true), 48);
  // The wrap goes to 400 and not 0, so the following clockwise step gives 398 instead of a
  // negative angle.
  EXPECT_EQ(nextAngle(2, true), 400);
  EXPECT_EQ(nextAngle(400, true), 398);
  EXPECT_EQ(nextAngle(398, false), 0);
  EXPECT_EQ(nextAngle(0, false), 2);
}

// ---------------------------------------------------------------------------
// The demonstration.

TEST(CuboDemo, TheReadyState) {
  Demo d;
  EXPECT_FALSE(d.model.topBarVisible);
  const ActivationResult a = d.model.activate();
  EXPECT_TRUE(a.prepared);
  EXPECT_EQ(a.copies, (std::vector<Point>{{0, 200}, {400, 200}, {800, 200}}));
  EXPECT_TRUE(d.model.topBarVisible);
  EXPECT_TRUE(d.model.legendTimerEnabled);
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{true, false, false}));
  // The initial cube: one frame in the left panel at the rest angle.
  const RunRecord initial = d.runTimer(axisX);
  // The initial cube ends on the tick that draws it. A rotation needs one more tick, which copies
  // its last frame and completes it.
  EXPECT_EQ(initial.frames, 1);
  EXPECT_EQ(initial.ticks, 1);
  EXPECT_EQ(initial.drawn[0], cubeFrame(axisX, 50, FaceRings{}, d.model.geometry));
  EXPECT_FALSE(d.model.nuovoEnabled);
  // One space before the first rotation; beginNewRotations() leaves an empty text instead, so the
  // two states differ.
  EXPECT_EQ(d.model.labels[0].text, " ");
}

TEST(CuboDemo, TheDefaultSequence) {
  Demo d;
  d.ready();
  // The frame counts are 50 q + 1 for 2, 1 and 3 quarter turns. The copies go to the second and
  // third panels; the third rotation has no next panel, so its copy stays at (800, 200).
  const struct {
    int frames;
    std::tuple<int, int, int> faces;
    const char* label;
    Direction picture;
    Point completionCopy;
  } expected[] = {
      {101, {2, 4, 6}, "X 2", Direction::clockwise, {400, 200}},
      {51, {1, 4, 2}, "Y 1", Direction::clockwise, {800, 200}},
      {151, {3, 1, 2}, "Z 3", Direction::clockwise, {800, 200}},
  };
  for (int n = 1; n <= 3; ++n) {
    const auto& e = expected[n - 1];
    ASSERT_TRUE(d.model.rotationButtonEnabled[static_cast<std::size_t>(n - 1)]);
    const RunRecord r = d.rotation(n);
    EXPECT_EQ(r.frames, e.frames);
    EXPECT_EQ(r.ticks, e.frames + 1);
    EXPECT_EQ(visibleFaces(d.model.rings), e.faces);
    EXPECT_EQ(d.model.labels[static_cast<std::size_t>(n - 1)].text, e.label);
    EXPECT_EQ(d.model.labels[static_cast<std::size_t>(n - 1)].picture, e.picture);
    // The tick that completes copies the last frame into the next panel.
    EXPECT_FALSE(r.completion.drawn);
    EXPECT_EQ(r.completion.copyTo, e.completionCopy);
    EXPECT_EQ(d.model.frameCounter, 50);
  }
  EXPECT_TRUE(d.model.nuovoEnabled);
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{false, false, false}));
}

TEST(CuboDemo, AfterTwoTurnsAboutXTheMiddlePanelStartsBlueOnTopLimeOnTheRight) {
  Demo d;
  d.ready();
  d.rotation(1);
  d.model.startRotation(2);
  // The first tick already draws in the rotation's own panel, from the rings that rotation 1 left.
  const TickResult first = d.model.tick(axisY);
  ASSERT_TRUE(first.drawn);
  EXPECT_EQ(first.copyTo, (Point{400, 200}));
  EXPECT_EQ(first.frame.faces[0].fill, Colour::blue);  // top, y[1]
  EXPECT_EQ(first.frame.faces[2].fill, Colour::lime);  // the cap, +Y
}

// Each rotation: 50 q + 1 frames at the angles 50, 48, ..., 2, 400, 398, ...
// (clockwise) or 50, 52, ... (anticlockwise); its last frame shows the
// cube that its ring bookkeeping leaves, at rest.
TEST(CuboDemo, FramesAnglesAndCompletionOfEveryRotation) {
  for (const Turn& t : everyTurn()) {
    Demo d;
    RotationSettings s;
    s.axis = {static_cast<Byte>(t.axis), 0, 0};
    s.quarterTurns = {static_cast<Byte>(t.quarterTurns), 0, 0};
    s.clockwise = {t.clockwise, true, true};
    d.model.beginNewRotations();
    d.model.acceptNewRotations(s);
    // Accepting the settings makes the ready state again, so its initial frame is run off before
    // the rotation is measured.
    d.runTimer(t.axis);
    const RunRecord r = d.rotation(1);
    const std::string what = "axis " + std::to_string(t.axis) + " q " +
                             std::to_string(t.quarterTurns) + (t.clockwise ? " cw" : " acw");
    EXPECT_EQ(r.angles, expectedAngles(t.quarterTurns, t.clockwise)) << what;
    EXPECT_EQ(r.completion.copyTo, (Point{400, 200})) << what;
    NormalCube cube;
    cube.rotate(t.axis, t.quarterTurns, t.clockwise);
    EXPECT_EQ(d.model.rings, cube.rings()) << what;
    // The last frame is drawn at the final angle with the rings from before the turn; the other is
    // drawn at 50 with the turned rings. They must be the same picture, or the cube would jump
    // when the next panel starts.
    EXPECT_EQ(sorted(r.drawn.back()),
              sorted(cubeFrame(t.axis, 50, d.model.rings, d.model.geometry)))
        << what;
    // With zero quarter turns the chosen direction does not matter and no picture is set.
    EXPECT_EQ(d.model.labels[0].picture, t.quarterTurns == 0 ? Direction::none
                                         : t.clockwise       ? Direction::clockwise
                                                             : Direction::anticlockwise)
        << what;
  }
}

TEST(CuboDemo, ZeroQuarterTurnsDrawOneFrameAndNoDirectionPicture) {
  Demo d;
  RotationSettings s;
  s.quarterTurns = {0, 1, 3};
  d.model.beginNewRotations();
  d.model.acceptNewRotations(s);
  d.runTimer(axisX);
  const RunRecord r = d.rotation(1);
  EXPECT_EQ(r.frames, 1);
  // The single frame shows the cube at rest; the second tick completes, so the sequence goes on
  // even when nothing turned.
  EXPECT_EQ(r.ticks, 2);
  EXPECT_EQ(d.model.labels[0], (RotationLabel{"X 0", Direction::none}));
  EXPECT_EQ(d.model.rings, FaceRings{});
  EXPECT_TRUE(d.model.rotationButtonEnabled[1]);
}

TEST(CuboDemo, AnticlockwiseQuarterTurnAboutZBringsFace4ToTheFront) {
  Demo d;
  RotationSettings s;
  s.axis = {axisZ, axisZ, axisZ};
  s.quarterTurns = {1, 1, 1};
  s.clockwise = {false, true, true};
  d.model.beginNewRotations();
  d.model.acceptNewRotations(s);
  d.runTimer(axisZ);
  d.rotation(1);
  EXPECT_EQ(std::get<0>(visibleFaces(d.model.rings)), 4);
  EXPECT_EQ(d.model.labels[0], (RotationLabel{"Z 1", Direction::anticlockwise}));
  // The next rotation about the same axis starts again from 50, with the
  // turned ring.
  const FaceRings turned = d.model.rings;
  // The clockwise turn undoes the anticlockwise one. Orientation is carried by the rings alone: if
  // the angle also carried over, the cube would be turned twice.
  const RunRecord second = d.rotation(2);
  EXPECT_EQ(second.angles.front(), 50);
  EXPECT_EQ(second.drawn.front(), cubeFrame(axisZ, 50, turned, d.model.geometry));
  EXPECT_EQ(d.model.rings, FaceRings{});  // back where it started
}

TEST(CuboDemo, PauseFreezesTheFrameAndReleaseContinues) {
  Demo d;
  d.ready();
  d.model.startRotation(1);
  for (int k = 0; k < 10; ++k) d.model.tick(axisX);
  const int angle = d.model.turnAngle[axisX];
  const int counter = d.model.frameCounter;
  d.model.setPaused(true);
  for (int k = 0; k < 500; ++k) {
    const TickResult t = d.model.tick(axisX);
    ASSERT_TRUE(t.copy);
    ASSERT_FALSE(t.drawn);
    // A paused tick still copies, and still to the panel of the running rotation, but neither the
    // angle nor the counter moves.
    ASSERT_EQ(t.copyTo, (Point{0, 200}));
  }
  EXPECT_EQ(d.model.turnAngle[axisX], angle);
  EXPECT_EQ(d.model.frameCounter, counter);
  d.model.setPaused(false);
  const RunRecord rest = d.runTimer(axisX);
  EXPECT_EQ(rest.angles.front(), angle);
  // The ten frames before the pause and the rest add up to the usual total, so no frame is lost or
  // repeated.
  EXPECT_EQ(rest.frames + 10, 101);
  EXPECT_EQ(visibleFaces(d.model.rings), std::make_tuple(2, 4, 6));
}

TEST(CuboDemo, AnActivationMidSequenceKeepsPanelsAndButtons) {
  Demo d;
  d.ready();
  d.rotation(1);
  d.model.startRotation(2);
  for (int k = 0; k < 20; ++k) d.model.tick(axisY);
  const FaceRings rings = d.model.rings;
  const auto angles = d.model.turnAngle;
  const auto panels = d.model.panelOfAxis;

  d.model.deactivate();  // stops only the x timer: y keeps turning
  EXPECT_TRUE(d.model.timerEnabled[axisY]);
  const ActivationResult a = d.model.activate();
  EXPECT_FALSE(a.prepared);
  EXPECT_TRUE(a.copies.empty());
  EXPECT_EQ(d.model.rings, rings);
  EXPECT_EQ(d.model.turnAngle, angles);
  EXPECT_EQ(d.model.panelOfAxis, panels);
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{false, true, false}));
  const RunRecord rest = d.runTimer(axisY);
  // The 20 frames drawn before the deactivation are not drawn again; 31 remain of the 51.
  EXPECT_EQ(rest.frames, 51 - 20);
  EXPECT_EQ(visibleFaces(d.model.rings), std::make_tuple(1, 4, 2));
  EXPECT_TRUE(d.model.rotationButtonEnabled[2]);
}

TEST(CuboDemo, ARotationAboutXStoppedByADeactivationResumesAtTheActivation) {
  Demo d;
  d.ready();
  d.model.startRotation(1);
  for (int k = 0; k < 30; ++k) d.model.tick(axisX);
  d.model.deactivate();
  EXPECT_FALSE(d.model.timerEnabled[axisX]);
  EXPECT_FALSE(d.model.tick(axisX).copy);  // a late tick does nothing
  d.model.activate();
  EXPECT_TRUE(d.model.timerEnabled[axisX]);
  const RunRecord rest = d.runTimer(axisX);
  EXPECT_EQ(rest.frames, 101 - 30);
  EXPECT_TRUE(d.model.rotationButtonEnabled[1]);
  // Once it has ended, an activation starts nothing.
  d.model.deactivate();
  // Being disabled is not enough for the x timer to start again: an activation resumes it only
  // while its rotation is unfinished.
  d.model.activate();
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{false, false, false}));
}

TEST(CuboDemo, TheFirstButtonAtOnceAfterAnActivationRunsTheWholeRotation) {
  Demo d;
  d.model.activate();
  d.model.startRotation(1);  // before the initial frame
  const RunRecord r = d.runTimer(axisX);
  // The rotation takes over the pending initial frame, as both begin at 50; drawing it separately
  // would give 102.
  EXPECT_EQ(r.frames, 101);
  EXPECT_EQ(r.angles, expectedAngles(2, true));
  EXPECT_EQ(visibleFaces(d.model.rings), std::make_tuple(2, 4, 6));
  EXPECT_TRUE(d.model.rotationButtonEnabled[1]);
}

TEST(CuboDemo, NewRotationsCancelledAndAccepted) {
  Demo d;
  d.ready();
  for (int n = 1; n <= 3; ++n) d.rotation(n);
  ASSERT_TRUE(d.model.nuovoEnabled);

  d.model.beginNewRotations();  // then Cancel
  EXPECT_EQ(d.model.labels[0], (RotationLabel{"", Direction::none}));
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(d.model.nuovoEnabled);
  d.model.deactivate();
  // A cancelled dialog leaves the sequence cleared, and an activation must not prepare it again;
  // only accepting new settings does.
  EXPECT_FALSE(d.model.activate().prepared);
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{false, false, false}));

  d.model.beginNewRotations();  // then OK
  RotationSettings s;
  s.axis = {axisY, axisY, axisX};
  const ActivationResult a = d.model.acceptNewRotations(s);
  EXPECT_TRUE(a.prepared);
  EXPECT_EQ(a.copies.size(), 3u);
  EXPECT_FALSE(d.model.nuovoEnabled);
  EXPECT_EQ(d.model.rings, FaceRings{});
  EXPECT_EQ(d.model.rotationButtonEnabled, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(d.model.timerEnabled, (std::array<bool, 3>{false, true, false}));
  // Rotations 1 and 2 share the y axis here, yet the ready state has to map it to the left panel,
  // where rotation 1 runs.
  EXPECT_EQ(d.model.panelOfAxis[axisY], 0);
  const RunRecord initial = d.runTimer(axisY);
  EXPECT_EQ(initial.frames, 1);
  EXPECT_EQ(initial.drawn[0], cubeFrame(axisY, 50, FaceRings{}, d.model.geometry));
}

// ---------------------------------------------------------------------------
// Legend and layout (h = 1950 div 30 = 65, t = 30 * 4 div 3 = 40, X0 = 600).

TEST(CuboLegend, PolygonsLinesAndLetters) {
  CuboModel m(cubeGeometry(1000, 700, 1950, 30));
  m.activate();
  ASSERT_TRUE(m.legendTimerEnabled);
  // The argument shifts the letters: z sits at 40 - 13 = 27, above its axis, and y at 72 - 13 / 2
  // = 66, level with its own.
  const LegendPicture p = m.legendTick(13);
  EXPECT_FALSE(m.legendTimerEnabled);
  const auto q = [](std::array<Point, 4> c, Colour fill) {
    return FilledQuad{c, fill, Colour::white};
  };
  // Depth is drawn as half a unit across and a third of a unit up: 65 / 2 = 32 and 65 / 3 = 21, so
  // (600, 61) goes to (632, 40).
  EXPECT_EQ(p.hiddenFaces, (std::vector<FilledQuad>{
                               q({{{600, 61}, {632, 40}, {632, 105}, {600, 126}}}, Colour::lime),
                               q({{{632, 40}, {697, 40}, {697, 105}, {632, 105}}}, Colour::fuchsia),
                               q({{{600, 126}, {632, 105}, {697, 105}, {665, 126}}}, Colour::blue),
                           }));
  // The three edges meet at (665, 61), the corner nearest the viewer, and so outline the cube
  // whose hidden faces are filled.
  EXPECT_EQ(p.hiddenEdges, (std::vector<LegendLine>{{{{600, 61}, {665, 61}}, Colour::white},
                                                    {{{665, 61}, {697, 40}}, Colour::white},
                                                    {{{665, 61}, {665, 126}}, Colour::white}}));
  // The second cube is the first moved right by three units, 195: its near corner is at 665 + 195
  // = 860.
  EXPECT_EQ(p.visibleFaces, (std::vector<FilledQuad>{
                                q({{{795, 61}, {827, 40}, {892, 40}, {860, 61}}}, Colour::aqua),
                                q({{{795, 61}, {860, 61}, {860, 126}, {795, 126}}}, Colour::red),
                                q({{{860, 61}, {892, 40}, {892, 105}, {860, 126}}}, Colour::green),
                            }));
  EXPECT_EQ(p.axes, (std::vector<LegendLine>{{{{1055, 40}, {1055, 105}}, Colour::black},
                                             {{{1022, 72}, {1087, 72}}, Colour::black},
                                             {{{1022, 94}, {1087, 50}}, Colour::black}}));
  EXPECT_EQ(p.letters,
            (std::vector<LegendText>{{{1055, 27}, "z"}, {{1090, 66}, "y"}, {{1022, 94}, "x"}}));
}

TEST(CuboLayout, ControlsOfTheWindow) {
  const CubeGeometry g = cubeGeometry(1000, 700, 1950, 30);
  EXPECT_EQ(bevelTop(g), 40 + 113);
  EXPECT_EQ(rotationButtonLeft(1, 1000, 75), 166 - 37);
  EXPECT_EQ(rotationButtonLeft(2, 1000, 75), 500 - 37);
  // 830 is five times the already truncated 1000 / 6 = 166; dividing last would give 833. The
  // button is then centred by half its width, 75 / 2 = 37.
  EXPECT_EQ(rotationButtonLeft(3, 1000, 75), 830 - 37);
  EXPECT_EQ(rotationButtonTop(700, 25), 525 + 25);
  EXPECT_EQ(rotationLabelTop(g, 23), (40 + 175 + 113 - 23) / 2);
  // 152 is the label top from the line before, 305 / 2 without its fraction. Half the label height
  // less half the picture height centres the picture on the label.
  EXPECT_EQ(directionPictureTop(152, 23, 16), 152 + 11 - 8);
  const int left = rotationLabelLeft(3, 1000, 31, 16);
  // Label, gap and picture are centred as one group: 31 + 16 + 16 = 63, and half of that is 31.
  // The gap is as wide as the picture.
  EXPECT_EQ(left, 830 - 31);
  EXPECT_EQ(directionPictureLeft(left, 31, 16), 830 - 31 + 31 + 16);
}
