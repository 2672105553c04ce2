// The kind combo of the polygon and strip windows (inscribed figures,
// circumscribed ones, or both), and the figure names the calculus tools
// draw with.
#pragma once

#include "graphs/figure.h"

namespace calculus {

using graphs::arrowShape;
using graphs::clearShape;
using graphs::Colour;
using graphs::ellipseShape;
using graphs::Figure;
using graphs::fillBorderShape;
using graphs::fillSurfaceShape;
using graphs::lineShape;
using graphs::panelNumber;
using graphs::Point;
using graphs::polygonShape;
using graphs::polylineShape;
using graphs::rectangleShape;
using graphs::rgb;
using graphs::Rgb;
using graphs::Shape;
using graphs::spokesShape;
using graphs::Stroke;
using graphs::TextFont;
using graphs::textShape;

enum FigureKind : int { inscribedKind = 0, circumscribedKind = 1, bothKinds = 2 };
inline bool showsInscribed(int kind) {
  return kind == inscribedKind || kind == bothKinds;
}
inline bool showsCircumscribed(int kind) {
  return kind == circumscribedKind || kind == bothKinds;
}

}  // namespace calculus
