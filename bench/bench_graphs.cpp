// The function graph tool on a 1920 x 1080 screen with the default cubic:
// a full drawing of f (with |f| and the zero search), of f', of f'', one
// tick of the tangent animation, and the same drawings at scale "10". Each
// figure is printed beside its budget (one frame of 16 ms; 1 ms for a tick,
// 100 ms for a drawing at scale "10").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzxpolimath.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

constexpr int screenW = 1920, screenH = 1080;

struct Scene {
  PlotFrame frame;
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  QImage absPicture = platform::makeBitmap(screenW, screenH, Qt::black);
  QImage graphPicture, derivativePicture, secondPicture, combined;

  explicit Scene(int scaleItem) {
    frame.clientWidth = screenW;
    frame.clientHeight = screenH;
    frame.unitaGriglia = screenW / 20;
    frame.readScales(scaleItem, scaleItem);
    frame.computeOrigin();
    std::string stored;
    verificaFunzione("x^3 + 2x^2 - x - 2", 1, 0, stored);
    compileSlot(0);
  }

  // The drawing of f as the tool does it: axes, the curve and |f|, the
  // saved pictures, the zero search.
  void drawF() {
    platform::Canvas win(&window);
    disegnaAssi(win, frame, false);
    absPicture = window.copy();
    const Evaluator f = engineEvaluator();
    const GraphDrawing g = drawGraph(frame, f);
    win.setPenColor(colours::yellow);
    drawSegments(win, g.f);
    platform::Canvas abs(&absPicture);
    abs.setPenColor(colours::aqua);
    drawSegments(abs, g.absF);
    graphPicture = window.copy();
    derivativePicture = graphPicture.copy();
    secondPicture = graphPicture.copy();
    combined = graphPicture.copy();
    benchmark::DoNotOptimize(searchZeros(frame, enginePreciseEvaluator(), g.end));
  }

  void drawFirst() {
    platform::Canvas win(&window);
    drawPicture(win, derivativePicture, platform::CopyMode::Copy);
    const Evaluator f = engineEvaluator();
    win.setPenColor(colours::lime);
    const CurveDrawing d = drawDerivative(frame, f);
    drawSegments(win, d.segments);
    derivativePicture = window.copy();
    platform::Canvas(&combined).draw(0, 0, derivativePicture, platform::CopyMode::Or);
    benchmark::DoNotOptimize(searchExtrema(frame, enginePreciseEvaluator(), d.end));
  }

  void drawSecond() {
    platform::Canvas win(&window);
    drawPicture(win, secondPicture, platform::CopyMode::Copy);
    const PreciseEvaluator f = enginePreciseEvaluator();
    win.setPenColor(colours::fuchsia);
    drawSegments(win, drawSecondDerivative(frame, f).segments);
    secondPicture = window.copy();
    platform::Canvas(&combined).draw(0, 0, secondPicture, platform::CopyMode::Or);
    benchmark::DoNotOptimize(searchInflections(frame, f));
  }
};

void fullDrawing(benchmark::State& state, int scaleItem, int which, const char* budget) {
  Scene scene(scaleItem);
  scene.drawF();
  for (auto _ : state) {
    switch (which) {
      case 0:
        scene.drawF();
        break;
      case 1:
        scene.drawFirst();
        break;
      default:
        scene.drawSecond();
        break;
    }
  }
  state.SetLabel(budget);
}

void BM_GraphOfF(benchmark::State& s) {
  fullDrawing(s, 3, 0, "budget 16 ms (one frame)");
}
void BM_FirstDerivative(benchmark::State& s) {
  fullDrawing(s, 3, 1, "budget 16 ms (one frame)");
}
void BM_SecondDerivative(benchmark::State& s) {
  fullDrawing(s, 3, 2, "budget 16 ms (one frame)");
}
void BM_GraphOfF_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 0, "budget 100 ms");
}
void BM_FirstDerivative_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 1, "budget 100 ms");
}
void BM_SecondDerivative_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 2, "budget 100 ms");
}

// One tick: the saved f' picture restored, one sample of f', the tangent.
void BM_TangentTick(benchmark::State& state) {
  Scene scene(3);
  scene.drawF();
  platform::Canvas win(&scene.window);
  platform::Canvas deriv(&scene.derivativePicture);
  deriv.setPenColor(colours::lime);
  TangentAnimation animation;
  KeptExpression kept;
  kept.capture();
  const Evaluator f = engineEvaluator();
  animation.start(scene.frame, f);
  QRect region;
  bool regionValid = false;
  for (auto _ : state) {
    TangentAnimation::Tick t;
    {
      KeptExpression::Use use(kept);
      t = animation.tick(f);
    }
    if (t.ended) {
      animation.start(scene.frame, f);
      regionValid = false;
      continue;
    }
    if (!t.draw) continue;
    // As the tool does: the f' picture restored where the last tangent was.
    if (regionValid)
      drawPicture(win, scene.derivativePicture, platform::CopyMode::Copy, region);
    else
      drawPicture(win, scene.derivativePicture, platform::CopyMode::Copy);
    drawSegment(deriv, t.derivative);
    win.setPenColor(colours::red);
    drawSegment(win, t.tangent);
    region = segmentBounds(t.tangent) | segmentBounds(t.derivative);
    regionValid = true;
  }
  state.SetLabel("budget 1 ms");
}

}  // namespace

BENCHMARK(BM_GraphOfF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDerivative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondDerivative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TangentTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphOfF_Scale10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDerivative_Scale10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondDerivative_Scale10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  angleFactor = 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
