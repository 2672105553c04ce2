#include "geometry/geotrasfmath.h"

#include <algorithm>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

using graphs::Colour;
using graphs::Figure;
using graphs::Point;

ProgramLifeValues& programLifeValues() {
  static ProgramLifeValues values;
  return values;
}

void GeoState::create() {
  const ProgramLifeValues kept = programLifeValues();
  *this = GeoState{};
  for (int s = 1; s <= 2; ++s) {
    slot(s).symmetryCentreX = kept.symmetryCentreX[s - 1];
    slot(s).symmetryCentreY = kept.symmetryCentreY[s - 1];
    slot(s).shearKX = kept.shearKX[s - 1];
    slot(s).shearKY = kept.shearKY[s - 1];
  }
  viewMode = 0;
  geoDialogHints = showHints;
  geoDialogFirstOpen.fill(true);
  for (int k = 0; k < kindCount; ++k)
    kindNames[k] = platform::cut(hintTexts[kindNameFirstRow + k], 15);
}

void GeoState::keepForProgram() const {
  ProgramLifeValues& kept = programLifeValues();
  for (int s = 1; s <= 2; ++s) {
    kept.symmetryCentreX[s - 1] = slot(s).symmetryCentreX;
    kept.symmetryCentreY[s - 1] = slot(s).symmetryCentreY;
    kept.shearKX[s - 1] = slot(s).shearKX;
    kept.shearKY[s - 1] = slot(s).shearKY;
  }
}

void GeoState::clearStages() {
  for (int v = 0; v < 4; ++v)
    for (int stage = 1; stage <= 4; ++stage) {
      stageXText[v][stage].clear();
      stageYText[v][stage].clear();
    }
}

// ---------------------------------------------------------------------------

PlaneFrame PlaneFrame::make(int clientWidth, int clientHeight, int zoom, int bottomBarHeight,
                            int topBarHeight) {
  PlaneFrame f;
  f.clientWidth = clientWidth;
  f.clientHeight = clientHeight;
  f.originX = clientWidth / 2;
  f.originY = clientHeight / 2;
  f.zoom = std::clamp(zoom, 1, 3);
  f.bottomBarHeight = bottomBarHeight;
  f.topBarHeight = topBarHeight;
  return f;
}

Point PlaneFrame::offset(long double ox, long double oy) const {
  return {platform::RoundInt(originX + ox / zoom), platform::RoundInt(originY - oy / zoom)};
}

int PlaneFrame::ordinate100(long double y) const {
  return platform::RoundInt(originY - (originY - y) / zoom);
}

int PlaneFrame::length(long double r) const {
  return platform::RoundInt(10 * r / zoom);
}

Figure emptyPlane(const PlaneFrame& f, bool clearPlane, const PlaneTextSizes& sizes) {
  Figure out;
  if (clearPlane)
    out.push_back(graphs::rectangleShape(Colour::black, Colour::black, {0, 0},
                                         {f.clientWidth, f.clientHeight - f.bottomBarHeight}));
  std::vector<Point> dots;
  const int ni = f.originX / 10, nj = f.originY / 10;
  dots.reserve(static_cast<std::size_t>((2 * ni + 1) * (2 * nj + 1)));
  for (int i = -ni; i <= ni; ++i)
    for (int j = -nj; j <= nj; ++j) dots.push_back({f.originX + 10 * i, f.originY + 10 * j});
  out.push_back(graphs::pixelsShape(Colour::silver, std::move(dots)));
  const int ox = f.originX, oy = f.originY;
  out.push_back(graphs::lineShape(Colour::white, {0, oy}, {f.clientWidth, oy}));
  out.push_back(graphs::polygonShape(Colour::white, Colour::white,
                                     {{ox + 10, oy}, {ox + 7, oy - 2}, {ox + 7, oy + 2}}));
  out.push_back(graphs::lineShape(Colour::white, {ox, 0}, {ox, f.clientHeight}));
  out.push_back(graphs::polygonShape(Colour::white, Colour::white,
                                     {{ox, oy - 10}, {ox + 2, oy - 7}, {ox - 2, oy - 7}}));
  out.push_back(graphs::textShape({2 * ox - sizes.widthOfx - 4, oy - sizes.heightOfX - 4}, "x",
                                  Colour::white, graphs::TextFont::plain));
  out.push_back(graphs::textShape({ox - sizes.widthOfX - 4, f.topBarHeight + 4}, "y", Colour::white,
                                  graphs::TextFont::plain));
  return out;
}

