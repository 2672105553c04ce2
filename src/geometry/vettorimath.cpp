/*
 * Computes the geometry, figures and texts of the vector tools and hands them back as data,
 * painting nothing itself. VectorLayer holds what the drawing depends on (tool, client size, zoom
 * divisor, icon and note corners) and turns vectors into arrows. VectorModel keeps the vectors in
 * unzoomed window pixels and advances by events: create, then startMouseInput or dialogDrawing,
 * then press, move and release for mouse input, and finally result. Its event methods return a
 * VectorRun that separates lasting picture content, temporary window figures, slide frames,
 * figures drawn after the slide, and the icon. Ten pixels count as one unit in the lengths and
 * coordinates written as text.
 */
#include "geometry/vettorimath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

using graphs::lineShape;
using graphs::pixelsShape;
using graphs::polygonShape;
using graphs::polylineShape;
using graphs::widened;
using platform::RoundInt;

namespace {

constexpr long double barbAngle = 0.3490658503988659L;  // 20 degrees
constexpr long double sixty = 1.0471975511965979L;

// Points are rounded here, at the end of a calculation, so that rounding errors do not build up
// through the intermediate steps.
Point at(long double x, long double y) {
  return {RoundInt(x), RoundInt(y)};
}

long double lengthOf(long double x, long double y) {
  return std::sqrt(x * x + y * y);
}

// Gives one character, so i must lie in 0..9; 10 would give the character after '9'.
std::string digit(int i) {
  return std::string(1, static_cast<char>('0' + i));
}

}  // namespace

// An index outside the tool's palette gives white instead of reading past the array. In the
// operations tool index 2 marks V1 as entered, 3 the resultant and 4 the sliding copy.
Colour vectorColour(VectorTool tool, int index) {
  static constexpr std::array<Colour, 5> operations{Colour::aqua, Colour::yellow, Colour::olive,
                                                    Colour::red, Colour::white};
  static constexpr std::array<Colour, 3> cartesian{Colour::aqua, Colour::yellow, Colour::red};
  if (index < 0) return Colour::white;
  if (tool == VectorTool::operations)
    return index < 5 ? operations[static_cast<std::size_t>(index)] : Colour::white;
  return index < 3 ? cartesian[static_cast<std::size_t>(index)] : Colour::white;
}

// Must follow the palettes of vectorColour: red stands at index 3 in one and at 2 in the other.
int redIndex(VectorTool tool) {
  return tool == VectorTool::operations ? 3 : 2;
}

int zoomLimit(VectorTool tool) {
  return tool == VectorTool::operations ? 8 : 10;
}

// The angle is measured with y downward, so pi/2 points down the screen. atan covers just the
// right half plane, hence pi is added when the tip lies to the left: from (0,0) to (-10,10) atan
// gives -0.785 and the result is 2.356. The vertical case is split off to avoid dividing by zero;
// two equal points also end there and count as pointing down.
Single arrowDirection(int x0, int y0, int x1, int y1) {
  if (x1 != x0) {
    long double a = std::atan(static_cast<long double>(y1 - y0) / (x1 - x0));
    if (x1 < x0) a += pi;
    return static_cast<Single>(a);
  }
  return y1 < y0 ? 4.712389f : 1.5707964f;
}

// Shrinks towards the centre of the window, which stays fixed. With W = 800 and zoom 2, x = 100
// becomes 400 - 300 / 2 = 250. A zoom below 1 counts as 1, so the division is always defined.
Point zoomPoint(long double x, long double y, int zoom, int W, int H) {
  const long double hw = W / 2.0L, hh = H / 2.0L;
  const long double z = zoom < 1 ? 1 : zoom;
  return at(hw - (hw - x) / z, hh - (hh - y) / z);
}

// Entry 0 is the tail, 1 the tip, 2 and 3 the barbs. The direction comes from the unzoomed points,
// because a uniform shrink keeps angles while the rounded zoomed points would distort those of
// short arrows.
ArrowGeometry arrowGeometry(int x0, int y0, int x1, int y1, int zoom, int W, int H) {
  ArrowGeometry g;
  const int z = zoom < 1 ? 1 : zoom;
  // Widened before subtracting, so that neither the differences nor the squares overflow an int
  // for distant end points.
  const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
  g.length = static_cast<Single>(std::sqrt(static_cast<long double>(dx * dx + dy * dy)) / z);
  g.direction = arrowDirection(x0, y0, x1, y1);
  const Point s = zoomPoint(x0, y0, z, W, H);
  const Point t = zoomPoint(x1, y1, z, W, H);
  g.x[0] = static_cast<Single>(s.x);
  g.y[0] = static_cast<Single>(s.y);
  g.x[1] = static_cast<Single>(t.x);
  g.y[1] = static_cast<Single>(t.y);
  // A barb is a tenth of the zoomed length, turned 20 degrees either way from the reversed
  // direction. For (0,0) to (100,0) at zoom 1 it is 10 long, and the barbs fall at about (90.6,
  // 3.4) and (90.6, -3.4).
  const long double a = g.direction, l = g.length / 10.0L;
  g.x[2] = static_cast<Single>(t.x - std::cos(a - barbAngle) * l);
  g.y[2] = static_cast<Single>(t.y - std::sin(a - barbAngle) * l);
  g.x[3] = static_cast<Single>(t.x - std::cos(a + barbAngle) * l);
  g.y[3] = static_cast<Single>(t.y - std::sin(a + barbAngle) * l);
  return g;
}

