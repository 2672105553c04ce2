/*
 * Computes in client pixels what a solver window shows, without touching a widget or a canvas.
 * radians() and functionValue() turn the whole-degree angle into numbers that the circle, the
 * threshold line and the texts start from. graphPictures() builds the curve for the graph bitmap.
 * solverPicture() joins the caller's graph copies and arcs with the circle picture and the
 * threshold line, and adds the solution lines in the light redraw. SolverModel holds the function,
 * the angle, the radius and the pending redraw between calls. Graph, threshold and solution lines
 * must share one scale, 20 pixels per radian and H / 10 per unit, or they no longer meet.
 */
#include "trigonometry/solverframe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/pascal.h"

namespace trigonometry {

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

int roundInt(Extended v) {
  return platform::RoundInt(v);
}

}  // namespace

Point SolverFrame::signedPoint(int sx, int sy, Extended t, Extended d) const {
  // The offsets are rounded before the sign is applied, so the four sign pairs give exact mirror
  // images about the centre. With W = 800, H = 600, t at 25 degrees and d = 100 the offsets are 91
  // and 42: (1, -1) gives (291, 258) and (-1, -1) gives (109, 258).
  return {centreX() + sx * roundInt(std::cos(t) * d), centreY() + sy * roundInt(std::sin(t) * d)};
}

PanelLayout panelLayout(int clientWidth, int clientHeight, int barHeight, int labelHeight,
                        int labelTop, int controlBarTop, int controlBarHeight) {
  PanelLayout p;
  p.bottomBarHeight = barHeight;
  p.panel1.width = clientWidth / 2 + 2;
  p.panel1.height = clientHeight / 2;
  // Left and top are derived from the size, so the panel stays flush with the right edge and rests
  // on the bottom bar even when the client size is odd. A width of 801 gives a panel 402 wide at
  // left 399.
  p.panel1.left = clientWidth - p.panel1.width;
  p.panel1.top = clientHeight - barHeight - p.panel1.height;
  p.panel2Top = labelTop;
  p.panel2Height = labelHeight;
  p.panel3 = {0, controlBarTop + controlBarHeight, 393, 25};
  return p;
}

// ---------------------------------------------------------------------------

Extended radians(int degrees) {
  return static_cast<Extended>(degrees) * pi / 180;
}

Extended functionValue(int functionIndex, int alpha) {
  const Extended t = radians(alpha);
  switch (functionIndex) {
    case sineIndex:
      return std::sin(t);
    case cosineIndex:
      return std::cos(t);
    default:
      // Each index other than sine and cosine lands here. At odd multiples of 90 the divisor is
      // only a rounding residue, so thresholdValue() branches off before calling this.
      return std::sin(t) / std::cos(t);
  }
}

std::string valueText(Extended value) {
  return platform::fixedCut(value, 5, 7);
}

std::string angleText(int degrees) {
  return platform::cut(platform::Str(degrees), 7);
}

std::string functionName(int functionIndex) {
  switch (functionIndex) {
    case sineIndex:
      return "sin x";
    case cosineIndex:
      return "cos x";
    default:
      return "tan x";
  }
}

std::string nameMeasureText(int functionIndex) {
  return functionIndex == sineIndex ? "senxxx" : "cosxxx";
}

std::string piFraction(int d, int periodKind, bool withoutOne) {
  // Zero must stop here too: gcd(0, 180) is 180, which would go on to write "0p/1".
  if (d <= 0) return std::string();
  // Reduces d / 180 to lowest terms. For d = 25 the divisor is 5, which gives 5 / 36 and "5p/36 +
  // 2Kp"; a numerator of 1 is not written, so 45 gives "p/4 + 2Kp".
  const int g = std::gcd(d, 180);
  const int n = d / g;
  const int m = 180 / g;
  std::string text = n == 1 ? std::string() : platform::Str(n);
  text += "p";
  if (!(withoutOne && m == 1)) text += "/" + platform::Str(m);
  text += periodKind >= 2 ? " + Kp" : " + 2Kp";
  return text;
}

