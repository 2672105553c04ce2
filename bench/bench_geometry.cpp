// The vector tools on a 1920 x 1080 screen: one frame of the slide of the
// second vector (the old and the new copy's region restored from the
// picture, the new copy drawn), and the icon's oblique view of the vector
// product drawn and copied to its panel. Each is printed beside its budget
// (1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "geometry/immivetmath.h"
#include "geometry/vettorimath.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

using namespace geometry;

namespace {

constexpr int screenW = 1920, screenH = 1080;

VectorModel defaults(int operation) {
  VectorModel m;
  m.create(screenW, screenH, 30, 26);
  commitDativet(openDativet(m, operation), m);
  NewDrawingChoice c;
  c.operation = operation;
  c.inputByDialog = true;
  m.dialogDrawing(c);
  return m;
}

QRect rect(const PixelBox& b) {
  return platform::edgeRect(b.left, b.top, b.right, b.bottom);
}

void BM_SlideFrame(benchmark::State& state) {
  VectorModel m = defaults(resultantOp);
  m.startX[1] = 100;  // a long slide
  m.startY[1] = 100;
  const VectorRun run = m.result();
  QImage back = platform::makeBitmap(screenW, screenH, Qt::black);
  QImage window = back.copy();
  platform::Canvas b(&back), w(&window);
  drawFigure(b, m.grid());
  drawFigure(b, run.picture);
  std::size_t i = 0;
  PixelBox previous;
  for (auto _ : state) {
    const Figure& frame = run.slide[i];
    const PixelBox now = figureBounds(frame);
    const QRect region = rect(unite(previous, now));
    w.copyRect(region, back, region);
    drawFigure(w, frame);
    previous = now;
    i = (i + 1) % run.slide.size();
  }
  state.SetLabel("budget 1 ms (one frame), " + std::to_string(run.slide.size()) + " frames");
}

void BM_IconView(benchmark::State& state) {
  VectorModel m = defaults(productOp);
  m.layer.chooseIconSize(IconSize::enlarged);
  const VectorRun run = m.result();
  const int side = m.layer.iconSide();
  QImage icon = platform::makeBitmap(4 * (screenH / 6), 4 * (screenH / 6), Qt::black);
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas i(&icon), w(&window);
  const Point at = m.layer.iconPosition();
  for (auto _ : state) {
    drawFigure(i, run.icon);
    w.copyRect(platform::edgeRect(at.x, at.y, at.x + side, at.y + side), icon,
               QRect(0, 0, side, side));
  }
  state.SetLabel("budget 1 ms");
}

}  // namespace

BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconView)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
