/*
 * Turns the state of the transformations window into lists of shapes and decides which controls
 * are enabled, shown or selected. A handler changes GeoState and GeoControls and, where the
 * picture changes, returns a Figure for the window to draw. For such a drawing frameOf joins the
 * client's size with the current zoom, emptyPlane lays the grid and axes, drawPlane adds the
 * figure and planeAndLetters the vertex letters. A kind is first selected with chooseKind and
 * counts as chosen after kindConfirmed. Symmetry centres and shear constants outlive a window
 * through programLifeValues.
 */
#include "geometry/geotrasfmath.h"

#include <algorithm>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

using graphs::Colour;
using graphs::Figure;
using graphs::Point;

ProgramLifeValues& programLifeValues() {
  // One instance lives until the program ends, so whatever keepForProgram stores is found by the
  // next create.
  static ProgramLifeValues values;
  return values;
}

void GeoState::create() {
  // The reset below wipes the slots, so the values that outlive the window are put back after it.
  // Slots count from 1, the kept arrays from 0.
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

// Counterpart of create: values changed in the slots are lost to the next window unless this runs
// before the state is reset.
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
  // The zoom is a divisor in the methods below; the clamp keeps it off zero and within the three
  // choices of the zoom list.
  f.zoom = std::clamp(zoom, 1, 3);
  f.bottomBarHeight = bottomBarHeight;
  f.topBarHeight = topBarHeight;
  return f;
}

Point PlaneFrame::offset(long double ox, long double oy) const {
  // Offsets are pixels at zoom 1 with y upwards, while screen ordinates grow downwards. With
  // origin (400, 300) and zoom 2, the offset (50, 30) falls on (425, 285).
  return {platform::RoundInt(originX + ox / zoom), platform::RoundInt(originY - oy / zoom)};
}

int PlaneFrame::ordinate100(long double y) const {
  // Takes a screen ordinate as it would be at zoom 1 and shrinks its distance from the axis: with
  // originY 300 and zoom 2, 260 becomes 300 - 40 / 2 = 280.
  return platform::RoundInt(originY - (originY - y) / zoom);
}

int PlaneFrame::length(long double r) const {
  return platform::RoundInt(10 * r / zoom);
}

Figure emptyPlane(const PlaneFrame& f, bool clearPlane, const PlaneTextSizes& sizes) {
  Figure out;
  // Without the rectangle the shapes go over the picture already there. The bottom bar's strip is
  // left out of the clearing.
  if (clearPlane)
    out.push_back(graphs::rectangleShape(Colour::black, Colour::black, {0, 0},
                                         {f.clientWidth, f.clientHeight - f.bottomBarHeight}));
  std::vector<Point> dots;
  // Counting outwards from the origin puts a dot exactly on it. An originX of 400 gives ni = 40
  // and so 81 columns. The spacing stays 10 pixels at every zoom, so one step stands for zoom
  // units.
  const int ni = f.originX / 10, nj = f.originY / 10;
  dots.reserve(static_cast<std::size_t>((2 * ni + 1) * (2 * nj + 1)));
  for (int i = -ni; i <= ni; ++i)
    for (int j = -nj; j <= nj; ++j) dots.push_back({f.originX + 10 * i, f.originY + 10 * j});
  out.push_back(graphs::pixelsShape(Colour::silver, std::move(dots)));
  const int ox = f.originX, oy = f.originY;
  out.push_back(graphs::lineShape(Colour::white, {0, oy}, {f.clientWidth, oy}));
  // The arrow's tip lies 10 pixels from the origin, on the first grid dot, and not at the end of
  // the axis; the vertical one does the same.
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
  // A figureType of 2 gives indices 0..2, a triangle. The clamp keeps the index inside the four
  // vertices.
  return std::clamp(figureType, 0, 3);
}

}  // namespace

