/*
 * Translates the solver's plain picture data into figure shapes, with ink converting the colours.
 * The helpers append to a figure without clearing it, and graphFigure and formFigure fix the
 * sequence. That sequence matters, because a later shape covers an earlier one where they overlap.
 */
#include "trigonometry/solverfigure.h"

#include <utility>

namespace trigonometry {

namespace {

using graphs::Shape;
using graphs::Stroke;

// The line's own width is kept for solid and dotted strokes alike; only dotted ones are made
// transparent.
Shape toShape(const Line& l) {
  Shape s = graphs::lineShape(ink(l.colour), l.a, l.b, l.dotted ? Stroke::dotted : Stroke::solid,
                              l.width);
  // The gaps of a dotted line keep what lies under them.
  return l.dotted ? graphs::transparent(std::move(s)) : s;
}

void addTriangles(graphs::Figure& f, const std::vector<Triangle>& triangles) {
  for (const Triangle& t : triangles)
    f.push_back(graphs::polygonShape(ink(t.colour), ink(t.colour), {t.p[0], t.p[1], t.p[2]}));
}

}  // namespace

void addLines(graphs::Figure& f, const std::vector<Line>& lines) {
  for (const Line& l : lines) f.push_back(toShape(l));
}

void addArcs(graphs::Figure& f, const std::vector<Arc>& arcs) {
  for (const Arc& a : arcs)
    f.push_back(graphs::arcShape(ink(a.colour), {a.box.left, a.box.top},
                                 {a.box.right, a.box.bottom}, a.start, a.end));
}

// The two colour enums are matched by name, so neither depends on the other's numbering. A new
// solver colour needs its own case here, otherwise it falls through to the white at the end.
graphs::Colour ink(Colour c) {
  switch (c) {
    case Colour::black:
      return graphs::Colour::black;
    case Colour::white:
      return graphs::Colour::white;
    case Colour::gray:
      return graphs::Colour::gray;
    case Colour::silver:
      return graphs::Colour::silver;
    case Colour::aqua:
      return graphs::Colour::aqua;
    case Colour::yellow:
      return graphs::Colour::yellow;
    case Colour::lime:
      return graphs::Colour::lime;
    case Colour::blue:
      return graphs::Colour::blue;
    case Colour::red:
      return graphs::Colour::red;
    case Colour::fuchsia:
      return graphs::Colour::fuchsia;
    case Colour::purple:
      return graphs::Colour::purple;
    case Colour::navy:
      return graphs::Colour::navy;
    case Colour::maroon:
      return graphs::Colour::maroon;
  }
  return graphs::Colour::white;
}

// The bitmap is cleared once, before the loop, so all copies remain side by side; an empty list
// gives just the black background. Within a copy the curve comes last and lies over axes, texts
// and ticks.
graphs::Figure graphFigure(const std::vector<GraphPicture>& copies) {
  graphs::Figure f{graphs::clearShape(graphs::Colour::black)};
  for (const GraphPicture& g : copies) {
    addLines(f, g.axes);
    for (const Text& t : g.texts)
      f.push_back(graphs::textShape(
          {t.x, t.y}, t.text, ink(t.colour),
          t.font == Font::symbol ? graphs::TextFont::symbol : graphs::TextFont::bold));
    addTriangles(f, g.arrows);
    addLines(f, g.ticks);
    addLines(f, g.curve);
  }
  return f;
}

// The background rectangle has to come first, as it would blank out anything drawn before it.
graphs::Figure formFigure(const SolverPicture& picture) {
  const CirclePicture& c = picture.circle;
  const graphs::Colour black = graphs::Colour::black;
  graphs::Figure f;
  f.push_back(graphs::rectangleShape(black, black, {c.background.left, c.background.top},
                                     {c.background.right, c.background.bottom}));
  f.push_back(graphs::ellipseShape(graphs::Colour::white, black, {c.circle.left, c.circle.top},
                                   {c.circle.right, c.circle.bottom}));
  addLines(f, c.rays);
  addLines(f, c.chords);
  addArcs(f, c.arcs);
  // The gaps are black boxes that cut openings in the rays, chords and arcs already drawn. They
  // precede the axes and arrowheads, which therefore stay whole.
  for (const Box& g : c.gaps)
    f.push_back(graphs::rectangleShape(black, black, {g.left, g.top}, {g.right, g.bottom}));
  addLines(f, c.axes);
  addTriangles(f, c.arrows);
  addLines(f, c.valueSegment);
  f.push_back(toShape(picture.threshold));
  // The solution lines come last so that nothing else in the picture covers them.
  addLines(f, picture.solutionLines);
  return f;
}

}  // namespace trigonometry
