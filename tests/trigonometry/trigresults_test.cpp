// The results of the trigonometry tools against values computed here
// independently, in double with the C library's formatting: the value
// texts of every angle, representative equations and inequalities
// (sin x = 1/2, cos x = -1, tan x = -1, sin x >= 1/2, cos x < 0,
// tan x >= 1), every step of the animated functions, and the associated
// arcs of one angle.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/vgenerale.h"
#include "trigonometry/associatimath.h"
#include "trigonometry/disequatrigmath.h"
#include "trigonometry/equatrigmath.h"
#include "trigonometry/funztrigmath.h"
#include "trigonometry/identities.h"
#include "trigonometry/riduzionemath.h"

using namespace trigonometry;

namespace {

// v with d decimals, cut to n characters; a value that shows as zero has
// no sign.
std::string shown(double v, int decimals, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s.substr(0, static_cast<size_t>(n));
}

double valueOf(int f, int degrees) {
  const double t = degrees * M_PI / 180;
  return f == 0 ? std::sin(t) : f == 1 ? std::cos(t) : std::tan(t);
}

int nearest(double v) {
  return static_cast<int>(std::nearbyint(v));  // halves to even
}

}  // namespace

// f(alpha) with 5 decimals cut to 7 characters, for every angle either
// tool can reach.
TEST(TrigResults, ValueTextOfEveryAngle) {
  for (int f = 0; f < 3; ++f) {
    const int lo = std::min(equationRanges[f].min, inequalityRanges[f].min);
    const int hi = std::max(equationRanges[f].max, inequalityRanges[f].max);
    const char* name[] = {"sin", "cos", "tan"};
    for (int a = lo; a <= hi; ++a) {
      if (f == tangentIndex && a == 90) continue;  // "tan = inf"
      SCOPED_TRACE(testing::Message() << name[f] << " " << a);
      const std::string v = shown(valueOf(f, a), 5, 7);
      const bool inEquations = a >= equationRanges[f].min && a <= equationRanges[f].max;
      const bool inInequalities = a >= inequalityRanges[f].min && a <= inequalityRanges[f].max;
      if (inEquations) {
        EXPECT_EQ(equationSolution(f, a).label1, " " + std::string(name[f]) + " x = " + v + " ");
      }
      if (inInequalities) {
        const InequalityTexts t = inequalitySolution(f, a);
        EXPECT_EQ(t.label[1], " " + std::string(name[f]) + " x > = " + v + " ");
        EXPECT_EQ(t.label[3], " " + std::string(name[f]) + " x < " + v + " ");
      }
    }
  }
}

TEST(TrigResults, RepresentativeEquations) {
  const struct {
    int f, alpha;
    const char *value, *first, *firstPi, *second, *secondPi;
  } cases[] = {
      // sin x = 1/2: 30° and 150°.
      {0, 30, "0.50000", " x = 30\xB0 + k 360\xB0", "p/6 + 2Kp", " x = 150\xB0 + k 360\xB0 ",
       "5p/6 + 2Kp"},
      {0, -30, "-0.5000", " x = 330\xB0 + k 360\xB0", "11p/6 + 2Kp", " x = 210\xB0 + k 360\xB0 ",
       "7p/6 + 2Kp"},
      {0, 45, "0.70711", " x = 45\xB0 + k 360\xB0", "p/4 + 2Kp", " x = 135\xB0 + k 360\xB0 ",
       "3p/4 + 2Kp"},
      {0, 1, "0.01745", " x = 1\xB0 + k 360\xB0", "p/180 + 2Kp", " x = 179\xB0 + k 360\xB0 ",
       "179p/180 + 2Kp"},
      // cos x = 1/2: 60° and 300°.
      {1, 60, "0.50000", " x = 60\xB0 + k 360\xB0 ", "p/3 + 2Kp", " x = 300\xB0 + k 360\xB0 ",
       "5p/3 + 2Kp"},
      {1, 135, "-0.7071", " x = 135\xB0 + k 360\xB0 ", "3p/4 + 2Kp", " x = 225\xB0 + k 360\xB0 ",
       "5p/4 + 2Kp"},
      {1, 179, "-0.9998", " x = 179\xB0 + k 360\xB0 ", "179p/180 + 2Kp",
       " x = 181\xB0 + k 360\xB0 ", "181p/180 + 2Kp"},
      // tan x = -1: 135° + k 180°; tan x = 1: 45° + k 180°.
      {2, 135, "-1.0000", " x = 135\xB0 + k 180\xB0 ", "3p/4 + Kp", nullptr, nullptr},
      {2, 45, "1.00000", " x = 45\xB0 + k 180\xB0 ", "p/4 + Kp", nullptr, nullptr},
      {2, 60, "1.73205", " x = 60\xB0 + k 180\xB0 ", "p/3 + Kp", nullptr, nullptr},
      {2, 89, "57.2899", " x = 89\xB0 + k 180\xB0 ", "89p/180 + Kp", nullptr, nullptr},
      {2, 91, "-57.289", " x = 91\xB0 + k 180\xB0 ", "91p/180 + Kp", nullptr, nullptr},
      {2, 179, "-0.0174", " x = 179\xB0 + k 180\xB0 ", "179p/180 + Kp", nullptr, nullptr},
  };
  const char* name[] = {" sin x = ", " cos x = ", " tan x = "};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << " " << c.alpha);
    const EquationTexts t = equationSolution(c.f, c.alpha);
    EXPECT_EQ(t.label1, name[c.f] + std::string(c.value) + " ");
    EXPECT_EQ(t.label2, c.first);
    EXPECT_EQ(t.label8, c.firstPi);
    EXPECT_EQ(t.secondFamilyVisible, c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(t.label5, c.second);
      EXPECT_EQ(t.label9, c.secondPi);
    }
  }
}

