// The function graph tool on random and hostile functions, at every scale
// and centre: every drawing, search, animation, table and indicator move
// ends, and nothing but a run-time error (the error box) comes out of a
// handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graphs/funzxpoli.h"
#include "graphs/immissione.h"
#include "graphs/mostratangente.h"
#include "graphs/table.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"
#include "support/hooks.h"
#include "support/standin_mainwindow.h"

using namespace graphs;

namespace {

using ImageHost = StandInMainWindow;

// Functions as users type them, with random damage now and then.
class FunctionMaker {
 public:
  explicit FunctionMaker(unsigned seed) : rng_(seed) {}
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string make() {
    std::string t = expression(1 + pick(3));
    if (pick(4) == 0 && !t.empty()) {
      static const char* const noise[] = {"(", ")", "^", "+", "x", "1e999", ",", " ", "\xE9"};
      t.insert(pick(static_cast<int>(t.size())), noise[pick(std::size(noise))]);
    }
    return t;
  }

 private:
  std::string expression(int depth) {
    std::string t = term(depth);
    for (int k = pick(3); k > 0; --k) {
      static const char* const ops[] = {" + ", " - ", "*", "/", "^", "^-"};
      t += ops[pick(std::size(ops))] + term(depth);
    }
    return t;
  }
  std::string term(int depth) {
    std::string t = pick(6) == 0 ? "-" : "";
    t += factor(depth);
    if (pick(4) == 0) t += factor(depth);
    return t;
  }
  std::string factor(int depth) {
    static const char* const leaves[] = {"x",    "x",    "X",    "2",     "0.5",    "3,5",
                                         "10",   "1e-7", "1e30", "pi",    "e",      "1000",
                                         "\xEC", "0",    "20",   "0.001", "2.e9999"};
    const int choice = pick(depth <= 0 ? 1 : 4);
    if (choice == 0) return leaves[pick(std::size(leaves))];
    if (choice == 1) return "(" + expression(depth - 1) + ")";
    static const char* const functions[] = {"sin", "cos", "exp",  "exp-", "ln",
                                            "log", "abs", "sqrt", "rad"};
    return std::string(functions[pick(std::size(functions))]) + "(" + expression(depth - 1) + ")";
  }

  std::mt19937 rng_;
};

class FpoliRobust : public ::testing::Test {
 protected:
  void SetUp() override {
    openToolDesktop(host);
    w = new Tfpoli(nullptr);
    w->showTool();
    w->formactivate();
  }
  void TearDown() override {
    w->closeTool();
    QApplication::processEvents();
    closeToolDesktop();
  }

  // A handler as the event dispatch runs it: a run-time error ends it (the
  // error box); anything else thrown fails the test.
  void handler(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const platform::RuntimeError&) {
    }
  }

  // The new-function dialog confirmed with a text; true when it took it.
  bool confirm(const std::string& text) {
    bool accepted = false;
    answerModal<Timmissione>([&](Timmissione* d) {
      d->nome->setText(platform::fromWin1252(text));
      handler([d] { d->BitBtn1Click(); });
      accepted = !d->isVisible();
      if (d->isVisible()) d->reject();
    });
    handler([this] { w->aggiornaClick(); });
    return accepted;
  }
  void draw(int item) {
    w->modulo->setCurrentIndex(item);
    handler([this] { w->disegnaClick(); });
  }
  void drawDerivative(bool tangent, bool cancel = false) {
    answerModal<Tmtangente>([tangent, cancel](Tmtangente* d) {
      if (cancel) {
        d->reject();
        return;
      }
      d->CheckBox1->setChecked(tangent);
      d->CheckBox1Click();
      d->BitBtn1Click();
    });
    draw(2);
  }
  // The tangent animation to its end, pausing and changing speed on the way;
  // at full speed it must end within one tick per sample of the screen width.
  void runAnimation(FunctionMaker& r) {
    for (int ticks = 0; w->Timer1->enabled() && ticks < 1500; ++ticks) {
      if (r.pick(200) == 0) handler([this] { w->FormMouseUp(); });  // pause or go on
      if (w->tangentPaused() && r.pick(3) == 0) handler([this] { w->FormMouseUp(); });
      if (r.pick(300) == 0) {
        w->andamento->setValue(r.pick(300));
        handler([this] { w->andamentoChange(); });
      }
      handler([] { platform::TickSource::advanceTicks(1); });
    }
    if (w->tangentPaused()) handler([this] { w->FormMouseUp(); });
    w->andamento->setValue(299);
    handler([this] { w->andamentoChange(); });
    const PlotFrame& f = w->frame();
    const double samples = f.clientWidth / f.scalaX * f.unitaGriglia + 10;
    for (int k = 0; k < samples && w->Timer1->enabled(); ++k)
      handler([] { platform::TickSource::advanceTicks(1); });
    EXPECT_FALSE(w->Timer1->enabled()) << "the tangent animation does not end";
  }
  void table() {
    answerModal<Ttabellina>([](Ttabellina* t) { t->accept(); });
    handler([this] { w->tabellaClick(); });
    for (int k = 0; k < 5; ++k) handler([] { platform::TickSource::advanceTicks(1); });
  }
  void indicator(FunctionMaker& r) {
    w->indicatore->setChecked(r.pick(2) == 0);
    for (int k = 0; k < 30; ++k) {
      const int x = r.pick(w->width() + 40) - 20;
      const int y = r.pick(w->height() + 40) - 20;
      handler([this, x, y] { w->FormMouseMove(x, y); });
    }
  }