// ---- the layer ----

void VectorLayer::create(VectorTool t, int W, int H, int topBar, int bottomBar) {
  tool = t;
  clientW = W;
  clientH = H;
  topBarHeight = topBar;
  bottomBarHeight = bottomBar;
  iconCorner = 0;
  noteCorner = 0;
  showSequence = true;
  // Comes after the client size is stored, because newDrawing derives the icon's half side from
  // clientH.
  newDrawing();
}

// Resets the zoom and the icon's size but leaves both corners alone, so the icon and the note stay
// where the user moved them.
void VectorLayer::newDrawing() {
  zoomDivisor = 1;
  iconHalf = clientH / 6;
  size = IconSize::normal;
}

// Takes unzoomed points and applies the zoom itself; passing points that are already zoomed would
// shrink them twice. The icon has its own scale, so its arrows use divisor 1. The last geometry
// stays behind in arrowX and arrowY and is overwritten by the next call.
Figure VectorLayer::arrow(int x0, int y0, int x1, int y1, int colour, ArrowTarget target,
                          int penWidth) const {
  const int z = target == ArrowTarget::icon ? 1 : zoomDivisor;
  const ArrowGeometry g = arrowGeometry(x0, y0, x1, y1, z, clientW, clientH);
  arrowX = g.x;
  arrowY = g.y;
  Figure f;
  const Point tip = at(arrowX[1], arrowY[1]);
  // The projections onto the two axis directions go in first, so that the coloured arrow covers
  // them where they meet at the tip.
  if (tool == VectorTool::cartesian && target != ArrowTarget::icon) {
    f.push_back(lineShape(Colour::gray, at(arrowX[0], arrowY[1]), tip));
    f.push_back(lineShape(Colour::gray, at(arrowX[1], arrowY[0]), tip));
  }
  const Colour c = vectorColour(tool, colour);
  f.push_back(widened(lineShape(c, at(arrowX[0], arrowY[0]), tip), penWidth));
  f.push_back(widened(polygonShape(c, c, {at(arrowX[2], arrowY[2]), tip, at(arrowX[3], arrowY[3])}),
                      penWidth));
  return f;
}

Figure VectorLayer::grid() const {
  // The clear shape must come first: it wipes what was drawn before, and would wipe the dots and
  // axes too if it came later.
  Figure f{graphs::clearShape(Colour::black)};
  std::vector<Point> points;
  if (tool == VectorTool::operations) {
    for (int i = 0; i <= clientW / 10; ++i)
      for (int j = 0; j <= clientH / 10; ++j) points.push_back({10 * i, 10 * j});
    f.push_back(pixelsShape(Colour::silver, std::move(points)));
    return f;
  }
  // Counted outwards from the centre, so that the dots fall on the two axes; a grid started at the
  // top left would miss them whenever half the client size is not a multiple of 10.
  const int cx = clientW / 2, cy = clientH / 2;
  for (int i = -(clientW / 20); i <= clientW / 20; ++i)
    for (int j = -(clientH / 20); j <= clientH / 20; ++j)
      points.push_back({cx + 10 * i, cy + 10 * j});
  f.push_back(pixelsShape(Colour::silver, std::move(points)));
  f.push_back(lineShape(Colour::white, {0, cy}, {clientW, cy}));
  f.push_back(lineShape(Colour::white, {cx, 0}, {cx, clientH}));
  return f;
}

// At the limit the divisor stays as it is and false tells the caller that nothing changed.
bool VectorLayer::zoomStep() {
  if (zoomDivisor >= zoomLimit(tool)) return false;
  ++zoomDivisor;
  return true;
}

// Corners run anticlockwise from the top right: 0 top right, 1 top left, 2 bottom left, 3 bottom
// right. The bars are kept clear, with a gap of 2 pixels.
Point VectorLayer::iconPosition(int corner) const {
  const int s = iconSide();
  const int right = clientW - s - 2, top = topBarHeight + 2;
  const int bottom = clientH - s - bottomBarHeight - 2;
  switch (corner) {
    case 1:
      return {2, top};
    case 2:
      return {2, bottom};
    case 3:
      return {right, bottom};
    default:
      return {right, top};
  }
}

// The small and the enlarged icon have fixed corners, so a click moves just the normal one; after
// corner 3 it returns to 0.
bool VectorLayer::iconClick() {
  if (size != IconSize::normal) return false;
  iconCorner = (iconCorner + 1) % 4;
  return true;
}

// Sets side and corner together. With clientH = 600 the half sides are 24, 100 and 200. Going back
// to normal steps on from the corner in use, so it gives 3 after the small icon and 2 after the
// enlarged one.
void VectorLayer::chooseIconSize(IconSize s) {
  size = s;
  switch (s) {
    case IconSize::icon:
      iconHalf = clientH / 25;
      iconCorner = 2;
      break;
    case IconSize::normal:
      iconHalf = clientH / 6;
      iconCorner = (iconCorner + 1) % 4;
      break;
    case IconSize::enlarged:
      iconHalf = clientH / 3;
      iconCorner = 1;
      break;
  }
}