std::string familyText(std::string_view variable, int d, int period, bool trailingBlank) {
  // A hex escape takes in every hex digit that follows it; the blank after \xB0 is what ends it
  // here.
  std::string text = " " + std::string(variable) + " = " + angleText(d) + "\xB0 + k " +
                     platform::Str(period) + "\xB0";
  if (trailingBlank) text += " ";
  return text;
}

std::string firstFamilyText(std::string_view variable, int d) {
  if (d == 0) return " " + std::string(variable) + " = k 360\xB0";
  // One turn is added once, so the result is positive only for d above -360: -25 becomes 335.
  return familyText(variable, d < 0 ? d + 360 : d, 360, false);
}

std::string firstFamilyPi(int d, int periodKind, bool withoutOne) {
  if (d == 0) return periodKind >= 2 ? " Kp" : " 2Kp";
  // Shifts the angle as firstFamilyText() does, so both texts name the same solution: -25 becomes
  // 335, then "67p/36 + 2Kp". Zero is answered above because piFraction() returns an empty text
  // for it.
  return piFraction(d < 0 ? d + 360 : d, periodKind, withoutOne);
}

// ---------------------------------------------------------------------------
// The graph.

int GraphMember::bitmapHeight(int clientHeight) const {
  return copies.size() > 1 ? clientHeight : clientHeight / 2;
}

GraphMember equationGraph() {
  return {2, 20 * pi, 57, 118, 5, {{Colour::white, false}}};
}

GraphMember inequalityGraph() {
  return {2, 20 * pi, 55, 114, 8, {{Colour::aqua, false}, {Colour::yellow, true}}};
}

GraphMember coefficientGraph() {
  // Four ticks a side at 10 pi pixels reach as far as the two at 20 pi in the other members, with
  // one more tick between each pair.
  return {4, 10 * pi, 57, 118, 5, {{Colour::white, false}}};
}

std::vector<Single> sampleAbscissas() {
  std::vector<Single> xs;
  const Extended last = 7.853981633974483L;  // 5 pi / 2
  Single x = -7.8539815f;
  // 500 samples; the bound keeps the loop finite whatever the rounding.
  while (static_cast<Extended>(x) <= last && xs.size() < 1000) {
    xs.push_back(x);
    // Each step starts from the value already rounded to Single, so the rounding error carries
    // over from sample to sample. Computing start + i * pi / 100 instead would shift the abscissas
    // slightly.
    x = static_cast<Single>(static_cast<Extended>(x) + pi / 100);
  }
  return xs;
}

std::vector<GraphPicture> graphPictures(const SolverFrame& frame, const GraphMember& member,
                                        int functionIndex, int nameWidth) {
  const int W = frame.width;
  const int H = frame.height;
  const int ox = W / 4;
  const std::vector<Single> xs = sampleAbscissas();
  std::vector<GraphPicture> pictures;
  for (const GraphCopy& copy : member.copies) {
    const int off = copy.lowerHalf ? H / 2 : 0;
    const int oy = H / 4 + off;
    GraphPicture g;
    g.axes = {{{ox, H / 10 + off}, {ox, 9 * H / 20 + off}},
              {{W / 20, oy}, {9 * W / 20 + member.axisEnd, oy}}};
    g.texts = {
        {9 * W / 20 + 8, oy, "x", Font::bold, Colour::white},
        {ox - nameWidth, H / 10 + off, functionName(functionIndex), Font::bold, Colour::white},
        {ox + member.piLabelOffset, oy + 2, "p", Font::symbol, Colour::white},
        {ox + member.twoPiLabelOffset, oy + 2, "2p", Font::symbol, Colour::white},
        {ox - 75, oy + 2, "-p", Font::symbol, Colour::white},
        {ox - 142, oy + 2, "-2p", Font::symbol, Colour::white}};
    g.arrows = {{graphs::arrowHead({ox, H / 10 + off}, 0, -1), Colour::white},
                {graphs::arrowHead({9 * W / 20 + 8, oy}, 1, 0), Colour::white}};
    for (int i = -member.tickHalfCount; i <= member.tickHalfCount; ++i) {
      const int x = ox + roundInt(i * member.tickPixels);
      g.ticks.push_back({{x, oy - 5}, {x, oy + 5}});
    }
    const Extended unit = frame.pixelsPerUnit();
    // The pen starts where the first sample falls: 20 * -7.854 rounds to -157, and the sine is -1
    // there, which is H / 10 below the axis. The cosine and the tangent start on the axis.
    Point pen{ox - 157, functionIndex == sineIndex ? oy + H / 10 : oy};
    // Lives outside the loop on purpose: where the cosine is too small to divide by, the tangent
    // keeps the height of the sample before it.
    int y = 0;
    for (Single x : xs) {
      const Extended t = x;
      if (functionIndex == sineIndex) {
        y = roundInt(unit * std::sin(t));
      } else if (functionIndex == cosineIndex) {
        y = roundInt(unit * std::cos(t));
      } else if (std::fabs(std::cos(t)) > 0.0001L) {
        y = roundInt(unit * std::sin(t) / std::cos(t));
      }
      const Point p{ox + roundInt(20 * t), oy - y};
      // A tangent segment is dropped when its end lies H / 4 or more from the axis, about 2.5
      // units. The samples beside an asymptote are far beyond that, so no line joins two branches.
      // The pen moves even when the segment is dropped, so the next one starts at the previous
      // sample.
      if (functionIndex != tangentIndex || std::abs(y) < H / 4)
        g.curve.push_back({pen, p, copy.curve});
      pen = p;
    }
    pictures.push_back(std::move(g));
  }
  return pictures;
}

