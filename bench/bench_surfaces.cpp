// The surfaces tool on a 1920 x 1080 screen: a full drawing, every tick
// back to back with its cells drawn into the window's picture: the default
// surface at low resolution (1,444 ticks, 22.6 s on the timer) and the
// waves at high resolution with the hidden lines removed (5,551 ticks,
// 87 s on the timer). The budget: a tick well within its 15.625 ms period,
// so the whole drawing within 1/100 of the timer's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/sharedstate.h"
#include "core/vgenerale.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/funzsupermath.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

constexpr int W = 1920, H = 1080;

void fullDrawing(benchmark::State& state, const char* formula, SurfaceSettings settings,
                 const char* label) {
  resetSharedState();
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  SuperModel m;
  m.create(W);
  m.activate(W, H);
  checkText(formula, 3);
  m.confirm(expressionText);
  long ticks = 0;
  for (auto _ : state) {
    m.startDrawing(settings, W, H);
    while (m.run().running()) {
      const SurfaceTick t = m.tick(W, H);
      if (!t.figure.empty()) drawFigure(canvas, t.figure);
      ++ticks;
    }
  }
  state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
  state.SetLabel(label);
}

void BM_SurfaceDefaultLow(benchmark::State& state) {
  fullDrawing(state, surfaceDefaultText, {1, false, 0}, "budget 226 ms");
}

void BM_SurfaceWavesHighHidden(benchmark::State& state) {
  fullDrawing(state, surfaceExamples[6], {2, true, 1}, "budget 870 ms");
}

}  // namespace

BENCHMARK(BM_SurfaceDefaultLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceWavesHighHidden)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
