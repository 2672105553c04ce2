/*
 * Solves a f(x)^2 + b f(x) + c = 0 by treating f(x) as the unknown t of a quadratic. A root that f
 * can reach is turned into an angle, written as solution families by writeRoot and kept as a
 * RootConstruction, which rootPicture later turns into lines and arcs. The texts use whole
 * degrees, while the construction keeps the unrounded angle. The label numbers in firstRoot and
 * secondRoot tie the texts to the panel built from quadraticEquationLabels.
 */
#include "trigonometry/equasecgradomath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pascal.h"
#include "trigonometry/disequatrigmath.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

// The labels of one root: its value, first family (degrees, name, pi) and
// second family (degrees, name, pi).
struct RootLabels {
  int value, degrees1, name1, pi1, degrees2, name2, pi2;
  const char* variable;  // "x1", "x2"
};
// The numbers are indexes into the result's labels. The two sets share none and together fill 1 to
// 14, so two roots cannot overwrite each other.
constexpr RootLabels firstRoot{1, 2, 7, 8, 5, 10, 9, "x1"};
constexpr RootLabels secondRoot{3, 4, 6, 11, 12, 13, 14, "x2"};

// A root t: Str(t:1:5) in 7 characters; a tangent root of ten or more
// gives up decimals, rounded, never whole digits (12.345678 is "12.3457",
// 12345678 is "12345678", not 1234567).
std::string rootValueText(Extended t) {
  return roundedText(t, 5, 7);
}

const char* shortName(int functionKind) {
  return functionKind == sineIndex ? "sin " : (functionKind == cosineIndex ? "cos " : "tan ");
}

// The tangent's multiple of pi: the period alone at 0, a negative angle
// with its sign (as its degrees are written).
std::string tangentPi(int d) {
  // The minus sign is put in front by hand and the fraction is made from the positive angle: -45
  // gives "-" followed by the fraction for 45.
  if (d == 0) return " Kp";
  if (d < 0) return "-" + piFraction(-d, tangentIndex);
  return piFraction(d, tangentIndex);
}

// Writes the families of the root t whose principal angle is d whole degrees. The caller has
// already checked that f can take the value t. Labels not assigned here keep the empty text they
// started with.
void writeRoot(std::array<std::string, 15>& L, int f, Extended t, int d, const RootLabels& n) {
  auto at = [&L](int i) -> std::string& { return L[static_cast<size_t>(i)]; };
  const std::string var = n.variable;
  at(n.value) = " " + std::string(shortName(f)) + var + " = " + rootValueText(t) + " ";
  at(n.name1) = var + " = ";
  if (f == sineIndex) {
    at(n.name2) = var + " = ";
    at(n.degrees2) = familyText(var, 180 - d, 360, true);
    if (d != 0) {
      // A negative sine angle is moved up one turn, while the second family still starts from d
      // itself: for t = -0.5, d is -30, the first family starts at 330 and the second at 180 + 30
      // = 210.
      const int e = d < 0 ? d + 360 : d;
      at(n.pi1) = piFraction(e, f);
      at(n.degrees1) = familyText(var, e, 360, false);
      at(n.pi2) = piFraction(180 - d, f);
    } else {
      at(n.degrees1) = " " + var + " = k 360\xB0";
      at(n.pi1) = " 2Kp";
      at(n.pi2) = " p + 2Kp";
    }
  } else if (f == cosineIndex) {
    at(n.name2) = var + " = ";
    at(n.degrees1) = familyText(var, d, 360, true);
    at(n.degrees2) = familyText(var, 360 - d, 360, true);
    at(n.pi1) = piFraction(d, f);
    at(n.pi2) = piFraction(360 - d, f);
    // At 0 and at 180 the two cosine families coincide, so both pi labels get the same text. At 0
    // the general formula would also write the second family with a start of 360, which is
    // replaced by the bare period.
    if (d == 0) {
      at(n.degrees1) = " " + var + " = k 360\xB0";
      at(n.degrees2) = " " + var + " = k 360 ";
      at(n.pi1) = at(n.pi2) = " 2Kp";
    } else if (d == 180) {
      at(n.pi1) = at(n.pi2) = " p + 2Kp";
    }
  } else {
    // One family with period 180 covers both directions of a tangent, so the second family's
    // labels stay empty and secondFamilies tells the window to hide them.
    at(n.degrees1) = " " + var + "= " + angleText(d) + "\xB0 + k 180\xB0 ";
    at(n.pi1) = tangentPi(d);
  }
}

}  // namespace

