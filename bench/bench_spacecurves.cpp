// The space-curve tool on a 1920 x 1080 screen: one tick of the conical
// helix at d 100 x 100 (three compilations and evaluations, one segment
// drawn on the window's picture), and the 10,001 ticks back to back. The
// budgets: 1 ms a tick, 200 ms for the 10,001 (the timer takes 156 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/sharedstate.h"
#include "core/vgenerale.h"
#include "graphs/curveentry.h"
#include "graphs/figurecanvas.h"
#include "graphs/funzcurvetredmath.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

constexpr int W = 1920, H = 1080;

void startHelix(CurvetredModel& m) {
  resetSharedState();
  m.create(W);
  m.activate(W, H);
  CurveDialogModel dlg(spaceDialog(0), spaceCurveTexts(spaceDefaults()));
  dlg.chooseExample(1);  // the conical helix
  dlg.setD(100);
  dlg.setMultiplierItem(2);
  CurveTexts t;
  dlg.ok(t);
  m.confirm(0, dlg.checked(), dlg.d(), dlg.multiplier());
  m.startDrawing(W, H, false);
}

void drawTick(platform::Canvas& canvas, const CurveTick& k) {
  if (k.segment) drawFigure(canvas, {lineShape(Colour::yellow, k.segment->a, k.segment->b)});
}

void BM_SpaceCurveTick(benchmark::State& state) {
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  CurvetredModel m;
  startHelix(m);
  for (auto _ : state) {
    if (!m.run().running()) {
      state.PauseTiming();
      startHelix(m);
      state.ResumeTiming();
    }
    drawTick(canvas, m.tick(W, H));
  }
  state.SetLabel("budget 1 ms a tick");
}

void BM_SpaceCurve10001Ticks(benchmark::State& state) {
  QImage window = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&window);
  CurvetredModel m;
  for (auto _ : state) {
    state.PauseTiming();
    startHelix(m);
    state.ResumeTiming();
    while (m.run().running()) drawTick(canvas, m.tick(W, H));
  }
  state.SetLabel("budget 200 ms");
}

}  // namespace

BENCHMARK(BM_SpaceCurveTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpaceCurve10001Ticks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
