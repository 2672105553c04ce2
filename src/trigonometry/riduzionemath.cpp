/*
 * Computes the reduction of an angle and builds the figures and label texts that present it. The
 * drawing functions only return shapes in painting order, with y subtracted from the centre
 * because screen coordinates grow downwards. ReductionModel alternates between two presses: the
 * first draws alpha and locks the inputs, the second reduces that same alpha through reduceAngle,
 * draws the result on top and unlocks. create must run first, since paint and press depend on the
 * frame it sets.
 */
#include "trigonometry/riduzionemath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/vgenerale.h"
#include "platform/pascal.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

using graphs::Figure;
using graphs::Point;
using graphs::Stroke;
using C = graphs::Colour;

namespace {

// The gray axes: x from W div 40 to (19 W) div 40, y from T to B.
void addAxes(Figure& f, const DiscFrame& d) {
  const int W = d.width, H = d.height;
  f.push_back(graphs::lineShape(C::gray, {W / 40, H / 2}, {19 * W / 40, H / 2}));
  f.push_back(graphs::lineShape(C::gray, {W / 4, d.axisTop}, {W / 4, d.axisBottom}));
}

// The black fill is what erases earlier angles, so the circle must come before the axes and
// everything else inside it.
graphs::Shape circleShape(const DiscFrame& d) {
  const Point o = d.centre();
  return graphs::ellipseShape(C::white, C::black, {o.x - d.radius, o.y - d.radius},
                              {o.x + d.radius, o.y + d.radius});
}

}  // namespace

DiscFrame DiscFrame::reduction(int clientWidth, int clientHeight, int screenWidth) {
  return {clientWidth, clientHeight, screenWidth / 5, clientHeight / 8, 9 * clientHeight / 8};
}

DiscFrame DiscFrame::associated(int clientWidth, int clientHeight, int screenWidth) {
  return {clientWidth, clientHeight, screenWidth / 5, clientHeight / 10, 9 * clientHeight / 10};
}

Figure discFrame(const DiscFrame& d, int yWidth) {
  const int W = d.width, H = d.height;
  // xTip repeats the end of the x axis in addAxes; the two expressions must agree or the arrowhead
  // leaves its line. With W = 1280 the tip is at 608.
  const int xTip = 19 * W / 40, top = d.axisTop;
  Figure f;
  f.push_back(graphs::rectangleShape(C::black, C::black, {0, 0}, {W / 2, H}));
  f.push_back(circleShape(d));
  addAxes(f, d);
  f.push_back(graphs::polygonShape(C::gray, C::gray,
                                   {{xTip - 4, H / 2 - 3}, {xTip, H / 2}, {xTip - 4, H / 2 + 3}}));
  f.push_back(graphs::polygonShape(C::gray, C::gray,
                                   {{W / 4 - 3, top + 4}, {W / 4, top}, {W / 4 + 3, top + 4}}));
  f.push_back(graphs::textShape({xTip, H / 2}, "x", C::white));
  f.push_back(graphs::textShape({W / 4 - 2 * yWidth, top}, "y", C::white));
  return f;
}

Figure clearedDisc(const DiscFrame& d) {
  Figure f{circleShape(d)};
  addAxes(f, d);
  return f;
}

// P's offsets are rounded once and reused for every segment, so the projections meet the axes
// exactly. With R = 256, a = 150 and centre (320, 360), cx = -222 and sy = 128, which puts P at
// (98, 232).
Figure disegnaAngolo(const DiscFrame& d, int a, const AngleStyle& style) {
  const Extended t = radians(a);
  const int R = d.radius;
  const Point o = d.centre();
  const int cx = platform::RoundInt(R * std::cos(t));
  const int sy = platform::RoundInt(R * std::sin(t));
  const Point p{o.x + cx, o.y - sy};
  const Point cosineEnd{o.x + cx, o.y};
  const Point sineEnd{o.x, o.y - sy};
  Figure f;
  f.push_back(graphs::widened(graphs::lineShape(style.cosine, o, cosineEnd), style.penWidth));
  f.push_back(graphs::polylineShape(C::white, {cosineEnd, p, sineEnd}, Stroke::dotted));
  // A divisor of 0 skips the mark and also keeps R / w from dividing by zero.
  if (style.markDivisor > 0) {
    const int w = style.markDivisor;
    const int r = R / w;
    const Point end{o.x + platform::RoundInt(R * std::cos(t) / w),
                    o.y - platform::RoundInt(R * std::sin(t) / w)};
    f.push_back(graphs::arcShape(C::white, {o.x - r, o.y - r}, {o.x + r, o.y + r}, {o.x + R, o.y},
                                 end, Stroke::dotted));
  }
  f.push_back(graphs::widened(graphs::lineShape(style.sine, sineEnd, o), style.penWidth));
  f.push_back(graphs::lineShape(C::white, o, p));
  return f;
}