TEST(TrigResults, RepresentativeInequalities) {
  const struct {
    int f, alpha, label;
    const char* text;
  } cases[] = {
      // sin x >= 1/2: [30°, 150°]; sin x < 1/2: (150°, 360°] and [0°, 30°).
      {0, 30, 1, " sin x > = 0.50000 "},
      {0, 30, 2, " 30\xB0 + k 360\xB0 <= x <= 150\xB0 + k 360\xB0 "},
      {0, 30, 6, " p/6 + 2Kp"},
      {0, 30, 8, "5p/6 + 2Kp"},
      {0, 30, 4, " 150\xB0 + k 360\xB0 < x <= 360\xB0 + k 360\xB0"},
      {0, 30, 9, " 5p/6 + 2Kp"},
      {0, 30, 5, " k 360\xB0 <= x < 30\xB0 + k 360\xB0 "},
      {0, 30, 14, "p/6 + 2Kp"},
      // sin x >= -1/2: [-30°, 210°]; sin x < -1/2: (210°, 330°).
      {0, -30, 2, " -30\xB0 + k 360\xB0 <= x <= 210\xB0 + k 360\xB0 "},
      {0, -30, 4, " 210\xB0 + k 360\xB0 < x < 330\xB0 + k 360\xB0"},
      // cos x >= 0: [-90°, 90°]; cos x < 0: (90°, 270°).
      {1, 90, 1, " cos x > = 0.00000 "},
      {1, 90, 2, " -90\xB0 + k 360\xB0 <= x <= 90\xB0 + k 360\xB0 "},
      {1, 90, 6, " -p/2 + 2Kp"},
      {1, 90, 8, "p/2 + 2Kp"},
      {1, 90, 4, " 90\xB0 + k 360\xB0 < x < 270\xB0 + k 360\xB0 "},
      {1, 90, 9, " p/2 + 2Kp"},
      {1, 90, 11, "3p/2 + 2Kp"},
      // cos x >= -1/2: [-120°, 120°] is covered elsewhere; cos x >= 1/2.
      {1, 60, 2, " -60\xB0 + k 360\xB0 <= x <= 60\xB0 + k 360\xB0 "},
      {1, 60, 4, " 60\xB0 + k 360\xB0 < x < 300\xB0 + k 360\xB0 "},
      {1, 60, 11, "5p/3 + 2Kp"},
      // tan x >= 1: [45°, 90°) + k 180°; tan x < 1: (-90°, 45°).
      {2, 45, 1, " tan x > = 1.00000 "},
      {2, 45, 2, "45\xB0 + k 180\xB0 <= x < 90\xB0 + k 180\xB0 "},
      {2, 45, 6, "p/4 + Kp"},
      {2, 45, 7, " <= x < "},
      {2, 45, 8, "p/2 + K p"},
      {2, 45, 5, "- 90\xB0 + k 180\xB0 < x < 45\xB0 + k 180\xB0 "},
      {2, 45, 9, "-p/2  + K p"},
      {2, 45, 11, "p/4 + Kp"},
      // tan x >= -1: [-45°, 90°).
      {2, -45, 1, " tan x > = -1.0000 "},
      {2, -45, 2, "-45\xB0 + k 180\xB0 <= x < 90\xB0 + k 180\xB0 "},
      {2, -45, 6, "-p/4 + Kp"},
      {2, -45, 11, " -p/4 + Kp"},
      {2, 89, 1, " tan x > = 57.2899 "},
      {2, -89, 3, " tan x < -57.289 "},
  };
  for (const auto& c : cases) {
    const InequalityTexts t = inequalitySolution(c.f, c.alpha);
    EXPECT_EQ(t.label[static_cast<size_t>(c.label)], c.text)
        << c.f << " " << c.alpha << " Label" << c.label;
    EXPECT_TRUE(t.visible[static_cast<size_t>(c.label)])
        << c.f << " " << c.alpha << " Label" << c.label;
  }
}

