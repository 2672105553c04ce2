// The two vector tools' plain maths and drawings: the arrow routine, the
// zoom about the client centre, the background grid, the icon and note
// panels' corners, the oblique view of the vector product, the vector
// operations (resultant, difference, product, components along two lines)
// and their label texts, and the model of the vector-operations window
// (Tvector). Written once for both tools (the Cartesian tool's model is in
// cartesianemath.h); what differs between them is the VectorTool given to
// the layer. Plain C++, no Qt.
//
// The window of the vector operations calls, on
//   create: model.create(W, H, topBar, bottomBar); draw model.grid() into
//     backPicture;
//   aggiorna: choice := the combos and cecomune; mouse input:
//     run model.startMouseInput(choice); dialog input: form :=
//     openDativet(model, choice.operation); on OK commitDativet(form, model)
//     and run model.dialogDrawing(choice); on Cancel nothing;
//   mouse press, move, release: run model.press / move / release (X, Y) and
//     show model.labels[3] (the read-out) after each move;
//   risultato, pulsante: run model.result(); zoom: run model.zoomClick();
//   the icon's size items: run model.iconSize(size); assonom click:
//     model.layer.iconClick(); note click: model.layer.noteClick();
//   Sequenza delle operazioni: model.layer.toggleSequence().
// To run a VectorRun: draw `picture` into backPicture; for each figure of
// `slide`: show the picture (enough: copy the region unite(figureBounds(the
// previous frame), figureBounds(this frame)) of it) and draw the figure on
// the window; draw `after`
// into backPicture; draw `icon` into iconPicture when iconDrawn; show the
// picture; draw `window` on the window. Then the window shows the labels,
// the note (noteVisible, noteText, pulsanteVisible), the icon panel
// (iconVisible, at layer.iconPosition(), side layer.iconSide()) and enables
// its buttons by resultEnabled, zoomEnabled, updateEnabled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/figure.h"

namespace geometry {

using graphs::Colour;
using graphs::Figure;
using graphs::Point;
using graphs::Shape;

inline constexpr long double pi = 3.14159265358979323846264338327950288L;
// An angle entered in degrees, in radians.
inline long double radians(long double degrees) {
  return degrees * pi / 180;
}

// The two tools of the layer: vector operations and Cartesian components.
enum class VectorTool : std::uint8_t { operations, cartesian };

// The colour table of a tool: operations aqua, yellow, olive, red, white;
// Cartesian aqua, yellow, red. An index outside the table is white.
Colour vectorColour(VectorTool tool, int index);
// The colour of each tool's product vector and resultant (red).
int redIndex(VectorTool tool);
// The largest zoom divisor: 8 for the operations, 10 for the components.
int zoomLimit(VectorTool tool);

// Where tracciaVettore draws: the background picture, the window itself or
// the icon's picture (which ignores the zoom).
enum class ArrowTarget : std::uint8_t { picture, window, icon };

// Direction of the vector from (x0, y0) to (x1, y1) in window pixels (y
// downward): the arctangent of dy/dx, plus pi when it points left;
// 1.5707964 straight down (and for a vector of length zero), 4.712389
// straight up.
Single arrowDirection(int x0, int y0, int x1, int y1);

// The zoom about the client centre: (W/2 - (W/2 - x)/z, H/2 - (H/2 - y)/z)
// with the real halves, rounded.
Point zoomPoint(long double x, long double y, int zoom, int W, int H);

// One arrow of tracciaVettore: [0] the zoomed start, [1] the zoomed tip,
// [2] and [3] the barb ends, 20 degrees to either side and a tenth of the
// drawn length back from the tip.
struct ArrowGeometry {
  std::array<Single, 4> x{};
  std::array<Single, 4> y{};
  Single length = 0;  // the drawn length (the length over the zoom)
  Single direction = 0;
};
ArrowGeometry arrowGeometry(int x0, int y0, int x1, int y1, int zoom, int W, int H);

// The icon panel's three sizes (the items icon, normal, enlarged).
enum class IconSize : std::uint8_t { icon, normal, enlarged };

// The state of the drawing layer of one window.
struct VectorLayer {
  VectorTool tool = VectorTool::operations;
  int clientW = 0;
  int clientH = 0;
  int topBarHeight = 0;     // barrasotto.Height
  int bottomBarHeight = 0;  // sotto.Height
  int zoomDivisor = 1;
  int iconHalf = 0;
  int iconCorner = 0;  // 0 top right, 1 top left, 2 bottom left, 3 bottom right
  int noteCorner = 0;
  IconSize size = IconSize::normal;
  bool showSequence = true;

