// The animations of the plane transformations on a 1920 x 1080 screen: one
// frame of each (planeBitmap restored, the construction lines, the image;
// the triangle, and the circle, sheared as 360 pixels in the shear), printed
// beside the 15.6 ms tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "geometry/geopassimath.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

using namespace geometry;

namespace {

constexpr int screenW = 1920, screenH = 1080;

void BM_AnimationFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const bool circle = state.range(1) != 0;
  GeoState s;
  s.create();
  s.isCircle = circle;
  s.sourceX = {15, circle ? 4.0f : 10.0f, 21, 21};
  s.sourceY = {11, circle ? 4.0f : 9.0f, 4, 4};
  s.currentSlot = 1;
  s.currentKind = kind;
  SlotParameters& p = s.slot(1);
  p.translationVector = p.rotationArcs = p.homothetyShowCentre = true;
  p.shearKX = 2;
  prepareStep(s);
  const std::vector<FramePoints> frames = animationFrames(s);
  const PlaneFrame plane = PlaneFrame::make(screenW, screenH, 1, 30, 40);
  const PlaneTextSizes sizes;
  QImage planeBitmap = platform::makeBitmap(screenW, screenH, Qt::black);
  QImage area = planeBitmap.copy();
  platform::Canvas b(&planeBitmap), w(&area);
  graphs::drawFigure(b, emptyPlane(plane, true, sizes));
  std::size_t i = 0;
  for (auto _ : state) {
    w.draw(0, 0, planeBitmap);
    graphs::drawFigure(w, drawFrame(s, frames[i], plane, sizes));
    i = (i + 1) % frames.size();
  }
  state.SetLabel("tick 15.6 ms, budget 4 ms; " + std::to_string(frames.size()) + " frames");
}

}  // namespace

BENCHMARK(BM_AnimationFrame)
    ->ArgsProduct({{kindTranslation, kindRotation, kindHomothety, kindScaling, kindShear}, {0, 1}})
    ->ArgNames({"kind", "circle"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
