/*
 * Checks the texts that algebraicInequality writes for ax² + bx + c and the coloured curve that
 * parabolaFigure draws. Fixed tables compare whole strings, spaces included, while the random test
 * reads the roots back out of the strings and compares them with roots worked out separately. A
 * sweep over perfect squares then makes sure that rounding in Single never turns a double root
 * into two roots or none. The figure tests flatten the shapes into segments and compare each one's
 * colour and end point with the formula. Expected strings are Latin-1, where \xB2 is the
 * superscript two.
 */
#include "trigonometry/disequamath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>

using namespace trigonometry;

namespace {

// The order matters: the word before a condition, then the one for a set holding every x, then the
// one for an empty set.
const InequalityWords italian{"per", "sempre", "mai"};

}  // namespace

// label2 holds the set for > 0 and label3 the set for < 0. For 1, -2, -3: D = 4 + 12 = 16 and the
// roots are (2 - 4) / 2 = -1 and (2 + 4) / 2 = 3. A negative a swaps the two sets, and a negative
// b does the same in the first degree. With a = 0 there is no D text, and with a = b = 0 every
// text is empty. Zero terms are left out of the equation.
TEST(AlgebraicInequality, Texts) {
  const struct {
    Single a, b, c;
    const char *label1, *label4, *label5, *label2, *label3;
  } cases[] = {
      {1, -2, -3, "y = 1.00 x\xB2 -2.00 x -3.00", "  D = 16.0000  ", "  a = 1.0000  ",
       "  ax\xB2 + bx + c > 0    per    x < -1.0000 ;  x > 3.0000  ",
       "  ax\xB2 + bx + c < 0    per      -1.0000 <  x  < 3.0000  "},
      {1, -5, 6, "y = 1.00 x\xB2 -5.00 x  +6.00", "  D = 1.0000  ", "  a = 1.0000  ",
       "  ax\xB2 + bx + c > 0    per    x < 2.0000 ;  x > 3.0000  ",
       "  ax\xB2 + bx + c < 0    per      2.0000 <  x  < 3.0000  "},
      {-1, 5, -6, "y = -1.00 x\xB2  +5.00 x -6.00", "  D = 1.0000  ", "  a = -1.0000  ",
       "  ax\xB2 + bx + c > 0    per      2.0000 <  x  < 3.0000  ",
       "  ax\xB2 + bx + c < 0    per     x < 2.0000  ;  x > 3.0000  "},
      {1, -2, 1, "y = 1.00 x\xB2 -2.00 x  +1.00", "  D = 0.0000  ", "  a = 1.0000  ",
       "  ax\xB2 + bx + c > 0      per x <> 1.0000  ", "  ax\xB2 + bx + c < 0      mai  "},
      {-1, 0, 0, "y = -1.00 x\xB2 ", "  D = 0.0000  ", "  a = -1.0000  ",
       "  ax\xB2 + bx + c > 0      mai  ", "  ax\xB2 + bx + c < 0      per x <> 0.0000  "},
      {-1, 0, -1, "y = -1.00 x\xB2 -1.00", "  D = -4.0000  ", "  a = -1.0000  ",
       "  ax\xB2 + bx + c > 0      mai  ", "  ax\xB2 + bx + c < 0      sempre  "},
      {1, 0, 1, "y = 1.00 x\xB2  +1.00", "  D = -4.0000  ", "  a = 1.0000  ",
       "  ax\xB2 + bx + c > 0      sempre  ", "  ax\xB2 + bx + c < 0      mai  "},
      {0, 2, 0, "y =  +2.00 x ", "", "  a = 0.0000  ", "  bx + c > 0       per     x > 0.0000  ",
       "  bx + c < 0       per     x < 0.0000  "},
      {0, -2, 1, "y = -2.00 x  +1.00", "", "  a = 0.0000  ",
       "  bx + c > 0       per     x < 0.5000  ", "  bx + c < 0       per     x > 0.5000  "},
      {0, 0, 2, "", "", "", "", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c);
    const AlgebraicTexts t = algebraicInequality(k.a, k.b, k.c, italian);
    EXPECT_EQ(t.label1, k.label1);
    EXPECT_EQ(t.label4, k.label4);
    EXPECT_EQ(t.label5, k.label5);
    EXPECT_EQ(t.label2, k.label2);
    EXPECT_EQ(t.label3, k.label3);
  }
  // Only the words depend on the language; layout and spacing stay the same.
  const AlgebraicTexts english = algebraicInequality(1, 0, 1, {"for", "always", "never"});
  EXPECT_EQ(english.label2, "  ax\xB2 + bx + c > 0      always  ");
  EXPECT_EQ(english.label3, "  ax\xB2 + bx + c < 0      never  ");
}

