// Pictures of the plane of the transformations, drawn from the drawing
// lists on a canvas of 800 x 560 as the window draws them.
#include <gtest/gtest.h>

#include <QString>

#include "geometry/geodialogmath.h"
#include "geometry/geotrasfmath.h"
#include "graphs/figurecanvas.h"
#include "support/gallery.h"

using namespace geometry;
using graphs::Colour;
using graphs::qColour;

namespace {

constexpr int W = 800, H = 560;

PlaneTextSizes measured(const platform::Canvas& c) {
  PlaneTextSizes s;
  s.widthOfx = c.textWidth("x");
  s.widthOfX = c.textWidth("X");
  s.heightOfX = c.textHeight("X");
  s.widthOfA = c.textWidth("A");
  s.heightOfA = c.textHeight("A");
  s.heightOfO = c.textHeight("O");
  return s;
}

class PlanePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    m.create();
  }
  // A new figure of the type at the zoom item, drawn over the picture.
  void draw(int type, int zoomItem, bool clear = true) {
    CoordinateForm f = openCoordinateDialog(m.state);
    f.clickType(type);
    f.clearScreen = clear;
    if (type == figureCircle) f.typeRadius("15");
    acceptCoordinateDialog(f, m.state);
    m.controls.czoomItem = zoomItem;
    graphs::drawFigure(canvas, m.acceptNewFigure(client, measured(canvas)));
  }
  QColor at(int x, int y) const { return picture.pixelColor(x, y); }
  // A line passes the point or one of its eight neighbours.
  bool whiteNear(graphs::Point p) const {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (at(p.x + dx, p.y + dy) == qColour(Colour::white)) return true;
    return false;
  }

  GeoWindowModel m;
  QImage picture = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas{&picture};
  const PlaneFrame client = PlaneFrame::make(W, H, 1, 30, 40);
};

TEST_F(PlanePictures, EachFigureAtEachZoom) {
  const char* names[] = {"point", "segment", "triangle", "quadrilateral", "circle"};
  const char* zooms[] = {"100", "50", "33"};
  for (int type : {figurePoint, figureTriangle, figureQuadrilateral, figureCircle})
    for (int z = 0; z < 3; ++z) {
      draw(type, z);
      saveToGallery(picture, QStringLiteral("geo-plane-%1-%2").arg(names[type], zooms[z]));
      const PlaneFrame f = PlaneFrame::make(W, H, z + 1);
      const graphs::Point a = f.grid(15, 11);
      if (type == figureCircle) {
        EXPECT_EQ(at(a.x, a.y), qColour(Colour::red)) << zooms[z];
        const int r = f.length(15);  // 150, 75, 50 pixels
        EXPECT_TRUE(whiteNear({a.x + r, a.y})) << zooms[z];
        EXPECT_TRUE(whiteNear({a.x, a.y - r})) << zooms[z];
        EXPECT_EQ(at(a.x, a.y - r + 3), qColour(Colour::black)) << zooms[z];
      } else if (z == 0) {
        // At 50 % and 33 % the letter A, on black, covers its vertex.
        EXPECT_EQ(at(a.x, a.y), qColour(Colour::white)) << names[type];
      }
      if (type == figureTriangle) {
        // Halfway along AC, (18, 7.5): on the figure's outline.
        const graphs::Point mid = f.grid(18, 7.5L);
        EXPECT_TRUE(whiteNear(mid)) << zooms[z];
      }
      // Grid dots and axes do not scale.
      EXPECT_EQ(at(410, 290), qColour(Colour::silver));
      EXPECT_EQ(at(300, 280), qColour(Colour::white));
      EXPECT_EQ(at(409, 280), qColour(Colour::white));  // the unit arrowhead
      EXPECT_EQ(at(5, 500), qColour(Colour::black));
    }
}

TEST_F(PlanePictures, AFigureOverTheOldOne) {
  draw(figureQuadrilateral, 0);
  draw(figureTriangle, 1, false);
  saveToGallery(picture, "geo-plane-triangle-over-quadrilateral");
  // The side CD of the quadrilateral at 100 %, through (20, 6.5), stays
  // under the triangle at 50 %, whose side AC passes (18, 7.5).
  EXPECT_TRUE(whiteNear({600, 215}));
  EXPECT_TRUE(whiteNear(PlaneFrame::make(W, H, 2).grid(18, 7.5L)));
  // The clear screen wipes the quadrilateral.
  graphs::drawFigure(canvas, m.cancellaClick(client, measured(canvas)));
  saveToGallery(picture, "geo-plane-cleared");
  EXPECT_FALSE(whiteNear({600, 215}));
}

}  // namespace