// Every step of a run, for each of the six functions: the panel's text
// (the value held in a Single, 2 decimals, cut to 5; " inf" where the
// rounded pixel denominator is 0), the angle text, and the graph segment
// (from the previous step's height to this one's, none across an
// asymptote).
TEST(TrigResults, EveryStepOfTheAnimatedFunctions) {
  constexpr int W = 1008, H = 600, R = W / 8;
  const float k = static_cast<float>(W / 440.0);
  auto X = [&](int c) { return W / 2 + 10 + nearest(c * static_cast<double>(k)); };
  auto px = [&](int c) { return nearest(R * std::cos(c * M_PI / 80)); };
  auto py = [&](int c) { return nearest(R * std::sin(c * M_PI / 80)); };
  // The height in pixels at step c, or none; c = -1 is the run's start (R, 0).
  auto height = [&](int f, int c, bool& defined) {
    const int x = c < 0 ? R : px(c), y = c < 0 ? 0 : py(c);
    const double t = c * M_PI / 80;
    defined = true;
    switch (f) {
      case sineFunction:
        return y;
      case cosineFunction:
        return x;
      case tangentFunction:
        defined = x != 0;
        return defined ? nearest(static_cast<double>(R) * y / x) : 0;
      case cotangentFunction:
        defined = y != 0;
        return defined ? nearest(static_cast<double>(R) * x / y) : 0;
      case cosecantFunction:
        defined = y != 0;
        return defined ? nearest(R / std::sin(t)) : 0;
      default:
        defined = x != 0;
        return defined ? nearest(R / std::cos(t)) : 0;
    }
  };
  const char* labels[] = {
      "sen x = ", "cos x = ", "tan x = ", "cosec x = ", "sec x = ", "cotan x = "};
  for (int f = 0; f < functionCount; ++f) {
    FunctionAnimation m;
    m.create(W, H, {8, 13});
    m.chooseFirst(f);
    m.start();
    m.start();
    for (int c = 0; c <= lastStep; ++c) {
      SCOPED_TRACE(testing::Message() << "function " << f << " step " << c);
      const FunctionAnimation::Tick tick = m.tick();
      ASSERT_EQ(tick.kind, FunctionAnimation::Tick::Kind::step);
      const AnimationStep& s = tick.step;
      const double t = c * M_PI / 80;
      const double value[] = {std::sin(t),     std::cos(t),     std::tan(t),
                              1 / std::sin(t), 1 / std::cos(t), std::cos(t) / std::sin(t)};
      bool now = false, before = false;
      const int h = height(f, c, now);
      const int hBefore = height(f, c - 1, before);
      const std::string text =
          labels[f] + (now ? shown(static_cast<float>(value[f]), 2, 5) : std::string(" inf"));
      EXPECT_EQ(s.panel2(), text);
      char angle[64];
      std::snprintf(angle, sizeof angle, "x = %d\xB0 = %s rad", nearest(c * 9.0 / 4),
                    shown(t, 2, 5).c_str());
      EXPECT_EQ(s.angleText, angle);
      const graphs::Figure g = s.window();
      if (now && before) {
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].points,
                  (std::vector<graphs::Point>{{X(c - 1), H / 2 - hBefore}, {X(c), H / 2 - h}}));
      } else {
        EXPECT_TRUE(g.empty());
      }
    }
    EXPECT_EQ(m.tick().kind, FunctionAnimation::Tick::Kind::end);
    EXPECT_FALSE(m.running());
  }
}

