// The calculus figures on a 1920 x 1080 screen: a step of the strip sums at
// 130 strips with both kinds of rectangles (260 flood fills), and a step of
// the polygon areas at 200 sides with both polygons. Each figure is printed
// beside its budget (one frame of 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "calculus/poligonimath.h"
#include "calculus/trapezoidimath.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

using namespace calculus;

namespace {

constexpr int screenW = 1920, screenH = 1080;

// The base picture copied onto the working picture, the rectangles drawn,
// the working picture copied to the window.
void BM_StripsStep(benchmark::State& state) {
  TrapModel m;
  m.create(screenW, screenH, screenW);
  QImage base = platform::makeBitmap(screenW / 2, screenH, Qt::black);
  QImage working = base.copy();
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  {
    platform::Canvas b(&base);
    drawFigure(b, trapBase(screenW, screenH, m.s0, 14));
  }
  m.reset(bothKinds, screenW);
  while (m.n < maxStrips) m.mouseDown();
  platform::Canvas w(&working), win(&window);
  for (auto _ : state) {
    w.draw(0, 0, base);
    drawFigure(w, m.step(bothKinds, screenW, screenH));
    win.draw(0, 0, working);
  }
  state.SetLabel("budget 16 ms (one frame)");
}

// The picture redrawn and copied to the window.
void BM_AreasStep(benchmark::State& state) {
  PolygonModel m(PolygonTool::area);
  m.create(screenW);
  QImage picture = platform::makeBitmap(screenW / 2, screenH, Qt::black);
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas p(&picture), win(&window);
  drawFigure(p, m.paint(bothKinds, screenW, screenH));
  while (m.n < maxSteppedSides) m.step(bothKinds, screenW, screenH);
  for (auto _ : state) {
    drawFigure(p, m.step(bothKinds, screenW, screenH));
    win.draw(0, 0, picture);
  }
  state.SetLabel("budget 16 ms (one frame)");
}

}  // namespace

BENCHMARK(BM_StripsStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreasStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
