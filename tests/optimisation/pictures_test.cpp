// The problems drawn as their windows will draw them: the bitmaps, the
// moving parts over them and the value labels at their places. The
// pictures go to the gallery.
#include <gtest/gtest.h>

#include <QImage>

#include "graphs/figurecanvas.h"
#include "optimisation/anvismaxmath.h"
#include "optimisation/camriflmath.h"
#include "optimisation/camrifrmath.h"
#include "optimisation/prismamath.h"
#include "support/gallery.h"

using namespace optimisation;

namespace {

// A window put together from images, without any widgets. Members are initialised in the order of
// declaration, so the images must stay above the canvases that take their addresses. For 1020 x
// 660 the figure is 510 x 660 and the graph 510 x 330.
struct Scene {
  int W, H;
  QImage window, figure, graph;
  platform::Canvas win, fig, gr;
  graphs::CanvasMeasure measure;
  Scene(int w, int h)
      : W(w),
        H(h),
        window(platform::makeBitmap(w, h, Qt::black)),
        figure(platform::makeBitmap(w / 2, h, Qt::black)),
        graph(platform::makeBitmap(w / 2, h / 2, Qt::black)),
        win(&window),
        fig(&figure),
        gr(&graph) {}

  // The bitmaps go down first and the moving parts over them; in the other order the copied
  // bitmaps would cover the rays and the marker. The moving parts are already in window
  // coordinates.
  void show(bool withGraph, const Figure& moving) {
    win.draw(0, 0, figure);
    if (withGraph) win.draw(Split{W, H}.graphAt().x, 0, graph);
    graphs::drawFigure(win, moving);
  }
  // Reads just the left and top of the rectangle, which lets a caller give a corner alone.
  void label(const Rect& r, const std::string& s, Colour c = Colour::white,
             TextFont f = TextFont::bold) {
    graphs::drawFigure(win, {transparentText({r.left, r.top}, s, c, f)});
  }
};

QColor at(const QImage& image, Point p) {
  return image.pixelColor(p.x, p.y);
}

// Draws the whole window for one position into the caller's scene, which stays available for pixel
// checks. The click comes first, because the bitmaps, the label texts and the widths passed to
// layout() depend on the position.
void reflection(const char* name, int position, Scene& s) {
  CrifleModel m;
  m.create(s.W, s.H);
  m.presiClick(position);
  graphs::drawFigure(s.fig, m.figureBitmap(s.measure));
  graphs::drawFigure(s.gr, m.graphBitmap(s.measure));
  s.show(true, m.movingParts(s.measure));
  // A label is 4 pixels higher than its text; a text height of 13 would give the 17 used in the
  // layout tests.
  const int h = s.measure.height("A", TextFont::bold) + 4;
  const auto l = m.layout(s.measure, s.measure.width(m.Label8, TextFont::bold),
                          s.measure.width(m.Label11, TextFont::bold), h);
  // The order is that of the rectangles from layout(), and the colours below follow it too, so the
  // three lists must change together.
  const std::string* texts[] = {&m.Label8,  &m.Label9,  &m.Label10, &m.Label11,
                                &m.Label12, &m.Label13, &m.Label14, &m.Label15};
  const Colour colours[] = {Colour::white, Colour::white,   Colour::white, Colour::white,
                            Colour::aqua,  Colour::fuchsia, Colour::white, Colour::yellow};
  for (int i = 0; i < 8; ++i) s.label(l.labels[i], *texts[i], colours[i]);
  saveToGallery(s.window, name);
}

}  // namespace

TEST(ProblemPictures, ReflectionAtItsStartAndAtItsLeastTime) {
  Scene start(1020, 660);
  reflection("optimisation-reflection-start", 153, start);
  // A new scene, because the canvases would keep the drawing of the start position.
  Scene best(1020, 660);
  reflection("optimisation-reflection-least-time", 195, best);
  // The curve's vertex at CO = 195 is yellow on the window, the marker
  // white below the curve, the normal at O yellow, the mirror white.
  CrifleModel m;
  m.create(1020, 660);
  m.presiClick(195);
  const Shape c = m.graphBitmap(best.measure).back();
  // The index is not the position: CO = 195 is found at index 200.
  const Point v = c.points[200];
  // Going from the graph to the window adds its left edge, 512, to x; y stays, as the graph lies
  // at the top.
  EXPECT_EQ(at(best.window, {v.x + 512, v.y}), QColor(Qt::yellow));
  // The marker's column is 561 + 195 + 2 = 758.
  EXPECT_EQ(at(best.window, {758, 250}), QColor(Qt::white));
  EXPECT_EQ(at(best.window, {297, 500}), QColor(Qt::yellow));
  EXPECT_EQ(at(best.window, {150, 550}), QColor(Qt::white));
}

