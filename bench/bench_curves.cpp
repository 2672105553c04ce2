// The parametric curve tool on a 1920 x 1080 screen: one tick of the
// default curve (the two formulas evaluated, one segment drawn on the
// window's picture), and the 10,001 ticks of d 100 x 100 back to back; the
// same through the window Tfpara itself (its Timer1Timer: the tick, the
// segment on the window's picture, the window updated only in the
// segment's rectangle, the progress bar). The budgets: 1 ms a tick, 200 ms
// for the 10,001 (the timer itself takes 156 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSize>
#include <memory>

#include "core/vgenerale.h"
#include "graphs/curveentry.h"
#include "graphs/figurecanvas.h"
#include "graphs/funzpara.h"
#include "graphs/funzparamath.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"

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

// The window of the tool, 1920 x 1080, with the default curve confirmed at
// d 100 x 100 and started.
std::unique_ptr<Tfpara> startWindow() {
  resetSharedState();
  platform::TickSource::setManual(true);
  platform::setScreenSize(QSize(W, H));
  toolWidth = W;
  toolHeight = H;
  auto w = std::make_unique<Tfpara>(nullptr);
  w->show();
  CurveDialogModel dlg(paraDialog(), w->texts());
  dlg.setD(100);
  dlg.setMultiplierItem(2);
  dlg.ok(w->texts());
  w->confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
  w->disegnaClick();
  return w;
}

void BM_TfparaWindowTick(benchmark::State& state) {
  std::unique_ptr<Tfpara> w = startWindow();
  for (auto _ : state) {
    if (!w->Timer1->enabled()) {
      state.PauseTiming();
      w.reset();
      w = startWindow();
      state.ResumeTiming();
    }
    w->Timer1Timer();
  }
  state.SetLabel("budget 1 ms a tick");
}

void BM_Tfpara10001WindowTicks(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Tfpara> w = startWindow();
    state.ResumeTiming();
    while (w->Timer1->enabled()) w->Timer1Timer();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  state.SetLabel("budget 200 ms");
}

}  // namespace

BENCHMARK(BM_ParaTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Para10001Ticks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TfparaWindowTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tfpara10001WindowTicks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