// Uses the same corner order as iconPosition, with a gap of 5 pixels.
Point VectorLayer::notePosition(int corner, int noteWidth, int noteHeight) const {
  const int right = clientW - noteWidth - 5, top = topBarHeight + 5;
  const int bottom = clientH - noteHeight - bottomBarHeight - 5;
  switch (corner) {
    case 1:
      return {5, top};
    case 2:
      return {5, bottom};
    case 3:
      return {right, bottom};
    default:
      return {right, top};
  }
}

// The two figures must be different objects, since a vector cannot insert its own range into
// itself.
void append(Figure& to, const Figure& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Right and bottom are exclusive, hence the + 1. Points (10,20) and (30,5) with margin 2 give left
// 8, top 3, right 33, bottom 23. The first point seeds the box, otherwise the default values would
// take part in the minimum and maximum.
PixelBox figureBounds(const Figure& f, int margin) {
  PixelBox b;
  bool any = false;
  for (const Shape& s : f)
    for (const Point& p : s.points) {
      if (!any) {
        b = {p.x, p.y, p.x + 1, p.y + 1};
        any = true;
      }
      b.left = std::min(b.left, p.x);
      b.top = std::min(b.top, p.y);
      b.right = std::max(b.right, p.x + 1);
      b.bottom = std::max(b.bottom, p.y + 1);
    }
  if (!any) return {};
  return {b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

// An empty box is left out, because its coordinates would stretch the union to a place where
// nothing was drawn.
PixelBox unite(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// ---- the icon's oblique view ----

IconProjection obliqueProjection(const IconInput& in, int iconHalf) {
  // Lays the plane obliquely: x stays horizontal and y is slanted by 60 degrees. The scale is the
  // largest projected extent, or the product's height if that is larger, so that the whole view
  // fits in the icon. Example with half side 100: a = (100,0), b = (0,-80), r = (100,-80), c =
  // 8000 give scale 140, v0 = (68,0), v1 = (27,-47), height 54 and arc radius 54.
  IconProjection p;
  const long double c60 = std::cos(sixty), s60 = std::sin(sixty);
  const long double extent =
      std::max({std::fabs(in.ax - in.ay * c60), std::fabs(in.ay) * s60,
                std::fabs(in.bx - in.by * c60), std::fabs(in.by) * s60,
                std::fabs(in.rx - in.ry * c60), std::fabs(in.ry) * s60, std::fabs(in.c) / 100});
  p.scale = RoundInt(extent);
  // With nothing to show, the scale would be a divisor of zero; the caller recognises this case by
  // scale 0.
  if (p.scale == 0) return p;
  // Five pixels are held back so that the arrows stay inside the white border.
  const long double k = iconHalf - 5, m = p.scale;
  auto project = [&](long double x, long double y) {
    return at((x - y * c60) * k / m, y * s60 * k / m);
  };
  p.v0 = project(in.ax, in.ay);
  p.v1 = project(in.bx, in.by);
  p.r = project(in.rx, in.ry);
  p.height = RoundInt(k * in.c / (m * 100));
  // The radius is the shorter of the two projected vectors, so the arc does not reach beyond
  // either tip.
  p.arcRadius = RoundInt(lengthOf(p.v0.x, p.v0.y));
  const long double l1 = lengthOf(p.v1.x, p.v1.y);
  if (l1 < p.arcRadius) p.arcRadius = RoundInt(l1);
  return p;
}

Figure iconFigure(const VectorLayer& layer, const IconInput& in) {
  const int h = layer.iconHalf;
  // The frame: the square black inside a white border (the picture beyond
  // the square never shows).
  const int e = 2 * h - 1;
  Figure f{graphs::clearShape(Colour::black),
           polylineShape(Colour::white, {{0, 0}, {e, 0}, {e, e}, {0, e}, {0, 0}})};
  const IconProjection p = obliqueProjection(in, h);
  // Two null vectors leave just the empty frame.
  if (p.scale == 0) return f;
  const Point c{h, h};
  auto plus = [&](Point q) { return Point{h + q.x, h + q.y}; };
  const int r = p.arcRadius;
  // The arc's box is half as high as it is wide, so the circle looks as if it lay in the tilted
  // plane.
  const Shape arc = graphs::arcShape(Colour::white, {h - r + 2, h - r / 2}, {h + r - 2, h + r / 2},
                                     plus(p.v0), plus(p.v1), 2);
  const int red = redIndex(layer.tool);
  const Figure product = layer.arrow(c, {h, h - p.height}, red, ArrowTarget::icon, 2);
  if (layer.tool == VectorTool::operations) {
    // Drawing order stands in for depth. A negative product points down, behind the plane, and is
    // drawn before it; a positive one points up and is drawn over it.
    if (p.height < 0) append(f, product);
    Shape plane = polygonShape(Colour::red, Colour::maroon, {c, plus(p.v0), plus(p.r), plus(p.v1)});
    plane.hatch = graphs::Hatch::cross;
    f.push_back(plane);
    f.push_back(arc);
    if (p.height >= 0) append(f, product);
  } else {
    const long double c60 = std::cos(sixty), s60 = std::sin(sixty);
    f.push_back(lineShape(Colour::gray, {0, h}, {2 * h, h}));
    f.push_back(lineShape(Colour::gray, {h, 0}, {h, 2 * h}));
    // The slanted axis follows the projection of y, through the centre at 60 degrees. Its ends lie
    // outside the square, at (0, 2.73h) and (2h, -0.73h).
    f.push_back(lineShape(Colour::gray, at(h * (1 - 2 * c60), h * (1 + 2 * s60)),
                          at(h * (1 + 2 * c60), h * (1 - 2 * s60))));
    f.push_back(arc);
    append(f, product);
  }
  append(f, layer.arrow(c, plus(p.v0), 0, ArrowTarget::icon));
  append(f, layer.arrow(c, plus(p.v1), 1, ArrowTarget::icon));
  return f;
}

// ---- the operations ----

std::string valueText(long double value, int decimals) {
  return graphs::panelNumber(value, decimals, 6);
}

// A null vector counts as parallel to anything. Opposite vectors are parallel too: (10,5) and
// (-20,-10) both have the ratio 2. The slopes are compared both ways round with a tolerance of
// 0.01, because near an axis one ratio grows huge while the other stays small.
bool parallelVectors(int dx0, int dy0, int dx1, int dy1) {
  if ((dx0 == 0 && dy0 == 0) || (dx1 == 0 && dy1 == 0)) return true;
  if (dy0 != 0 && dy1 != 0 &&
      std::fabs(static_cast<long double>(dx0) / dy0 - static_cast<long double>(dx1) / dy1) > 0.01L)
    return false;
  if (dx0 != 0 && dx1 != 0 &&
      std::fabs(static_cast<long double>(dy0) / dx0 - static_cast<long double>(dy1) / dx1) > 0.01L)
    return false;
  // One horizontal and one vertical vector skip both ratio tests, as each has a zero divisor, and
  // must be told apart here.
  if ((dy0 == 0 && dx1 == 0) || (dx0 == 0 && dy1 == 0)) return false;
  return true;
}

// Moves the point s back by the offset (ox, oy) in steps along the longer side d. For s =
// (100,100) and offset (40,20), t = 20 gives (80,90). A zero offset leaves the loop unentered,
// which also avoids dividing by d.
std::vector<SlideFrame> slideFrames(Point s, int ox, int oy) {
  std::vector<SlideFrame> frames;
  const std::int64_t d = std::max(std::llabs(ox), std::llabs(oy));
  // t = k / 2 counted in whole halves: a Single summed by 0.5 stops growing
  // at 2^23, and the loop would never end for a longer slide.
  for (std::int64_t k = 1; k <= 2 * d; ++k) {
    const long double t = k / 2.0L;
    const Point p{s.x - RoundInt(static_cast<long double>(ox) * t / d),
                  s.y - RoundInt(static_cast<long double>(oy) * t / d)};
    // Keeps the positions whose rounded t is even. With an odd d the end position t = d is
    // dropped, so the final place has to be drawn separately, as resultantRun does in run.after.
    if (platform::Round(t) % 2 == 0) frames.push_back({static_cast<Single>(t), p});
  }
  return frames;
}

// Solves v = a * u1 + b * u2 by Cramer's rule. For unit directions the determinant is the sine of
// the angle between them, so lines closer than about 0.3 degrees count as parallel. So does a
// direction of (0,0). Negating the comparison also catches a NaN.
Decomposition decompose(long double vx, long double vy, long double u1x, long double u1y,
                        long double u2x, long double u2y) {
  Decomposition d;
  const long double cross = u1x * u2y - u1y * u2x;
  if (!(std::fabs(cross) > 0.005L)) return d;
  d.parallel = false;
  d.a = (vx * u2y - vy * u2x) / cross;
  d.b = (u1x * vy - u1y * vx) / cross;
  return d;
}

// The terms are swapped against the usual formula because y grows downward: the result is positive
// when b lies anticlockwise from a as seen on screen. a = (100,0) and b = (0,-80) give 8000.
std::int64_t crossProduct(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
  return bx * ay - ax * by;
}

// ---- texts ----

VectorWindowTexts vectorWindowTexts(VectorTool tool, int language) {
  VectorWindowTexts t;
  const bool operations = tool == VectorTool::operations;
  // Language 0 is written out here and the others come from the tables. The cartesian tool leaves
  // the rules and the common-origin hint empty.
  if (language == 0) {
    if (operations) {
      t.caption = "Operazioni sui vettori";
      t.operations = {"Risultante", "Differenza", "Prodotto vettoriale", "Componenti"};
      t.rules = {"parallelogramma", "triangolo"};
      t.inputModes = {"mouse", "f\xECnestra di dialogo"};
      t.updateHint = "new";
      t.helpHint = "help";
      t.zoomHint = "zoom";
      t.resultHint = "traccia risultante";
      t.commonOriginHint = "stesso punto di applicazione";
      t.iconItem = "&icon";
      t.normalItem = "&normal";
      t.enlargedItem = "&enlarged";
      t.sequenceItem = "&Series of operations";
    } else {
      t.caption = "Componenti cartesiane";
      t.operations = {"Risultante", "Prodotto vettoriale"};
      t.inputModes = {"mouse", "finestra di dialogo"};
      t.updateHint = "nuovo";
      t.helpHint = "guida";
      t.zoomHint = "rimpicciolisce";
      t.resultHint = "risultante";
      t.iconItem = "&icona";
      t.normalItem = "&normale";
      t.enlargedItem = "in&grandita";
      t.sequenceItem = "Sequenza delle operazioni";
    }
    return t;
  }
  auto hint = [&](int row) { return hintTexts.cell(row, language); };
  t.caption = captionTexts.cell(operations ? 110 : 111, language);
  t.updateHint = hint(3);
  t.helpHint = hint(4);
  t.zoomHint = hint(107);
  t.resultHint = hint(29);
  if (operations) {
    t.commonOriginHint = hint(179);
    t.operations = {hint(157), hint(168), hint(158), hint(167)};
    t.rules = {hint(166), hint(165)};
  } else {
    t.operations = {hint(157), hint(158)};
  }
  t.inputModes = {hint(159), hint(160)};
  t.sequenceItem = hint(161);
  t.iconItem = hint(162);
  t.normalItem = hint(163);
  t.enlargedItem = hint(164);
  return t;
}

std::string resultHintFor(int operation) {
  return captionTexts[operation == componentsOp ? 120 : 121];
}

int helpContext(VectorTool tool) {
  return tool == VectorTool::operations ? 821 : 822;
}

// ---- the vector-operations window ----

void VectorModel::create(int W, int H, int topBar, int bottomBar) {
  *this = VectorModel{};
  // Follows the reset of the whole model, which would otherwise wipe the layer again.
  layer.create(VectorTool::operations, W, H, topBar, bottomBar);
  // Starting vectors for dialog input. In an 800 by 600 window V0 runs from (400,360) to (440,400)
  // and V1 from (320,300) to (370,270). The angles and lengths below are set on their own, not
  // computed from these points.
  startX[0] = W / 2;
  startY[0] = 3 * H / 5;
  endX[0] = W / 20 + startX[0];
  endY[0] = H / 15 + startY[0];
  startX[1] = W / 2 - W / 10;
  startY[1] = H / 2;
  endX[1] = W / 16 + startX[1];
  endY[1] = startY[1] - H / 20;
  angleDeg = {80, 130, 5, 130};
  modulusPx = {70, 100};
}

// Shared start of both kinds of input. A pointIndex of -1 means nothing has been entered yet, and
// press raises it before use. The vectors' end points are kept, because dialogDrawing draws them
// right after this call.
void VectorModel::takeChoice(const NewDrawingChoice& choice) {
  operation = std::clamp(choice.operation, 0, 3);
  pointIndex = -1;
  buttonDown = false;
  parallelogramRule = choice.parallelogramRule;
  inputByDialog = choice.inputByDialog;
  sameOrigin = choice.sameOrigin;
  pulsanteVisible = false;
  labels = {};
  iconVisible = false;
  layer.newDrawing();
  inputLocked = false;
  resultEnabled = false;
  zoomEnabled = false;
  updateEnabled = false;
}

// p is in screen pixels and is not zoomed here, so a caller with a zoomed picture must pass a
// zoomed point. lineSin is kept with y upward, hence the opposite signs on y. The line extends one
// client width to each side of p.
Figure VectorModel::lineThrough(Point p, int i, int penWidth) const {
  const long double w = layer.clientW, c = lineCos[static_cast<std::size_t>(i)],
                    s = lineSin[static_cast<std::size_t>(i)];
  return {
      widened(lineShape(Colour::gray, at(p.x - w * c, p.y + w * s), at(p.x + w * c, p.y - w * s)),
              penWidth)};
}

VectorRun VectorModel::startMouseInput(const NewDrawingChoice& choice) {
  takeChoice(choice);
  noteVisible = layer.showSequence;
  noteText = captionTexts[operation == componentsOp ? 117 : 118];
  drawingCursor = true;
  VectorRun run;
  run.ran = true;
  run.picture = grid();
  return run;
}

// Draws the vectors as stored, so the start and end points must be set beforehand. No press is
// needed, and the result can be asked for at once.
VectorRun VectorModel::dialogDrawing(const NewDrawingChoice& choice) {
  takeChoice(choice);
  VectorRun run;
  run.ran = true;
  run.picture = grid();
  if (operation != componentsOp) {
    for (int i = 0; i < 2; ++i) {
      const auto k = static_cast<std::size_t>(i);
      append(run.picture,
             layer.arrow(startX[k], startY[k], endX[k], endY[k], i, ArrowTarget::picture));
      // The text comes from modulusPx and not from the end points: 70 pixels are written as 7.
      // Whoever changes one must keep the other in step.
      modulusTexts[k] = valueText(modulusPx[k] / 10.0L, 3);
      labels[k] = "V" + digit(i) + " = " + modulusTexts[k];
    }
  } else {
    append(run.picture,
           layer.arrow(startX[0], startY[0], endX[0], endY[0], 3, ArrowTarget::picture));
    modulusTexts[0] = valueText(modulusPx[0] / 10.0L, 3);
    labels[2] = "V = " + modulusTexts[0];
    for (int i = 1; i <= 2; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const long double a = radians(angleDeg[k + 1]);
      lineCos[k] = static_cast<Single>(std::cos(a));
      lineSin[k] = static_cast<Single>(std::sin(a));
      append(run.picture, lineThrough({startX[0], startY[0]}, i, 2));
    }
    lineSin[0] = static_cast<Single>(std::sin(radians(angleDeg[0])));
  }
  resultEnabled = true;
  return run;
}

namespace {

// The direction of a line from its point (X, Y) towards the application
// point, with y upward; both 0 when the two points meet.
void lineDirection(int sx, int sy, int X, int Y, Single& sine, Single& cosine) {
  const long double d = lengthOf(X - sx, Y - sy);
  // Two zeros shrink lineThrough to a single point and make decompose report parallel lines, with
  // no division by zero. Otherwise, for the point (130,60) and the application point (100,100), d
  // is 50, the sine -0.8 and the cosine -0.6.
  if (d == 0) {
    sine = cosine = 0;
    return;
  }
  sine = static_cast<Single>((Y - sy) / d);
  cosine = static_cast<Single>((sx - X) / d);
}

}  // namespace

// Begins the next item: V0 then V1, or for components the vector and then its two lines. Presses
// after the last item are ignored until takeChoice resets the index.
VectorRun VectorModel::press(int X, int Y) {
  VectorRun run;
  if (inputLocked || inputByDialog) return run;
  const int last = operation == componentsOp ? 2 : 1;
  if (pointIndex >= last) return run;
  ++pointIndex;
  buttonDown = true;
  run.ran = true;
  const auto k = static_cast<std::size_t>(pointIndex);
  if (operation != componentsOp) {
    if (pointIndex == 1 && (operation == productOp || sameOrigin)) {
      // The second vector may have its start fixed. A product needs a common origin; otherwise the
      // parallelogram rule starts V1 at V0's start and the triangle rule at V0's tip. The pointer
      // then decides just the tip.
      const bool fromStart = parallelogramRule || operation == productOp;
      startX[1] = fromStart ? startX[0] : endX[0];
      startY[1] = fromStart ? startY[0] : endY[0];
    } else {
      startX[k] = X;
      startY[k] = Y;
    }
    return run;
  }
  if (pointIndex == 0) {
    startX[0] = X;
    startY[0] = Y;
    return run;
  }
  // Both lines pass through the vector's start, so the pointer sets the direction and not the
  // position.
  startX[k] = startX[0];
  startY[k] = startY[0];
  lineDirection(startX[k], startY[k], X, Y, lineSin[k], lineCos[k]);
  run.window = lineThrough({X, Y}, pointIndex, 1);
  return run;
}

VectorRun VectorModel::move(int X, int Y) {
  VectorRun run;
  // The read-out follows the pointer even when the move is otherwise ignored, so it stays ahead of
  // the early return.
  labels[3] = readout(X, Y);
  if (inputLocked || inputByDialog || !buttonDown) return run;
  run.ran = true;
  drawingCursor = true;
  const auto k = static_cast<std::size_t>(pointIndex);
  if (operation != componentsOp || pointIndex == 0) {
    const int colour = operation == componentsOp ? 3 : pointIndex;
    if (operation == componentsOp) {
      const long double d = lengthOf(X - startX[0], Y - startY[0]);
      // With the pointer on the start there is no direction, and the last sine is kept.
      if (d != 0) lineSin[0] = static_cast<Single>((Y - startY[0]) / d);
    }
    // Goes to the window and not to the picture, so the rubber line leaves no trace when the
    // picture is shown again.
    run.window = {lineShape(vectorColour(layer.tool, colour), {startX[k], startY[k]}, {X, Y})};
  } else {
    lineDirection(startX[k], startY[k], X, Y, lineSin[k], lineCos[k]);
    run.window = lineThrough({X, Y}, pointIndex, 2);
  }
  endX[k] = X;
  endY[k] = Y;
  return run;
}

// Fixes the item begun by press: its figure now goes into the picture. buttonDown guards against a
// release without an accepted press, when pointIndex could still be -1.
VectorRun VectorModel::release(int X, int Y) {
  VectorRun run;
  if (inputLocked || inputByDialog || !buttonDown) return run;
  buttonDown = false;
  run.ran = true;
  const auto k = static_cast<std::size_t>(pointIndex);
  // Stored before measure is called, since measure reads the end points.
  endX[k] = X;
  endY[k] = Y;
  auto measure = [&](std::size_t i) {
    moduli[i] = static_cast<Single>(lengthOf(endX[i] - startX[i], endY[i] - startY[i]));
    modulusTexts[i] = valueText(moduli[i] / 10.0L, 3);
  };
  if (operation != componentsOp) {
    run.picture = layer.arrow(startX[k], startY[k], X, Y, pointIndex, ArrowTarget::picture);
    if (pointIndex == 1) {
      drawingCursor = false;
      resultEnabled = true;
    }
    // The note's button appears once both vectors are there, together with the enabled result.
    pulsanteVisible = pointIndex >= 1;
    noteText = captionTexts[pointIndex == 0 ? 115 : 116];
    measure(k);
    labels[k] = "V" + digit(pointIndex) + " = " + modulusTexts[k];
    return run;
  }
  if (pointIndex == 0) {
    run.picture = layer.arrow(startX[0], startY[0], X, Y, 3, ArrowTarget::picture);
    measure(0);
    labels[2] = "V = " + modulusTexts[0];
  } else {
    lineDirection(startX[k], startY[k], X, Y, lineSin[k], lineCos[k]);
    run.picture = lineThrough({X, Y}, pointIndex, 2);
  }
  if (pointIndex == 2) {
    drawingCursor = false;
    resultEnabled = true;
    pulsanteVisible = true;
    noteText = captionTexts[114];
  } else {
    pulsanteVisible = false;
    noteText = captionTexts[112] + digit(pointIndex + 1) + captionTexts[113];
  }
  return run;
}

// Undoes zoomPoint, then measures from the lower left corner with y upward. At 800 by 600 and zoom
// 2, the pixel (250,150) reads x = (400 - 300) / 10 = 10 and y = (600 - 0) / 10 = 60.
std::string VectorModel::readout(int X, int Y) const {
  const long double hw = layer.clientW / 2.0L, hh = layer.clientH / 2.0L;
  const long double z = layer.zoomDivisor;
  const long double x = (hw - (hw - X) * z) / 10;
  const long double y = (layer.clientH - (hh - (hh - Y) * z)) / 10;
  return "x = " + valueText(x, 3) + ", y = " + valueText(y, 3);
}

// Can be run again, as iconSize does, because the runs work from the stored end points and do not
// change them. Sum and difference share the default case. Zoom and update are enabled even when
// componentsRun returns early.
VectorRun VectorModel::result() {
  VectorRun run;
  run.ran = true;
  resultEnabled = false;
  switch (operation) {
    case productOp:
      productRun(run);
      break;
    case componentsOp:
      componentsRun(run);
      break;
    default:
      resultantRun(run);
      break;
  }
  zoomEnabled = true;
  updateEnabled = true;
  return run;
}

void VectorModel::resultantRun(VectorRun& run) {
  noteVisible = false;
  const Point s0{startX[0], startY[0]}, e0{endX[0], endY[0]};
  const bool difference = operation == differenceOp;
  // A difference is a sum with V1 reversed, obtained by swapping its ends. With V0 = (40,0) and V1
  // = (0,-30) the sum is (40,-30) and the difference (40,30), both of length 50, written as 5.
  const Point s1 = difference ? Point{endX[1], endY[1]} : Point{startX[1], startY[1]};
  const Point e1 = difference ? Point{startX[1], startY[1]} : Point{endX[1], endY[1]};
  const Point d1{e1.x - s1.x, e1.y - s1.y};
  const Point r{e0.x - s0.x + d1.x, e0.y - s0.y + d1.y};
  // How far V1 lies from its destination: V0's start under the parallelogram rule, V0's tip under
  // the triangle rule. The slide takes this offset away.
  const Point o =
      parallelogramRule ? Point{s1.x - s0.x, s1.y - s0.y} : Point{s1.x - e0.x, s1.y - e0.y};
  const Point entered{startX[1], startY[1]}, enteredTip{endX[1], endY[1]};
  // The slide runs at full size and for a V1 that is not null. V0 is then already in the picture
  // and is not drawn again; in the other case both vectors are added.
  if (layer.zoomDivisor == 1 && (d1.x != 0 || d1.y != 0)) {
    run.picture = layer.arrow(entered, enteredTip, 2, ArrowTarget::picture);
    for (const SlideFrame& f : slideFrames(s1, o.x, o.y))
      run.slide.push_back(
          layer.arrow(f.at, {f.at.x + d1.x, f.at.y + d1.y}, 4, ArrowTarget::window));
  } else {
    run.picture = layer.arrow(s0, e0, 0, ArrowTarget::picture);
    append(run.picture, layer.arrow(entered, enteredTip, 2, ArrowTarget::picture));
  }
  const Point far{s0.x + r.x, s0.y + r.y}, side{s0.x + d1.x, s0.y + d1.y};
  // The two far sides are left out for parallel vectors, whose parallelogram collapses onto a
  // line.
  if (parallelogramRule && !parallelVectors(s0.x - e0.x, s0.y - e0.y, s1.x - e1.x, s1.y - e1.y))
    run.after.push_back(
        polylineShape(Colour::gray, {layer.zoom(e0), layer.zoom(far), layer.zoom(side)}));
  if (parallelogramRule) {
    // A V1 that already starts at s0 needs no moved copy.
    if (!(s1 == s0)) append(run.after, layer.arrow(s0, side, 1, ArrowTarget::picture));
  } else {
    append(run.after, layer.arrow(e0, {e0.x + d1.x, e0.y + d1.y}, 1, ArrowTarget::picture));
  }
  // Added last so that the resultant lies over the sides and the moved vector.
  append(run.after, layer.arrow(s0, far, 3, ArrowTarget::picture));
  inputLocked = true;
  labels[2] = "R = " + valueText(lengthOf(r.x, r.y) / 10, 3);
}

void VectorModel::productRun(VectorRun& run) {
  noteVisible = false;
  const Point s0{startX[0], startY[0]}, e0{endX[0], endY[0]};
  const Point s1{startX[1], startY[1]}, e1{endX[1], endY[1]};
  // b is measured from s0, while r uses V1's own start. The two agree when both vectors share
  // their start, as press ensures for a product.
  const Point a{e0.x - s0.x, e0.y - s0.y}, b{e1.x - s0.x, e1.y - s0.y};
  const Point r{a.x + e1.x - s1.x, a.y + e1.y - s1.y};
  run.picture.push_back(polygonShape(
      Colour::red, Colour::maroon,
      {layer.zoom(s0), layer.zoom(e0), layer.zoom(s0.x + r.x, s0.y + r.y), layer.zoom(e1)}));
  // Half the shorter vector, so the angle's arc stays within both sides: lengths 100 and 80 give
  // radius 40.
  const long double l0 = lengthOf(a.x, a.y) / 2, l1 = lengthOf(b.x, b.y) / 2;
  int radius = RoundInt(l0);
  if (l1 < radius) radius = RoundInt(l1);
  run.picture.push_back(graphs::arcShape(Colour::white, layer.zoom(s0.x - radius, s0.y - radius),
                                         layer.zoom(s0.x + radius, s0.y + radius), layer.zoom(e0),
                                         layer.zoom(e1)));
  append(run.picture, layer.arrow(s0, e0, 0, ArrowTarget::picture));
  append(run.picture, layer.arrow(s1, e1, 1, ArrowTarget::picture));
  const std::int64_t c = crossProduct(a.x, a.y, b.x, b.y);
  // Pixels squared become square units: 8000 / 100 is written as 80.
  labels[2] = "R = " + valueText(static_cast<long double>(c) / 100, 3);
  IconInput in;
  in.ax = a.x;
  in.ay = a.y;
  in.bx = b.x;
  in.by = b.y;
  in.rx = r.x;
  in.ry = r.y;
  // Passed undivided, since obliqueProjection applies the same factor of 100 itself.
  in.c = static_cast<long double>(c);
  run.icon = iconFigure(layer, in);
  run.iconDrawn = true;
  iconVisible = true;
  inputLocked = true;
}

void VectorModel::componentsRun(VectorRun& run) {
  const Point s0{startX[0], startY[0]}, e0{endX[0], endY[0]};
  run.picture = layer.arrow(s0, e0, 3, ArrowTarget::picture);
  // lineThrough does not zoom, so it gets the zoomed start, while arrow above takes the plain one.
  const Point zs = layer.zoom(s0);
  for (int i = 1; i <= 2; ++i) append(run.picture, lineThrough(zs, i, 1));
  // Directions of the lines in window pixels (y downward).
  const long double u1x = lineCos[1], u1y = -static_cast<long double>(lineSin[1]);
  const long double u2x = lineCos[2], u2y = -static_cast<long double>(lineSin[2]);
  // Works in unzoomed pixels, so a and b are true lengths along the lines; they are divided by the
  // zoom just for screen positions.
  const Decomposition d = decompose(e0.x - s0.x, e0.y - s0.y, u1x, u1y, u2x, u2y);
  if (d.parallel) return;  // the lines are parallel: no message, input as it was
  const Point t = layer.zoom(e0);
  const long double z = layer.zoomDivisor;
  // The crossings on the screen: P1 on line 2 (the parallel to line 1
  // through the tip), P2 on line 1.
  const long double p1x = t.x - d.a * u1x / z, p1y = t.y - d.a * u1y / z;
  const long double p2x = t.x - d.b * u2x / z, p2y = t.y - d.b * u2y / z;
  const long double w = layer.clientW, h = layer.clientH;
  auto inside = [&](long double x, long double y) { return x >= 0 && x <= w && y >= 0 && y <= h; };
  // The components are drawn when both crossings are visible. Otherwise a note appears instead,
  // and a larger zoom divisor can bring the crossings into the window.
  if (inside(p1x, p1y) && inside(p2x, p2y)) {
    noteVisible = false;
    run.after.push_back(lineShape(Colour::olive, at(p1x, p1y), t, graphs::Stroke::dotted));
    run.after.push_back(lineShape(Colour::olive, at(p2x, p2y), t, graphs::Stroke::dotted));
    const long double f1x = e0.x - d.a * u1x, f1y = e0.y - d.a * u1y;  // along line 2
    const long double f2x = e0.x - d.b * u2x, f2y = e0.y - d.b * u2y;  // along line 1
    append(run.after, layer.arrow(s0, at(f1x, f1y), 0, ArrowTarget::picture));
    append(run.after, layer.arrow(s0, at(f2x, f2y), 1, ArrowTarget::picture));
    moduli[0] = static_cast<Single>(lengthOf(f1x - s0.x, f1y - s0.y));
    moduli[1] = static_cast<Single>(lengthOf(f2x - s0.x, f2y - s0.y));
    for (std::size_t i = 0; i < 2; ++i) {
      modulusTexts[i] = valueText(moduli[i] / 10.0L, 3);
      labels[i] = "V = " + modulusTexts[i];
    }
  } else {
    noteVisible = layer.showSequence;
    noteText = captionTexts[119];
  }
  inputLocked = true;
}

VectorRun VectorModel::zoomClick() {
  return zoomedResult(*this);
}

VectorRun VectorModel::iconSize(IconSize s) {
  // The new size is set first, because the result run that follows builds the icon from iconHalf.
  layer.chooseIconSize(s);
  return result();
}

}  // namespace geometry