std::array<Point, 5> figureOutline(const GeoState& state, const PlaneFrame& frame) {
  std::array<Point, 5> p{};
  const int last = lastVertex(state.figureType);
  for (int i = 0; i < 4; ++i) {
    // Missing vertices repeat the last one, so the outline has five points whatever the figure: a
    // triangle becomes A, B, C, C, A.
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
    // For a circle vertexX[1] holds the radius in grid units, not an abscissa: 3 at zoom 2 gives
    // 15 pixels.
    const int r = frame.length(state.vertexX[1]);
    // The arc starts and ends at this same point, which makes it a full circle.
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
    // The sum is rounded back to an integer after each vertex, so fractions do not build up as in
    // a real sum.
    sx = platform::Round(sx + points[i].x);
    sy = platform::Round(sy + points[i].y);
  }
  const std::int64_t mx = platform::Div(sx, n), my = platform::Div(sy, n);
  std::vector<std::int64_t> lx(n), ly(n);
  int least = 0, most = 0, top = 0, bottom = 0;
  for (int i = 0; i < n; ++i) {
    const long double x = points[i].x, y = points[i].y;
    // Pushes the letter away from the mean point. With W = 8 and a mean of 50, a vertex at 30 gets
    // 30 - 12 = 18 and one at 70 gets 70 + 4 = 74.
    lx[i] = platform::Round(mx > x ? x - 1.5L * W : x + 0.5L * W);
    ly[i] = platform::Round(my > y ? y - H : y);
    // The strict comparisons let the first of several equal vertices win, so exactly one vertex is
    // taken for each side.
    if (x < points[least].x) least = i;
    if (x > points[most].x) most = i;
    if (y < points[top].y) top = i;
    if (y > points[bottom].y) bottom = i;
  }
  // The extreme vertices override the placing by the mean. The order matters when one vertex is
  // extreme on both sides: a single point ends with its letter on the right and level with it,
  // from the later assignments.
  lx[least] = platform::Round(points[least].x - 1.5L * W);
  lx[most] = platform::Round(points[most].x + 0.5L * W);
  ly[top] = platform::Round(points[top].y - 1.5L * H);
  ly[bottom] = platform::Round(points[bottom].y);
  std::vector<Point> places(n);
  // The zoom is applied last, to the letter's place and not to the vertex, so the gap between them
  // shrinks with it.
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
  // Inverse of the drawing scale: 25 pixels right of the origin at zoom 2 read 25 * 2 / 10 = 5.
  // The cast comes first so that the division keeps its fraction.
  const long double x = static_cast<long double>(X - frame.originX) * frame.zoom / 10;
  const long double y = static_cast<long double>(frame.zoom) * (frame.originY - Y) / 10;
  return graphs::panelNumber(x, 1, 4) + ", " + graphs::panelNumber(y, 1, 4);
}

// ---------------------------------------------------------------------------

void GeoWindowModel::create() {
  state.create();
  controls = GeoControls{};
  activatedOnce = false;
}

PlaneFrame GeoWindowModel::frameOf(const PlaneFrame& client) const {
  // The zoom inside client is ignored in favour of the state's, so one client frame serves at
  // every zoom.
  return PlaneFrame::make(client.clientWidth, client.clientHeight, state.zoomDivisor,
                          client.bottomBarHeight, client.topBarHeight);
}

Figure GeoWindowModel::activate(const PlaneFrame& client, const PlaneTextSizes& sizes) {
  // Later activations return an empty list and leave the picture as it is.
  if (activatedOnce) return {};
  activatedOnce = true;
  return emptyPlane(frameOf(client), state.clearPlane, sizes);
}

Figure GeoWindowModel::planeAndLetters(const PlaneFrame& client,
                                       const PlaneTextSizes& sizes) const {
  const PlaneFrame f = frameOf(client);
  Figure out = drawPlane(state, f, sizes);
  if (!state.isCircle) {
    Figure letters =
        drawVertexLabels(figureLabelPoints(state, f), state.figureType, Colour::white, f, sizes);
    out.insert(out.end(), letters.begin(), letters.end());
  }
  return out;
}

Figure GeoWindowModel::acceptNewFigure(const PlaneFrame& client, const PlaneTextSizes& sizes) {
  GeoControls& c = controls;
  c.statusRow = noRow;
  c.inversaEnabled = false;
  c.tcontinuaShown = c.tinversaShown = c.newAxesLabelsShown = false;
  state.firstChosen = state.secondChosen = false;
  c.continuaEnabled = false;
  // List items 0..2 stand for the divisors 1..3.
  state.zoomDivisor = std::clamp(c.czoomItem + 1, 1, 3);
  viewMode = c.tipiItem == 1 ? 1 : 0;
  c.titleRow = viewMode == 1 ? titleAxesRow : titleFigureRow;
  c.kindSelection = {noKind, noKind};
  state.directSequence = true;
  // The axes view works with a single transformation, so the count is forced to 1 before
  // transformCount is read from it.
  if (viewMode == 1) {
    c.pnumPosition = 1;
    c.pnumEnabled = false;
  }
  state.transformCount = std::clamp(c.pnumPosition, 1, 2);
  c.kindEnabled = {true, state.transformCount == 2};
  c.tabelEnabled = true;
  c.cancellaEnabled = false;
  c.czoomEnabled = false;
  state.startFromFigure = true;
  state.currentSlot = 1;
  // planeAndLetters reads clearPlane from the state, so the new figure's own choice is lent to it
  // for this drawing and the old value is put back.
  const bool kept = state.clearPlane;
  state.clearPlane = state.clearForNewFigure;
  Figure out = planeAndLetters(client, sizes);
  state.clearPlane = kept;
  // Two transformations of a circle do without the three extra kinds. Either call does nothing
  // when the list is already in that form.
  if (state.transformCount == 2 && state.isCircle)
    removeExtraKinds();
  else
    addExtraKinds();
  c.statusRow = statusChooseRow;
  state.clearStages();
  return out;
}

