/*
 * Draws small pictures on in-memory canvases and compares the resulting pixels with values worked
 * out by hand. A typical test builds a Canvas, sets pen, brush or clip, draws, then reads back
 * single pixels through at() or whole regions through countWhere(). Order matters within a test,
 * because the pen position, the dot pattern and the clip carry over from one call to the next.
 * Unless a test sets them, it relies on a white background and a thin solid black pen. The gallery
 * tests at the end mainly save their pictures for viewing and check little or nothing themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "support/gallery.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::CopyMode;
using platform::FillStyle;
using platform::PenStyle;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The mask drops the alpha byte at the top of a QRgb, so results compare directly with literals
// such as 0xff0000u. Without it opaque black would read 0xff000000 instead of 0.
QRgb at(const Canvas& c, int x, int y) {
  return c.pixel(x, y).rgb() & 0xffffff;
}

// Counts exact matches over the whole canvas, so a blended shade close to the colour does not
// count. The region test runs first, and pixels outside the region are not read.
int countWhere(const Canvas& c, QColor colour, const std::function<bool(int, int)>& where) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (where(x, y) && at(c, x, y) == (colour.rgb() & 0xffffff)) ++n;
  return n;
}

}  // namespace

// The first line covers x = 2 to 7 and leaves (8,2) to the second, which covers y = 2 to 5 and
// leaves (8,6) white. The pen still moves to the full end point, which is what lets the next line
// join without a hole.
TEST(Canvas, LineToLeavesTheEndPointOutAndChains) {
  Canvas c(12, 10);
  c.moveTo(2, 2);
  c.lineTo(8, 2);
  c.lineTo(8, 6);
  for (int x = 2; x <= 8; ++x) EXPECT_EQ(at(c, x, 2), 0u) << x;  // (8,2) drawn by the 2nd line
  for (int y = 3; y <= 5; ++y) EXPECT_EQ(at(c, 8, y), 0u) << y;
  EXPECT_EQ(at(c, 8, 6), 0xffffffu);
  EXPECT_EQ(at(c, 9, 2), 0xffffffu);
  EXPECT_EQ(c.penPos(), QPoint(8, 6));
  // A line to the point itself draws nothing.
  c.moveTo(1, 8);
  c.lineTo(1, 8);
  EXPECT_EQ(at(c, 1, 8), 0xffffffu);
}

TEST(Canvas, DiagonalLineHasOnePixelPerColumn) {
  Canvas c(20, 20);
  c.moveTo(0, 0);
  c.lineTo(10, 5);
  for (int x = 0; x < 10; ++x) {
    // Counting the whole column catches a doubled pixel at a step as well as a hole; checking the
    // expected row alone would miss the former.
    int inColumn = 0;
    for (int y = 0; y < 20; ++y) inColumn += at(c, x, y) == 0u;
    EXPECT_EQ(inColumn, 1) << x;
    // Nearest row to the exact line y = x / 2 (halves away from the start).
    int expected = (x + 1) / 2;
    // For x = 3 the exact row is 1.5 and (3 + 1) / 2 gives 2; for x = 4 it is exactly 2, and 5 / 2
    // gives 2 as well.
    EXPECT_EQ(at(c, x, expected), 0u) << x;
  }
}

TEST(Canvas, DottedPenThreeOnThreeOffGapsTakeASolidBrush) {
  struct Case {
    BrushStyle brush;
    QRgb gap;
  };
  // The canvas is green, so with a Clear brush the gaps show the background, and with a Solid
  // brush they are painted in the brush's blue.
  for (Case k : {Case{BrushStyle::Clear, 0x00ff00u}, Case{BrushStyle::Solid, 0x0000ffu}}) {
    Canvas c(20, 3, QColor(0, 255, 0));
    c.setPenStyle(PenStyle::Dot);
    c.setBrush({kBlue, k.brush});
    c.moveTo(0, 1);
    c.lineTo(8, 1);  // the pattern runs on into the next line
    c.lineTo(19, 1);
    for (int x = 0; x < 19; ++x) {
      // Pixels 0 to 2 are on, 3 to 5 off, and so on. The second line begins at x = 8, so a pattern
      // restarted there would paint 9 and 10, which must be gaps.
      bool on = (x / 3) % 2 == 0;
      EXPECT_EQ(at(c, x, 1), on ? 0u : k.gap) << x;
    }
    // Column 19 lies in an "on" stretch (19 / 3 = 6, even), so green here proves that the end
    // point was left out and is not just a gap.
    EXPECT_EQ(at(c, 19, 1), 0x00ff00u);
  }
}

// A width of 3 is centred on the path: a line at y = 4 covers rows 3 to 5 and leaves 2 and 6
// alone. The Dot style has no effect at this width, so columns 3 to 5 are black too.
TEST(Canvas, WidePenIsSolidAndThick) {
  Canvas c(20, 9);
  c.setPen({kBlack, 3, PenStyle::Dot});
  c.moveTo(2, 4);
  c.lineTo(15, 4);
  for (int x = 2; x < 15; ++x)
    for (int y = 3; y <= 5; ++y) EXPECT_EQ(at(c, x, y), 0u) << x << "," << y;
  EXPECT_EQ(at(c, 5, 2), 0xffffffu);
  EXPECT_EQ(at(c, 5, 6), 0xffffffu);
}

TEST(Canvas, RectangleLeavesRightAndBottomEdgesOut) {
  Canvas c(10, 10);
  c.setBrush({kRed, BrushStyle::Solid});
  c.rectangle(2, 2, 7, 6);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // With corners (2,2) and (7,6) the last column drawn is 6 and the last row is 5. The frame
      // takes those edges, which leaves x = 3 to 5 and y = 3 to 4 for the brush.
      bool frame = (x == 2 || x == 6) && y >= 2 && y <= 5;
      frame = frame || ((y == 2 || y == 5) && x >= 2 && x <= 6);
      bool inside = x > 2 && x < 6 && y > 2 && y < 5;
      QRgb want = frame ? 0u : inside ? 0xff0000u : 0xffffffu;
      EXPECT_EQ(at(c, x, y), want) << x << "," << y;
    }
}

TEST(Canvas, FloodFillStopsAtADiagonalBorderInBothModes) {
  // A border of pixels that touch only at their corners: a 4-connected fill
  // must not slip through between them.
  for (FillStyle style : {FillStyle::Border, FillStyle::Surface}) {
    Canvas c(16, 16);
    for (int i = 0; i < 16; ++i) c.setPixel(i, i, kRed);
    c.setBrush({kBlue, BrushStyle::Solid});
    // The colour argument changes its meaning with the style: for Border it is the colour that
    // stops the fill, for Surface the colour that gets filled. Both start from (12,3), above the
    // red diagonal.
    c.floodFill(12, 3, style == FillStyle::Border ? kRed : kWhite, style);
    // The diagonal splits 256 pixels into 16 red ones and two triangles of 16 * 15 / 2 = 120. A
    // single leak through a corner would turn the lower triangle blue as well.
    EXPECT_EQ(countWhere(c, kBlue, [](int x, int y) { return x > y; }), 16 * 15 / 2);
    EXPECT_EQ(countWhere(c, kWhite, [](int x, int y) { return x < y; }), 16 * 15 / 2);
    EXPECT_EQ(countWhere(c, kRed, [](int x, int y) { return x == y; }), 16);
  }
}

TEST(Canvas, FloodFillModesDifferOnMixedColours) {
  // A white area with a green island, closed by a red frame.
  auto picture = [] {
    auto c = std::make_unique<Canvas>(12, 12);
    c->setPen({kRed, 1, PenStyle::Solid});
    // The brush stays Clear while the frame is drawn so that the inside keeps its white. It
    // becomes solid blue last, ready for the fills.
    c->setBrush({kRed, BrushStyle::Clear});
    c->rectangle(0, 0, 12, 12);
    c->setPixel(5, 5, QColor(0, 255, 0));
    c->setBrush({kBlue, BrushStyle::Solid});
    return c;
  };
  auto border = picture();
  border->floodFill(2, 2, kRed, FillStyle::Border);
  EXPECT_EQ(at(*border, 5, 5), 0x0000ffu);  // every colour but the border's
  EXPECT_EQ(at(*border, 0, 0), 0xff0000u);
  auto surface = picture();
  surface->floodFill(2, 2, kWhite, FillStyle::Surface);
  EXPECT_EQ(at(*surface, 5, 5), 0x00ff00u);  // only the white area
  EXPECT_EQ(at(*surface, 6, 5), 0x0000ffu);
  // A seed of another colour fills nothing; refilling with the same colour
  // ends.
  auto none = picture();
  // The seed is the green pixel, which does not match the white to be filled, so the fill must
  // stop before it paints anything.
  none->floodFill(5, 5, kWhite, FillStyle::Surface);
  EXPECT_EQ(countWhere(*none, kBlue, [](int, int) { return true; }), 0);
  // Filling white with white leaves painted pixels looking unpainted. A fill that relied on the
  // colour change to mark its progress would not finish here.
  none->setBrush({kWhite, BrushStyle::Solid});
  none->floodFill(2, 2, kWhite, FillStyle::Surface);
  EXPECT_EQ(at(*none, 2, 2), 0xffffffu);
}

TEST(Canvas, ArcRunsCounterClockwiseFromStartRayToEndRay) {
  // Quadrants around the centre (20.5, 20.5) of a 41 x 41 box, away from
  // the axes.
  auto upperRight = [](int x, int y) { return x > 22 && y < 18; };
  auto upperLeft = [](int x, int y) { return x < 18 && y < 18; };
  auto lowerLeft = [](int x, int y) { return x < 18 && y > 22; };
  auto lowerRight = [](int x, int y) { return x > 22 && y > 22; };
  // The start and end points give directions from the centre and need not lie on the ellipse. The
  // four flags say whether the quadrant must hold at least one black pixel; the band from 18 to 22
  // belongs to no quadrant, so pixels near the arc's ends cannot upset the result.
  struct Case {
    QPoint start, end;
    bool ur, ul, ll, lr;
  };
  const Case cases[] = {
      {{40, 20}, {20, 0}, true, false, false, false},  // east to north
      {{20, 0}, {40, 20}, false, true, true, true},    // north to east, the long way
      {{0, 20}, {20, 40}, false, false, true, false},  // west to south
      {{30, 20}, {35, 20}, true, true, true, true},    // equal rays: the whole ellipse
  };
  for (const Case& k : cases) {
    Canvas c(41, 41);
    c.arc(0, 0, 41, 41, k.start.x(), k.start.y(), k.end.x(), k.end.y());
    EXPECT_EQ(countWhere(c, kBlack, upperRight) > 0, k.ur) << k.start.x() << "," << k.start.y();
    EXPECT_EQ(countWhere(c, kBlack, upperLeft) > 0, k.ul) << k.start.x() << "," << k.start.y();
    EXPECT_EQ(countWhere(c, kBlack, lowerLeft) > 0, k.ll) << k.start.x() << "," << k.start.y();
    EXPECT_EQ(countWhere(c, kBlack, lowerRight) > 0, k.lr) << k.start.x() << "," << k.start.y();
    // An arc is not filled.
    EXPECT_EQ(at(c, 20, 20), 0xffffffu);
  }
}

// From the centre (20,20) the points give (3,-4) and (6,-8), the same direction at twice the
// distance. Equal rays mean the full turn, so the arc must match a whole ellipse pixel for pixel.
// The ellipse needs a Clear brush because an arc has no filling.
TEST(Canvas, RaysThroughDifferentPointsOfOneDirectionAreEqual) {
  Canvas arc(40, 40), ellipse(40, 40);
  arc.arc(0, 0, 40, 40, 23, 16, 26, 12);  // both along (3, -4) from (20, 20)
  ellipse.setBrushStyle(BrushStyle::Clear);
  ellipse.ellipse(0, 0, 40, 40);
  EXPECT_EQ(arc.image(), ellipse.image());
}

TEST(Canvas, DottedArcLeavesGapsFromItsStart) {
  Canvas solid(81, 81), dotted(81, 81);
  solid.arc(0, 0, 81, 81, 80, 40, 80, 40);
  dotted.setPenStyle(PenStyle::Dot);
  dotted.arc(0, 0, 81, 81, 80, 40, 80, 40);
  auto all = [](int, int) { return true; };
  const int full = countWhere(solid, kBlack, all), dots = countWhere(dotted, kBlack, all);
  // Three pixels on and three off give about half of the solid outline. The bounds of 40 and 60
  // percent leave room for the unfinished pattern where the outline closes.
  EXPECT_GT(dots, full * 2 / 5);
  EXPECT_LT(dots, full * 3 / 5);
  // The pattern starts on at the start ray: the east point is drawn.
  EXPECT_EQ(at(dotted, 80, 40), 0u);
  // A wide pen stays solid.
  Canvas wide(81, 81);
  wide.setPen({kBlack, 2, PenStyle::Dot});
  wide.arc(0, 0, 81, 81, 80, 40, 80, 40);
  // Two pixels of width with half of them missing would come out near the thin outline's count, so
  // a larger count points to a solid line.
  EXPECT_GT(countWhere(wide, kBlack, all), full);
}

TEST(Canvas, EllipseStaysInsideItsBoxAndTouchesEachEdge) {
  Canvas c(30, 20);
  c.setBrush({kRed, BrushStyle::Solid});
  c.ellipse(5, 4, 25, 16);
  // The right and bottom edges of the box are left out, as for rectangles: 25 and 16 make column
  // 24 and row 15 the last that may be drawn. The four counts that follow make sure the ellipse is
  // not smaller than that either.
  EXPECT_EQ(countWhere(c, kBlack, [](int x, int y) { return x < 5 || x > 24 || y < 4 || y > 15; }),
            0);
  EXPECT_GT(countWhere(c, kBlack, [](int x, int) { return x == 5; }), 0);
  EXPECT_GT(countWhere(c, kBlack, [](int x, int) { return x == 24; }), 0);
  EXPECT_GT(countWhere(c, kBlack, [](int, int y) { return y == 4; }), 0);
  EXPECT_GT(countWhere(c, kBlack, [](int, int y) { return y == 15; }), 0);
  EXPECT_EQ(at(c, 15, 10), 0xff0000u);
  EXPECT_EQ(at(c, 5, 4), 0xffffffu);  // the box's corner is outside
}

TEST(Canvas, PieAndChordFillTheirOwnPart) {
  Canvas pie(41, 41);
  pie.setBrush({kRed, BrushStyle::Solid});
  pie.pie(0, 0, 41, 41, 40, 20, 20, 0);  // the upper right quarter
  // One sample lies in the wanted quarter, the other two in its neighbours. Had start and end been
  // swapped, the colours would be reversed.
  EXPECT_EQ(at(pie, 30, 10), 0xff0000u);
  EXPECT_EQ(at(pie, 10, 10), 0xffffffu);
  EXPECT_EQ(at(pie, 30, 30), 0xffffffu);
  Canvas chord(41, 41);
  chord.setBrush({kRed, BrushStyle::Solid});
  chord.chord(0, 0, 41, 41, 40, 20, 20, 0);
  // The chord runs roughly along x - y = 20. Here 33 - 7 = 26 lies on the arc's side and is
  // filled, while 24 - 16 = 8 lies on the centre's side, where a pie would be filled but a chord
  // is not.
  EXPECT_EQ(at(chord, 33, 7), 0xff0000u);   // beyond the chord
  EXPECT_EQ(at(chord, 24, 16), 0xffffffu);  // between the chord and the centre
}

TEST(Canvas, EllipseClipKeepsOnlyPixelsWhoseCentreIsInside) {
  Canvas c(40, 40);
  c.setClipEllipse(10, 10, 30, 30);  // centre (20, 20), radius 10
  c.setBrush({kRed, BrushStyle::Solid});
  c.fillRect(QRect(0, 0, 40, 40));
  c.moveTo(0, 20);
  c.lineTo(40, 20);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      double dx = x + 0.5 - 20, dy = y + 0.5 - 20;
      // Pixel centres sit at half coordinates. Pixel (13,12) gives 6.5² + 7.5² = 98.5 and is
      // drawn; (12,12) gives 2 * 7.5² = 112.5 and is cut, although the circle touches neither
      // test's limit exactly.
      bool inside = dx * dx + dy * dy <= 100;
      QRgb want = !inside ? 0xffffffu : y == 20 ? 0u : 0xff0000u;
      EXPECT_EQ(at(c, x, y), want) << x << "," << y;
    }
  c.clearClip();
  // This corner was outside the ellipse, so it takes the colour only if the clip is really gone.
  c.setPixel(0, 0, kBlue);
  EXPECT_EQ(at(c, 0, 0), 0x0000ffu);
}

TEST(Canvas, RectangleClipCutsLines) {
  Canvas c(20, 20);
  // The last two arguments are the right and bottom edges, not a size: columns 5 to 9 pass. Read
  // as a width, 10 would let columns up to 14 through.
  c.setClipRect(5, 5, 10, 10);
  c.moveTo(0, 7);
  c.lineTo(20, 7);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(at(c, x, 7), x >= 5 && x < 10 ? 0u : 0xffffffu) << x;
}

TEST(Canvas, CopyRectPlainAndOr) {
  QImage source = platform::makeBitmap(4, 4, QColor(0x01, 0x02, 0x30));
  struct Case {
    CopyMode mode;
    QRgb want;
  };
  // The modes combine channel by channel. For red, 0x01 and 0x10 give 0x11 with Or and 0 with And;
  // for blue, 0x30 and 0x20 give 0x30 and 0x20.
  for (Case k : {Case{CopyMode::Copy, 0x010230u}, Case{CopyMode::Or, 0x112230u},
                 Case{CopyMode::And, 0x000020u}}) {
    Canvas c(8, 8, QColor(0x10, 0x20, 0x20));
    c.copyRect(QRect(2, 2, 4, 4), source, QRect(0, 0, 4, 4), k.mode);
    EXPECT_EQ(at(c, 3, 3), k.want);
    // The target covers 2 to 5 both ways, so (1,1) and (6,6) are its nearest diagonal neighbours
    // and must keep the background.
    EXPECT_EQ(at(c, 1, 1), 0x102020u);
    EXPECT_EQ(at(c, 6, 6), 0x102020u);
  }
}

TEST(Canvas, CopyRectStretchesAndOverlaps) {
  Canvas c(8, 4);
  c.setPixel(0, 0, kRed);
  c.setPixel(1, 0, kBlue);
  // Within one picture: the source is read before it is overwritten.
  c.copyRect(QRect(1, 0, 4, 1), c.image(), QRect(0, 0, 2, 1));
  // Two source columns stretch over four, so red lands on 1 and 2 and blue on 3 and 4. Column 1 is
  // also the blue source: writing red there before reading it would lose the blue.
  EXPECT_EQ(at(c, 0, 0), 0xff0000u);
  EXPECT_EQ(at(c, 1, 0), 0xff0000u);
  EXPECT_EQ(at(c, 2, 0), 0xff0000u);
  EXPECT_EQ(at(c, 3, 0), 0x0000ffu);
  EXPECT_EQ(at(c, 4, 0), 0x0000ffu);
}

// Saved pictures share their pixels until one of them is drawn on; a
// drawing never shows through to a picture saved before it.
TEST(Canvas, SavedPicturesShareUntilDrawnOn) {
  QImage window = platform::makeBitmap(40, 20, kBlack);
  Canvas win(&window);
  win.setPenColor(kRed);
  win.moveTo(0, 5);
  win.lineTo(40, 5);
  QImage saved = window;  // as a tool saves its picture
  // Equal addresses mean one shared pixel buffer. constBits() is needed for the comparison, since
  // the non-const bits() would itself detach the image.
  EXPECT_EQ(saved.constBits(), window.constBits());

  // The canvas draws straight into window, and the first write has to give window its own buffer
  // so that saved keeps row 10 black.
  win.setPenColor(kBlue);
  win.moveTo(0, 10);
  win.lineTo(40, 10);
  EXPECT_NE(saved.constBits(), window.constBits());
  EXPECT_EQ(saved.pixel(3, 10) & 0xffffff, kBlack.rgb() & 0xffffff);
  EXPECT_EQ(saved.pixel(3, 5) & 0xffffff, kRed.rgb() & 0xffffff);

  // Restoring a whole picture shares it again; clearing the window then
  // leaves the picture as it was.
  win.draw(0, 0, saved);
  EXPECT_EQ(saved.constBits(), window.constBits());
  EXPECT_EQ(at(win, 3, 10), kBlack.rgb() & 0xffffff);
  win.clear(kWhite);
  EXPECT_EQ(at(win, 3, 5), kWhite.rgb() & 0xffffff);
  EXPECT_EQ(saved.pixel(3, 5) & 0xffffff, kRed.rgb() & 0xffffff);

  // A part of a picture, an Or, or a clipped copy still copies pixels.
  win.copyRect(QRect(0, 0, 40, 10), saved, QRect(0, 0, 40, 10));
  EXPECT_EQ(at(win, 3, 5), kRed.rgb() & 0xffffff);
  // Row 15 is below the copied part and keeps the white of the clear; a shared buffer would have
  // brought black back here.
  EXPECT_EQ(at(win, 3, 15), kWhite.rgb() & 0xffffff);
  EXPECT_NE(saved.constBits(), window.constBits());
  win.setClipRect(0, 0, 20, 20);
  // The clear reaches beyond the clip: (30,5) was red from the copy above and must be white below,
  // although the clip ends at column 19. The draw after it does obey the clip.
  win.clear(kWhite);
  win.draw(0, 0, saved);
  EXPECT_EQ(at(win, 3, 5), kRed.rgb() & 0xffffff);
  EXPECT_EQ(at(win, 30, 5), kWhite.rgb() & 0xffffff);
}

TEST(Canvas, PolygonFillsItsInside) {
  Canvas c(20, 20);
  c.setBrush({kRed, BrushStyle::Solid});
  // The slanted edge follows x + y = 19, so (5,5) lies inside, (15,15) outside and (9,10) on the
  // outline. The corners themselves belong to the outline too.
  c.polygon({{2, 2}, {17, 2}, {2, 17}});
  EXPECT_EQ(at(c, 5, 5), 0xff0000u);
  EXPECT_EQ(at(c, 15, 15), 0xffffffu);
  EXPECT_EQ(at(c, 2, 2), 0u);
  EXPECT_EQ(at(c, 17, 2), 0u);
  EXPECT_EQ(at(c, 2, 17), 0u);
  EXPECT_EQ(at(c, 9, 10), 0u);  // on the hypotenuse
}

TEST(Canvas, HatchedBrushLeavesItsGaps) {
  Canvas c(16, 16, kBlack);
  c.setPen({kRed, 1, PenStyle::Clear});
  c.setBrush({kWhite, BrushStyle::Cross});
  c.rectangle(0, 0, 16, 16);
  // Two full rows and two full columns of hatching cross at four pixels, which would otherwise be
  // counted twice: 32 + 32 - 4 = 60. The Clear pen keeps an outline from covering any of them.
  EXPECT_EQ(countWhere(c, kWhite, [](int, int) { return true; }), 2 * 16 + 2 * 16 - 4);
  EXPECT_EQ(at(c, 3, 3), 0u);
}

TEST(Canvas, TextOnASolidBrushOrClear) {
  Canvas c(80, 30, kBlack);
  c.font().color = kWhite;
  c.setBrush({kBlue, BrushStyle::Solid});
  const int w = c.textWidth("AB"), h = c.textHeight("AB");
  // These stop the test, because the pixel counts below mean nothing for an empty or tiny cell.
  ASSERT_GT(w, 4);
  ASSERT_GT(h, 8);
  c.textOut(2, 2, "AB");
  auto cell = [&](int x, int y) { return x >= 2 && x < 2 + w && y >= 2 && y < 2 + h; };
  EXPECT_GT(countWhere(c, kWhite, cell), 10);
  EXPECT_GT(countWhere(c, kBlue, cell), 10);
  EXPECT_EQ(countWhere(c, kBlack, cell), 0);
  Canvas clear(80, 30, kBlack);
  clear.font().color = kWhite;
  clear.setBrushStyle(BrushStyle::Clear);
  clear.textOut(2, 2, "AB");
  EXPECT_GT(countWhere(clear, kWhite, cell), 10);
  // White and black alone must add up to the full cell, with no blue. Smoothed letter edges would
  // give shades in between and make the sum fall short.
  EXPECT_EQ(countWhere(clear, kBlue, cell) + countWhere(clear, kWhite, cell) +
                countWhere(clear, kBlack, cell),
            w * h);  // only ink, no background
}

// The spans reach 4000000000, beyond a 32-bit int, so differences between end points need wider
// arithmetic. The huge ellipse has its outline far outside the canvas and leaves no mark on it.
TEST(Canvas, HugeCoordinatesCostNothing) {
  Canvas c(50, 50);
  c.moveTo(-2000000000, 10);
  c.lineTo(2000000000, 10);
  c.setBrushStyle(BrushStyle::Clear);
  c.ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
  EXPECT_EQ(at(c, 25, 10), 0u);
  EXPECT_EQ(at(c, 25, 30), 0xffffffu);
  // Diagonals between far corners still pass through the pixels of y = x
  // and y = 49 - x.
  Canvas d(50, 50);
  d.moveTo(-2000000000, -2000000000);
  d.lineTo(2000000000, 2000000000);
  // Both end points satisfy x + y = 49, so the line passes through (49 - k, k).
  d.moveTo(2000000049, -2000000000);
  d.lineTo(-1999999951, 2000000000);
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(at(d, k, k), 0u) << k;
    EXPECT_EQ(at(d, 49 - k, k), 0u) << k;
  }
  // The diagonals would meet at x = 24.5, between pixels, so they share none and the total is 50 +
  // 50.
  EXPECT_EQ(countWhere(d, kBlack, [](int, int) { return true; }), 100);
}

TEST(Canvas, GalleryPicture) {
  Canvas c(320, 200, kBlack);
  c.setPen({QColor(192, 192, 192), 1, PenStyle::Solid});
  c.moveTo(0, 100);
  c.lineTo(320, 100);
  c.moveTo(160, 0);
  c.lineTo(160, 200);
  c.setPen({kWhite, 1, PenStyle::Dot});
  c.setBrushColor(kBlack);
  c.moveTo(10, 20);
  c.lineTo(150, 90);
  c.setPen({QColor(255, 255, 0), 2, PenStyle::Solid});
  c.setBrushStyle(BrushStyle::Clear);
  c.ellipse(170, 10, 310, 90);
  c.setPen({kRed, 3, PenStyle::Solid});
  // This red arc lies over the upper right quarter of the yellow ellipse: it uses the same box and
  // runs from the east point to the top.
  c.arc(170, 10, 310, 90, 310, 50, 240, 10);
  c.setPen({QColor(0, 255, 0), 1, PenStyle::Solid});
  c.setBrush({QColor(128, 0, 0), BrushStyle::Cross});
  c.polygon({{20, 120}, {140, 130}, {90, 190}});
  c.setBrush({kBlue, BrushStyle::Solid});
  c.pie(180, 110, 300, 190, 300, 150, 240, 110);
  c.font().color = kWhite;
  c.textOut(10, 2, "Calvora y = x^3");
  c.font().name = "Symbol";
  c.font().size = 12;
  c.setBrushStyle(BrushStyle::Clear);
  c.textOut(170, 198 - c.textHeight("p"), "p a d D e s S r j");
  // A fresh Font drops the name and size set for the Greek line, and with them the white colour,
  // so the colour has to be set again.
  c.font() = platform::Font{};
  c.font().color = QColor(255, 255, 0);
  c.font().name = "Monotype sorts";
  c.textOut(130, 2, "l n u s");
  c.font().name = "MS Serif";
  c.font().bold = true;
  c.textOut(10, 103, "MS Serif (a + b)^2");
  saveToGallery(c.image(), "platform-canvas");
  SUCCEED();
}

TEST(Canvas, GalleryFillsAndClips) {
  Canvas c(320, 120, kBlack);
  const BrushStyle hatches[] = {BrushStyle::Horizontal, BrushStyle::Vertical,
                                BrushStyle::FDiagonal,  BrushStyle::BDiagonal,
                                BrushStyle::Cross,      BrushStyle::DiagCross};
  c.setPen({kWhite, 1, PenStyle::Solid});
  // Boxes are 40 wide and 50 apart, so the sixth ends at x = 300, inside the 320 columns.
  for (int k = 0; k < 6; ++k) {
    c.setBrush({QColor(0, 255, 255), hatches[k]});
    c.rectangle(10 + 50 * k, 10, 50 + 50 * k, 50);
  }
  // A disc clip over a red field crossed by lines, then a fill of what is
  // left around a yellow ring.
  c.setClipEllipse(20, 60, 100, 115);
  c.setBrush({kRed, BrushStyle::Solid});
  c.fillRect(QRect(0, 55, 120, 65));
  c.setPen({kWhite, 2, PenStyle::Solid});
  for (int x = 0; x < 120; x += 12) {
    c.moveTo(x, 55);
    c.lineTo(x + 40, 120);
  }
  // The ring and the chord lie to the right of the disc, so they would be cut away entirely if the
  // clip were still set.
  c.clearClip();
  c.setPen({QColor(255, 255, 0), 1, PenStyle::Solid});
  c.setBrushStyle(BrushStyle::Clear);
  c.ellipse(150, 62, 230, 112);
  c.setBrush({QColor(0, 0, 128), BrushStyle::Solid});
  c.floodFill(190, 87, QColor(255, 255, 0), FillStyle::Border);
  c.setBrush({QColor(0, 128, 0), BrushStyle::Solid});
  c.chord(250, 62, 310, 112, 310, 70, 250, 70);
  EXPECT_EQ(at(c, 190, 87), 0x000080u);
  saveToGallery(c.image(), "platform-fills");
}