// ---------------------------------------------------------------------------
// The circle picture.

CirclePicture circlePicture(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw,
                            std::vector<Arc> arcs) {
  const int W = frame.width;
  const int H = frame.height;
  const int R = frame.radius;
  const Point o = frame.centre();
  const Extended t = radians(alpha);
  const Extended L = frame.rayLength();
  const bool light = redraw == Redraw::light;
  // The tangent's pieces that reach infinity are left out at |alpha| = 90.
  const bool vertical = functionIndex == tangentIndex && std::abs(alpha) == 90;

  CirclePicture c;
  c.background = {0, 0, W / 2 - 2, H};
  c.circle = {o.x - R, o.y - R, o.x + R, o.y + R};

  const Point ray = frame.signedPoint(1, -1, t, L);
  c.rays.push_back({o, ray});
  if (functionIndex == sineIndex) {
    // The second ray points to the other angle with the same function value: pi - t for the sine,
    // -t for the cosine, pi + t for the tangent.
    c.rays.push_back({o, frame.signedPoint(-1, -1, t, L)});
  } else if (functionIndex == cosineIndex) {
    c.rays.push_back({o, frame.signedPoint(1, 1, t, L)});
  } else if (!vertical) {
    const Point opposite = frame.signedPoint(-1, 1, t, L);
    // The light redraw draws the whole diameter as one line over the ray already added; the full
    // redraw adds only the opposite half.
    c.rays.push_back(light ? Line{opposite, ray} : Line{o, opposite});
  }

  const Point p = frame.signedPoint(1, -1, t, R);
  Point tangentPoint, tangentMirror;
  if (!vertical && functionIndex == tangentIndex) {
    // The value is measured on the vertical lines that touch the circle at its right and left. For
    // 135 degrees h is -R, so the right point lies below the centre and the left one above, still
    // on the line of the rays.
    const int h = roundInt(R * (std::sin(t) / std::cos(t)));
    tangentPoint = {o.x + R, o.y - h};
    tangentMirror = {o.x - R, o.y + h};
  }
  const Colour white = Colour::white;
  if (functionIndex == sineIndex) {
    c.chords.push_back({p, {2 * o.x - p.x, p.y}, white, 1, true});
  } else if (functionIndex == cosineIndex) {
    c.chords.push_back({p, {p.x, 2 * o.y - p.y}, white, 1, true});
  } else if (!vertical) {
    c.chords.push_back({tangentPoint, tangentMirror, white, 1, true});
  }

  c.arcs = std::move(arcs);

  const Colour gray = Colour::gray;
  if (light) {
    // In the light redraw the axes cross the whole left part and have no arrowheads; the full
    // redraw shortens them to end at the arrow tips.
    c.axes = {{{0, H / 2}, {W / 2, H / 2}, gray}, {{W / 4, 0}, {W / 4, H}, gray}};
  } else {
    const Point xTip{9 * W / 20, H / 2};
    const Point yTip{W / 4, H / 5};
    c.axes = {{{W / 20, H / 2}, xTip, gray}, {yTip, {W / 4, 4 * H / 5}, gray}};
    c.arrows = {{graphs::arrowHead(xTip, 1, 0, 4), gray},
                {graphs::arrowHead(yTip, 0, -1, 4), gray}};
  }

  const Colour lime = Colour::lime;
  if (functionIndex == sineIndex) {
    c.valueSegment.push_back({o, {o.x, o.y - roundInt(R * std::sin(t))}, lime, 3});
  } else if (functionIndex == cosineIndex) {
    c.valueSegment.push_back({o, {o.x + roundInt(R * std::cos(t)), o.y}, lime, 3});
  } else if (!vertical) {
    c.valueSegment.push_back({{o.x + R, o.y}, tangentPoint, lime, 3});
    c.valueSegment.push_back({{o.x - R, o.y}, tangentMirror, lime, 3});
  }
  return c;
}