  // One function through everything the tool offers, in a random order.
  void exercise(const std::string& text, FunctionMaker& r) {
    SCOPED_TRACE(::testing::Message() << "function '" << text << "'");
    if (!confirm(text)) return;
    ++confirmed;
    if (w->cscalax->isEnabled()) {
      w->cscalax->setCurrentIndex(r.pick(7));
      w->cscalay->setCurrentIndex(r.pick(7));
      w->pcx->setValue(r.pick(101) - 50);
      w->pcy->setValue(r.pick(101) - 50);
    }
    w->sovra->setChecked(r.pick(3) == 0);
    handler([this] { w->sovraClick(); });
    draw(0);
    if (w->graphDrawn()) ++drawn;
    for (int step = 0; step < 5; ++step) {
      switch (r.pick(6)) {
        case 0:
          draw(r.pick(2));
          break;
        case 1: {
          const bool tangent = r.pick(2) == 0;
          drawDerivative(tangent, r.pick(8) == 0);
          if (tangent) runAnimation(r);
          break;
        }
        case 2:
          draw(3);
          break;
        case 3:
          table();
          break;
        case 4:
          indicator(r);
          break;
        default:
          w->sovra->setChecked(!w->sovra->isChecked());
          handler([this] { w->sovraClick(); });
      }
      if (HasFailure()) return;
    }
    // Every list keeps its 13 entries, each a value in view or the empty mark.
    for (const PointList* list :
         {&w->zeroPoints(), &w->maximumPoints(), &w->minimumPoints(), &w->inflectionPoints()}) {
      EXPECT_LE(list->count, 10);
      for (Single p : list->p) EXPECT_TRUE(std::isfinite(p));
    }
  }

  ImageHost host;
  ModalAnswers modals;  // the dialogs answered synchronously
  Tfpoli* w = nullptr;
  int confirmed = 0;
  int drawn = 0;
};

}  // namespace

TEST_F(FpoliRobust, HostileFunctions) {
  FunctionMaker r(11);
  const char* const functions[] = {
      "0",
      "x - x",
      "0*x",
      "1e-30",
      "1e-7*x",
      "1e30*x",
      "1e30",
      "2.e9999",
      "1e999*x",
      "1/x",
      "1/(x - 1)",
      "sin(1/x)",
      "sin x/cos x",
      "x^x",
      "x^0.5",
      "x^(1/3)",
      "(-x)^(1/3)",
      "sqrt(-1)",
      "ln(x)",
      "ln(-x^2)",
      "exp(x)",
      "exp(x^2)",
      "exp(exp(x))",
      "x^20",
      "x^19*1e30",
      "sin(1000x)",
      "sin(50x)",
      "abs(sin(20x))",
      "(x - 0.0000001)^2",
      "x^2 + 1e-6",
      "\xEC",
      "\xEC*x",
      "\xEC x^2",
      "2500^x",
      "x^-1",
      "exp-x^2",
      "log(abs(x))",
      "sqrt(abs(x))*sin(x)",
      "1e-38*x",
      "1e38*x^2",
      "(x+1)(x-1)(x+2)(x-2)(x+3)(x-3)(x+4)(x-4)(x+5)(x-5)(x+6)(x-6)",
  };
  for (const char* f : functions) {
    exercise(f, r);
    if (HasFailure()) break;
  }
  EXPECT_GT(drawn, 30);
}