  void create(VectorTool t, int W, int H, int topBar, int bottomBar);
  // A new drawing: zoom 1, the normal size, iconHalf H div 6.
  void newDrawing();

  Point zoom(long double x, long double y) const {
    return zoomPoint(x, y, zoomDivisor, clientW, clientH);
  }
  Point zoom(Point p) const { return zoom(p.x, p.y); }

  // tracciaVettore: the arrow from (x0, y0) to (x1, y1), given unzoomed, in
  // the tool's colour `colour`, with the pen width; the Cartesian tool adds
  // the grey sides of the components' rectangle that meet at the tip
  // (not in the icon). Writes arrowX and arrowY.
  Figure arrow(int x0, int y0, int x1, int y1, int colour, ArrowTarget target,
               int penWidth = 1) const;
  Figure arrow(Point a, Point b, int colour, ArrowTarget target, int penWidth = 1) const {
    return arrow(a.x, a.y, b.x, b.y, colour, target, penWidth);
  }
  // The background: black, with silver grid points every 10 pixels (from
  // the top left corner, or from the centre with the white axes for the
  // Cartesian tool).
  Figure grid() const;

  // zoomClick: below the tool's limit the divisor grows by 1 and the result
  // is to be drawn again over a new grid (true); at the limit nothing
  // changes (false).
  bool zoomStep();

  // The icon panel: its side, its corners and the corner it stands at.
  int iconSide() const { return 2 * iconHalf; }
  Point iconPosition(int corner) const;
  Point iconPosition() const { return iconPosition(iconCorner); }
  // A click on the icon panel: only in the normal size it moves one corner
  // on (true: hide, move, start the one-shot timer, show).
  bool iconClick();
  // A size item: the half side and the corner of that size.
  void chooseIconSize(IconSize s);

  // The note panel's corners for its size.
  Point notePosition(int corner, int noteWidth, int noteHeight) const;
  void noteClick() { noteCorner = (noteCorner + 1) % 4; }
  void toggleSequence() { showSequence = !showSequence; }
};

// Appends the shapes of one figure to another.
void append(Figure& to, const Figure& from);

// The pixels a figure's lines and figures can touch, widened by `margin`
// (the region a window repaints to take a slide frame away).
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom left out
  bool empty() const { return right <= left || bottom <= top; }
};
PixelBox figureBounds(const Figure& f, int margin = 2);
PixelBox unite(const PixelBox& a, const PixelBox& b);

// The oblique view of the vector product drawn in the icon: the two vectors
// and their sum as window-pixel components (y downward) and the product c
// in square pixels.
struct IconInput {
  long double ax = 0, ay = 0;
  long double bx = 0, by = 0;
  long double rx = 0, ry = 0;
  long double c = 0;
};
struct IconProjection {
  int scale = 0;    // M; 0 when every extent rounds to 0
  Point v0, v1, r;  // P(V0), P(V1), P(R) as offsets from the centre
  int height = 0;   // hz, the product vector's height
  int arcRadius = 0;
};
// (x, y) -> (x - y cos 60, y sin 60), scaled by (iconHalf - 5) / M.
IconProjection obliqueProjection(const IconInput& in, int iconHalf);
// The icon's whole picture in the tool's order: the frame; for the
// operations the hatched plane (the product vector behind it when hz < 0),
// for the components three grey axes; the arc; the product vector; V0; V1.
// With M = 0 only the frame.
Figure iconFigure(const VectorLayer& layer, const IconInput& in);

// A value shown in a label: `decimals` decimals cut to 6 characters, the
// decimals going first, whole digits never.
std::string valueText(long double value, int decimals);

// The parallel flag of the resultant: the vectors (dx0, dy0) and (dx1,
// dy1) count as parallel unless their slopes differ by more than 0.01 or
// one is horizontal and the other vertical; a vector of length zero makes
// them parallel.
bool parallelVectors(int dx0, int dy0, int dx1, int dy1);

// The positions of the slide of the second vector from its application
// point s by the offset (ox, oy): t grows by 0.5 while max(|ox|, |oy|) > t,
// and a frame falls where Round(t) is even.
struct SlideFrame {
  Single t = 0;
  Point at;
};
std::vector<SlideFrame> slideFrames(Point s, int ox, int oy);

// V = a u1 + b u2 along two lines of directions u1, u2 (unit vectors). The
// lines count as parallel, and nothing is decomposed, when |u1 x u2| <=
// 0.005.
struct Decomposition {
  bool parallel = true;
  long double a = 0;  // along u1
  long double b = 0;  // along u2
};
Decomposition decompose(long double vx, long double vy, long double u1x, long double u1y,
                        long double u2x, long double u2y);