int arcRadius(const SolverFrame& frame, Single k) {
  // k counts thirds of R: 0 gives the circle itself, 3 gives twice its radius, and with R = 120 a
  // k of 1 gives 160.
  return roundInt(static_cast<Extended>(frame.radius) * (3 + static_cast<Extended>(k)) / 3);
}

Arc solutionArc(const SolverFrame& frame, Single k, Point start, Point end, Colour colour) {
  const int r = arcRadius(frame, k);
  const Point o = frame.centre();
  return {{o.x - r, o.y - r, o.x + r, o.y + r}, start, end, colour};
}

Arc arcFromPositiveX(const SolverFrame& frame, Single k, int sx, int sy, Extended t,
                     Colour colour) {
  const Point o = frame.centre();
  // The two points lie at different distances from the centre, which does no harm because an arc
  // uses only the rays through them. If end also falls on the +x axis the rays are equal and the
  // arc is the whole circle.
  return solutionArc(frame, k, {o.x + arcRadius(frame, k), o.y},
                     frame.signedPoint(sx, sy, t, frame.rayLength()), colour);
}

Arc arcBetween(const SolverFrame& frame, Single k, int sx1, int sy1, int sx2, int sy2, Extended t,
               Colour colour) {
  const Extended L = frame.rayLength();
  return solutionArc(frame, k, frame.signedPoint(sx1, sy1, t, L), frame.signedPoint(sx2, sy2, t, L),
                     colour);
}

std::vector<Box> asymptoteGaps(Point centre, int r) {
  const int g = 4;
  std::vector<Box> gaps;
  for (const int y : {centre.y - r, centre.y + r})
    gaps.push_back({centre.x - g, y - g, centre.x + g + 1, y + g + 1});
  return gaps;
}

// ---------------------------------------------------------------------------
// Threshold and solution lines.

Extended thresholdValue(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw) {
  // The remainder catches 270 and the negative angles as well as 90. The result is in units and is
  // scaled again later: with H = 600 it is 300, which becomes 18000 pixels.
  if (functionIndex == tangentIndex && std::abs(alpha) % 180 == 90) {
    const Extended half = frame.height / 2;
    return std::sin(radians(alpha)) > 0 ? half : -half;
  }
  const Extended v = functionValue(functionIndex, alpha);
  return redraw == Redraw::light ? static_cast<Extended>(platform::toSingle(v)) : v;
}

int thresholdPixels(const SolverFrame& frame, Extended v) {
  return roundInt(frame.pixelsPerUnit() * v);
}