TEST_F(FpoliRobust, RandomFunctions) {
  FunctionMaker r(12);
  for (int n = 0; n < 40; ++n) {
    exercise(r.make(), r);
    if (HasFailure()) break;
  }
  EXPECT_GT(drawn, 10);
}

TEST_F(FpoliRobust, EveryScaleAndCentre) {
  FunctionMaker r(13);
  for (int sx = 0; sx < 7; ++sx)
    for (int sy = 0; sy < 7; ++sy) {
      SCOPED_TRACE(::testing::Message() << "scales " << sx << " " << sy);
      ASSERT_TRUE(confirm("x^3 + 2x^2 - x - 2"));
      w->cscalax->setCurrentIndex(sx);
      w->cscalay->setCurrentIndex(sy);
      const int centres[] = {-50, 0, 50};
      w->pcx->setValue(centres[(sx + sy) % 3]);
      w->pcy->setValue(centres[(sx * 7 + sy) % 3]);
      draw(0);
      ASSERT_TRUE(w->graphDrawn());
      draw(3);
      drawDerivative(false);
      EXPECT_TRUE(w->derivativeDone());
      EXPECT_TRUE(w->secondDerivativeDone());
      indicator(r);
    }
}

TEST_F(FpoliRobust, LongestEntryText) {
  FunctionMaker r(14);
  std::string text = "x";
  while (text.size() + 4 <= 255) text += " + x";
  exercise(text, r);
  std::string nested = "x";
  while (nested.size() + 6 <= 255) nested = "sin(" + nested + ")";
  exercise(nested, r);
  std::string brackets = std::string(127, '(') + "x" + std::string(127, ')');
  exercise(brackets, r);
}

TEST_F(FpoliRobust, ResizedWindow) {
  // The user drags the window's border: larger and smaller than the
  // pictures made at its creation, and back.
  FunctionMaker r(15);
  const QSize sizes[] = {{1500, 1000}, {200, 150}, {40, 30}, {1020, 660}, {1, 1}, {800, 600}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    w->resize(size);
    QApplication::processEvents();
    exercise("x^3 + 2x^2 - x - 2", r);
    exercise("sin(5x)/x", r);
    handler([this] { w->formactivate(); });
    if (HasFailure()) return;
  }
  EXPECT_EQ(confirmed, 12);
  EXPECT_GE(drawn, 10);
}

TEST_F(FpoliRobust, EverythingEnabledDuringTheTangentAnimation) {
  // While the tangent runs the user may press whatever is enabled, move the
  // pointer, click the window and come back from other windows.
  FunctionMaker r(16);
  const char* const functions[] = {"x^3 + 2x^2 - x - 2", "sin(3x)", "ln(x)", "1/x", "exp(x)"};
  int actions = 0;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(confirm(functions[round % std::size(functions)]));
    w->sovra->setChecked(round % 3 == 0);
    handler([this] { w->sovraClick(); });
    draw(0);
    drawDerivative(true);
    for (int tick = 0; tick < 3000 && w->Timer1->enabled(); ++tick) {
      handler([] { platform::TickSource::advanceTicks(1); });
      if (r.pick(40) != 0) continue;
      ++actions;
      switch (r.pick(9)) {
        case 0:
          if (w->tabella->isEnabled()) table();
          break;
        case 1:
          indicator(r);
          break;
        case 2:
          handler([this] { w->FormMouseUp(); });
          break;
        case 3:
          handler([this] { w->formactivate(); });
          break;
        case 4:
          if (w->disegna->isEnabled()) draw(r.pick(4));
          break;
        case 5:
          if (w->sovra->isEnabled()) {
            w->sovra->setChecked(!w->sovra->isChecked());
            handler([this] { w->sovraClick(); });
          }
          break;
        case 6:
          if (w->cscalax->isEnabled()) w->cscalax->setCurrentIndex(r.pick(7));
          break;
        case 7:
          if (w->aggiorna->isEnabled() && r.pick(4) == 0) confirm(functions[r.pick(5)]);
          break;
        default:
          w->andamento->setValue(r.pick(300));
          handler([this] { w->andamentoChange(); });
      }
      if (HasFailure()) return;
    }
    if (w->tangentPaused()) handler([this] { w->FormMouseUp(); });
    w->andamento->setValue(299);
    handler([this] { w->andamentoChange(); });
    for (int tick = 0; tick < 5000 && w->Timer1->enabled(); ++tick)
      handler([] { platform::TickSource::advanceTicks(1); });
    EXPECT_FALSE(w->Timer1->enabled());
  }
  EXPECT_GT(actions, 100);
}

