// A step of the animated trigonometric functions on a 1920 x 1080 screen
// with the tangent and the cotangent, near the quarter turn where their
// construction lines run far past the circle: what the previous step drew
// restored from the circle picture, the step drawn on the left half (clipped) and its graph
// segments on the window. Budget: 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/pascal.h"
#include "trigonometry/funztrigmath.h"

using namespace trigonometry;

namespace {

constexpr int screenW = 1920, screenH = 1080;

void BM_FunctionStep(benchmark::State& state) {
  const int c = static_cast<int>(state.range(0));
  FunctionAnimation m;
  m.create(screenW, screenH, {8, 13});
  m.setFunctionCount(2);
  m.chooseFirst(tangentFunction);
  m.chooseSecond(cotangentFunction);
  m.start();
  const FunctionAnimation::Start s = m.start();
  QImage circle = platform::makeBitmap(screenW / 2, screenH, Qt::black);
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas pic(&circle), win(&window);
  graphs::drawFigure(pic, s.circlePicture);
  graphs::drawFigure(win, s.rightHalf);
  const AnimationGeometry& g = m.geometry();
  const FunctionChoice choice = m.choice();
  const int previousX = platform::RoundInt(g.radius * std::cos((c - 1) * M_PI / 80));
  const int previousY = platform::RoundInt(g.radius * std::sin((c - 1) * M_PI / 80));
  // What the previous step drew, restored from the circle picture.
  const std::vector<Box> previous =
      animationStep(g, choice, c - 1, previousX, previousY).drawnAreas(g);
  long area = 0;
  for (const Box& b : previous) area += long(b.right - b.left) * (b.bottom - b.top);
  state.counters["area"] = area;
  for (auto _ : state) {
    const AnimationStep step = animationStep(g, choice, c, previousX, previousY);
    for (const Box& b : previous) {
      const QRect r = platform::edgeRect(b.left, b.top, b.right, b.bottom);
      win.copyRect(r, circle, r);
    }
    graphs::drawFigure(win, step.quadro(g));
    graphs::drawFigure(win, step.window());
    benchmark::DoNotOptimize(window.bits());
  }
  state.SetLabel("budget 1 ms");
}

}  // namespace

BENCHMARK(BM_FunctionStep)->Arg(20)->Arg(39)->Arg(41)->Arg(79)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
