/*
 * Supplies what the maximum-and-minimum tools share: a position held within its range, the table
 * of the tools' settings and the common parts of their pictures. A tool finds its row by k, and
 * the row's keys decide which arrows step the position. The picture functions compute integer
 * coordinates from the client size and paint nothing; graphFrame() and curveY() work in the graph
 * bitmap's own coordinates, marker() in the window's.
 */
#include "optimisation/optimisationframe.h"

#include "platform/pascal.h"
#include "platform/runtimeerror.h"

namespace optimisation {

int MainUpDown::clamp(int p) const {
  // With min 0 and max -5, top becomes 0 and every position ends at 0.
  const int top = max < min ? min : max;
  if (p < min) return min;
  if (p > top) return top;
  return p;
}

void MainUpDown::setRange(int newMin, int newMax) {
  min = newMin;
  max = newMax;
  position = clamp(position);
}

// The step goes through setPosition(), so at 90 in a range of 0 to 90 Up gives 91 and is brought
// back to 90.
void MainUpDown::key(Arrow arrow, StepKeys keys) {
  int step = 0;
  switch (keys) {
    case StepKeys::RightLeft:
      step = arrow == Arrow::Right ? 1 : arrow == Arrow::Left ? -1 : 0;
      break;
    case StepKeys::UpDown:
    case StepKeys::OwnArrows:
      step = arrow == Arrow::Up ? 1 : arrow == Arrow::Down ? -1 : 0;
      break;
  }
  // position is already within the range, so the sum cannot overflow.
  setPosition(position + step);
}

const std::array<FrameRow, 9>& frameRows() {
  using SD = StaticDrawing;
  using K = StepKeys;
  // Built at the first call and kept until the program ends, so references to a row stay valid.
  static const std::array<FrameRow, 9> rows{{
      {1, "Tvisione", 501, "sposta", false, 30, 300, 100, K::RightLeft, 2, SD::AtCreation, "Label6",
       true, 1, 6, true},
      {19, "Tretinsc", 502, "sposta", true, 0, 90, 25, K::UpDown, 1, SD::FirstActivation, "Label8",
       true, 3, 12, true},
      {24, "Ttrinsc", 503, "sposta", true, 0, 90, 4, K::UpDown, 1, SD::EveryActivation, "Label9",
       true, 3, 8, true},
      {22, "Ttrainsc", 504, "sposta", true, 0, 90, 4, K::UpDown, 1, SD::EveryActivation, "Label9",
       true, 3, 10, true},
      {20, "Trettang", 505, "sposta", false, -50, 50, 25, K::RightLeft, 1, SD::FirstActivation,
       "sotto", true, 1, 8, true},
      {18, "Tquinqu", 506, "sposta", false, -50, 50, 25, K::RightLeft, 1, SD::EveryActivation,
       "sotto", true, 1, 8, true},
      {4, "Tcrifle", 507, "presi", false, 30, 300, 100, K::RightLeft, 2, SD::EveryPaint, "Label1",
       true, 1, 4, false},
      {5, "Tcrifra", 508, "presi", true, 0, 100, 4, K::UpDown, 2, SD::EveryPaint, "Label1", true, 1,
       5, false},
      {17, "Tprism", 509, "presi", true, 20, 80, 60, K::OwnArrows, 1, SD::EveryStep, "sotto", false,
       0, 0, false},
  }};
  return rows;
}

const FrameRow& frameRow(int k) {
  for (const FrameRow& r : frameRows())
    if (r.k == k) return r;
  platform::raiseRuntimeError("No maximum-and-minimum tool has this index");
}

Figure graphFrame(const Split& split, const AxisNames& names, const TextMeasure& measure) {
  const int W = split.W;
  const Point o = split.origin();
  const int top = split.axisTop();
  const int right = split.axisRight();
  const Colour white = Colour::white;
  Figure p;
  p.push_back(rectangleShape(Colour::black, Colour::black, {0, 0},
                             {split.graphWidth(), split.graphHeight()}));
  p.push_back(polylineShape(white, {{o.x, top}, o, {right, o.y}}));
  p.push_back(transparentText({W / 20 - 2 * measure.width("a", names.quantityFont), top},
                              names.quantity, names.quantityColour, names.quantityFont));
  p.push_back(transparentText({right, o.y}, names.variable, white, names.variableFont));
  // The two arrowheads must stay last: InscribedModel::graphBitmap() inserts its scale marks
  // before the final two shapes.
  p.push_back(graphs::arrowShape(white, white, {o.x, top}, 0, -1));
  p.push_back(graphs::arrowShape(white, white, {right, o.y}, 1, 0));
  return p;
}

int curveY(const Split& split, double height) {
  // y grows downwards, so the height is subtracted: with H = 600 the axis is at 270, and a height
  // of 100.4 gives 170.
  return split.origin().y - platform::RoundInt(height);
}

Shape marker(const Split& split, int v, int s, int topDivisor) {
  // topDivisor must not be 0, the value in the row of a tool without a marker.
  const int x = (11 * split.W) / 20 + s * v + 2;
  return lineShape(Colour::white, {x, split.H / topDivisor}, {x, (9 * split.H) / 20});
}

std::string wholeText(long long v) {
  return platform::StrInt(v);
}

}  // namespace optimisation