// The product c of two vectors given by window-pixel components (y
// downward), taken with y upward: positive counter-clockwise.
std::int64_t crossProduct(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by);

// The operations of the vector-operations window.
enum Operation : int { resultantOp = 0, differenceOp = 1, productOp = 2, componentsOp = 3 };

// The combos and the common-origin button at aggiorna.
struct NewDrawingChoice {
  int operation = resultantOp;
  bool parallelogramRule = true;
  bool inputByDialog = false;
  bool sameOrigin = false;
};

// What one event of a vector window draws and shows (see above).
struct VectorRun {
  Figure picture;
  std::vector<Figure> slide;
  Figure after;
  Figure icon;
  bool iconDrawn = false;
  Figure window;
  bool ran = false;  // false: the event changed nothing
};

// zoomClick of a vector window's model: the next step of the zoom, then
// the grid with the result over it; nothing when the zoom does not step.
template <class Model>
VectorRun zoomedResult(Model& model) {
  if (!model.layer.zoomStep()) return {};
  Figure g = model.grid();
  VectorRun run = model.result();
  g.insert(g.end(), run.picture.begin(), run.picture.end());
  run.picture = std::move(g);
  return run;
}

// The texts of a vector window (the Italian design texts in Italian, the
// tables' otherwise), Windows-1252.
struct VectorWindowTexts {
  std::string caption;
  std::vector<std::string> operations;
  std::vector<std::string> inputModes;
  std::vector<std::string> rules;  // empty for the components
  std::string updateHint, helpHint, zoomHint, resultHint, commonOriginHint;
  std::string sequenceItem, iconItem, normalItem, enlargedItem;
};
VectorWindowTexts vectorWindowTexts(VectorTool tool, int language);
// The result button's hint after a change of operation: "draw components"
// for the components, "draw resultant" otherwise.
std::string resultHintFor(int operation);
// The help pages of the two tools.
int helpContext(VectorTool tool);

// The vector-operations window (Tvector): 10 pixels per unit, the user's
// origin at the bottom left corner.
struct VectorModel {
  VectorLayer layer;
  // 0 the first vector, 1 the second; with the components 1 and 2 are the
  // lines, through the first vector's application point.
  std::array<int, 3> startX{}, startY{}, endX{}, endY{};
  std::array<int, 2> modulusPx{};
  std::array<int, 4> angleDeg{};  // V0, V1, line 1, line 2
  std::array<Single, 2> moduli{};
  std::array<std::string, 2> modulusTexts;
  std::array<Single, 3> lineSin{};
  std::array<Single, 3> lineCos{};  // [1], [2]
  int operation = resultantOp;
  bool parallelogramRule = true;
  bool sameOrigin = false;
  bool inputByDialog = false;
  bool inputLocked = true;
  bool buttonDown = false;
  int pointIndex = -1;

  // What the window shows.
  std::array<std::string, 4> labels;  // Label1..Label4 (teal, yellow, red, plain)
  bool resultEnabled = false;         // risultato and pulsante
  bool zoomEnabled = false;
  bool updateEnabled = true;  // aggiorna
  bool noteVisible = false;
  std::string noteText;
  bool pulsanteVisible = false;
  bool iconVisible = false;
  bool drawingCursor = false;  // the arrow cursor while a vector is drawn

  void create(int W, int H, int topBar, int bottomBar);
  Figure grid() const { return layer.grid(); }

  // aggiorna with the mouse: the choice is taken at once.
  VectorRun startMouseInput(const NewDrawingChoice& choice);
  // aggiorna with the dialog, after its OK has written the vectors.
  VectorRun dialogDrawing(const NewDrawingChoice& choice);

  VectorRun press(int X, int Y);
  VectorRun move(int X, int Y);
  VectorRun release(int X, int Y);
  // The read-out of the point under the pointer, in units under the zoom
  // about the centre.
  std::string readout(int X, int Y) const;

  VectorRun result();
  VectorRun zoomClick();
  VectorRun iconSize(IconSize s);

 private:
  void takeChoice(const NewDrawingChoice& choice);
  void finishNewDrawing();
  // The grey line i through p, clientW pixels to either side.
  Figure lineThrough(Point p, int i, int penWidth) const;
  void resultantRun(VectorRun& run);
  void productRun(VectorRun& run);
  void componentsRun(VectorRun& run);
};

}  // namespace geometry
