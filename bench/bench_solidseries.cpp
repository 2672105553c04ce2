// The solids of rotation and the series expansion on a 1920 x 1080 screen
// (grid unit 96, scales "1"): e^x's curve, meridians and second stage about
// each axis, drawn on a picture, each within one frame of 16 ms; the whole
// solid of x^2 on [-1000000, 1000000] within 1 s; a drawing of the series
// tool (e^x's eighth partial sum) within 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "calculus/solrotazionemath.h"
#include "calculus/sviluppomath.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

using namespace calculus;

namespace {

constexpr int screenW = 1920, W = 1920, H = 1000;

// compileFormula reads expressionText, not the argument, so checkText has to run first; another
// text checked in between would be the one compiled.
graphs::Evaluator typed(const std::string& text) {
  graphs::checkText(text, 1);
  return formulaEvaluator(compileFormula(expressionText, 1));
}

// Brings a model to the state the benchmarks start from: sizes first, then the axis (0 or 1, from
// the benchmark's Arg), then confirm(), then a first curve whose figure is dropped.
SolidModel prepared(int axis, const std::string& f) {
  SolidModel m;
  m.create(screenW);
  m.activate(W, H);
  m.rotationAxis = static_cast<Byte>(axis);
  m.confirm();
  m.curve(typed(f), W, H, 3, 3, false);
  return m;
}

void BM_SolidCurve(benchmark::State& state) {
  SolidModel m = prepared(static_cast<int>(state.range(0)), "e^x");
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas c(&window);
  const graphs::Evaluator f = typed("e^x");
  // Model, bitmap and compiled formula are made before the loop, so the time covers computing the
  // curve's figure and drawing it.
  for (auto _ : state) drawFigure(c, m.curve(f, W, H, 3, 3, true).figure);
  state.SetLabel("budget 16 ms");
}
BENCHMARK(BM_SolidCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SolidMeridians(benchmark::State& state) {
  SolidModel m = prepared(static_cast<int>(state.range(0)), "e^x");
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas c(&window);
  const graphs::Evaluator f = typed("e^x");
  for (auto _ : state) drawFigure(c, m.meridians(f, {-1.5f, true}, {1.5f, true}, W, H).figure);
  state.SetLabel("budget 16 ms");
}
BENCHMARK(BM_SolidMeridians)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SolidSecondStage(benchmark::State& state) {
  SolidModel m = prepared(static_cast<int>(state.range(0)), "e^x");
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas c(&window);
  const graphs::Evaluator f = typed("e^x");
  // secondStage() takes the formula alone, so the interval and the window size have to reach the
  // model through this call, which stays outside the timed loop.
  m.meridians(f, {-1.5f, true}, {1.5f, true}, W, H);
  for (auto _ : state) drawFigure(c, m.secondStage(f).figure);
  state.SetLabel("budget 16 ms");
}
BENCHMARK(BM_SolidSecondStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SolidHugeInterval(benchmark::State& state) {
  const int axis = static_cast<int>(state.range(0));
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas c(&window);
  for (auto _ : state) {
    // Here the model is prepared inside the loop, so a pass also pays for compiling x^2 twice and
    // for the curve that prepared() computes without drawing.
    SolidModel m = prepared(axis, "x^2");
    const graphs::Evaluator f = typed("x^2");
    drawFigure(c, m.curve(f, W, H, 3, 3, false).figure);
    drawFigure(c, m.meridians(f, {-1000000, true}, {1000000, true}, W, H).figure);
    drawFigure(c, m.secondStage(f).figure);
  }
  state.SetLabel("budget 1 s");
}
BENCHMARK(BM_SolidHugeInterval)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SeriesDrawing(benchmark::State& state) {
  SeriesModel m;
  m.create();
  SeriesEntry e;
  e.open(m);
  m.accept(e);
  graphs::PlotFrame fr;
  fr.clientWidth = W;
  fr.clientHeight = H;
  // 1920 / 20 gives the grid unit of 96 pixels; it comes from the screen's width, while the height
  // used here is 1000.
  fr.unitaGriglia = screenW / 20;
  fr.readScales(3, 3);
  fr.computeOrigin();
  QImage picture = platform::makeBitmap(W, H, Qt::black);
  QImage window = picture.copy();
  platform::Canvas c(&window);
  const graphs::Evaluator f = typed(m.partialSumTexts[8]);
  for (auto _ : state) {
    // Copying the black picture first wipes the previous curve, so the passes start from the same
    // window.
    c.draw(0, 0, picture);
    graphs::drawFigure(c, {seriesCurve(fr, f, false)});
  }
  state.SetLabel("budget 16 ms");
}
BENCHMARK(BM_SeriesDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
  // before that; a value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
