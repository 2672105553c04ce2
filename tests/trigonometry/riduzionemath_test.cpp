/*
 * Checks the reduction of angles and the figures drawn for it without opening a window. A model is
 * created for a client area and screen width, given an angle and a mode, and pressed twice; the
 * tests then read its label texts, its work angle and the shapes each press returns. One test
 * sweeps the whole range of angles and checks the written identities numerically, while a table
 * pins exact texts. The rest cover locking, wrapping, the sine's name in each language and the
 * layout numbers. The fixture selects Italian and resets the shared state afterwards, so a test
 * may change the language.
 */
#include "trigonometry/riduzionemath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/vgenerale.h"
#include "trigonometry/identities.h"

using namespace trigonometry;
using graphs::Colour;
using graphs::Figure;
using graphs::Point;
using graphs::Shape;
using graphs::Stroke;
using identities::expectIdentity;
using identities::ItalianAngles;

namespace {

// The radius depends on the screen width, not on the client area. At 256 it exceeds ox = 252, so
// the circle's box starts at x = -4; these tests compare coordinates, not pixels, so that does no
// harm.
constexpr int W = 1008, H = 600, screenW = 1280, R = screenW / 5;  // R = 256
constexpr int ox = W / 4, oy = H / 2;

// Returns the first match in drawing order, or null. The pointer refers into the figure, which
// must outlive it, so pass a named figure rather than the result of a call.
const Shape* findPen(const Figure& f, Colour c, int width) {
  for (const Shape& s : f)
    if (s.pen == c && s.penWidth == width) return &s;
  return nullptr;
}

}  // namespace

// The range includes 180 and 270, where a tangent or cotangent may be undefined; expectIdentity
// then wants both sides undefined.
TEST_F(ItalianAngles, IdentitiesOfEveryAngleInBothModes) {
  for (int octant = 0; octant <= 1; ++octant) {
    for (int alpha = 91; alpha <= 359; ++alpha) {
      SCOPED_TRACE(testing::Message() << alpha << (octant ? " octant" : " quadrant"));
      ReductionModel m;
      m.create(W, H, screenW);
      m.alpha = alpha;
      m.chooseMode(octant);
      // The first press locks the angle and the second writes the identities, so checking after
      // one press would find no "=" in the labels.
      m.press();
      m.press();
      for (int i = 3; i < 6; ++i) expectIdentity(m.labels[static_cast<std::size_t>(i)], "sen");
      // Both bounds are inclusive: 270 reduces to 90 in quadrant mode, and 180 to 0.
      EXPECT_LE(m.workAngle, octant ? 45 : 90);
      EXPECT_GE(m.workAngle, 0);
      EXPECT_EQ(m.label3Visible, octant == 1);
    }
  }
}

TEST_F(ItalianAngles, TheCasesOfTheReduction) {
  // These rows also pin the blanks after "=", which the identity check skips when it reads a term.
  // The byte \xB0 is the degree sign in Latin-1. As an example, 200 gives 200 - 180 = 20, already
  // within 45, so sine stays sine; 91 gives 89 and then 1, so sine becomes cosine.
  const struct {
    int alpha;
    int mode;
    const char *label2, *label3, *label4, *label5, *label6;
  } cases[] = {
      {180, 0, "alfa = 0\xB0       1\xB0 quadrante", "", "sen (180)  =  sen (0)",
       "cos (180)  =  - cos (0)", "tan (180)  =  - tan (0)"},
      {270, 1, "alfa = 90\xB0       1\xB0 quadrante", "alfa = 0\xB0       1\xB0 ottante",
       "sen (270)  =  - cos (0)", "cos (270)  =  - sen (0)", "tan (270)  =    cotan (0)"},
      {300, 1, "alfa = 60\xB0       1\xB0 quadrante", "alfa = 30\xB0       1\xB0 ottante",
       "sen (300)  =  - cos (30)", "cos (300)  =    sen (30)", "tan (300)  =  - cotan (30)"},
      {200, 1, "alfa = 20\xB0       1\xB0 quadrante", "alfa = 20\xB0       1\xB0 ottante",
       "sen (200)  =  - sen (20)", "cos (200)  =  - cos (20)", "tan (200)  =    tan (20)"},
      {150, 0, "alfa = 30\xB0       1\xB0 quadrante", "", "sen (150)  =  sen (30)",
       "cos (150)  =  - cos (30)", "tan (150)  =  - tan (30)"},
      {91, 1, "alfa = 89\xB0       1\xB0 quadrante", "alfa = 1\xB0       1\xB0 ottante",
       "sen (91)  =    cos (1)", "cos (91)  =  - sen (1)", "tan (91)  =  - cotan (1)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.alpha);
    ReductionModel m;
    m.create(W, H, screenW);
    m.alpha = k.alpha;
    m.chooseMode(k.mode);
    m.press();
    m.press();
    EXPECT_EQ(m.labels[1], k.label2);
    // In quadrant mode label 3 is hidden and its text is not compared; the empty strings in those
    // rows just fill the field.
    if (k.mode == 1) {
      EXPECT_EQ(m.labels[2], k.label3);
    }
    EXPECT_EQ(m.labels[3], k.label4);
    EXPECT_EQ(m.labels[4], k.label5);
    EXPECT_EQ(m.labels[5], k.label6);
  }
}

TEST_F(ItalianAngles, TwoPressesLockAndFree) {
  ReductionModel m;
  m.create(W, H, screenW);
  EXPECT_EQ(m.labels[0], "alfa = 150\xB0");
  EXPECT_EQ(m.labels[1], "alfa = 30\xB0       1\xB0 quadrante");
  EXPECT_EQ(m.labels[5], "tag (150)");  // the design's text until the first press
  // One full cycle at 150 leaves the model free again, with 30 in label 2, which the next first
  // press must keep.
  m.press();
  m.press();
  m.spin(+1);
  EXPECT_EQ(m.alpha, 151);
  const Figure first = m.press();
  EXPECT_TRUE(m.locked());
  // While locked, a step and a change of mode are both ignored; the checks below expect 151 and
  // mode 0.
  m.spin(+1);
  m.chooseMode(1);
  EXPECT_EQ(m.alpha, 151);
  EXPECT_EQ(m.mode, 0);
  EXPECT_EQ(m.labels[0], "alfa = 151\xB0");
  EXPECT_EQ(m.labels[3], "sen (151)");
  EXPECT_EQ(m.labels[5], "tan (151)");
  EXPECT_EQ(m.labels[1], "alfa = 30\xB0       1\xB0 quadrante");  // the previous reduction's
  // The disc is cleared, then alpha is drawn white and yellow at width 2.
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0].kind, Shape::Kind::ellipse);
  EXPECT_EQ(first[0].points, (std::vector<Point>{{ox - R, oy - R}, {ox + R, oy + R}}));
  // The y axis runs from 75 to 675, past the bottom of the 600-pixel client area.
  EXPECT_EQ(first[2].points, (std::vector<Point>{{ox, H / 8}, {ox, 9 * H / 8}}));
  ASSERT_NE(findPen(first, Colour::yellow, 2), nullptr);
  const Figure second = m.press();
  EXPECT_FALSE(m.locked());
  // The reduced angle 29 over it, red and fuchsia at width 1, no clearing.
  const Shape* cosine = findPen(second, Colour::red, 1);
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine->points[1], (Point{ox + 224, oy}));  // 256 cos 29 = 223.9
  // The figure starts with the red cosine, not with the ellipse that clears the disc, so alpha's
  // own lines stay underneath.
  EXPECT_EQ(second.front().pen, Colour::red);
  m.spin(+1);
  EXPECT_EQ(m.alpha, 152);
}