TEST_F(FpoliRobust, ZerosAndExtremaOfRandomCubics) {
  // a (x - r1)(x - r2)(x - r3) with roots 0.6 apart or more, its extrema on
  // the screen (the default scales, 51 pixels a unit): every root
  // is found (the search steps at most two pixels past it), nothing else is,
  // and the extrema lie where the derivative vanishes.
  std::mt19937 rng(17);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto factor = [](double r) {
    char text[40];
    std::snprintf(text, sizeof text, r < 0 ? "(x + %g)" : "(x - %g)", std::fabs(r));
    return std::string(text);
  };
  for (int round = 0; round < 30; ++round) {
    std::vector<double> roots;
    while (roots.size() < 3) {
      const double r = (pick(33) - 16) * 0.25;  // -4 .. 4
      bool apart = true;
      for (double o : roots) apart = apart && std::fabs(o - r) > 0.6;
      if (apart) roots.push_back(r);
    }
    std::sort(roots.begin(), roots.end());
    const double a = (pick(2) ? 1 : -1) * (1 + pick(5)) / 20.0;
    std::string text = (a < 0 ? "-" : "") + std::to_string(std::fabs(a)).substr(0, 4);
    for (double r : roots) text += factor(r);
    SCOPED_TRACE(text);
    ASSERT_TRUE(confirm(text));
    draw(0);
    ASSERT_TRUE(w->graphDrawn());
    const PointList& zeros = w->zeroPoints();
    ASSERT_EQ(zeros.filled(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(zeros.p[i], roots[i] - 1e-3) << i;
      EXPECT_LE(zeros.p[i], roots[i] + 2.0 / 51 + 1e-3) << i;
    }
    drawDerivative(false);
    ASSERT_TRUE(w->derivativeDone());
    // f' = a (3x^2 - 2 s1 x + s2) with s1 the sum of the roots, s2 the sum
    // of their pairwise products.
    const double s1 = roots[0] + roots[1] + roots[2];
    const double s2 = roots[0] * roots[1] + roots[0] * roots[2] + roots[1] * roots[2];
    const double d = std::sqrt(4 * s1 * s1 - 12 * s2);
    const double left = (2 * s1 - d) / 6, right = (2 * s1 + d) / 6;
    const double maxAt = a > 0 ? left : right, minAt = a > 0 ? right : left;
    ASSERT_EQ(w->maximumPoints().filled(), 1);
    ASSERT_EQ(w->minimumPoints().filled(), 1);
    EXPECT_NEAR(w->maximumPoints().p[0], maxAt, 6.0 / 51 + 0.01);
    EXPECT_NEAR(w->minimumPoints().p[0], minAt, 6.0 / 51 + 0.01);
    draw(3);
    ASSERT_EQ(w->inflectionPoints().filled(), 1);
    EXPECT_NEAR(w->inflectionPoints().p[0], s1 / 3, 8.0 / 51 + 0.03);
    if (HasFailure()) return;
  }
}

// Fails: the extremum search skips a change of sign of f' where f lies
// beyond the visible band, so the maximum at x = 1.56 is not listed.
TEST_F(FpoliRobust, AnExtremumAboveTheScreenIsStillListed) {
  // f = -0.7 (x + 7.75)(x + 5.25)(x - 5.5): f' = 0 at x = (-15 -+ sqrt(594.75)) / 6,
  // a minimum at -6.56 (f = -17, on the screen) and a maximum at 1.56
  // (f = 175, some 8900 pixels above the axis), both inside the x interval.
  ASSERT_TRUE(confirm("-0.7(x + 7.75)(x + 5.25)(x - 5.5)"));
  draw(0);
  drawDerivative(false);
  ASSERT_TRUE(w->derivativeDone());
  ASSERT_EQ(w->minimumPoints().filled(), 1);
  EXPECT_NEAR(w->minimumPoints().p[0], (-15 - std::sqrt(594.75)) / 6, 0.13);
  ASSERT_EQ(w->maximumPoints().filled(), 1);
  EXPECT_NEAR(w->maximumPoints().p[0], (-15 + std::sqrt(594.75)) / 6, 0.13);
}
