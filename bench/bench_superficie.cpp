// The strip tools and Lagrange's animation on a 1920 x 1080 screen, scales
// "1", defaults: the plot, each area, length and mean value (one formula
// compiled once per loop, the strips drawn), each within 16 ms; one tick
// of the tangent animation within 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "calculus/lagrangmath.h"
#include "calculus/superficiemath.h"
#include "core/compiledformula.h"
#include "core/vgenerale.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"

using namespace calculus;

namespace {

constexpr int screenW = 1920, screenH = 1080;

// The frame is 1080 - 60 = 1020 pixels high, while the bitmaps keep the full 1080; the grid unit
// is 1920 / 20 = 96 pixels.
graphs::PlotFrame frame() {
  graphs::PlotFrame f;
  f.clientWidth = screenW;
  f.clientHeight = screenH - 60;
  f.unitaGriglia = screenW / 20;
  f.readScales(3, 3);
  f.computeOrigin();
  return f;
}

graphs::Evaluator compiled(const char* text) {
  graphs::checkText(text, 1);
  const CompiledFormula c = compileFormula(expressionText, 1);
  // The program is captured by value, so the evaluator stays valid after compiled() returns.
  // parseOk and pointDefined are shared flags, set again before x is evaluated so that a false
  // left by an earlier sample cannot spoil this one.
  return [c](Single x) {
    parseOk = true;
    pointDefined = true;
    const Single v = c.at(x);
    return graphs::Sample{v, pointDefined && parseOk};
  };
}

void BM_StripPlot(benchmark::State& state) {
  const graphs::PlotFrame f = frame();
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas w(&window);
  for (auto _ : state) {
    const graphs::Evaluator e = compiled("x^3 - 2x^2 - x + 2");
    // 0.5 / 96 is about 0.0052, half a pixel's share of a 96-pixel grid unit.
    graphs::drawSegments(w, plotCurve(f, e, 0.5f / static_cast<Single>(f.unitaGriglia)));
  }
  state.SetLabel("budget 16 ms (one frame)");
}

void strips(benchmark::State& state, StripKind kind, const char* text, double a, double b) {
  StripJob job;
  job.kind = kind;
  job.a = a;
  job.b = b;
  job.frame = frame();
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas w(&window);
  for (auto _ : state) {
    // Compiling falls inside the timed loop, so the budget covers it; the rest of the job is
    // reused unchanged.
    job.f1 = compiled(text);
    graphs::drawFigure(w, runStrips(job).figure);
  }
  state.SetLabel("budget 16 ms (one frame)");
}

void BM_Area(benchmark::State& s) {
  // The cubic is (x + 1)(x - 1)(x - 2): above the axis between -1 and 1, below it between 1 and 2,
  // so the interval holds both signs.
  strips(s, StripKind::area, "x^3 - 2x^2 - x + 2", -1, 2);
}
void BM_Length(benchmark::State& s) {
  // The upper half circle of radius 2, whose slope grows without bound towards both ends of the
  // interval.
  strips(s, StripKind::length, "(4 - x^2)^(1/2)", -2, 2);
}
void BM_Mean(benchmark::State& s) {
  strips(s, StripKind::mean, "(sin x)^2", 0, 3.14);
}

void BM_LagrangeTick(benchmark::State& state) {
  graphs::PlotFrame f = frame();
  f.centreOrigin();
  const graphs::Evaluator e = compiled("x^3 + 2x^2 - x - 2");
  const LagrangeSecant s = lagrangeSecant(f, -2.5f, 1.5f, e);
  LagrangeAnimation anim;
  anim.start(-2.5f, 1.5f, s.k);
  for (auto _ : state) {
    // An ended animation starts again from the same ends, so the loop goes on measuring live
    // ticks; the formula and the secant are computed once, before it.
    if (anim.tick(f, e).ended) anim.start(-2.5f, 1.5f, s.k);
  }
  state.SetLabel("budget 1 ms");
}

}  // namespace

BENCHMARK(BM_StripPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Area)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Length)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LagrangeTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