TEST_F(ItalianAngles, TheAngleDrawnAlongThePositiveAxisAt180) {
  ReductionModel m;
  m.create(W, H, screenW);
  m.alpha = 180;
  m.press();
  const Figure f = m.press();
  EXPECT_EQ(m.workAngle, 0);
  ASSERT_EQ(f.size(), 4u);  // no mark
  // The figure shows the work angle 0, not 180, so its cosine covers the whole radius to the right
  // even though cos 180 is -1. The minus sign appears in the label alone.
  EXPECT_EQ(f[0].points, (std::vector<Point>{{ox, oy}, {ox + R, oy}}));
  EXPECT_EQ(f[3].points, (std::vector<Point>{{ox, oy}, {ox + R, oy}}));  // the radius
}

TEST_F(ItalianAngles, WrappingAndTheSineNameOfTheLanguage) {
  EXPECT_EQ(wrapAngle(359, 1, 91, 359), 91);
  EXPECT_EQ(wrapAngle(91, -1, 91, 359), 359);
  EXPECT_EQ(wrapAngle(90, 1, 0, 90), 0);
  EXPECT_EQ(wrapAngle(0, -1, 0, 90), 90);
  // Set before the presses, because they write the names into the labels.
  language = 1;
  ReductionModel m;
  m.create(W, H, screenW);
  m.press();
  m.press();
  EXPECT_EQ(m.labels[3], "sin (150)  =  sin (30)");
  EXPECT_EQ(m.labels[1], "alfa = 30\xB0       1st quadrant");
  // A long name of a loaded language loses its end to the 9-character cut.
  EXPECT_EQ(reduceAngle(200, false, "sinusoide").sinText, "- sinusoi");
  // 100 reduces to 80 and then to 10, so its cosine is minus the sine of 10 and the sine's name
  // lands in cosText. The sign and its blank count towards the 9 characters, leaving 7 for the
  // name.
  EXPECT_EQ(reduceAngle(100, true, "sinusoide").cosText, "- sinusoi");
}

TEST(ReductionFrame, LayoutAndFrame) {
  const FramesLayout l = reductionLayout(W, H);
  // 756 is three quarters of the width, the middle of the right half, and 300 is half the height.
  EXPECT_EQ(l.bevel1.left, 756 - 96);
  EXPECT_EQ(l.bevel1.top, 300 - 131);
  EXPECT_EQ(l.bevel2.top, 300 + 26);
  // Labels are placed from their bevel's top: 169 is that of bevel1, and 326 below is that of
  // bevel2.
  EXPECT_EQ(l.labels[1].top, 169 + 45);
  EXPECT_EQ(l.labels[5].left, 670);
  EXPECT_EQ(l.labels[5].top, 326 + 75);
  EXPECT_EQ(associatedLayout(W, H).labels[1].top, 300 - 101 + 48);
  const BevelPlace panel = reductionPanel1(W, 0, 29);
  // The panel starts where a tool bar at 0 with height 29 ends, and takes half the width.
  EXPECT_EQ(panel.top, 29);
  EXPECT_EQ(panel.width, 504);
  const Figure f = discFrame(DiscFrame::associated(W, H, screenW), 7);
  ASSERT_EQ(f.size(), 8u);
  // The associated frame keeps its y axis inside the window, from 60 to 540, unlike the
  // reduction's.
  EXPECT_EQ(f[3].points, (std::vector<Point>{{W / 4, H / 10}, {W / 4, 9 * H / 10}}));
  EXPECT_EQ(f[5].points[1], (Point{W / 4, H / 10}));  // the y arrowhead's tip
  EXPECT_EQ(f[7].points[0], (Point{W / 4 - 14, H / 10}));
}