// The eight associated arcs of alpha = 30 and their values.
TEST(TrigResults, AssociatedArcsOfThirtyDegrees) {
  language = 0;
  const int beta[] = {60, 120, 150, 210, 240, 300, 330, -30};
  const char* sine[] = {"sen (60)  =    cos (30)",  "sen (120)  =    cos (30)",
                        "sen (150)  =    sen (30)", "sen (210)  =  - sen (30)",
                        "sen (240)  =  - cos (30)", "sen (300)  =  - cos (30)",
                        "sen (330)  =  - sen (30)", "sen (-30)  =  - sen (30)"};
  const char* tangent[] = {"tan (60)  =    cotan (30)",  "tan (120)  =  - cotan (30)",
                           "tan (150)  =  - tan (30)",   "tan (210)  =    tan (30)",
                           "tan (240)  =    cotan (30)", "tan (300)  =  - cotan (30)",
                           "tan (330)  =  - tan (30)",   "tan (-30)  =  - tan (30)"};
  AssociatedModel m;
  m.create(1008, 600, 1280);
  m.alpha = 30;
  for (int item = 0; item < associatedArcCount; ++item) {
    m.chooseArc(item);
    m.press();
    EXPECT_EQ(m.labels[1], associatedArcName(item) + "  =  " + std::to_string(beta[item]) + "\xB0")
        << item;
    EXPECT_EQ(m.labels[3], sine[item]);
    EXPECT_EQ(m.labels[5], tangent[item]);
  }
  resetSharedState();
}

// The reference angle of the reduction is the acute angle between alpha's
// side and the x axis, for every angle of the up-down.
TEST(TrigResults, ReductionIsTheReferenceAngle) {
  for (int alpha = 91; alpha <= 359; ++alpha) {
    const int reference = nearest(std::acos(std::fabs(std::cos(alpha * M_PI / 180))) * 180 / M_PI);
    const Reduction q = reduceAngle(alpha, false, "sen");
    EXPECT_EQ(q.quadrantAngle, reference) << alpha;
    EXPECT_EQ(q.angle, reference) << alpha;
    const Reduction o = reduceAngle(alpha, true, "sen");
    EXPECT_EQ(o.angle, reference > 45 ? 90 - reference : reference) << alpha;
  }
}

// Any angle reduces through its place on the circle: 1000 as 280, -30 as
// 330, the first quadrant as itself; the identities hold for each.
TEST(TrigResults, ReductionOfAnyAngle) {
  const struct {
    int alpha, quadrant, octant;
    const char *sinText, *cosText, *tanText;  // to the quadrant
  } cases[] = {
      {1000, 80, 10, "- sen (", "  cos (", "- tan ("},
      {-30, 30, 30, "- sen (", "  cos (", "- tan ("},
      {-1000, 80, 10, "  sen (", "  cos (", "  tan ("},
      {45, 45, 45, "  sen (", "  cos (", "  tan ("},
      {60, 60, 30, "  sen (", "  cos (", "  tan ("},
      {0, 0, 0, "  sen (", "  cos (", "  tan ("},
      {360, 0, 0, "  sen (", "  cos (", "  tan ("},
      {720 + 150, 30, 30, "sen (", "- cos (", "- tan ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    const Reduction q = reduceAngle(c.alpha, false, "sen");
    EXPECT_EQ(q.angle, c.quadrant);
    EXPECT_EQ(q.sinText, c.sinText);
    EXPECT_EQ(q.cosText, c.cosText);
    EXPECT_EQ(q.tanText, c.tanText);
    EXPECT_EQ(reduceAngle(c.alpha, true, "sen").angle, c.octant);
  }
  for (int alpha = -720; alpha <= 1080; ++alpha) {
    for (bool octant : {false, true}) {
      const Reduction r = reduceAngle(alpha, octant, "sen");
      EXPECT_GE(r.angle, 0);
      EXPECT_LE(r.angle, octant ? 45 : 90);
      const std::string a = std::to_string(alpha), b = std::to_string(r.angle) + ")";
      identities::expectIdentity("sen (" + a + ")  =  " + r.sinText + b, "sen");
      identities::expectIdentity("cos (" + a + ")  =  " + r.cosText + b, "sen");
      identities::expectIdentity("tan (" + a + ")  =  " + r.tanText + b, "sen");
    }
  }
  // The up-downs wrap whatever the step.
  EXPECT_EQ(wrapAngle(359, INT_MAX, 91, 359), 91 + (268 + INT_MAX % 269) % 269);
  EXPECT_EQ(wrapAngle(0, INT_MIN, 0, 90), ((INT_MIN % 91) + 91) % 91);
}
