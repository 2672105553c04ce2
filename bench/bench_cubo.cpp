// The cube window: one frame of each view as the window draws it (the
// cube's picture filled black, two side faces and the cap, the picture
// copied onto the window) on screens 1920 and 3840 pixels wide, where the
// cube grows with the screen. Each figure is printed beside its budget of
// 2 ms, the shortest timer interval (5 ms) and the 15.6 ms system tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "geometry/cubomath.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

using namespace geometry;

namespace {

void oneFrame(benchmark::State& state, int axis, int screenWidth) {
  const int W = screenWidth - 4, H = screenWidth * 9 / 16 - 120;
  CuboModel model(cubeGeometry(W, H, screenWidth, 30));
  QImage window = platform::makeBitmap(W, H, Qt::lightGray);
  QImage picture =
      platform::makeBitmap(model.geometry.pictureWidth, model.geometry.pictureHeight, Qt::black);
  platform::Canvas win(&window);
  platform::Canvas pic(&picture);
  pic.setPenColor(Qt::white);
  RotationSettings s;
  s.axis = {static_cast<Byte>(axis), 0, 0};
  s.quarterTurns = {3, 0, 0};
  model.acceptNewRotations(s);
  model.tick(axis);
  model.startRotation(1);
  for (auto _ : state) {
    TickResult t = model.tick(axis);
    if (!t.drawn) {  // the rotation ended: again from the start
      model.acceptNewRotations(s);
      model.tick(axis);
      model.startRotation(1);
      t = model.tick(axis);
    }
    graphs::drawFigure(pic, frameFigure(t.frame));
    win.draw(t.copyTo.x, t.copyTo.y, picture);
    benchmark::DoNotOptimize(window.constBits());
  }
  state.SetLabel("budget 2 ms; shortest interval 5 ms; system tick 15.6 ms");
}

void BM_FrameX_1920(benchmark::State& s) {
  oneFrame(s, axisX, 1920);
}
void BM_FrameY_1920(benchmark::State& s) {
  oneFrame(s, axisY, 1920);
}
void BM_FrameZ_1920(benchmark::State& s) {
  oneFrame(s, axisZ, 1920);
}
void BM_FrameX_3840(benchmark::State& s) {
  oneFrame(s, axisX, 3840);
}
void BM_FrameY_3840(benchmark::State& s) {
  oneFrame(s, axisY, 3840);
}
void BM_FrameZ_3840(benchmark::State& s) {
  oneFrame(s, axisZ, 3840);
}

}  // namespace

BENCHMARK(BM_FrameX_1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameY_1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameZ_1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameX_3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameY_3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameZ_3840)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