void GeoWindowModel::chooseKind(int slot, int item) {
  const int s = slot == 2 ? 2 : 1;
  controls.kindSelection[s - 1] = item >= 0 && item < controls.kindItemCount ? item : noKind;
  // The slot is made current even if the selection is noKind. The choice itself is not yet
  // counted: kindConfirmed or kindCancelled settles it.
  state.currentSlot = s;
}

void GeoWindowModel::updateStatus() {
  GeoControls& c = controls;
  // With one transformation the first kind is enough. With two, choosing just the second leaves
  // ready false and shows statusFirstRow.
  const bool ready = state.firstChosen && (state.transformCount <= 1 || state.secondChosen);
  c.continuaEnabled = ready;
  c.tcontinuaShown = ready;
  if (ready)
    c.statusRow = statusPressRow;
  else if (state.firstChosen)
    c.statusRow = statusSecondRow;
  else if (state.secondChosen)
    c.statusRow = statusFirstRow;
  else
    c.statusRow = statusChooseRow;
}

void GeoWindowModel::kindConfirmed(int slot) {
  const int s = slot == 2 ? 2 : 1;
  const int item = controls.kindSelection[s - 1];
  if (item == noKind) return;
  // Stage texts from an earlier choice are dropped, and the sequence returns to the direct one
  // below.
  state.clearStages();
  if (s == 1) {
    state.firstChosen = true;
    state.firstKind = item;
  } else {
    state.secondChosen = true;
    state.secondKind = item;
  }
  state.directSequence = true;
  controls.inversaEnabled = false;
  updateStatus();
}

void GeoWindowModel::kindCancelled(int slot) {
  const int s = slot == 2 ? 2 : 1;
  // Goes back to the kind last confirmed for this slot, or to none; the chosen flags and stage
  // texts stay as they were.
  controls.kindSelection[s - 1] =
      chosen(s) ? (s == 1 ? state.firstKind : state.secondKind) : noKind;
}

void GeoWindowModel::tipiChange(int item) {
  GeoControls& c = controls;
  c.tipiItem = item == 1 ? 1 : 0;
  if (c.tipiItem == 1) {
    c.pnumPosition = 1;
    c.pnumEnabled = false;
    // Testing for the full list keeps a repeated call from shortening it twice. A slot that held
    // kindMatrix loses its choice, so the status is worked out again.
    if (c.kindItemCount == kindCount) {
      c.kindItemCount = kindCount - 1;
      bool lost = false;
      for (int s = 1; s <= 2; ++s)
        if (c.kindSelection[s - 1] == kindMatrix) {
          c.kindSelection[s - 1] = noKind;
          (s == 1 ? state.firstChosen : state.secondChosen) = false;
          lost = true;
        }
      if (lost) updateStatus();
    }
  } else {
    // The count can be changed again but stays at 1, and a choice dropped for the axes view does
    // not come back. viewMode itself follows at the next acceptNewFigure.
    c.pnumEnabled = true;
    if (c.kindItemCount == kindCount - 1) c.kindItemCount = kindCount;
  }
}

void GeoWindowModel::addExtraKinds() {
  if (state.extraKindsShown) return;
  controls.kindItemCount += 3;
  state.extraKindsShown = true;
}

void GeoWindowModel::removeExtraKinds() {
  if (!state.extraKindsShown) return;
  controls.kindItemCount = std::max(controls.kindItemCount - 3, 0);
  // Selections past the shortened list become noKind. The chosen flags are not touched here;
  // acceptNewFigure clears them before it calls this.
  for (int& sel : controls.kindSelection)
    if (sel >= controls.kindItemCount) sel = noKind;
  state.extraKindsShown = false;
}

Figure GeoWindowModel::czoomChange(int item, const PlaneFrame& client,
                                   const PlaneTextSizes& sizes) {
  controls.czoomItem = std::clamp(item, 0, 2);
  state.zoomDivisor = controls.czoomItem + 1;
  // What is on the screen was drawn with the old divisor, so the plane is cleared and drawn anew.
  return cancellaClick(client, sizes);
}

