#include "trigonometry/associatimath.h"

#include <gtest/gtest.h>

#include "trigonometry/identities.h"

using namespace trigonometry;
using graphs::Colour;
using graphs::Figure;
using graphs::Point;
using graphs::Shape;
using identities::expectIdentity;
using identities::ItalianAngles;

namespace {

constexpr int W = 1008, H = 600, screenW = 1280, R = screenW / 5;  // R = 256
constexpr int ox = W / 4, oy = H / 2;

}  // namespace

TEST_F(ItalianAngles, AssociatedArcsOfEveryAngle) {
  for (int item = 0; item < associatedArcCount; ++item) {
    for (int alpha = 0; alpha <= 90; ++alpha) {
      SCOPED_TRACE(testing::Message() << alpha << " item " << item);
      AssociatedModel m;
      m.create(W, H, screenW);
      m.alpha = alpha;
      m.chooseArc(item);
      m.press();
      for (int i = 3; i < 6; ++i) expectIdentity(m.labels[static_cast<std::size_t>(i)], "sen");
    }
  }
}

TEST_F(ItalianAngles, TheCasesOfTheAssociatedArcs) {
  AssociatedModel m;
  m.create(W, H, screenW);
  EXPECT_EQ(m.labels[0], " a  =  50\xB0");
  EXPECT_EQ(m.labels[1], "  90\xB0  -  a   =  40\xB0");
  EXPECT_EQ(m.labels[3], "");
  m.press();
  EXPECT_EQ(m.labels[3], "sen (40)  =    cos (50)");
  EXPECT_EQ(m.labels[4], "cos (40)  =    sen (50)");
  EXPECT_EQ(m.labels[5], "tan (40)  =    cotan (50)");

  m.chooseArc(7);
  const Figure f = m.press();
  EXPECT_EQ(m.labels[1], "  -a  =  -50\xB0");
  EXPECT_EQ(m.labels[3], "sen (-50)  =  - sen (50)");
  // The cleared disc, alpha with its mark at R div 3, -50 with its mark at
  // R div 2 running counter-clockwise to the direction of -50 degrees.
  ASSERT_EQ(f.size(), 3u + 5u + 5u);
  const Shape& mark = f[3 + 2];
  EXPECT_EQ(mark.kind, Shape::Kind::arc);
  EXPECT_EQ(mark.points[0], (Point{ox - R / 3, oy - R / 3}));
  const Shape& arcMark = f[8 + 2];
  EXPECT_EQ(arcMark.points[0], (Point{ox - R / 2, oy - R / 2}));
  EXPECT_EQ(arcMark.points[2], (Point{ox + R, oy}));
  EXPECT_EQ(arcMark.points[3], (Point{ox + 82, oy + 98}));  // 128 cos 50, 128 sin 50
  EXPECT_EQ(f[8].pen, Colour::fuchsia);
  EXPECT_EQ(f[8].penWidth, 2);
  EXPECT_EQ(f[8 + 3].pen, Colour::red);

  // alpha = 0, -alpha: both marks are full circles (start and end rays agree).
  m.alpha = 0;
  const Figure zero = m.press();
  for (std::size_t i : {5u, 10u}) {
    EXPECT_EQ(zero[i].points[3].y, oy);
    EXPECT_GT(zero[i].points[3].x, ox);
  }
  // alpha = 90, 360 - alpha: the arc on the negative y axis.
  m.alpha = 90;
  m.chooseArc(6);
  const Figure down = m.press();
  EXPECT_EQ(m.labels[1], " 360\xB0  -  a  =  270\xB0");
  EXPECT_EQ(m.labels[5], "tan (270)  =  - tan (90)");
  EXPECT_EQ(down[8 + 3].points, (std::vector<Point>{{ox, oy + R}, {ox, oy}}));
  m.spin(+1);
  EXPECT_EQ(m.alpha, 0);
}
