// The drawn pixels of the curve tools' examples against values computed
// apart: t summed in Single from tmin, x(t) and y(t) (or r(t), or the space
// point) evaluated and scaled, each offset rounded to the nearest pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curveentry.h"
#include "graphs/funzcurvetredmath.h"
#include "graphs/funzparamath.h"
#include "graphs/funzpolamath.h"
#include "graphs/trasformate.h"
#include "platform/runtimeerror.h"

namespace graphs {

// Pixels in the failure messages.
static void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr int screenW = 1920, W = 1600, H = 900;  // 96 pixels a unit; origin (800, 450)

// The pixel of each sample that a segment joins, by sample index.
using Samples = std::map<int, Point>;
// Files the two ends of a segment under their sample indexes: a belongs to the sample before, b to
// the one just ticked. Sample 0 therefore enters the map through the segment of index 1. A tick
// without a segment leaves the map alone, so a sample that no segment touches has no entry and a
// later find fails instead of giving a made-up pixel.
void record(Samples& s, int index, const CurveTick& k) {
  if (!k.segment) return;
  // A sample between two segments is written twice, first as b and then as a of the next segment.
  // The later value wins.
  s[index - 1] = k.segment->a;
  s[index] = k.segment->b;
}

// Builds a parametric model ready to draw one of the dialog's examples, along the route create,
// activate, dialog, confirm. The expressions pass through the dialog's own check, so a wrong
// example text shows up here and not as a wrong pixel later.
ParaModel paraExample(int example) {
  // The transformation parameters are globals shared by the models, so each model starts from a
  // reset. Without it the values set by one case would reach the next.
  resetSharedState();
  ParaModel m;
  m.create(screenW);
  m.activate(W, H);
  CurveDialogModel dlg(paraDialog(), paraDefaults());
  dlg.chooseExample(example);
  CurveTexts kept;
  // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this function has
  // to return a model.
  EXPECT_TRUE(dlg.ok(kept)) << dlg.errorText();
  const auto& c = dlg.checked();
  // The checked expressions come in the order of the dialog's texts: x, y, tmin, tmax.
  m.confirm({c[0], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
  return m;
}

// Runs the confirmed curve to its end and returns the pixels of its samples. itemX and itemY are
// positions in the lists of scales, not scales themselves. The same model can then be asked for an
// image, since its curve has been drawn.
Samples drawPara(ParaModel& m, int itemX, int itemY) {
  Samples s;
  EXPECT_TRUE(m.startCurve(itemX, itemY, W, H, true, false).started);
  // The guard turns a run that fails to end into a failed test: the state would still not be
  // finished when the loop gives up. 20000 leaves ample room, as the highest sample in the tables
  // is 800.
  for (int guard = 0; guard < 20000 && m.run().running(); ++guard) {
    // The index is read in a statement of its own before the tick, which moves the run on. C++
    // does not fix the order in which arguments are evaluated, so reading it inside the call to
    // record could give the index of the next sample.
    const int k = m.run().sampleIndex();
    record(s, k, m.tickCurve(W, H));
  }
  // A run can also end by stopping at an undefined sample or at an error. These examples have to
  // reach their regular end.
  EXPECT_EQ(m.run().state(), CurveRun::State::finished);
  return s;
}

// One expected pixel. Scale item 3 stands for 96 pixels a unit, item 2 for 192 and item 4 for 48.
// Sample 0 of example 5 is the point (4, 0): with items 3, 3 it falls at 800 + 4 * 96 = 1184, with
// items 2, 4 at 800 + 4 * 192 = 1568, and y stays at 450.
struct PixelCase {
  int example, itemX, itemY, sample;
  Point pixel;
};

TEST(CurveResults, ParametricExamplesAtTwoScales) {
  // Pixel y grows downwards, so a positive y lies above 450. Points outside the client are
  // expected as they fall, without clipping: sample 28 of example 1 has x = -33. The pair 2, 4
  // gives the axes different scales, so that a mix-up of the two shows.
  const PixelCase cases[] = {
      {0, 3, 3, 0, {944, 450}},    {0, 3, 3, 28, {528, 228}},   {0, 3, 3, 66, {933, 198}},
      {0, 3, 3, 100, {944, 450}},  {0, 3, 3, 133, {512, 698}},  {0, 3, 3, 199, {959, 459}},
      {0, 3, 3, 200, {944, 450}},  {0, 2, 4, 0, {1088, 450}},   {0, 2, 4, 28, {256, 339}},
      {0, 2, 4, 66, {1067, 324}},  {0, 2, 4, 100, {1088, 450}}, {0, 2, 4, 133, {224, 574}},
      {0, 2, 4, 199, {1119, 455}}, {0, 2, 4, 200, {1088, 450}}, {1, 3, 3, 28, {-33, 265}},
      {1, 3, 3, 66, {303, 313}},   {1, 3, 3, 100, {800, 450}},  {1, 3, 3, 133, {1279, 303}},
      {1, 2, 4, 100, {800, 450}},  {1, 2, 4, 133, {1758, 376}}, {3, 3, 3, 0, {800, 460}},
      {3, 3, 3, 71, {801, 463}},   {3, 3, 3, 166, {803, 479}},  {3, 3, 3, 250, {800, 450}},
      {3, 3, 3, 333, {803, 421}},  {3, 3, 3, 499, {800, 440}},  {3, 3, 3, 500, {800, 440}},
      {3, 2, 4, 0, {801, 455}},    {3, 2, 4, 71, {801, 457}},   {3, 2, 4, 166, {806, 464}},
      {3, 2, 4, 250, {800, 450}},  {3, 2, 4, 333, {806, 436}},  {3, 2, 4, 499, {801, 445}},
      {3, 2, 4, 500, {801, 445}},  {4, 3, 3, 42, {109, 436}},   {4, 3, 3, 100, {480, 399}},
      {4, 3, 3, 150, {800, 258}},  {4, 3, 3, 200, {1120, 399}}, {4, 3, 3, 300, {1760, 443}},
      {4, 2, 4, 100, {160, 425}},  {4, 2, 4, 150, {800, 354}},  {4, 2, 4, 200, {1440, 425}},
      {5, 3, 3, 0, {1184, 450}},   {5, 3, 3, 14, {1000, 208}},  {5, 3, 3, 33, {752, 363}},
      {5, 3, 3, 50, {800, 450}},   {5, 3, 3, 66, {752, 525}},   {5, 3, 3, 99, {1183, 474}},
      {5, 3, 3, 100, {1184, 450}}, {5, 2, 4, 0, {1568, 450}},   {5, 2, 4, 14, {1201, 329}},
      {5, 2, 4, 33, {704, 406}},   {5, 2, 4, 50, {800, 450}},   {5, 2, 4, 99, {1566, 462}},
      {5, 2, 4, 100, {1568, 450}}, {6, 3, 3, 0, {1088, 450}},   {6, 3, 3, 14, {875, 318}},
      {6, 3, 3, 33, {768, 256}},   {6, 3, 3, 50, {512, 450}},   {6, 3, 3, 66, {756, 623}},
      {6, 3, 3, 99, {1086, 450}},  {6, 3, 3, 100, {1088, 450}}, {6, 2, 4, 0, {1376, 450}},
      {6, 2, 4, 14, {949, 384}},   {6, 2, 4, 33, {736, 353}},   {6, 2, 4, 50, {224, 450}},
      {6, 2, 4, 66, {711, 537}},   {6, 2, 4, 99, {1373, 450}},  {6, 2, 4, 100, {1376, 450}},
      {7, 3, 3, 0, {1088, 450}},   {7, 3, 3, 14, {915, 361}},   {7, 3, 3, 33, {722, 519}},
      {7, 3, 3, 50, {512, 450}},   {7, 3, 3, 66, {710, 374}},   {7, 3, 3, 99, {1086, 468}},
      {7, 3, 3, 100, {1088, 450}}, {7, 2, 4, 0, {1376, 450}},   {7, 2, 4, 14, {1030, 406}},
      {7, 2, 4, 33, {643, 484}},   {7, 2, 4, 50, {224, 450}},   {7, 2, 4, 66, {620, 412}},
      {7, 2, 4, 99, {1373, 459}},  {7, 2, 4, 100, {1376, 450}}, {8, 3, 3, 14, {765, 868}},
      {8, 3, 3, 33, {887, 674}},   {8, 3, 3, 50, {800, 450}},   {8, 3, 3, 66, {726, 233}},
      {8, 2, 4, 0, {800, 752}},    {8, 2, 4, 14, {729, 659}},   {8, 2, 4, 33, {974, 562}},
      {8, 2, 4, 50, {800, 450}},   {8, 2, 4, 66, {652, 342}},   {8, 2, 4, 99, {752, 160}},
      {8, 2, 4, 100, {800, 148}},  {9, 3, 3, 0, {992, 450}},    {9, 3, 3, 14, {1068, 274}},
      {9, 3, 3, 33, {565, 192}},   {9, 3, 3, 50, {608, 450}},   {9, 3, 3, 66, {550, 681}},
      {9, 3, 3, 99, {993, 450}},   {9, 3, 3, 100, {992, 450}},  {9, 2, 4, 0, {1184, 450}},
      {9, 2, 4, 14, {1335, 362}},  {9, 2, 4, 33, {331, 321}},   {9, 2, 4, 50, {416, 450}},
      {9, 2, 4, 66, {301, 566}},   {9, 2, 4, 99, {1186, 450}},  {9, 2, 4, 100, {1184, 450}},
  };
  // Each curve is drawn once for its example and pair of scales, and the cases that follow look
  // their samples up in the stored run.
  std::map<std::pair<int, int>, Samples> drawn;
  for (const PixelCase& c : cases) {
    // The two items share one number, 33 or 24 here. This stays unambiguous while itemY is below
    // 10.
    const auto key = std::make_pair(c.example, c.itemX * 10 + c.itemY);
    if (!drawn.count(key)) {
      ParaModel m = paraExample(c.example);
      drawn[key] = drawPara(m, c.itemX, c.itemY);
      // Samples run from 0 to N, and the tick that ends the run leaves the index one past the last
      // of them.
      EXPECT_EQ(m.run().sampleIndex(), m.record().ends.divisions + 1);
    }
    const Samples& s = drawn[key];
    const auto it = s.find(c.sample);
    // Checked before the iterator is used, since dereferencing end() is undefined. ASSERT also
    // leaves the test at the first sample that was not drawn.
    ASSERT_NE(it, s.end()) << "example " << c.example << " sample " << c.sample;
    EXPECT_EQ(it->second, c.pixel) << "example " << c.example << " scales " << c.itemX << ","
                                   << c.itemY << " sample " << c.sample;
  }
}

TEST(CurveResults, PolarExamplesAtTwoScales) {
  // A polar curve has a single scale item for both axes, otherwise its angles would be distorted.
  // Item 5 stands for 19.2 pixels a unit.
  struct Case {
    int example, itemX, sample;
    Point pixel;
  };
  // The pixels of example 1 fit a circle of radius 3 walked in 200 steps. Sample 28 is then at 28
  // / 200 of a turn, 50.4 degrees: 288 * cos = 183.6 and 288 * sin = 221.9, which round to the
  // pixel (984, 228). With item 5, sample 0 is at 800 + 57.6, so 858 and not 857: the offset is
  // rounded, not cut.
  const Case cases[] = {
      {0, 3, 14, {1387, 456}},   {0, 3, 33, {1038, 255}},  {0, 3, 50, {877, 162}},
      {0, 3, 66, {661, 37}},     {0, 3, 99, {1415, 473}},  {0, 3, 100, {1376, 450}},
      {0, 5, 14, {917, 451}},    {0, 5, 33, {848, 411}},   {0, 5, 50, {815, 392}},
      {0, 5, 66, {772, 367}},    {0, 5, 100, {915, 450}},  {1, 3, 0, {1088, 450}},
      {1, 3, 28, {984, 228}},    {1, 3, 66, {661, 198}},   {1, 3, 100, {512, 450}},
      {1, 3, 133, {653, 698}},   {1, 3, 199, {1088, 459}}, {1, 3, 200, {1088, 450}},
      {1, 5, 0, {858, 450}},     {1, 5, 28, {837, 406}},   {1, 5, 66, {772, 400}},
      {1, 5, 100, {742, 450}},   {1, 5, 133, {771, 500}},  {1, 5, 199, {858, 452}},
      {1, 5, 200, {858, 450}},   {2, 3, 0, {800, 450}},    {2, 3, 71, {773, 298}},
      {2, 3, 166, {1159, 477}},  {2, 3, 250, {257, 450}},  {2, 3, 333, {1523, 477}},
      {2, 5, 0, {800, 450}},     {2, 5, 71, {795, 420}},   {2, 5, 166, {872, 455}},
      {2, 5, 250, {691, 450}},   {2, 5, 499, {1015, 474}}, {2, 5, 500, {1017, 450}},
      {3, 3, 42, {785, 554}},    {3, 3, 100, {783, 492}},  {3, 3, 150, {770, 453}},
      {3, 3, 200, {787, 431}},   {3, 3, 299, {815, 452}},  {3, 3, 300, {815, 450}},
      {3, 5, 0, {1270, 355}},    {3, 5, 42, {797, 471}},   {3, 5, 100, {797, 458}},
      {3, 5, 150, {794, 451}},   {3, 5, 200, {797, 446}},  {3, 5, 299, {803, 450}},
      {3, 5, 300, {803, 450}},   {4, 3, 0, {801, 450}},    {4, 3, 42, {798, 448}},
      {4, 3, 100, {807, 461}},   {4, 3, 150, {800, 401}},  {4, 3, 200, {710, 606}},
      {4, 5, 0, {800, 450}},     {4, 5, 42, {800, 450}},   {4, 5, 100, {801, 452}},
      {4, 5, 150, {800, 440}},   {4, 5, 200, {782, 481}},  {4, 5, 299, {319, 425}},
      {4, 5, 300, {305, 450}},   {5, 3, 114, {353, 652}},  {5, 3, 266, {782, 477}},
      {5, 3, 400, {896, 450}},   {5, 3, 533, {785, 423}},  {5, 5, 0, {1010, 450}},
      {5, 5, 114, {711, 490}},   {5, 5, 266, {796, 455}},  {5, 5, 400, {819, 450}},
      {5, 5, 533, {797, 445}},   {5, 5, 799, {1008, 468}}, {5, 5, 800, {1010, 450}},
      {6, 3, 0, {800, 450}},     {6, 3, 42, {788, 488}},   {6, 3, 100, {760, 519}},
      {6, 3, 150, {1280, 450}},  {6, 3, 200, {760, 381}},  {6, 3, 299, {797, 450}},
      {6, 3, 300, {800, 450}},   {6, 5, 0, {800, 450}},    {6, 5, 100, {792, 464}},
      {6, 5, 150, {896, 450}},   {6, 5, 200, {792, 436}},  {6, 5, 299, {799, 450}},
      {6, 5, 300, {800, 450}},   {7, 3, 0, {896, 450}},    {7, 3, 42, {951, 268}},
      {7, 3, 100, {608, 117}},   {7, 3, 150, {704, 450}},  {7, 3, 200, {608, 783}},
      {7, 3, 299, {896, 452}},   {7, 3, 300, {896, 450}},  {7, 5, 0, {819, 450}},
      {7, 5, 42, {830, 414}},    {7, 5, 150, {781, 450}},  {7, 5, 299, {819, 450}},
      {7, 5, 300, {819, 450}},   {8, 3, 0, {896, 450}},    {8, 3, 42, {858, 755}},
      {8, 3, 100, {896, 284}},   {8, 3, 150, {704, 450}},  {8, 3, 200, {896, 616}},
      {8, 3, 299, {896, 454}},   {8, 3, 300, {896, 450}},  {8, 5, 0, {819, 450}},
      {8, 5, 42, {812, 511}},    {8, 5, 100, {819, 417}},  {8, 5, 150, {781, 450}},
      {8, 5, 200, {819, 483}},   {8, 5, 299, {819, 451}},  {8, 5, 300, {819, 450}},
      {9, 3, 0, {800, 450}},     {9, 3, 42, {1406, 165}},  {9, 3, 100, {1008, 90}},
      {9, 3, 150, {800, 450}},   {9, 3, 200, {592, 90}},   {9, 3, 299, {780, 450}},
      {9, 3, 300, {800, 450}},   {9, 5, 0, {800, 450}},    {9, 5, 42, {921, 393}},
      {9, 5, 100, {842, 378}},   {9, 5, 150, {800, 450}},  {9, 5, 200, {758, 378}},
      {9, 5, 299, {796, 450}},   {9, 5, 300, {800, 450}},  {10, 3, 0, {800, 450}},
      {10, 3, 42, {1081, 318}},  {10, 3, 100, {634, 738}}, {10, 3, 150, {800, 66}},
      {10, 3, 200, {966, 738}},  {10, 3, 299, {780, 450}}, {10, 3, 300, {800, 450}},
      {10, 5, 0, {800, 450}},    {10, 5, 42, {856, 424}},  {10, 5, 100, {767, 508}},
      {10, 5, 150, {800, 373}},  {10, 5, 200, {833, 508}}, {10, 5, 299, {796, 450}},
      {10, 5, 300, {800, 450}},  {11, 3, 42, {555, -70}},  {11, 3, 100, {992, 561}},
      {11, 3, 150, {1184, 450}}, {11, 3, 200, {992, 339}}, {11, 5, 42, {751, 346}},
      {11, 5, 100, {838, 472}},  {11, 5, 150, {877, 450}}, {11, 5, 200, {838, 428}},
      {12, 3, 0, {1182, 348}},   {12, 3, 42, {978, 321}},  {12, 3, 100, {882, 275}},
      {12, 3, 150, {800, 258}},  {12, 3, 200, {718, 275}}, {12, 3, 299, {429, 347}},
      {12, 3, 300, {418, 348}},  {12, 5, 42, {836, 424}},  {12, 5, 100, {816, 415}},
      {12, 5, 150, {800, 412}},  {12, 5, 200, {784, 415}}, {12, 5, 299, {726, 429}},
      {13, 3, 42, {879, 617}},   {13, 3, 100, {824, 464}}, {13, 3, 150, {800, 450}},
      {13, 3, 200, {824, 436}},  {13, 5, 42, {816, 483}},  {13, 5, 100, {805, 453}},
      {13, 5, 150, {800, 450}},  {13, 5, 200, {805, 447}},
  };
  std::map<std::pair<int, int>, Samples> drawn;
  for (const Case& c : cases) {
    // One scale item is enough in this key, next to the example.
    const auto key = std::make_pair(c.example, c.itemX);
    if (!drawn.count(key)) {
      // The same preparation as in paraExample, written out for the polar model. Here the body
      // returns void, so ASSERT can stop the test at once when the dialog refuses a text or the
      // curve does not start.
      resetSharedState();
      PolaModel m;
      m.create(screenW);
      m.activate(W, H);
      CurveDialogModel dlg(polaDialog(), polaDefaults());
      dlg.chooseExample(c.example);
      CurveTexts kept;
      ASSERT_TRUE(dlg.ok(kept)) << dlg.errorText();
      // The checked expressions are r, tmin and tmax, in that order.
      m.confirm({dlg.checked()[0], dlg.checked()[1], dlg.checked()[2]}, dlg.d(), dlg.multiplier());
      ASSERT_TRUE(m.startCurve(c.itemX, W, H, true).started);
      Samples s;
      for (int guard = 0; guard < 20000 && m.run().running(); ++guard) {
        const int k = m.run().sampleIndex();
        record(s, k, m.tick(W, H));
      }
      EXPECT_EQ(m.run().state(), CurveRun::State::finished) << c.example;
      drawn[key] = s;
    }
    const Samples& s = drawn[key];
    const auto it = s.find(c.sample);
    ASSERT_NE(it, s.end()) << "example " << c.example << " sample " << c.sample;
    EXPECT_EQ(it->second, c.pixel)
        << "example " << c.example << " scale " << c.itemX << " sample " << c.sample;
  }
}

TEST(CurveResults, SpaceExamplesOfTheThreeKinds) {
  // A 1900 x 1000 client: origin (950, 500); 96 pixels a unit.
  constexpr int SW = 1900, SH = 1000;
  // kind chooses the form in which the space curve is given, and example is a position in the list
  // of that kind, so example 0 of kind 0 and of kind 1 are different curves.
  struct Case {
    int kind, example, sample;
    Point pixel;
  };
  // The expected pixels are those of the projected point. Sample 0 of kind 2, example 3 is at
  // (950, 212), which is 288 pixels or 3 units straight above the origin. Points beyond the client
  // keep their values here too, such as y = -151 in kind 0, example 1.
  const Case cases[] = {
      {0, 0, 0, {773, 754}},     {0, 0, 28, {942, 717}},    {0, 0, 66, {926, 418}},
      {0, 0, 100, {773, 513}},   {0, 0, 133, {1186, 395}},  {0, 0, 199, {734, 254}},
      {0, 0, 200, {773, 272}},   {0, 1, 0, {932, 469}},     {0, 1, 114, {969, 457}},
      {0, 1, 266, {892, 399}},   {0, 1, 400, {1017, 382}},  {0, 1, 533, {915, 213}},
      {0, 1, 799, {1222, -151}}, {0, 1, 800, {1206, -161}}, {0, 2, 0, {640, 629}},
      {0, 2, 114, {996, 605}},   {0, 2, 266, {1270, 604}},  {0, 2, 400, {1260, 371}},
      {0, 2, 533, {860, 270}},   {0, 2, 799, {641, 663}},   {0, 2, 800, {640, 629}},
      {0, 3, 0, {684, 610}},     {0, 3, 28, {969, 826}},    {0, 3, 100, {1216, 390}},
      {0, 3, 133, {857, 367}},   {0, 3, 199, {681, 659}},   {0, 3, 200, {684, 610}},
      {0, 4, 0, {684, 610}},     {0, 4, 28, {973, 377}},    {0, 4, 66, {776, 227}},
      {0, 4, 100, {684, 610}},   {0, 4, 133, {998, 825}},   {0, 4, 199, {676, 616}},
      {0, 4, 200, {684, 610}},   {0, 5, 0, {1284, 723}},    {0, 5, 71, {1111, 882}},
      {0, 5, 166, {1073, 580}},  {0, 5, 250, {950, 500}},   {0, 5, 333, {834, 423}},
      {0, 5, 499, {571, 255}},   {0, 5, 500, {616, 277}},   {0, 6, 0, {1334, 563}},
      {0, 6, 28, {1024, 903}},   {0, 6, 66, {571, 590}},    {0, 6, 100, {566, 245}},
      {0, 6, 199, {1341, 587}},  {0, 6, 200, {1334, 563}},  {0, 7, 0, {950, 499}},
      {0, 7, 1, {944, 450}},     {0, 7, 50, {595, 325}},    {0, 7, 100, {595, 647}},
      {0, 7, 150, {950, 472}},   {0, 7, 200, {950, 499}},   {1, 0, 0, {684, 972}},
      {1, 0, 71, {976, 915}},    {1, 0, 166, {877, 469}},   {1, 0, 250, {684, 610}},
      {1, 0, 333, {1310, 425}},  {1, 0, 499, {659, 238}},   {1, 0, 500, {684, 248}},
      {1, 1, 0, {923, 487}},     {1, 1, 57, {997, 477}},    {1, 1, 133, {879, 465}},
      {1, 1, 200, {1059, 356}},  {1, 1, 266, {760, 408}},   {1, 1, 399, {445, 254}},
      {1, 1, 400, {500, 281}},   {1, 2, 0, {640, 629}},     {1, 2, 71, {990, 605}},
      {1, 2, 166, {1371, 560}},  {1, 2, 250, {1260, 371}},  {1, 2, 333, {838, 330}},
      {1, 2, 499, {639, 643}},   {1, 2, 500, {640, 629}},   {1, 3, 0, {684, 610}},
      {1, 3, 133, {1313, 550}},  {1, 3, 200, {1216, 390}},  {1, 3, 266, {857, 367}},
      {1, 3, 399, {681, 635}},   {1, 3, 400, {684, 610}},   {1, 4, 0, {773, 573}},
      {1, 4, 28, {974, 440}},    {1, 4, 66, {1191, 198}},   {1, 4, 100, {1127, 43}},
      {1, 4, 133, {888, 66}},    {1, 4, 199, {767, 565}},   {1, 4, 200, {773, 573}},
      {1, 5, 0, {1229, 837}},    {1, 5, 166, {825, 633}},   {1, 5, 250, {950, 500}},
      {1, 5, 333, {921, 297}},   {1, 5, 499, {640, 149}},   {1, 5, 500, {671, 163}},
      {2, 0, 0, {915, 426}},     {2, 0, 42, {973, 372}},    {2, 0, 100, {1022, 374}},
      {2, 0, 150, {885, 361}},   {2, 0, 200, {921, 250}},   {2, 0, 299, {819, 236}},
      {2, 0, 300, {829, 240}},   {2, 1, 0, {1190, 877}},    {2, 1, 42, {1033, 938}},
      {2, 1, 100, {1030, 626}},  {2, 1, 150, {950, 500}},   {2, 1, 200, {870, 374}},
      {2, 1, 299, {659, 98}},    {2, 1, 300, {710, 123}},   {2, 2, 0, {950, 212}},
      {2, 2, 42, {916, 441}},    {2, 2, 100, {635, 609}},   {2, 2, 150, {950, 788}},
      {2, 2, 200, {866, 514}},   {2, 2, 299, {978, 202}},   {2, 2, 300, {950, 212}},
      {2, 3, 0, {950, 212}},     {2, 3, 42, {977, 436}},    {2, 3, 100, {1265, 679}},
      {2, 3, 150, {950, 788}},   {2, 3, 200, {1034, 774}},  {2, 3, 299, {956, 210}},
      {2, 3, 300, {950, 212}},
  };
  std::map<int, Samples> drawn;
  for (const Case& c : cases) {
    // The key holds kind and example in one number, unambiguous while a kind has fewer than ten
    // examples. The highest example used here is 7.
    if (!drawn.count(c.kind * 10 + c.example)) {
      resetSharedState();
      CurvetredModel m;
      m.create(1920);
      m.activate(SW, SH);
      SpaceTexts stored = spaceDefaults();
      // The kind is set before the texts are taken from the record, so that the dialog for this
      // kind is opened with texts of the same kind.
      stored.kind = c.kind;
      CurveDialogModel dlg(spaceDialog(c.kind), spaceCurveTexts(stored));
      dlg.chooseExample(c.example);
      CurveTexts kept;
      ASSERT_TRUE(dlg.ok(kept)) << dlg.errorText();
      // The whole list of checked expressions is handed over together with the kind, which tells
      // the model how to read it.
      m.confirm(c.kind, dlg.checked(), dlg.d(), dlg.multiplier());
      ASSERT_TRUE(m.startDrawing(SW, SH, false).started);
      Samples s;
      for (int guard = 0; guard < 20000 && m.run().running(); ++guard) {
        const int k = m.run().sampleIndex();
        record(s, k, m.tick(SW, SH));
      }
      EXPECT_EQ(m.run().state(), CurveRun::State::finished);
      drawn[c.kind * 10 + c.example] = s;
    }
    const Samples& s = drawn[c.kind * 10 + c.example];
    const auto it = s.find(c.sample);
    ASSERT_NE(it, s.end()) << "kind " << c.kind << " example " << c.example << " sample "
                           << c.sample;
    EXPECT_EQ(it->second, c.pixel)
        << "kind " << c.kind << " example " << c.example << " sample " << c.sample;
  }
}

// Each image is worked out from the finished curve of example 5, whose sample 0 is (4, 0). At 96
// pixels a unit, the symmetry about (1, -1) takes it to (-2, -2), pixel (608, 642). The line y = x
// takes it to (0, 4), pixel (800, 66). The roto-translation takes it to (1 + 4 cos 30, -1 + 4 sin
// 30) = (4.46, 1), pixel (1229, 354).
TEST(CurveResults, ImagesOfTheCardioid) {
  // Symmetries about the point (1, -1), the lines x = 1, y = -1, y = x and
  // y = -x; the
  // roto-translation by 30 degrees to O' (1, -1); the shear x' = x + y.
  struct Case {
    const char* image;
    int itemX, itemY, sample;
    Point pixel;
  };
  // With unequal scales the cases 2, 4 show that sym3, sym4, roto and aff work on pixel offsets,
  // not on units. Sample 14 lies 401 pixels right of the origin and 121 above it. The shear adds
  // 401 + 121 = 522, giving x = 1322, and y = x swaps the offsets, giving (921, 49). For roto, O'
  // stays 96 pixels from each axis at both pairs of scales, as sample 50 shows with (896, 546).
  const Case cases[] = {
      {"sym0", 3, 3, 0, {608, 642}},    {"sym1", 3, 3, 0, {608, 450}},
      {"sym2", 3, 3, 0, {1184, 642}},   {"sym3", 3, 3, 0, {800, 66}},
      {"sym4", 3, 3, 0, {800, 834}},    {"roto", 3, 3, 0, {1229, 354}},
      {"aff", 3, 3, 0, {1184, 450}},    {"sym0", 3, 3, 14, {792, 884}},
      {"sym1", 3, 3, 14, {792, 208}},   {"sym2", 3, 3, 14, {1000, 884}},
      {"sym3", 3, 3, 14, {1042, 250}},  {"sym4", 3, 3, 14, {558, 650}},
      {"roto", 3, 3, 14, {948, 236}},   {"aff", 3, 3, 14, {1243, 208}},
      {"sym0", 3, 3, 33, {1040, 729}},  {"sym1", 3, 3, 33, {1040, 363}},
      {"sym2", 3, 3, 33, {752, 729}},   {"sym3", 3, 3, 33, {887, 498}},
      {"sym4", 3, 3, 33, {713, 402}},   {"roto", 3, 3, 33, {811, 494}},
      {"aff", 3, 3, 33, {839, 363}},    {"sym0", 3, 3, 50, {992, 642}},
      {"sym1", 3, 3, 50, {992, 450}},   {"sym2", 3, 3, 50, {800, 642}},
      {"sym3", 3, 3, 50, {800, 450}},   {"sym4", 3, 3, 50, {800, 450}},
      {"roto", 3, 3, 50, {896, 546}},   {"aff", 3, 3, 50, {800, 450}},
      {"sym0", 3, 3, 66, {1040, 567}},  {"sym1", 3, 3, 66, {1040, 525}},
      {"sym2", 3, 3, 66, {752, 567}},   {"sym3", 3, 3, 66, {725, 498}},
      {"sym4", 3, 3, 66, {875, 402}},   {"roto", 3, 3, 66, {892, 635}},
      {"aff", 3, 3, 66, {677, 525}},    {"sym0", 3, 3, 99, {609, 618}},
      {"sym1", 3, 3, 99, {609, 474}},   {"sym2", 3, 3, 99, {1183, 618}},
      {"sym3", 3, 3, 99, {776, 67}},    {"sym4", 3, 3, 99, {824, 833}},
      {"roto", 3, 3, 99, {1240, 375}},  {"aff", 3, 3, 99, {1159, 474}},
      {"sym0", 3, 3, 100, {608, 642}},  {"sym1", 3, 3, 100, {608, 450}},
      {"sym2", 3, 3, 100, {1184, 642}}, {"sym3", 3, 3, 100, {800, 66}},
      {"sym4", 3, 3, 100, {800, 834}},  {"roto", 3, 3, 100, {1229, 354}},
      {"aff", 3, 3, 100, {1184, 450}},  {"sym0", 2, 4, 0, {416, 546}},
      {"sym1", 2, 4, 0, {416, 450}},    {"sym2", 2, 4, 0, {1568, 546}},
      {"roto", 2, 4, 0, {1561, 162}},   {"aff", 2, 4, 0, {1568, 450}},
      {"sym0", 2, 4, 14, {783, 667}},   {"sym1", 2, 4, 14, {783, 329}},
      {"sym2", 2, 4, 14, {1201, 667}},  {"sym3", 2, 4, 14, {921, 49}},
      {"sym4", 2, 4, 14, {679, 851}},   {"roto", 2, 4, 14, {1183, 241}},
      {"aff", 2, 4, 14, {1322, 329}},   {"sym0", 2, 4, 33, {1280, 590}},
      {"sym1", 2, 4, 33, {1280, 406}},  {"sym2", 2, 4, 33, {704, 590}},
      {"sym3", 2, 4, 33, {844, 546}},   {"sym4", 2, 4, 33, {756, 354}},
      {"roto", 2, 4, 33, {791, 556}},   {"aff", 2, 4, 33, {748, 406}},
      {"sym0", 2, 4, 50, {1184, 546}},  {"sym1", 2, 4, 50, {1184, 450}},
      {"sym2", 2, 4, 50, {800, 546}},   {"sym3", 2, 4, 50, {800, 450}},
      {"sym4", 2, 4, 50, {800, 450}},   {"roto", 2, 4, 50, {896, 546}},
      {"aff", 2, 4, 50, {800, 450}},    {"roto", 2, 4, 66, {832, 626}},
      {"aff", 2, 4, 66, {667, 488}},    {"sym0", 2, 4, 99, {418, 534}},
      {"sym1", 2, 4, 99, {418, 462}},   {"sym2", 2, 4, 99, {1566, 534}},
      {"roto", 2, 4, 99, {1565, 174}},  {"aff", 2, 4, 99, {1554, 462}},
      {"sym0", 2, 4, 100, {416, 546}},  {"sym1", 2, 4, 100, {416, 450}},
      {"sym2", 2, 4, 100, {1568, 546}}, {"roto", 2, 4, 100, {1561, 162}},
      {"aff", 2, 4, 100, {1568, 450}},
  };
  for (const Case& c : cases) {
    // The curve is drawn afresh for each case, as the image run takes its samples from a curve
    // already drawn in the same model.
    ParaModel m = paraExample(5);
    drawPara(m, c.itemX, c.itemY);
    const std::string name = c.image;
    TrasfMode mode = TrasfMode::symmetry;
    // The centre is set after paraExample, which resets the shared state, and before imageRule is
    // asked for the mapping. The angle and O' of roto and the coefficients of aff are not set
    // here: those cases rest on the values that the reset leaves.
    symmetryCentreX = 1;
    symmetryCentreY = -1;
    if (name == "sym0") symmetryKind = 0;
    if (name == "sym1") symmetryKind = 1;
    if (name == "sym2") symmetryKind = 2;
    if (name == "sym3") symmetryKind = 3;
    if (name == "sym4") symmetryKind = 4;
    if (name == "roto") mode = TrasfMode::roto;
    if (name == "aff") mode = TrasfMode::affine;
    ASSERT_TRUE(m.startImage(ParaModel::imageWindow(mode), m.imageRule(mode)));
    Samples s;
    for (int guard = 0; guard < 20000 && m.imageRun().running(); ++guard) {
      // The image has a run of its own, with its own index beside that of the curve, and it has to
      // be read before the tick in the same way.
      const int k = m.imageRun().sampleIndex();
      record(s, k, m.tickImage(W, H));
    }
    const auto it = s.find(c.sample);
    ASSERT_NE(it, s.end()) << name << " sample " << c.sample;
    EXPECT_EQ(it->second, c.pixel)
        << name << " scales " << c.itemX << "," << c.itemY << " sample " << c.sample;
  }
}

}  // namespace
}  // namespace graphs

namespace graphs {
namespace {

// Hostile texts: every run ends within its N + 1 samples, by its end, a stop
// at an undefined sample, or one run-time error; nothing else is thrown.
struct Hostile {
  const char* x;
  const char* y;
  const char* tmin;
  const char* tmax;
  int d, item;
};
// The texts aim at the edges of Single and at the borders of the functions' domains: poles, roots
// and logarithms of negative numbers, 0 / 0, and values whose scaled pixel would not fit an
// integer.
const Hostile hostile[] = {
    {"t", "t", "1", "1", 20, 1},                       // tmax = tmin
    {"t", "t", "-10^30", "10^30", 20, 1},              // a huge range
    {"sin t", "cos t", "-3*10^38", "3*10^38", 20, 1},  // its width beyond Single
    {"sin t", "cos t", "-3*10^38", "3*10^38", 1, 0},
    {"exp(t)", "t", "0", "100", 20, 1},  // beyond Single past t = 88.7
    {"e^t", "t", "0", "100", 20, 1},
    {"1/t", "t", "-1", "1", 2, 0},  // t = 0 exactly
    {"1/t", "1/t", "-1", "1", 20, 1},
    {"sqrt(t)", "ln(t)", "-1", "1", 20, 1},
    {"sin(t)/cos(t)", "t", "0", "10", 100, 2},
    {"t^t", "t/t", "-2", "2", 20, 1},
    {"sqrt(1 - t^2)", "ln(1 - t^2)", "-2", "2", 20, 1},
    {"t*10^30", "t*10^30", "-1", "1", 20, 1},
};

// Ticks a run until it stops and checks how it stopped. The loop allows a few ticks more than the
// limit tested at the end, so a run that goes on too long is seen by its count and does not hang
// the test. An exception other than RuntimeError is not caught here and fails the test.
template <class Tick>
void runHostile(const Hostile& h, int divisions, const std::function<bool()>& running,
                const Tick& tick) {
  int ticks = 0;
  try {
    for (; ticks < divisions + 5 && running(); ++ticks) tick();
  } catch (const platform::RuntimeError& e) {
    // Only a value beyond Single, never a pixel out of reach.
    EXPECT_STREQ(e.what(), platform::kFloatOverflow) << h.x;
    // exp(t) is the one text allowed to raise the overflow: exp(100) is about 2.7e43, while Single
    // ends near 3.4e38. The text e^t grows just as fast but has to end without an error.
    EXPECT_EQ(std::string(h.x), "exp(t)");
    // The run must already have stopped itself when the error leaves the tick. Otherwise the next
    // tick would meet the same sample again.
    EXPECT_FALSE(running()) << h.x;
  }
  EXPECT_FALSE(running()) << h.x << " " << h.tmin << " " << h.tmax;
  // The limit is N + 1 samples and one ending tick. A tick that throws is not counted, because the
  // increment is skipped.
  EXPECT_LE(ticks, divisions + 2) << h.x;
}

TEST(CurveResults, HostileTextsNeverHangNorCrash) {
  for (const Hostile& h : hostile) {
    // The parametric curve and its affine image (the widest window).
    resetSharedState();
    ParaModel m;
    m.create(screenW);
    m.activate(W, H);
    CurveTexts t = paraDefaults();
    t.texts = {h.x, h.y, h.tmin, h.tmax};
    CurveDialogModel dlg(paraDialog(), t);
    dlg.setD(h.d);
    dlg.setMultiplierItem(h.item);
    CurveTexts kept;
    ASSERT_TRUE(dlg.ok(kept)) << h.x << dlg.errorText();
    const auto& c = dlg.checked();
    m.confirm({c[0], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
    const ParaModel::Start s = m.startCurve(6, 6, W, H, true, false);
    // A curve may be refused at the start. Then there is no run to follow, and the loop goes on to
    // the next text.
    if (!s.started) continue;
    // Read after the start, from the record of the curve. The polar and space runs below use the
    // same ends, d and multiplier, so the same N holds for them.
    const int n = m.record().ends.divisions;
    runHostile(
        h, n, [&] { return m.run().running(); }, [&] { m.tickCurve(W, H); });
    // A curve that stopped early, at an undefined sample or an error, is not complete and gets no
    // image.
    if (m.curveComplete()) {
      // Coefficients of 1e30 carry the image far beyond the range of an integer pixel, and
      // together with t*10^30 beyond Single as well. runHostile still accepts an error for exp(t)
      // alone. They are assigned before imageRule is called.
      affineCoefValues = {0, 1e30f, 1e30f, 0, -1e30f, 1};
      ASSERT_TRUE(m.startImage(CurveWindow::wide, m.imageRule(TrasfMode::affine)));
      runHostile(
          h, n, [&] { return m.imageRun().running(); }, [&] { m.tickImage(W, H); });
      rotoAngle = 45;
      ASSERT_TRUE(m.startImage(CurveWindow::wide, m.imageRule(TrasfMode::roto)));
      runHostile(
          h, n, [&] { return m.imageRun().running(); }, [&] { m.tickImage(W, H); });
    }

    // The polar curve of x(t) and the space curve of x(t), y(t), y(t).
    PolaModel p;
    p.create(screenW);
    p.activate(W, H);
    // The polar and space models take over the expressions already checked by the parametric
    // dialog, without a dialog of their own. x(t) becomes r(t), and the ends are c[2] and c[3].
    p.confirm({c[0], c[2], c[3]}, dlg.d(), dlg.multiplier());
    if (p.startCurve(6, W, H, true).started)
      runHostile(
          h, n, [&] { return p.run().running(); }, [&] { p.tick(W, H); });
    CurvetredModel q;
    q.create(screenW);
    q.activate(W, H);
    q.confirm(0, {c[0], c[1], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
    if (q.startDrawing(W, H, false).started)
      runHostile(
          h, n, [&] { return q.run().running(); }, [&] { q.tick(W, H); });
  }
}

}  // namespace
}  // namespace graphs

namespace graphs {
namespace {

// t of a sample, summed in Single from tmin by the step (the step rounded
// to Single once from the exact width), computed apart.
TEST(CurveResults, TheScheduleSummedInSingle) {
  // step is the expected increment, middle and last the expected t of samples N / 2 and N, where N
  // = d * multiplier. For d = 20 and multiplier 10, N is 200 and 25.132742 / 200 gives the step
  // 0.12566371.
  struct Case {
    Single tmin, tmax;
    int d, multiplier;
    Single step, middle, last;
  };
  // The summed values drift from the exact ones, and the drift is what is expected: the first case
  // passes its middle at 4.3e-06 instead of 0 and ends at 12.5663795, a little beyond tmax. The
  // end of a run therefore has to come from the count of samples, since a comparison of t with
  // tmax would drop the last one. In the last case the width is 6e38, too large for Single, while
  // the step of 3e36 fits.
  const Case cases[] = {
      {-12.566371f, 12.566371f, 20, 10, 0.12566371f, 4.32133674621582e-06f, 12.56637954711914f},
      {-0.5235988f, 2.6179938f, 20, 10, 0.015707962f, 1.0471980571746826f, 2.617995023727417f},
      {0, 6.2831855f, 100, 100, 0.00062831852f, 3.141472101211548f, 6.28350305557251f},
      {0, 56.548668f, 80, 10, 0.070685834f, 28.27437400817871f, 56.54890823364258f},
      {-1e30f, 1e30f, 20, 10, 1.000000062271131e+28f, 6.139076427730539e+23f,
       1.0000012239732858e+30f},
      // The width beyond Single: a finite step all the same.
      {-3e38f, 3e38f, 20, 10, 3.000000043527274e+36f, -3.023346681544327e+32f,
       2.9999939207748747e+38f},
  };
  for (const Case& c : cases) {
    // The ends are supplied as ready constants through the two callables, so no text is parsed and
    // the exact Single values enter the calculation.
    const CurveEnds e = evaluateEnds(
        [&] {
          return ConstantValue{c.tmin, true, ""};
        },
        [&] {
          return ConstantValue{c.tmax, true, ""};
        },
        c.d, c.multiplier);
    ASSERT_TRUE(e.ok);
    // Compared exactly, not within a tolerance. An error in the last bit of the step would be
    // added up over as many as 10000 samples.
    EXPECT_EQ(e.tStep, c.step) << c.tmin << " " << c.tmax;
    CurveRun run;
    run.start(e, CurveWindow::curve, UndefinedSample::skip, {800, 450});
    std::vector<Single> ts;
    // The points play no part here, since the test reads t alone. With UndefinedSample::skip an
    // undefined point does not end the run early.
    const CurveEvaluator none = [](Single) { return CurvePoint{}; };
    while (run.running()) {
      // t is noted before the tick, which adds the step for the next sample.
      ts.push_back(run.t());
      run.tick(none, W, H);
    }
    // ASSERT, because the two checks below index the vector at N / 2 and N.
    ASSERT_EQ(ts.size(), static_cast<std::size_t>(e.divisions) + 2);  // and the ending tick
    EXPECT_EQ(ts[e.divisions / 2], c.middle) << c.tmin << " " << c.tmax;
    EXPECT_EQ(ts[e.divisions], c.last) << c.tmin << " " << c.tmax;
  }
}

}  // namespace
}  // namespace graphs

namespace graphs {
namespace {

// The read-out under the pointer: (px - ox) / scalaX and (oy - py) / scalaY
// in Single, two decimals, five characters but never fewer than the whole
// digits.
TEST(CurveResults, TheReadOutUnderThePointer) {
  // px and py are the pointer's pixel in a client of width by height, whose centre is the origin.
  struct Case {
    int width, height, itemX, itemY, px, py;
    const char* text;
  };
  // The text is rounded to two decimals and then cut to five characters, sign and point included.
  // -800 / 9.6 gives -83.33 and shows -83.3; 99999 / 960 gives 104.17 and shows 104.1, cut and not
  // rounded again. -999 / 9.6 leaves the bare point in -104., and -10416 keeps its six characters
  // because whole digits are not dropped. Items 6 and 0 stand for 9.6 and 960 pixels a unit,
  // whatever the width of the client.
  const Case cases[] = {
      {1600, 900, 6, 6, 0, 0, "x = -83.3 ; y = 46.88"},
      {1600, 900, 6, 0, 1599, 899, "x = 83.23 ; y = -0.47"},
      {1600, 900, 3, 3, 1, 2, "x = -8.32 ; y = 4.67"},
      {200000, 2000, 6, 6, 0, 1999, "x = -10416 ; y = -104."},
      {200000, 2000, 0, 6, 199999, 0, "x = 104.1 ; y = 104.1"},
  };
  for (const Case& c : cases) {
    resetSharedState();
    ParaModel m;
    m.create(screenW);
    m.activate(c.width, c.height);
    CurveTexts t = paraDefaults();
    t.texts = {"t", "t", "0", "1"};
    CurveDialogModel dlg(paraDialog(), t);
    ASSERT_TRUE(dlg.ok(t));
    const auto& k = dlg.checked();
    // One division is enough: the read-out depends on the origin and the scales of the drawn
    // curve, not on its shape.
    m.confirm({k[0], k[1], k[2], k[3]}, 1, 1);
    EXPECT_FALSE(m.readout(c.px, c.py));  // no curve yet
    ASSERT_TRUE(m.startCurve(c.itemX, c.itemY, c.width, c.height, false, false).started);
    while (m.run().running()) m.tickCurve(c.width, c.height);
    // Tested before the value is taken on the next line, since the read-out can be empty.
    ASSERT_TRUE(m.readout(c.px, c.py));
    EXPECT_EQ(*m.readout(c.px, c.py), c.text);
    // A change of scale withdraws the read-out, although the curve itself has been drawn to its
    // end.
    m.scaleChanged();
    EXPECT_FALSE(m.readout(c.px, c.py));
  }
}

}  // namespace
}  // namespace graphs

namespace graphs {
namespace {

// Looks for a line of two points with exactly this pen, width and pair of ends, in either
// direction. Other shapes in the figure are passed over, so a match says nothing about what else
// was drawn.
bool hasLine(const Figure& f, Colour pen, int width, Segment s) {
  for (const Shape& sh : f)
    if (sh.pen == pen && sh.penWidth == width && sh.points.size() == 2 &&
        ((sh.points[0] == s.a && sh.points[1] == s.b) ||
         (sh.points[0] == s.b && sh.points[1] == s.a)))
      return true;
  return false;
}

// The roto-translated axes at 30 degrees to O' (1, -1) and the images of
// the axes under x' = 1 + x + y, y' = -1 + y (scales 96 and 48), computed
// apart: P(u, v) = (A + u cos - v sin, B + u sin + v cos) and its pixel.
TEST(CurveResults, NewAxesAndAffineAxesPixels) {
  // Origin (800, 450), scales 96 and 48, the unit of 96 pixels and a client of 1600 x 900. The
  // unequal scales show which parts follow the scales and which follow the fixed unit.
  const ImageView v{800, 450, 96, 48, 96, 1600, 900};
  const Figure roto = disegnaNuoviAssi(v, rotoMap({1, -1, 30, true}, 96));
  // O' is at (896, 546). The x' axis reaches 1600 pixels to each side of it and the y' axis 900:
  // 1600 cos 30 = 1386 and 1600 sin 30 = 800 give the ends (-490, 1346) and (2282, -254). Ticks
  // are 96 pixels apart on both axes in spite of the y scale of 48, and extend 3 pixels to each
  // side. On x', tick i is at (i - 16) * 96, so i = 1 is at -1440 and i = 17 at 96.
  const Segment rotoLines[] = {
      {{-490, 1346}, {2282, -254}}, {{446, -233}, {1346, 1325}},   // the axes, pen 2
      {{-350, 1269}, {-353, 1263}}, {{1277, 1213}, {1283, 1210}},  // ticks i = 1
      {{981, 501}, {978, 495}},     {{509, -118}, {515, -121}},    // i = 17
      {{2893, -603}, {2890, -609}},                                // i = 40 on x'
  };
  for (std::size_t i = 0; i < std::size(rotoLines); ++i)
    EXPECT_TRUE(hasLine(roto, Colour::blue, i < 2 ? 2 : 1, rotoLines[i])) << i;
  AffineParams p;
  // The order is constant, factor of x, factor of y, first for x' and then for y'.
  p.c = {1, 1, 1, -1, 0, 1};
  const Figure affine = disegnaAssiAffini(v, p);
  // The x axis goes to the line y' = -1, at 450 + 48 = 498: the constant terms do follow the two
  // scales. Ticks are images of straight ticks, so the shear slants those of the x axis, from
  // (-547, 501) to (-541, 495), and leaves those of the y axis horizontal. The latter are centred
  // 768 pixels before and after (896, 498), in x and in y alike.
  const Segment affineLines[] = {
      {{-704, 498}, {2496, 498}},                              // the image of the x axis
      {{-547, 501}, {-541, 495}}, {{125, 1266}, {131, 1266}},  // ticks i = 1
      {{989, 501}, {995, 495}},   {{1661, -270}, {1667, -270}},
  };
  // The first entry is the axis, drawn with width 2. The ticks after it have width 1.
  for (std::size_t i = 0; i < std::size(affineLines); ++i)
    EXPECT_TRUE(hasLine(affine, Colour::blue, i < 1 ? 2 : 1, affineLines[i])) << i;
}

}  // namespace
}  // namespace graphs