// For coefficients in the up-downs' steps with two roots, the written
// intervals are where the parabola is positive and negative.
TEST(AlgebraicInequality, IntervalsHoldTheSign) {
  // A fixed seed, so a failure comes back on the next run.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> position(-600, 600);
  // label2 puts one space before the semicolon and label3 two, hence the " +".
  const std::regex outside(".*x < (-?[0-9.]+) +;  x > (-?[0-9.]+)  ");
  const std::regex between(".* (-?[0-9.]+) <  x  < (-?[0-9.]+)  ");
  int checked = 0;
  for (int i = 0; i < 500; ++i) {
    const Single a = position(random) / 100.0f;
    const Single b = position(random) / 100.0f;
    const Single c = position(random) / 100.0f;
    const long double D = static_cast<long double>(b) * b - 4.0L * a * c;
    // Leaves out the first degree, the cases without real roots and those whose roots nearly meet.
    if (a == 0 || D <= 0.01L) continue;
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
    const AlgebraicTexts t = algebraicInequality(a, b, c, italian);
    // With a > 0 the parabola is positive outside its roots, so label2 has the outer set; with a <
    // 0 it is label3.
    const std::string& out = a > 0 ? t.label2 : t.label3;
    const std::string& in = a > 0 ? t.label3 : t.label2;
    std::smatch mo, mi;
    ASSERT_TRUE(std::regex_match(out, mo, outside)) << out;
    ASSERT_TRUE(std::regex_match(in, mi, between)) << in;
    const double lo = std::stod(mo[1]), hi = std::stod(mo[2]);
    // Both texts must write the same two roots, digit for digit.
    EXPECT_EQ(lo, std::stod(mi[1]));
    EXPECT_EQ(hi, std::stod(mi[2]));
    // Independent roots by the quadratic formula in double.
    const double r = std::sqrt(static_cast<double>(D));
    // Dividing by a negative a reverses the order: for -1, 5, -6, r = 1 gives q1 = 3 and q2 = 2.
    // The min and max below put them back in order.
    const double q1 = (-b - r) / (2.0 * a), q2 = (-b + r) / (2.0 * a);
    // The texts round to four decimals, so an exact match with the double roots can't be expected.
    EXPECT_NEAR(lo, std::min(q1, q2), 2e-4);
    EXPECT_NEAR(hi, std::max(q1, q2), 2e-4);
    ++checked;
  }
  // Keeps the test from passing because nearly all samples were skipped.
  EXPECT_GT(checked, 100);
}

namespace {

// The segments of the curve: colour, and the end point.
struct Segment {
  graphs::Colour colour;
  graphs::Point end;
};
// Turns the curve's polylines into single segments, in drawing order. Each takes the pen of its
// shape, and n points give n - 1 segments.
std::vector<Segment> curveSegments(const graphs::Figure& f) {
  std::vector<Segment> out;
  // Shapes 0 to 2 are the background and the two axes, so the curve starts at 3.
  for (std::size_t i = 3; i < f.size(); ++i)
    for (std::size_t j = 1; j < f[i].points.size(); ++j) out.push_back({f[i].pen, f[i].points[j]});
  return out;
}

}  // namespace

TEST(AlgebraicInequality, Parabola) {
  // 800 x 600: origin (200, 300), x from -11 to 10 by 0.1.
  const graphs::Figure f = parabolaFigure(800, 600, 1, -2, -3);
  ASSERT_GE(f.size(), 3u);
  EXPECT_EQ(f[0].kind, graphs::Shape::Kind::rectangle);
  EXPECT_EQ(f[1].points, (std::vector<graphs::Point>{{0, 300}, {400, 300}}));
  EXPECT_EQ(f[2].points, (std::vector<graphs::Point>{{200, 0}, {200, 600}}));
  const std::vector<Segment> segments = curveSegments(f);
  // 211 samples from -11 by Single steps of 0.1: the last one, 10, is
  // just beyond the end.
  EXPECT_EQ(segments.size(), 209u);
  for (const Segment& s : segments) {
    // Pixel rows grow downwards, so above the axis means y < 300. A segment ending exactly on the
    // axis counts as yellow.
    EXPECT_EQ(s.colour == graphs::Colour::aqua, s.end.y < 300) << s.end.x;
    // y = x^2 - 2x - 3 at 20 pixels per unit.
    const double x = (s.end.x - 200) / 20.0;
    // A step of 0.1 is 2 pixels, so the column gives back x. The vertex x = 1 is column 220, and y
    // = -4 is row 380.
    EXPECT_NEAR(300 - s.end.y, 20 * (x * x - 2 * x - 3), 1.0);
  }
  // Between the roots -1 and 3 the curve is yellow.
  EXPECT_EQ(segments[100].colour, graphs::Colour::yellow);  // x = -1 + ...

  // a = b = 0: the horizontal line y = c, aqua only when 20 c rounds
  // above 0.
  for (const Single c : {0.03f, 0.02f, -1.0f}) {
    for (const Segment& s : curveSegments(parabolaFigure(800, 600, 0, 0, c))) {
      EXPECT_EQ(s.end.y, 300 - static_cast<int>(std::lround(20 * c)));
      // 20 * 0.03 = 0.6 rounds to 1 pixel, so that line is aqua; 20 * 0.02 = 0.4 rounds to 0 and
      // stays yellow although c is positive.
      EXPECT_EQ(s.colour, c >= 0.03f ? graphs::Colour::aqua : graphs::Colour::yellow);
    }
  }

  // A steep parabola keeps only samples less than 30000 pixels from the top.
  for (const Segment& s : curveSegments(parabolaFigure(8000, 600, 6, 6, 6)))
    EXPECT_LT(std::abs(s.end.y), 30000);
}

