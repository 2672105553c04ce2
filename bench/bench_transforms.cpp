// The transforms of functions and the graphical solution of equations with
// the default cubic on a 1920 x 1080 screen: the graph of f (two samples a
// pixel at scale "1"), its symmetric image (five), the roto-translated and
// the linear images (one), each with its drawing on a picture, at scales
// "1" and "10"; and a drawing of the equation tool. Budgets: 16 ms at scale
// "1", 100 ms at scale "10"; 16 ms for the equation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "core/colours.h"
#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzerimath.h"
#include "graphs/funztrasfmath.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

struct Scene {
  PlotFrame frame;
  QImage window;

  explicit Scene(int scaleItem) : window(platform::makeBitmap(1920, 1080, Qt::black)) {
    frame.clientWidth = 1920;
    frame.clientHeight = 1080;
    frame.unitaGriglia = 96;
    frame.readScales(scaleItem, scaleItem);
    frame.computeOrigin();
    std::string stored;
    verificaFunzione("x^3 + 2x^2 - x - 2", 1, 0, stored);
    compileSlot(0);
  }
  void draw(const CurveDrawing& d, QColor pen) {
    platform::Canvas win(&window);
    disegnaAssi(win, frame, false);
    win.setPenColor(pen);
    drawSegments(win, d.segments);
    benchmark::DoNotOptimize(window.constBits());
  }
};

void run(benchmark::State& state, int mode) {
  Scene s(static_cast<int>(state.range(0)));
  const Evaluator f = engineEvaluator();
  SymmetryParams sym{0, 0, 0, false};
  RotoParams roto{1, -1, 30, false};
  AffineParams aff;
  aff.c = {0, 2, 0, 0, 0, 1};
  for (auto _ : state) {
    switch (mode) {
      case 0:
        s.draw(drawTrasfGraph(s.frame, f), colours::yellow);
        break;
      case 1:
        s.draw(drawSymmetricImage(s.frame, sym, f), colours::lime);
        break;
      case 2:
        s.draw(drawRotoImage(s.frame, roto, f), colours::fuchsia);
        break;
      default:
        s.draw(drawAffineImage(s.frame, aff, f), colours::white);
        break;
    }
  }
  state.SetLabel(state.range(0) == 6 ? "budget 100 ms" : "budget 16 ms");
}

void BM_TrasfGraph(benchmark::State& state) {
  run(state, 0);
}
void BM_TrasfSymmetric(benchmark::State& state) {
  run(state, 1);
}
void BM_TrasfRoto(benchmark::State& state) {
  run(state, 2);
}
void BM_TrasfAffine(benchmark::State& state) {
  run(state, 3);
}

void BM_Equation(benchmark::State& state) {
  std::string label;
  checkEquation("ln x + x", label);
  compileSlot(0);
  ZeriModel m;
  m.confirm(1920, 1080);
  const PlotFrame frame = m.frame(1920, 1080, 96);
  QImage window = platform::makeBitmap(1920, 1080, Qt::black);
  const Evaluator f = engineEvaluator();
  for (auto _ : state) {
    platform::Canvas win(&window);
    disegnaAssi(win, frame, false);
    win.setPenColor(colours::yellow);
    drawSegments(win, drawEquation(frame, f).segments);
    benchmark::DoNotOptimize(window.constBits());
  }
  state.SetLabel("budget 16 ms");
}

}  // namespace

// Scale items 3 ("1") and 6 ("10").
BENCHMARK(BM_TrasfGraph)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrasfSymmetric)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrasfRoto)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrasfAffine)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Equation)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  angleFactor = 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
