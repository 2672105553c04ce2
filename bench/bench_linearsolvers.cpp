// One click of an up-down of the linear inequalities and of the algebraic
// inequalities on a 1920 x 1080 screen: the graph bitmap with its title and
// coloured curve, the circle of 360 coloured chords, the chord and marks
// and the two sets; the parabola's picture and the texts. A held arrow
// repeats every 33 ms or so: budget 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "trigonometry/disequalinearimath.h"
#include "trigonometry/disequamath.h"

using namespace trigonometry;

namespace {

constexpr int screenW = 1920, screenH = 1080;

void BM_LinearInequalityClick(benchmark::State& state) {
  const SolverFrame frame{screenW, screenH, screenW / 8};
  QImage graph = platform::makeBitmap(screenW / 2, screenH / 2, Qt::black);
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas g(&graph), w(&window);
  const graphs::CellMeasure measure;
  Extended c = -0.5L;
  for (auto _ : state) {
    c += 0.01L;
    if (c > 0.5L) c = -0.5L;
    const LinearSolution s = solveLinearTrig(1, -1.5L, c, true);
    const std::string title = linearInequalityTitle("1.00", "-1.50", "0.50", 1, -1.5L, c, "sin");
    graphs::drawFigure(
        g, linearGraphFrame(frame, title, measure.width(title, graphs::TextFont::bold)));
    graphs::drawFigure(g, signedCurve(frame, 1, -1.5L, c));
    w.copyRect(QRect(screenW / 2, 0, screenW / 2, screenH / 2), graph,
               QRect(0, 0, screenW / 2, screenH / 2));
    graphs::drawFigure(w, signedCircle(frame, 1, -1.5L, c));
    graphs::drawFigure(w, inequalityChordAndMarks(frame, 1, -1.5L, c, s));
    benchmark::DoNotOptimize(linearInequalitySets(1, -1.5L, c, s));
    benchmark::DoNotOptimize(window.bits());
  }
  state.SetLabel("budget 5 ms");
}

void BM_AlgebraicClick(benchmark::State& state) {
  QImage plot = platform::makeBitmap(screenW / 2, screenH, Qt::black);
  platform::Canvas p(&plot);
  const InequalityWords words{"per", "sempre", "mai"};
  Single c = -3;
  for (auto _ : state) {
    c += 0.01f;
    if (c > 3) c = -3;
    benchmark::DoNotOptimize(algebraicInequality(6, -2, c, words));
    graphs::drawFigure(p, parabolaFigure(screenW, screenH, 6, -2, c));
    benchmark::DoNotOptimize(plot.bits());
  }
  state.SetLabel("budget 5 ms");
}

}  // namespace

BENCHMARK(BM_LinearInequalityClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlgebraicClick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