Line thresholdLine(const SolverFrame& frame, Extended v) {
  const int y = frame.height / 4 - thresholdPixels(frame, v);
  // These are the ends of the graph's x axis, W / 20 and 9W / 20, moved right by the W / 2 at
  // which the bitmap sits on the form.
  return {{11 * frame.width / 20, y}, {19 * frame.width / 20, y}, Colour::lime};
}

std::vector<Extended> solutionAbscissas(int functionIndex, int alpha) {
  const Extended a = static_cast<Extended>(alpha) * pi / 9;  // alpha at 20 pixels per radian
  const Extended halfTurn = 20 * pi;
  std::vector<Extended> d;
  if (functionIndex == sineIndex) {
    // The sine's solutions are i pi + a for even i and i pi - a for odd i. For 25 degrees a is 8.7
    // pixels, and the five values are about -116.9, -71.6, 8.7, 54.1 and 134.4. Negative odd i
    // leave a remainder of -1, so the test compares with 0.
    for (int i = -2; i <= 2; ++i) d.push_back(i * halfTurn + (i % 2 == 0 ? a : -a));
  } else if (functionIndex == cosineIndex) {
    d = {a, -a, 40 * pi - a, -(40 * pi - a)};
    // The curve ends at 5 pi / 2, or 50 pi pixels, so a full turn plus the angle stays inside it
    // only below 90 degrees.
    if (alpha < 90) {
      d.push_back(a + 40 * pi);
      d.push_back(-(a + 40 * pi));
    }
  } else {
    // The tangent repeats every half turn, and the span of i shifts to stay within the curve: 25
    // degrees uses -2 to 2, 90 uses -2 to 1, and 135 uses -3 to 1.
    const int first = -2 - (alpha > 90 ? 1 : 0);
    const int last = 1 + (alpha < 90 ? 1 : 0);
    for (int i = first; i <= last; ++i) d.push_back(i * halfTurn + a);
  }
  return d;
}

std::vector<Line> solutionLines(const SolverFrame& frame, const std::vector<Extended>& abscissas,
                                Extended v) {
  const int y0 = frame.height / 4;
  const int y1 = y0 - thresholdPixels(frame, v);
  std::vector<Line> lines;
  for (Extended d : abscissas) {
    const int x = frame.formOriginX() + roundInt(d);
    lines.push_back({{x, y0}, {x, y1}, Colour::lime, 1, true});
  }
  return lines;
}

SolverPicture solverPicture(const SolverFrame& frame, int functionIndex, int alpha, Redraw redraw,
                            std::vector<Copy> graph, std::vector<Arc> arcs) {
  SolverPicture p;
  p.graph = std::move(graph);
  p.circle = circlePicture(frame, functionIndex, alpha, redraw, std::move(arcs));
  // One value serves both the threshold and the solution lines, so the dotted lines end exactly on
  // the threshold.
  const Extended v = thresholdValue(frame, functionIndex, alpha, redraw);
  p.threshold = thresholdLine(frame, v);
  if (redraw == Redraw::light)
    p.solutionLines = solutionLines(frame, solutionAbscissas(functionIndex, alpha), v);
  return p;
}

// ---------------------------------------------------------------------------
// The model.

void SolverModel::create(int screenWidth) {
  radius_ = SolverFrame::circleRadius(screenWidth);
  functionIndex_ = sineIndex;
  alpha_ = startAngle;
  redraw_ = core::RedrawPending();
}

void SolverModel::chooseFunction(int itemIndex) {
  // An empty combo selection gives -1, which becomes the sine. The clamp also keeps the index
  // valid for range(), which reads its array unchecked.
  functionIndex_ = std::clamp(itemIndex, sineIndex, tangentIndex);
  redraw_.request();
}

bool SolverModel::activate() {
  // The angle goes back to the start only when the full redraw really runs; otherwise the user's
  // angle is kept.
  if (!redraw_.activate()) return false;
  alpha_ = startAngle;
  return true;
}

void SolverModel::step(int position) {
  // The limits are those of the current function, so the function must be chosen before the
  // position is passed in. Each range needs min <= max, as std::clamp requires.
  alpha_ = std::clamp(position, range().min, range().max);
}

}  // namespace trigonometry