FramesLayout framesLayout(int W, int H, BevelPlace b1, BevelPlace b2, bool reduction) {
  FramesLayout l;
  b1.left = 3 * W / 4 - b1.width / 2;
  b1.top = H / 2 - 5 * b1.height / 4;
  // Both frames take their left edge from the first one's width, so they line up although their
  // widths differ. With W = 1280, H = 720 and the reduction sizes, left is 864 and the tops are
  // 229 and 386.
  b2.left = 3 * W / 4 - b1.width / 2;
  b2.top = H / 2 + b1.height / 4;
  l.bevel1 = b1;
  l.bevel2 = b2;
  const int left = b1.left + 10;
  l.labels[0] = {left, b1.top + b1.height / 5};
  // In the reduction three labels share the first frame, at 21, 45 and 75 pixels below its top for
  // a height of 105. The associated arcs use two, so the second can sit lower.
  l.labels[1] = {left, reduction ? b1.top + 3 * b1.height / 7 : b1.top + 3 * b1.height / 5};
  l.labels[2] = {left, b1.top + 5 * b1.height / 7};
  l.labels[3] = {left, b2.top + b2.height / 7};
  l.labels[4] = {left, b2.top + 3 * b2.height / 7};
  l.labels[5] = {left, b2.top + 5 * b2.height / 7};
  return l;
}

FramesLayout reductionLayout(int W, int H) {
  return framesLayout(W, H, {0, 0, 193, 105}, {0, 0, 169, 105}, true);
}

FramesLayout associatedLayout(int W, int H) {
  return framesLayout(W, H, {0, 0, 145, 81}, {0, 0, 169, 105}, false);
}

BevelPlace reductionPanel1(int W, int toolBarTop, int toolBarHeight) {
  return {0, toolBarTop + toolBarHeight, W / 2, 33};
}

int wrapAngle(int position, int delta, int min, int max) {
  // The 64-bit arithmetic keeps extreme positions and deltas from overflowing. For 91..359 the
  // span is 269: 359 + 1 gives remainder 0 and so 91, while 91 - 1 gives -1, corrected to 268 and
  // so 359.
  const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
  // An empty range returns min, which also avoids a remainder by zero.
  if (span <= 0) return min;
  std::int64_t p = (static_cast<std::int64_t>(position) - min + delta) % span;
  if (p < 0) p += span;
  return static_cast<int>(min + p);
}

Reduction reduceAngle(int alpha, bool octant, const std::string& S) {
  Reduction r;
  // Any angle: its place on the circle, 0..359 (1000 is 280, -30 is 330).
  alpha %= 360;
  if (alpha < 0) alpha += 360;
  // Each boundary angle belongs to the lower quadrant: 180 reduces to 0 in the second, 270 to 90
  // in the third. The sign in each text is that of the function in the quadrant.
  int quadrant;  // 1, 2, 3 or 4
  if (alpha <= 90) {
    quadrant = 1;
    r.quadrantAngle = alpha;
    r.sinText = "  " + S + " (";
    r.cosText = "  cos (";
    r.tanText = "  tan (";
  } else if (alpha <= 180) {
    quadrant = 2;
    r.quadrantAngle = 180 - alpha;
    r.sinText = S + " (";
    r.cosText = "- cos (";
    r.tanText = "- tan (";
  } else if (alpha <= 270) {
    quadrant = 3;
    r.quadrantAngle = alpha - 180;
    r.sinText = "- " + S + " (";
    r.cosText = "- cos (";
    r.tanText = "  tan (";
  } else {
    quadrant = 4;
    r.quadrantAngle = 360 - alpha;
    r.sinText = "- " + S + " (";
    r.cosText = "  cos (";
    r.tanText = "- tan (";
  }
  r.angle = r.quadrantAngle;
  // Above 45 the complement is used and each function gives way to its cofunction, keeping the
  // quadrant's sign. For 240 beta is 60 and the angle 30: sine becomes "- cos (", cosine "- " with
  // the sine's name, tangent "  cotan (". Exactly 45 stays as it is.
  if (octant && r.quadrantAngle > 45) {
    r.angle = 90 - r.quadrantAngle;
    r.sinText = quadrant <= 2 ? "  cos (" : "- cos (";
    r.cosText = (quadrant == 1 || quadrant == 4 ? "  " : "- ") + S + " (";
    r.tanText = quadrant == 1 || quadrant == 3 ? "  cotan (" : "- cotan (";
  }
  // The cut comes after the octant names are chosen. "- cotan (" fills the 9 characters exactly,
  // and a sine name of up to five letters keeps its bracket.
  r.sinText = platform::cut(r.sinText, 9);
  r.cosText = platform::cut(r.cosText, 9);
  r.tanText = platform::cut(r.tanText, 9);
  return r;
}

