// The cube's views and its legend drawn from their figures as the window
// will draw them. The pictures go to the gallery.
#include <gtest/gtest.h>

#include <QImage>

#include "geometry/cubomath.h"
#include "graphs/figurecanvas.h"
#include "support/gallery.h"

namespace geometry {
namespace {

QColor colourAt(const QImage& image, Point p) {
  return image.pixelColor(p.x, p.y);
}

// The centre of a quadrilateral's corners (inside every convex face).
Point centre(const FilledQuad& q) {
  int x = 0, y = 0;
  for (const Point& p : q.corners) {
    x += p.x;
    y += p.y;
  }
  return {x / 4, y / 4};
}

TEST(CuboPictures, EachViewShowsItsFacesInTheirColours) {
  const CubeGeometry g = cubeGeometry(1200, 800, 1920, 30);
  const FaceRings rings;
  for (int axis : {axisX, axisY, axisZ}) {
    for (int angle : {50, 80}) {
      QImage picture = platform::makeBitmap(g.pictureWidth, g.pictureHeight, Qt::white);
      platform::Canvas canvas(&picture);
      const CubeFrame frame = cubeFrame(axis, angle, rings, g);
      graphs::drawFigure(canvas, frameFigure(frame));
      EXPECT_EQ(colourAt(picture, {0, 0}), QColor(Qt::black)) << axis;
      // The cap is drawn last: its centre shows it; its first corner is on
      // the white outline.
      EXPECT_EQ(colourAt(picture, centre(frame.faces[2])), graphs::qColour(frame.faces[2].fill))
          << axis << " " << angle;
      EXPECT_EQ(colourAt(picture, frame.faces[2].corners[0]), QColor(Qt::white)) << axis;
      if (angle == 50)
        saveToGallery(picture, QStringLiteral("geometry-cube-view-%1").arg("xyz"[axis]));
    }
  }
}

TEST(CuboPictures, TheLegendOnTheWindow) {
  const CubeGeometry g = cubeGeometry(1200, 700, 1950, 30);
  QImage window = platform::makeBitmap(1300, 160, graphs::qColour(Colour::silver));
  platform::Canvas canvas(&window);
  graphs::CanvasMeasure measure;
  const LegendPicture legend = legendPicture(g, measure.height("z", graphs::TextFont::plain));
  graphs::drawFigure(canvas, legendFigure(legend));
  saveToGallery(window, QStringLiteral("geometry-cube-legend"));
  for (const auto* faces : {&legend.hiddenFaces, &legend.visibleFaces})
    for (const FilledQuad& q : *faces)
      EXPECT_EQ(colourAt(window, centre(q)), graphs::qColour(q.fill));
  // The z axis is black; the letters black on silver.
  const Point zAxis = legend.axes[0].line.a;
  EXPECT_EQ(colourAt(window, {zAxis.x, zAxis.y + 30}), QColor(Qt::black));
  int black = 0;
  const Point z = legend.letters[0].at;
  for (int y = z.y; y < z.y + 13; ++y)
    for (int x = z.x; x < z.x + 8; ++x) black += colourAt(window, {x, y}) == QColor(Qt::black);
  EXPECT_GT(black, 3);
}

}  // namespace
}  // namespace geometry