Figure GeoWindowModel::cancellaClick(const PlaneFrame& client, const PlaneTextSizes& sizes) {
  GeoControls& c = controls;
  c.statusRow = noRow;
  c.tcontinuaShown = c.tinversaShown = c.newAxesLabelsShown = false;
  c.inversaEnabled = false;
  // Stays set after the drawing, unlike in acceptNewFigure, which puts the former value back.
  state.clearPlane = true;
  Figure out = planeAndLetters(client, sizes);
  c.continuaEnabled = true;
  c.cancellaEnabled = false;
  return out;
}

void GeoWindowModel::inversaClick() {
  controls.inversaEnabled = false;
  controls.tinversaShown = false;
  controls.tcontinuaShown = true;
  // The sequence stays inverse until a kind is confirmed or a new figure accepted; it starts again
  // from the figure itself.
  state.directSequence = false;
  state.startFromFigure = true;
  controls.continuaEnabled = true;
}

void GeoWindowModel::pnumClick(int position) {
  // Changes the control alone: transformCount takes the number over at the next accepted figure.
  controls.pnumPosition = std::clamp(position, 1, 2);
}

std::vector<std::string> GeoWindowModel::kindItems() const {
  std::vector<std::string> items;
  for (int k = 0; k < controls.kindItemCount && k < kindCount; ++k)
    items.push_back(hintTexts[kindNameFirstRow + k]);
  return items;
}

// ---------------------------------------------------------------------------

GeoWindowTexts geoWindowTexts() {
  GeoWindowTexts t;
  t.caption = captionTexts[geoCaptionRow];
  t.viewItems = {hintTexts[viewNameFirstRow], hintTexts[viewNameFirstRow + 1]};
  t.viewHint = hintTexts[105];
  t.countHint = hintTexts[106];
  t.zoomHint = hintTexts[107];
  t.clearHint = hintTexts[108];
  t.tableHint = hintTexts[109];
  t.continueHint = hintTexts[110];
  t.newHint = hintTexts[111];
  t.notesHint = hintTexts[112];
  t.inverseHint = hintTexts[113];
  t.overlayHint = hintTexts[70];
  t.helpHint = hintTexts[4];
  return t;
}

std::string rowText(int captionRow) {
  // noRow stands for no text and must not reach the table as an index.
  return captionRow == noRow ? std::string() : captionTexts[captionRow];
}

std::string sequenceText(bool direct) {
  return captionTexts[direct ? 50 : 51];
}

BottomBarLayout bottomBarLayout(const BarMeasures& m) {
  BottomBarLayout b;
  const int centred = (m.barHeight - m.controlHeight) / 2;
  auto box = [&](int left, int width) { return BarBox{left, centred, width, m.controlHeight}; };
  auto bevel = [&](int left) { return BarBox{left, 2, m.bevelWidth, m.barHeight - 4}; };
  // Gives the left edge of a box that ends gap pixels before next: with next at 600, width 40 and
  // gap 5 it is 555.
  auto leftOf = [&](const BarBox& next, int width, int gap = 5) { return next.left - gap - width; };
  b.label1 = box(5, m.statusWidth);
  b.bevel1 = bevel(b.label1.left + b.label1.width + 5);
  // From here the boxes are chained leftwards from the right edge, each needing the one placed
  // before it, so the order of these lines must stay.
  b.panel1 = {m.clientWidth - 5 - m.panelWidth, (m.barHeight - m.labelHeight) / 2, m.panelWidth,
              m.labelHeight};
  b.bevel5 = bevel(leftOf(b.panel1, m.bevelWidth));
  b.label3 = box(leftOf(b.bevel5, m.lastChangeWidth), m.lastChangeWidth);
  b.grafici = box(leftOf(b.label3, m.pictureButtonWidth, 2), m.pictureButtonWidth);
  b.bevel4 = bevel(leftOf(b.grafici, m.bevelWidth));
  b.label2 = box(leftOf(b.bevel4, m.lastChangeWidth), m.lastChangeWidth);
  b.triangoli = box(leftOf(b.label2, m.pictureButtonWidth, 2), m.pictureButtonWidth);
  b.bevel3 = bevel(leftOf(b.triangoli, m.bevelWidth));
  b.label4 = box(leftOf(b.bevel3, m.titleWidth), m.titleWidth);
  b.bevel2 = bevel(leftOf(b.label4, m.bevelWidth));
  // Centred between two bevels, hence placed last: with lefts 200 and 500 and a width of 100 it
  // starts at 300.
  b.label5 = box((b.bevel1.left + b.bevel2.left - m.readoutWidth) / 2, m.readoutWidth);
  return b;
}

int speedButtonLeft(const BarBox& label1, int label1TextWidth) {
  // Follows the text's own width, not the label's box: left 5 and a text of 120 give 130.
  return label1.left + label1TextWidth + 5;
}

}  // namespace geometry
