// The solver frame's pictures as figures (graphs/figure.h), so that the
// solver windows run them on their canvas with graphs/figurecanvas.h: the
// graph copies into the graph bitmap, and the circle picture, the
// threshold and the solution lines onto the form, in drawing order. The
// copies of the graph bitmap onto the form stay with the window (they read
// its bitmap). Plain C++, no Qt.
#pragma once

#include <vector>

#include "graphs/figure.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

graphs::Colour ink(Colour c);

// The graph bitmap: cleared to black, then each copy (axes, texts,
// arrowheads, ticks, curve).
graphs::Figure graphFigure(const std::vector<GraphPicture>& copies);

// What a redraw draws on the form after the graph copies: the circle
// picture with its arcs, the threshold and the dotted solution lines.
graphs::Figure formFigure(const SolverPicture& picture);

// Pieces appended to a figure in their order (dotted lines keep what lies
// under their gaps; arcs and boxes in their colour, boxes filled).
void addLines(graphs::Figure& f, const std::vector<Line>& lines);
void addArcs(graphs::Figure& f, const std::vector<Arc>& arcs);

}  // namespace trigonometry