int tangentRootDegrees(Extended angle) {
  const AngleRange& range = inequalityRanges[tangentIndex];
  return std::clamp(wholeDegrees(angle), range.min, range.max);
}

QuadraticEquationResult solveQuadraticTrig(int functionKind, Extended a, Extended b, Extended c,
                                           const QuadraticEquationWords& words) {
  QuadraticEquationResult r;
  const int f = functionKind;
  r.roots = quadraticRoots(a, b, c);
  r.secondFamilies = f != tangentIndex;
  auto& L = r.labels;
  // Handles one root. A root outside the range of f gets only a message in its value label and no
  // construction, without stopping the other root: 2 sin^2 x - 5 sin x + 2 = 0 has the roots 2 and
  // 0.5, and only 0.5 yields angles and a picture.
  auto root = [&](Extended t, const RootLabels& n, Single k) {
    if (!rootInRange(f, t)) {
      L[static_cast<size_t>(n.value)] = std::string(shortName(f)) + n.variable + words.outOfRange;
      return;
    }
    const Extended x = rootAngle(f, t);
    writeRoot(L, f, t, f == tangentIndex ? tangentRootDegrees(x) : wholeDegrees(x), n);
    r.constructions.push_back({x, t, k});
  };
  switch (r.roots.kind) {
    case RootCase::none:
      L[8] = "D < 0";
      break;
    case RootCase::noEquation:
      L[2] = c == 0 ? words.everyX : words.noX;
      break;
    case RootCase::linear:
    case RootCase::doubled:
      // One root: drawn as the root of a first-degree equation.
      root(r.roots.t1, firstRoot, 0.0f);
      break;
    case RootCase::two:
      // The factors keep the arcs apart, since each root also uses k + 0.2: 0.2 and 0.4 here, 0.6
      // and 0.8 for the second root. The value 0.6 is also what makes second() true and so selects
      // the other colours.
      root(r.roots.t1, firstRoot, 0.2f);
      root(r.roots.t2, secondRoot, 0.6f);
      break;
  }
  return r;
}

std::string quadraticEquationText(int functionKind) {
  const std::string f = functionName(functionKind);
  return "a (" + f + ")^2 + b " + f + " + c = 0";
}