// Against sympy: perfect squares whose coefficients are hundredths that a
// Single holds only nearly (0.2, 0.01, 3.6, 0.54) have D = 0; a root of
// exactly -1; the farthest roots of the up-downs' steps keep their digits.
TEST(AlgebraicInequality, IndependentValuesOfTheUpDownSteps) {
  // Row four has the root -1 because 5.99 + 0.01 - 6 = 0; the other root is 6 / 5.99 = 1.0017.
  const struct {
    Single a, b, c;
    const char *label4, *label2, *label3;
  } cases[] = {
      {1, 0.2f, 0.01f, "  D = 0.0000  ", "  ax\xB2 + bx + c > 0      per x <> -0.1000  ",
       "  ax\xB2 + bx + c < 0      mai  "},
      {-6, -3.6f, -0.54f, "  D = 0.0000  ", "  ax\xB2 + bx + c > 0      mai  ",
       "  ax\xB2 + bx + c < 0      per x <> -0.3000  "},
      {0.09f, 0.6f, 1, "  D = 0.0000  ", "  ax\xB2 + bx + c > 0      per x <> -3.3333  ",
       "  ax\xB2 + bx + c < 0      mai  "},
      {5.99f, -0.01f, -6, "  D = 143.7601  ",
       "  ax\xB2 + bx + c > 0    per    x < -1.0000 ;  x > 1.0017  ",
       "  ax\xB2 + bx + c < 0    per      -1.0000 <  x  < 1.0017  "},
      {0.01f, 6, -6, "  D = 36.2400  ",
       "  ax\xB2 + bx + c > 0    per    x < -600.9983 ;  x > 0.9983  ",
       "  ax\xB2 + bx + c < 0    per      -600.9983 <  x  < 0.9983  "},
      {-0.37f, 1.23f, 4.56f, "  D = 8.2617  ",
       "  ax\xB2 + bx + c > 0    per      -2.2221 <  x  < 5.5464  ",
       "  ax\xB2 + bx + c < 0    per     x < -2.2221  ;  x > 5.5464  "},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c);
    const AlgebraicTexts t = algebraicInequality(k.a, k.b, k.c, italian);
    EXPECT_EQ(t.label4, k.label4);
    EXPECT_EQ(t.label2, k.label2);
    EXPECT_EQ(t.label3, k.label3);
  }
  // Every perfect square of the up-downs' steps (-6.00 .. 6.00).
  for (int A = -600; A <= 600; ++A) {
    // A is a divisor below, so zero has to be skipped first.
    if (A == 0) continue;
    // B² can be a multiple of 4A only when B is even, so odd values are passed over.
    for (int B = -600; B <= 600; B += 2) {
      // b² = 4ac needs C = B² / (4A) to be a whole number of hundredths within the range. A = 100
      // and B = 20 give C = 1, that is x² + 0.2x + 0.01.
      if ((B * B) % (4 * A) != 0 || std::abs(B * B / (4 * A)) > 600) continue;
      const int C = B * B / (4 * A);
      const AlgebraicTexts t =
          algebraicInequality(A / 100.0f, B / 100.0f, static_cast<Single>(C / 100.0L), italian);
      ASSERT_EQ(t.label4, "  D = 0.0000  ") << A << " " << B << " " << C;
      // A square times a has the sign of a everywhere but at its root, so the "x <> root" text is
      // in label2 for A > 0 and in label3 for A < 0.
      ASSERT_NE((A > 0 ? t.label2 : t.label3).find(" x <> "), std::string::npos) << A << " " << B;
    }
  }
  // Typed far beyond the up-downs, nothing is cut or crashes.
  const AlgebraicTexts far = algebraicInequality(1.0f / 1048576, 1000, 0, italian);  // 2^-20
  // With c = 0 the roots are 0 and -b / a = -1000 * 1048576; the large one is written in full,
  // without decimals.
  EXPECT_EQ(far.label2, "  ax\xB2 + bx + c > 0    per    x < -1048576000 ;  x > 0.0000  ");
}