namespace {

// The index of the last vertex of the figure (a circle's centre only).
int lastVertex(int figureType) {
  return std::clamp(figureType, 0, 3);
}

}  // namespace

std::array<Point, 5> figureOutline(const GeoState& state, const PlaneFrame& frame) {
  std::array<Point, 5> p{};
  const int last = lastVertex(state.figureType);
  for (int i = 0; i < 4; ++i) {
    const int v = std::min(i, last);
    p[i] = frame.grid(state.vertexX[v], state.vertexY[v]);
  }
  p[4] = p[0];
  return p;
}

Figure drawPlane(const GeoState& state, const PlaneFrame& frame, const PlaneTextSizes& sizes) {
  Figure out = emptyPlane(frame, state.clearPlane, sizes);
  if (state.isCircle) {
    const Point c = frame.grid(state.vertexX[0], state.vertexY[0]);
    const int r = frame.length(state.vertexX[1]);
    const Point start{c.x + r, c.y};
    out.push_back(
        graphs::arcShape(Colour::white, {c.x - r, c.y - r}, {c.x + r, c.y + r}, start, start));
    out.push_back(graphs::pixelsShape(Colour::red, {c}));
    out.push_back(graphs::textShape({c.x + 2, c.y - sizes.heightOfO}, "0", Colour::white,
                                    graphs::TextFont::plain));
  } else {
    const std::array<Point, 5> p = figureOutline(state, frame);
    out.push_back(graphs::polylineShape(Colour::white, {p.begin(), p.end()}));
    // The closed line leaves its last point out: set it as the first was.
    out.push_back(graphs::pixelsShape(Colour::white, {p[0]}));
  }
  return out;
}

std::array<LabelPoint, 4> figureLabelPoints(const GeoState& state, const PlaneFrame& frame) {
  std::array<LabelPoint, 4> p{};
  for (int i = 0; i < 4; ++i)
    p[i] = {10.0L * state.vertexX[i],
            static_cast<long double>(frame.originY) - 10.0L * state.vertexY[i]};
  return p;
}

std::vector<Point> vertexLabelPlaces(const std::array<LabelPoint, 4>& points, int figureType,
                                     const PlaneFrame& frame, const PlaneTextSizes& sizes) {
  const int n = lastVertex(figureType) + 1;
  const long double W = sizes.widthOfA, H = sizes.heightOfA;
  std::int64_t sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    sx = platform::Round(sx + points[i].x);
    sy = platform::Round(sy + points[i].y);
  }
  const std::int64_t mx = platform::Div(sx, n), my = platform::Div(sy, n);
  std::vector<std::int64_t> lx(n), ly(n);
  int least = 0, most = 0, top = 0, bottom = 0;
  for (int i = 0; i < n; ++i) {
    const long double x = points[i].x, y = points[i].y;
    lx[i] = platform::Round(mx > x ? x - 1.5L * W : x + 0.5L * W);
    ly[i] = platform::Round(my > y ? y - H : y);
    if (x < points[least].x) least = i;
    if (x > points[most].x) most = i;
    if (y < points[top].y) top = i;
    if (y > points[bottom].y) bottom = i;
  }
  lx[least] = platform::Round(points[least].x - 1.5L * W);
  lx[most] = platform::Round(points[most].x + 0.5L * W);
  ly[top] = platform::Round(points[top].y - 1.5L * H);
  ly[bottom] = platform::Round(points[bottom].y);
  std::vector<Point> places(n);
  for (int i = 0; i < n; ++i) places[i] = {frame.offset(lx[i], 0).x, frame.ordinate100(ly[i])};
  return places;
}

Figure drawVertexLabels(const std::array<LabelPoint, 4>& points, int figureType, Colour colour,
                        const PlaneFrame& frame, const PlaneTextSizes& sizes) {
  static const char* const letters[] = {"A", "B", "C", "D"};
  Figure out;
  const std::vector<Point> places = vertexLabelPlaces(points, figureType, frame, sizes);
  for (std::size_t i = 0; i < places.size(); ++i)
    out.push_back(
        graphs::textShape(places[i], letters[i], colour, graphs::TextFont::plain, Colour::black));
  return out;
}

std::string pointerReadout(int X, int Y, const PlaneFrame& frame) {
  const long double x = static_cast<long double>(X - frame.originX) * frame.zoom / 10;
  const long double y = static_cast<long double>(frame.zoom) * (frame.originY - Y) / 10;
  return graphs::panelNumber(x, 1, 4) + ", " + graphs::panelNumber(y, 1, 4);
}

}  // namespace geometry