// The literal 150 and 30 in the texts match startAngle and must change with it. hintTexts must
// already be filled, because its entry is copied here.
void ReductionModel::create(int clientWidth, int clientHeight, int screenWidth) {
  frame = DiscFrame::reduction(clientWidth, clientHeight, screenWidth);
  alpha = startAngle;
  mode = 0;
  firstPress = true;
  workAngle = startAngle;
  reducedText = "30";
  labels = {"alfa = 150\xB0", "alfa = 30\xB0       " + hintTexts[19], "", "sen (150)", "cos (150)",
            "tag (150)"};
  label3Visible = false;
}

Figure ReductionModel::paint(int yWidth) const {
  return discFrame(frame, yWidth);
}

void ReductionModel::spin(int delta) {
  if (!locked()) alpha = wrapAngle(alpha, delta, minAngle, maxAngle);
}

void ReductionModel::chooseMode(int item) {
  // Any item other than 1, such as -1 for no selection, means the quadrant mode.
  if (!locked()) mode = item == 1 ? 1 : 0;
}

std::string ReductionModel::angleText() const {
  return platform::Str(alpha);
}

// The lock between the two presses guarantees that the second one reduces the angle already drawn.
// The first press leaves labels[1], labels[2] and label3Visible untouched.
Figure ReductionModel::press() {
  const std::string& S = hintTexts[23];
  const std::string a = angleText();
  Figure f;
  if (firstPress) {
    workAngle = alpha;
    labels[0] = "alfa = " + a + "\xB0";
    labels[3] = S + " (" + a + ")";
    labels[4] = "cos (" + a + ")";
    labels[5] = "tan (" + a + ")";
    f = clearedDisc(frame);
    const Figure angle = disegnaAngolo(frame, alpha, {C::white, C::yellow, 2, 0});
    f.insert(f.end(), angle.begin(), angle.end());
    firstPress = false;
    return f;
  }
  const Reduction r = reduceAngle(alpha, mode == 1, S);
  // reducedText is used twice in turn: first beta for labels[1], then, in octant mode, the final
  // angle for labels[2] and the identities. For 240 these are 60 and 30. In quadrant mode both
  // angles are equal, so the identities can use beta.
  reducedText = platform::cut(platform::Str(r.quadrantAngle), 3);
  labels[1] = "alfa = " + reducedText + "\xB0       " + hintTexts[19];
  label3Visible = mode == 1;
  if (label3Visible) {
    reducedText = platform::cut(platform::Str(r.angle), 3);
    labels[2] = "alfa = " + reducedText + "\xB0       " + hintTexts[20];
  }
  workAngle = r.angle;
  labels[3] = S + " (" + a + ")  =  " + r.sinText + reducedText + ")";
  labels[4] = "cos (" + a + ")  =  " + r.cosText + reducedText + ")";
  labels[5] = "tan (" + a + ")  =  " + r.tanText + reducedText + ")";
  // The disc is not cleared here, so the first angle stays visible under the thinner red and
  // fuchsia lines.
  f = disegnaAngolo(frame, r.angle, {C::red, C::fuchsia, 1, 0});
  firstPress = true;
  return f;
}

}  // namespace trigonometry
