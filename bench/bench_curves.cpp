// The parametric curve tool on a 1920 x 1080 screen: one tick of the
// default curve (the two formulas evaluated, one segment drawn on the
// window's picture), and the 10,001 ticks of d 100 x 100 back to back. The
// budgets: 1 ms a tick, 200 ms for the 10,001 (the timer itself takes 156 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/vgenerale.h"
#include "graphs/curveentry.h"
#include "graphs/figurecanvas.h"
#include "graphs/funzparamath.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

constexpr int W = 1920, H = 1080;

// The default curve confirmed with d and the multiplier's item, started.
void startDefault(ParaModel& m, int d, int multiplierItem) {
  resetSharedState();
  m.create(W);
  m.activate(W, H);
  CurveDialogModel dlg(paraDialog(), paraDefaults());
  dlg.setD(d);
  dlg.setMultiplierItem(multiplierItem);
  CurveTexts t;
  dlg.ok(t);
  const auto& c = dlg.checked();
  m.confirm({c[0], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
  m.startCurve(3, 3, W, H, true, false);
}

void drawTick(platform::Canvas& canvas, const CurveTick& k) {
  if (k.segment) drawFigure(canvas, {lineShape(Colour::yellow, k.segment->a, k.segment->b)});
}

void BM_ParaTick(benchmark::State& state) {
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  ParaModel m;
  startDefault(m, 100, 2);
  for (auto _ : state) {
    if (!m.run().running()) {
      state.PauseTiming();
      startDefault(m, 100, 2);
      state.ResumeTiming();
    }
    drawTick(canvas, m.tickCurve(W, H));
  }
  state.SetLabel("budget 1 ms a tick");
}

void BM_Para10001Ticks(benchmark::State& state) {
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  ParaModel m;
  for (auto _ : state) {
    state.PauseTiming();
    startDefault(m, 100, 2);
    state.ResumeTiming();
    while (m.run().running()) drawTick(canvas, m.tickCurve(W, H));
  }
  state.SetLabel("budget 200 ms");
}

}  // namespace

BENCHMARK(BM_ParaTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Para10001Ticks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