TEST(ProblemPictures, RefractionAtItsStartAndAtItsLeastTime) {
  // 132 is the start position and 104 the least time for v2 = 5, the speed the model starts with.
  for (int position : {132, 104}) {
    Scene s(1020, 660);
    CrifraModel m;
    m.create(1020, 660);
    m.presiClick(position);
    graphs::drawFigure(s.fig, m.figureBitmap(s.measure));
    graphs::drawFigure(s.gr, m.graphBitmap(s.measure));
    s.show(true, m.movingParts(s.measure));
    const int h = s.measure.height("A", TextFont::bold) + 4;
    const auto l = m.layout(s.measure, s.measure.width(m.Label8, TextFont::bold),
                            s.measure.width(m.Label11, TextFont::bold), h);
    // Label17, the fraction line, comes between Label12 and Label13, as it does in layout().
    const std::string* texts[] = {&m.Label8,  &m.Label9,  &m.Label10, &m.Label11, &m.Label12,
                                  &m.Label17, &m.Label13, &m.Label14, &m.Label15};
    for (int i = 0; i < 9; ++i) s.label(l.labels[i], *texts[i]);
    saveToGallery(s.window, position == 132 ? "optimisation-refraction-start"
                                            : "optimisation-refraction-least-time");
    // The dotted normal at O crosses both media.
    const int Y = 495 - position;
    // x = 300 lies on the line from 102 to 408 and has to meet a dot, not a gap, so a changed dot
    // pattern can fail this check.
    EXPECT_EQ(at(s.window, {300, Y}), QColor(Qt::yellow)) << position;
  }
}

TEST(ProblemPictures, PrismWithTheNormalsAndWithoutAnOutgoingRay) {
  struct Case {
    int W, H, position;
    const char* name;
  };
  // At 2:1 and 30 degrees the ray cannot leave the glass, which leaves the label of the deviation
  // empty.
  for (const Case& c : {Case{1020, 660, 60, "optimisation-prism-start"},
                        Case{1020, 660, 41, "optimisation-prism-least-deviation"},
                        Case{1320, 660, 30, "optimisation-prism-2to1-no-ray"}}) {
    Scene s(c.W, c.H);
    PrismModel m;
    m.create(c.W, c.H);
    m.presiClick(c.position);
    graphs::drawFigure(s.fig, m.figure(s.measure, true, true));
    // The prism has neither a graph nor moving parts; its rays and normals belong to the figure
    // bitmap.
    s.show(false, {});
    const int h = s.measure.height("A", TextFont::bold) + 4;
    const auto l = m.layout(s.measure, h);
    // The name of the deviation and its value take the same colour, red at the least deviation.
    const Colour d = m.dRed ? Colour::red : Colour::white;
    s.label(l.labels[0], prismLabel1, Colour::white, TextFont::symbol);
    s.label(l.labels[1], m.Label2);
    s.label(l.labels[2], m.Label3);
    s.label(l.labels[3], m.Label5);
    s.label(l.labels[4], prismLabel7, d, TextFont::symbol);
    s.label(l.labels[5], m.Label8, d);
    s.label(l.labels[6], prismLabel9, Colour::white, TextFont::symbol);
    s.label(l.labels[7], prismLabel10);
    s.label(l.labels[8], prismLabel11, Colour::white, TextFont::symbol);
    saveToGallery(s.window, c.name);
    // The middle of the prism's base: (255, 550) for 1020 x 660.
    EXPECT_EQ(at(s.window, {c.W / 4, (5 * c.H) / 6}), QColor(Qt::white)) << c.name;
    if (c.position == 41) {  // the ray inside runs along a row
      // Row P.y is right for the midpoint because P and Q lie at the same height at this position.
      EXPECT_EQ(at(s.window, {(m.P.x + m.Q.x) / 2, m.P.y}), QColor(Qt::white));
    }
  }
}

TEST(ProblemPictures, ViewingAngleAtItsStartAndAtItsGreatestAngle) {
  // 96 is the distance at the start and 192 the one with the greatest angle.
  for (int d : {96, 192}) {
    Scene s(1020, 660);
    VisioneModel m;
    m.create(1020, 660, 768);
    m.spostaClick(d);
    graphs::drawFigure(s.fig, m.figureBitmap(s.measure));
    graphs::drawFigure(s.gr, m.graphBitmap(s.measure));
    s.show(true, m.movingParts(s.measure));
    const Point box = m.panel3At();
    // The symbol font is for the name of the angle alone; the texts below it use the default font.
    s.label({box.x + 17, box.y + 20}, m.Label2, Colour::yellow, TextFont::symbol);
    s.label({box.x + 18, box.y + 44}, m.Label3);
    s.label({box.x + 16, box.y + 76}, m.Label4);
    s.label({box.x + 16, box.y + 108}, m.Label5);
    saveToGallery(s.window, d == 96 ? "optimisation-viewing-angle-start"
                                    : "optimisation-viewing-angle-greatest");
    // The marker stands at the top of the curve at d = 192.
    if (d == 192) {
      // The marker's column is 561 + 192 + 2 = 755, and the row is 135 pixels above the axis at
      // 297.
      EXPECT_EQ(at(s.window, {755, 297 - 135}), QColor(Qt::white));
    }
  }
}
