/*
 * Checks the prism's model without a window, against the closed formulas for the apex angle and
 * the least deviation. A model is created for a window size, which fixes the apex angle, and
 * presiClick then sets the angle of incidence in whole degrees and renews the ray, the points P
 * and Q, the labels and the red flag. figure() turns that state into shapes, with its two flags
 * deciding which normals appear. The expected numbers rest on sin i = 2 sin r at each face.
 */
#include "optimisation/prismamath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace optimisation;

namespace {

constexpr double pi = std::numbers::pi;

// Tries every position from 20 to 80 and returns the red one, 0 if there is none and -1 if there
// are several. Positions without an outgoing ray are appended to noRay, which is not emptied
// first. The model is left at 80, so a caller must click again before reading labels.
int redPositions(PrismModel& model, std::vector<int>* noRay = nullptr) {
  int red = 0, count = 0;
  for (int p = 20; p <= 80; ++p) {
    model.presiClick(p);
    if (model.dRed) {
      red = p;
      ++count;
    }
    if (noRay && !model.ray.leaves) noRay->push_back(p);
  }
  return count > 1 ? -1 : red;
}

// Compares the first point alone, so a dotted line that ends at the given point does not count.
bool hasDottedLineFrom(const Figure& p, Point from) {
  for (const Shape& s : p)
    if (s.stroke == Stroke::dotted && s.points.front() == from) return true;
  return false;
}

}  // namespace

TEST(Prism, TestDesktopAnglesAndTheLeastDeviation) {
  PrismModel model;
  model.create(1020, 660);
  // a = 2 arctan(0.225 W / H); the least deviation at i* = arcsin(2 sin(a/2)).
  const double a = 2 * std::atan(0.225 * 1020 / 660);
  EXPECT_NEAR(a * 180 / pi, 38.348, 5e-4);
  const double iStar = std::asin(2 * std::sin(a / 2));
  EXPECT_NEAR(iStar * 180 / pi, 41.062, 5e-4);
  // Twice 41.062 less 38.348 is 43.776 degrees, or 0.76404 rad, the text expected of Label8 at 41.
  EXPECT_NEAR(2 * iStar - a, 0.76404, 5e-6);
  EXPECT_EQ(model.Label2, "0.66930 rad");
  EXPECT_EQ(model.presi.position, 60);
  EXPECT_EQ(model.angolo, "60");
  EXPECT_EQ(model.Label3, "i   =   1.04720 rad");

  EXPECT_EQ(redPositions(model), 41);
  model.presiClick(41);
  EXPECT_EQ(model.Label8, "0.76404 rad");
  model.presiClick(40);
  // One degree off, the deviation grows by just 0.00025 rad, yet the labels must not be red.
  EXPECT_EQ(model.Label8, "0.76429 rad");
  EXPECT_FALSE(model.dRed);
}

TEST(Prism, TheRedLabelsFollowTheShapeOfTheWindow) {
  struct Case {
    int W, H, red;
    int firstWithRay;
  };
  // For 1320 x 660 a / 2 is 24.228 degrees. A ray leaves if the angle at the second face is at
  // most 30, so the first refraction must reach 18.455 degrees, which takes i = 39.28; 40 is the
  // first whole degree. For 300 x 1000 the least deviation lies at about 7.7 degrees, outside the
  // range.
  for (const Case& c : {Case{990, 660, 40, 20}, Case{1320, 660, 55, 40},
                        // a tall window: the least deviation lies below 20
                        Case{300, 1000, 0, 20}}) {
    PrismModel model;
    model.create(c.W, c.H);
    std::vector<int> noRay;
    EXPECT_EQ(redPositions(model, &noRay), c.red) << c.W << " x " << c.H;
    // A first ray at 20, the lower end, means that no position lacks one, so the list has to be
    // empty.
    if (c.firstWithRay > 20) {
      ASSERT_FALSE(noRay.empty());
      EXPECT_EQ(noRay.front(), 20);
      EXPECT_EQ(noRay.back(), c.firstWithRay - 1);
    } else {
      EXPECT_TRUE(noRay.empty());
    }
  }
}

