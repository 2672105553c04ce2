// The solver pictures as figures: every piece in drawing order, in its
// colour, the dotted lines on what lies under them.
#include "trigonometry/solverfigure.h"

#include <gtest/gtest.h>

#include "trigonometry/equatrigmath.h"

using namespace trigonometry;
using Kind = graphs::Shape::Kind;

TEST(SolverFigure, TheFormPictureRunsInTheWindowsOrder) {
  const SolverFrame f{1020, 660, 128};
  const SolverPicture p = equationPicture(f, sineIndex, 25, Redraw::light);
  const graphs::Figure fig = formFigure(p);
  // Background, circle, 2 rays, chord, 2 arcs, 2 axes, value segment,
  // threshold, 5 solution lines.
  ASSERT_EQ(fig.size(), 16u);
  EXPECT_EQ(fig[0].kind, Kind::rectangle);
  EXPECT_EQ(fig[0].points, (std::vector<Point>{{0, 0}, {508, 660}}));
  EXPECT_EQ(fig[1].kind, Kind::ellipse);
  EXPECT_EQ(fig[1].points, (std::vector<Point>{{127, 202}, {383, 458}}));
  EXPECT_EQ(fig[4].stroke, graphs::Stroke::dotted);
  EXPECT_TRUE(fig[4].transparent);
  EXPECT_EQ(fig[5].kind, Kind::arc);
  EXPECT_EQ(fig[5].pen, graphs::Colour::aqua);
  EXPECT_EQ(fig[6].pen, graphs::Colour::yellow);
  EXPECT_EQ(fig[7].pen, graphs::Colour::gray);
  EXPECT_EQ(fig[9].penWidth, 3);
  EXPECT_EQ(fig[9].pen, graphs::Colour::lime);
  // The threshold at 165 - Round(66 sin 25) = 137.
  EXPECT_EQ(fig[10].points, (std::vector<Point>{{561, 137}, {969, 137}}));
  for (size_t i = 11; i < fig.size(); ++i) EXPECT_EQ(fig[i].stroke, graphs::Stroke::dotted);
}

TEST(SolverFigure, TheGraphBitmapIsClearedThenDrawnCopyByCopy) {
  const SolverFrame f{1020, 660, 128};
  const auto copies = graphPictures(f, inequalityGraph(), cosineIndex, 40);
  const graphs::Figure fig = graphFigure(copies);
  ASSERT_FALSE(fig.empty());
  EXPECT_EQ(fig[0].kind, Kind::clear);
  int aqua = 0, yellow = 0, symbolTexts = 0;
  for (const graphs::Shape& s : fig) {
    aqua += s.pen == graphs::Colour::aqua ? 1 : 0;
    yellow += s.pen == graphs::Colour::yellow ? 1 : 0;
    symbolTexts += s.kind == Kind::text && s.font == graphs::TextFont::symbol ? 1 : 0;
  }
  EXPECT_EQ(aqua, 500);  // one segment per sample in each copy
  EXPECT_EQ(yellow, 500);
  EXPECT_EQ(symbolTexts, 8);
}