// Pixel y grows downwards, so a height is subtracted from cy to go up. The rays, arcs and marks
// are only collected here; the caller draws them in that order.
RootPicture rootPicture(const SolverFrame& frame, int functionKind, const RootConstruction& root) {
  const int W = frame.width;
  const int H = frame.height;
  const int R = frame.radius;
  const int cx = frame.centreX();
  const int cy = frame.centreY();
  const Point o = frame.centre();
  const Extended L = frame.rayLength();
  const Extended x = root.x;
  const Extended cosx = std::cos(x);
  const Extended sinx = std::sin(x);
  const bool second = root.second();
  const Colour pen = second ? Colour::blue : Colour::lime;
  const int f = functionKind;
  // The tangent's height on the tangent lines: R tan x = R t, kept finite
  // (from t itself: near a right angle sin x / cos x may lose its sign).
  const int h = f == tangentIndex ? platform::RoundInt(R * drawnValue(root.t)) : 0;

  RootPicture p;
  p.rays.push_back(
      {o, {cx + platform::RoundInt(L * cosx), cy - platform::RoundInt(L * sinx)}, pen});
  const Point onCircle{cx + platform::RoundInt(R * cosx), cy - platform::RoundInt(R * sinx)};
  if (f == sineIndex) {
    // The other sine solution is pi - x, the mirror image in the vertical axis: the dotted chord
    // is horizontal and the second ray changes the sign of the cosine part only.
    p.rays.push_back({onCircle, {cx - platform::RoundInt(R * cosx), onCircle.y}, pen, 1, true});
    p.rays.push_back(
        {o, {cx - platform::RoundInt(L * cosx), cy - platform::RoundInt(L * sinx)}, pen});
  } else if (f == cosineIndex) {
    // The other cosine solution is -x, the mirror image in the horizontal axis, so the chord is
    // vertical and the sign of the sine part changes.
    p.rays.push_back({onCircle, {onCircle.x, cy + platform::RoundInt(R * sinx)}, pen, 1, true});
    p.rays.push_back(
        {o, {cx + platform::RoundInt(L * cosx), cy + platform::RoundInt(L * sinx)}, pen});
  } else {
    // The tangent's two directions are opposite, so one straight line through the centre shows
    // both x and x + pi. The dotted line joins the points at height h on the right tangent line
    // and -h on the left one.
    p.rays.push_back({{cx - R, cy + h}, {cx + R, cy - h}, pen, 1, true});
    p.rays.push_back({{cx - platform::RoundInt(L * cosx), cy + platform::RoundInt(L * sinx)},
                      {cx + platform::RoundInt(L * cosx), cy - platform::RoundInt(L * sinx)},
                      pen});
  }

  struct ArcDesign {
    int sx, sy;
    Colour first, second;
  };
  // Rows follow the function index 0, 1, 2. The signs sx and sy mirror the arc's end point, with
  // sy = -1 meaning up: for the sine x and pi - x, for the cosine -x and x, for the tangent x and
  // x + pi.
  static const ArcDesign arcs[3][2] = {
      {{1, -1, Colour::aqua, Colour::red}, {-1, -1, Colour::yellow, Colour::fuchsia}},
      {{1, 1, Colour::yellow, Colour::red}, {1, -1, Colour::aqua, Colour::fuchsia}},
      {{1, -1, Colour::yellow, Colour::red}, {-1, 1, Colour::aqua, Colour::fuchsia}}};
  for (int i = 0; i < 2; ++i) {
    const ArcDesign& d = arcs[f][i];
    const Single k = i == 0 ? root.k : static_cast<Single>(root.k + 0.2f);
    p.arcs.push_back(arcFromPositiveX(frame, k, d.sx, d.sy, x, second ? d.second : d.first));
  }

  const Colour mark = second ? Colour::red : Colour::lime;
  // The second root's segment is thinner, so where it is drawn over the first root's the wider
  // lime one still shows at its side.
  const int width = second ? 1 : 2;
  if (f == sineIndex) {
    p.marks.push_back({o, {cx, cy - platform::RoundInt(R * sinx)}, mark, width});
  } else if (f == cosineIndex) {
    p.marks.push_back({o, {cx + platform::RoundInt(R * cosx), cy}, mark, width});
  } else {
    p.marks.push_back({{cx + R, cy}, {cx + R, cy - h}, mark, width});
    p.marks.push_back({{cx - R, cy}, {cx - R, cy + h}, mark, width});
  }
  const int yt = graphLevelY(frame, root.t);
  p.marks.push_back({{11 * W / 20, yt}, {19 * W / 20, yt}, mark});
  std::vector<int> offsets;
  if (f == sineIndex) {
    for (int i = -2; i <= 2; ++i)
      offsets.push_back(platform::RoundInt(20 * ((i % 2 == 0 ? x : -x) + i * pi)));
  } else if (f == cosineIndex) {
    const int A = platform::RoundInt(20 * x);
    const int F = platform::RoundInt(40 * pi - 20 * x);
    offsets = {A, -A, F, -F};
    // Below a right angle x + 2 pi is marked as well; for x = pi/3 the offsets are 21, 105 and 147
    // on either side. The condition keeps the marks within 5 pi/2, about 157 pixels, of the
    // graph's centre.
    if (x < pi / 2) {
      const int K = platform::RoundInt(20 * x + 40 * pi);
      offsets.push_back(K);
      offsets.push_back(-K);
    }
  } else {
    for (int j = -2; j <= 2; ++j) offsets.push_back(platform::RoundInt(20 * x + 20 * j * pi));
  }
  for (int off : offsets) {
    // The graph's origin is at (3W/4, H/4), so each dotted line runs from the x axis to the level
    // line at yt.
    const int X = 3 * W / 4 + off;
    p.marks.push_back({{X, H / 4}, {X, yt}, mark, 1, true});
  }
  return p;
}

const std::vector<LabelDesign>& quadraticEquationLabels() {
  using C = Colour;
  // The first number of a row is the label number used by firstRoot and secondRoot, so renumbering
  // a label means changing both places.
  static const std::vector<LabelDesign> labels = {
      {1, 152, 33, 145, C::lime},
      {2, 152, 49, 145, C::aqua},
      {7, 152, 65, 32, C::aqua},
      {8, 184, 65, 112, C::aqua, true},
      {5, 152, 81, 145, C::yellow},
      {10, 152, 97, 32, C::yellow},
      {9, 184, 97, 112, C::yellow, true},
      {3, 152, 131, 145, C::purple, false, false, C::white, 13},
      {4, 152, 144, 145, C::red, false, false, C::white},
      {6, 152, 160, 32, C::red, false, false, C::white},
      {11, 184, 160, 113, C::red, true, false, C::white},
      {12, 152, 176, 145, C::fuchsia, false, false, C::white},
      {13, 152, 192, 36, C::fuchsia, false, false, C::white},
      {14, 184, 192, 113, C::fuchsia, true, false, C::white},
  };
  return labels;
}

}  // namespace trigonometry