TEST(Prism, NoRayLeavesBeyondTheCriticalAngle) {
  PrismModel model;
  model.create(1320, 660);  // 2:1
  // Inside the glass the ray makes arcsin(0.5 / 2) = 14.48 degrees with the normal and meets the
  // second face at 48.46 - 14.48 = 33.98, beyond the critical 30.
  model.presiClick(30);
  ASSERT_FALSE(model.ray.leaves);
  EXPECT_EQ(model.Label5, "r   =   ");
  EXPECT_EQ(model.Label8, "");
  EXPECT_FALSE(model.dRed);
  const CellMeasure m;
  const Figure fig = model.figure(m, true, true);
  // The ray stops at Q: start, P, Q; only the incoming ray's extension.
  bool found = false;
  // The ray is recognised by its colour and by P as its middle point; a ray that went on past Q
  // would have more than three points.
  for (const Shape& s : fig)
    if (s.kind == Shape::Kind::polyline && s.pen == Colour::white && s.points.size() == 3 &&
        s.points[1] == model.P) {
      EXPECT_EQ(s.points[2], model.Q);
      found = true;
    }
  EXPECT_TRUE(found);
  EXPECT_FALSE(hasDottedLineFrom(fig, model.Q));
  EXPECT_TRUE(hasDottedLineFrom(fig, model.P));
}

TEST(Prism, TheRayInsideRunsParallelToTheBaseAtTheLeastDeviation) {
  PrismModel model;
  model.create(1020, 660);
  model.presiClick(41);
  // 330 is halfway between the apex at 110 and the base at 550.
  EXPECT_EQ(model.P, (Point{178, 330}));
  EXPECT_EQ(model.Q.y, model.P.y);
  // Q lies on AC, from (255, 110) to (408, 550).
  const double cross = (408.0 - 255) * (model.Q.y - 110) - (550.0 - 110) * (model.Q.x - 255);
  EXPECT_LT(std::abs(cross) / std::hypot(153.0, 440.0), 1.0);
  // With the normals switched off, the extension of the outgoing ray must still start at Q.
  EXPECT_TRUE(hasDottedLineFrom(model.figure(CellMeasure(), false, true), model.Q));
}

TEST(Prism, NormalsAfterAStepAndAfterAnActivation) {
  PrismModel model;
  model.create(1020, 660);
  const CellMeasure m;
  // Each comparison adds 1 or 0, so n is the number of shapes with that kind and colour.
  auto count = [](const Figure& p, Shape::Kind kind, Colour c) {
    int n = 0;
    for (const Shape& s : p) n += s.kind == kind && s.pen == c;
    return n;
  };
  const Figure step = model.figure(m, true, true);
  EXPECT_EQ(count(step, Shape::Kind::polyline, Colour::yellow), 2);
  EXPECT_EQ(count(step, Shape::Kind::arc, Colour::yellow), 2);
  // The last flag tells a step from an activation: without it one normal remains and both arcs go.
  const Figure activation = model.figure(m, true, false);
  EXPECT_EQ(count(activation, Shape::Kind::polyline, Colour::yellow), 1);
  EXPECT_EQ(count(activation, Shape::Kind::arc, Colour::yellow), 0);
  const Figure plain = model.figure(m, false, true);
  EXPECT_EQ(count(plain, Shape::Kind::polyline, Colour::yellow), 0);
  // The normal at P: W/20 = 51 pixels along theta = pi - a/2 either side.
  const double theta = pi - std::atan(0.225 * 1020 / 660);
  const Shape& normal = step[5];
  // The sine is subtracted because y grows downwards. Here 51 cos gives -48 and 51 sin gives 17,
  // so the normal starts at (130, 313). The index 5 ties the test to the order in which figure()
  // adds its shapes.
  EXPECT_EQ(normal.points[0], (Point{178 + static_cast<int>(std::lround(51 * std::cos(theta))),
                                     330 - static_cast<int>(std::lround(51 * std::sin(theta)))}));
}

TEST(Prism, LabelLayout) {
  PrismModel model;
  model.create(1020, 660);
  const CellMeasure m(7, 13);
  const auto l = model.layout(m, 17);
  // Label1 "a   =   " (8 cells) and Label2 "0.66930 rad" (11) centred on 3W/4.
  EXPECT_EQ(l.labels[0], (Rect{765 - 66, 229, 0, 17}));
  EXPECT_EQ(l.labels[1].left, 699 + 56);
  EXPECT_EQ(l.labels[4].top, 382);                   // Label7
  EXPECT_EQ(l.labels[5].left, 699 + 56);             // Label8 after Label7
  EXPECT_EQ(l.labels[6].top, 178);                   // the formula line
  EXPECT_EQ(l.labels[8].left, 699 + 6 * 7 + 8 * 7);  // after "d  =  " and "i + r - "
  // The frame starts one text height above the formula line: 178 - 13 = 165.
  EXPECT_EQ(l.bevel1, (Rect{651, 165, 255, 39 + 382 - 178}));
  EXPECT_EQ(l.bevel2, (Rect{651, 26 + 229, 255, 0}));
}
