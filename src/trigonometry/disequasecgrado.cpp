/*
 * Runs the window for second-degree inequalities in a trigonometric function: it solves from the
 * current coefficients, paints the picture and fills the labels. The maths returns a result and
 * then a picture description, and solveInequality turns the latter into bitmaps and figures.
 * Painting goes from back to front, as later layers cover earlier ones: bands under the graph,
 * background, ring, its recoloured parts, gaps, then axes, circle, radii and marks. result_ keeps
 * the last solution, which showAngleIntervals reads, so it must be set before that call.
 */
#include "trigonometry/disequasecgrado.h"

#include "core/colours.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "trigonometry/solverfigure.h"

namespace trigonometry {

namespace {

constexpr int everyXRow = 24;
constexpr int noXRow = 25;

// Inequalities of the second degree in sin, cos or tan: steps of 0.01 from
// -90 to 90, of 0.05 from the tenth click of a held arrow and of 0.1 from
// the 25th.
const CoefficientWindowDesign inequalityDesign{kDisequasecondogrado,
                                               {-9000, 9000, {{5, 10, 0}}},
                                               {"4", "-2 * (sqrt(3) + sqrt(2))", "sqrt(6)"}};

// The texts are read from the table at each call, not kept from the first one.
QuadraticInequalityWords words() {
  return {hintTexts[everyXRow], hintTexts[noXRow]};
}

QRect boxRect(const Box& b) {
  return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

}  // namespace

QPointer<Tdisequasecondogrado> disequasecondogrado;

Tdisequasecondogrado::Tdisequasecondogrado(QWidget* owner)
    : CoefficientSolverWindow(inequalityDesign, owner) {
  setPanelColour(colours::navy);
  makeResultLabels(quadraticInequalityLabels());
  finishCoefficientFrame();
  // The namespace is needed, since the member of the same name hides the free function. These
  // starting values give the roots 0.5 and 1; only the labels are filled here, no picture is
  // painted.
  result_ = trigonometry::solveInequality(sineIndex, 1, -1.5, 0.5, words());
  showAngleIntervals();
}

void Tdisequasecondogrado::functionChosen() {
  showFunctionName(functionKind());
}

void Tdisequasecondogrado::solveInequality() {
  const auto [a, b, c] = coefficients();
  result_ = trigonometry::solveInequality(functionKind(), a, b, c, words());
  const SolverFrame f = frame();
  const InequalityPicture p = inequalityPicture(f, functionKind(), a, b, c, result_);
  const QColor black = colours::black;

  // The bands, combined with the graph by a bitwise or: the white curve
  // stays white, the black background takes the band colours.
  const QSize graphSize = graphBitmap().size();
  // The band bitmap takes the graph's size so that the two match pixel for pixel in the bitwise
  // or.
  bandBitmap() = platform::makeBitmap(graphSize.width(), graphSize.height(), black);
  {
    platform::Canvas band(&bandBitmap());
    const std::array<Colour, 2> colour{p.whole, p.between};
    // The first band is the whole background and the second, if present, the part between the
    // roots painted over it; the bound protects the two-entry colour array.
    for (size_t i = 0; i < p.bands.size() && i < 2; ++i) {
      band.setBrush({graphs::qColour(ink(colour[i])), platform::BrushStyle::Solid});
      band.fillRect(boxRect(p.bands[i]));
    }
    // The gaps come after the bands, which would otherwise cover them.
    band.setBrush({graphs::qColour(graphs::Colour::black), platform::BrushStyle::Solid});
    for (const Box& gap : p.bandGaps) band.fillRect(boxRect(gap));
  }
  compositeBitmap() = graphBitmap().copy();
  {
    platform::Canvas composite(&compositeBitmap());
    composite.draw(0, 0, bandBitmap(), platform::CopyMode::Or);
  }
  copyToForm(compositeBitmap(), {0, 0, graphSize.width(), graphSize.height(), f.graphLeft(), 0});

  // The left half, the ring and its recoloured parts.
  graphs::Figure left;
  left.push_back(graphs::rectangleShape(graphs::Colour::black, graphs::Colour::black, {0, 0},
                                        {f.width / 2 - 2, f.height}));
  addArcs(left, {p.ring});
  drawOnForm(left);
  const int side = p.ringBitmap.right;
  // One pixel more than the side, because the ring's square includes both its edges; the lower
  // limit keeps the bitmap from being empty.
  ringBitmap() = platform::makeBitmap(std::max(1, side + 1), std::max(1, side + 1), black);
  {
    platform::Canvas ring(&ringBitmap());
    const Point s{side, side / 2};
    graphs::drawFigure(ring, {graphs::arcShape(ink(p.ringInner), {0, 0}, {side, side}, s, s)});
  }
  // Only the pieces where the sign changes are copied, over the ring already drawn in the outer
  // colour.
  for (const Copy& copy : p.ringCopies) copyToForm(ringBitmap(), copy);
  graphs::Figure gaps;
  for (const Box& g : p.ringGaps)
    gaps.push_back(graphs::rectangleShape(graphs::Colour::black, graphs::Colour::black,
                                          {g.left, g.top}, {g.right, g.bottom}));
  drawOnForm(gaps);

  graphs::Figure rest;
  addLines(rest, p.axes);
  addArcs(rest, {p.circle});
  addLines(rest, p.radii);
  addLines(rest, p.graphMarks);
  drawOnForm(rest);
  showAngleIntervals();
}

void Tdisequasecondogrado::showAngleIntervals() {
  // These are the label numbers laid out by quadraticInequalityLabels, used directly as indexes
  // into the result.
  for (int n : {1, 2, 3, 4, 5, 12, 14, 16}) setLabel(n, result_.labels[static_cast<size_t>(n)]);
}

}  // namespace trigonometry
