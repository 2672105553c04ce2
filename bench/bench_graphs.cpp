// The function graph tool with the default cubic on a 1920 x 1080 and a
// 3840 x 2160 screen: a full drawing of f (with |f| and the zero search), of
// f', of f'', one tick of the tangent animation, and the same drawings at
// scale "10". Each figure is printed beside its budget and beside two
// references measured in the same run: copying one full picture and
// drawing one 1920-point polyline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzxpolimath.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"

using namespace graphs;

namespace {

// The references, in milliseconds, measured before the drawings.
struct References {
  // They stay 0 until measureReferences fills them, and label prints them, so the measuring must
  // come before any benchmark runs. The polyline is measured at 1920 x 1080 only and is quoted for
  // both screens.
  double copy1080 = 0, copy2160 = 0, polyline = 0;
} references;

// The best of a few timed runs of a piece of work, in milliseconds.
template <typename Work>
double bestTime(Work work) {
  using clock = std::chrono::steady_clock;
  double best = 1e300;
  const auto until = clock::now() + std::chrono::milliseconds(100);
  // At least five runs, then more until 100 ms have passed or 1000 runs are done. Work of 30 ms is
  // past the limit after four runs and still gets its fifth; work of 0.05 ms stops at 1000 runs
  // after about 50 ms.
  for (int run = 0; run < 5 || (run < 1000 && clock::now() < until); ++run) {
    const auto start = clock::now();
    work();
    // The minimum is kept because interruptions by the system can only lengthen a run.
    best = std::min(best, std::chrono::duration<double, std::milli>(clock::now() - start).count());
  }
  return best;
}

// 1920 points across the screen, as a curve is drawn: one per column.
std::vector<QPoint> curvePoints() {
  std::vector<QPoint> points;
  // The heights stay between 140 and 940, so the whole curve lies inside a picture 1080 pixels
  // high.
  for (int x = 0; x < 1920; ++x)
    points.emplace_back(x, 540 + static_cast<int>(std::lround(400 * std::sin(x / 150.0))));
  return points;
}

void measureReferences() {
  for (auto [w, h, out] : {std::tuple{1920, 1080, &references.copy1080},
                           std::tuple{3840, 2160, &references.copy2160}}) {
    const QImage picture = platform::makeBitmap(w, h, Qt::black);
    *out = bestTime([&] {
      // QImage::copy duplicates the pixels, where a plain assignment would only share them and
      // cost next to nothing. Reading constBits does not detach the image.
      QImage copy = picture.copy();
      benchmark::DoNotOptimize(copy.constBits());
    });
  }
  QImage picture = platform::makeBitmap(1920, 1080, Qt::black);
  platform::Canvas canvas(&picture);
  canvas.setPenColor(colours::yellow);
  const std::vector<QPoint> points = curvePoints();
  references.polyline = bestTime([&] {
    canvas.polyline(points);
    benchmark::DoNotOptimize(picture.constBits());
  });
}

// Heights above 1080 are set beside the copy of the large picture, the others beside the small
// one. The text is returned as a string, which copies it out of the local buffer; snprintf cuts
// anything past 159 characters.
std::string label(const char* budget, int height) {
  char text[160];
  std::snprintf(text, sizeof text, "budget %s; one picture copy %.2f ms, one polyline %.3f ms",
                budget, height > 1080 ? references.copy2160 : references.copy1080,
                references.polyline);
  return text;
}

// The pictures and coordinate frame of one simulated window. The compiled formula is not a member:
// it lives in the engine's shared slot 0, so compiling another formula there would change what an
// existing Scene draws.
struct Scene {
  PlotFrame frame;
  QImage window, absPicture;
  QImage graphPicture, derivativePicture, secondPicture, combined;

  // The sizes and the grid unit (96 pixels at width 1920, 192 at 3840) are set before the scales
  // are read and the origin is computed. The four saved pictures stay null until drawF fills them.
  Scene(int scaleItem, int screenW, int screenH)
      : window(platform::makeBitmap(screenW, screenH, Qt::black)),
        absPicture(platform::makeBitmap(screenW, screenH, Qt::black)) {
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
  // saved pictures (sharing their pixels until drawn on), the zero search.
  void drawF() {
    platform::Canvas win(&window);
    disegnaAssi(win, frame, false);
    // Taken after the axes and before the yellow curve, so that |f| gets the same background
    // without f on it.
    absPicture = window;
    const Evaluator f = engineEvaluator();
    const GraphDrawing g = drawGraph(frame, f);
    win.setPenColor(colours::yellow);
    drawSegments(win, g.f);
    platform::Canvas abs(&absPicture);
    abs.setPenColor(colours::aqua);
    drawSegments(abs, g.absF);
    // All four start from the finished picture of f. The derivatives can then be drawn over f
    // independently of each other, and combined has a base on which to gather both.
    graphPicture = window;
    derivativePicture = graphPicture;
    secondPicture = graphPicture;
    combined = graphPicture;
    // The zeros found are not drawn; DoNotOptimize only keeps the search from being dropped as
    // unused.
    benchmark::DoNotOptimize(searchZeros(frame, enginePreciseEvaluator(), g.end));
  }

  // Needs an earlier drawF, which supplies derivativePicture. From the second call on, that
  // picture already holds f', so the same segments are drawn over themselves and the work stays
  // the same.
  void drawFirst() {
    platform::Canvas win(&window);
    drawPicture(win, derivativePicture, platform::CopyMode::Copy);
    const Evaluator f = engineEvaluator();
    win.setPenColor(colours::lime);
    const CurveDrawing d = drawDerivative(frame, f);
    drawSegments(win, d.segments);
    derivativePicture = window;
    // With Or, black pixels leave combined as it was and coloured ones add their bits. Repeating
    // the copy changes nothing, and f'' can be added later without erasing f'.
    platform::Canvas(&combined).draw(0, 0, derivativePicture, platform::CopyMode::Or);
    benchmark::DoNotOptimize(searchExtrema(frame, enginePreciseEvaluator(), d.end));
  }

  // Starts from secondPicture, which drawF took from the picture of f, so f' does not appear here.
  // Both the curve and the search use the precise evaluator, while drawFirst draws with the
  // ordinary one.
  void drawSecond() {
    platform::Canvas win(&window);
    drawPicture(win, secondPicture, platform::CopyMode::Copy);
    const PreciseEvaluator f = enginePreciseEvaluator();
    win.setPenColor(colours::fuchsia);
    drawSegments(win, drawSecondDerivative(frame, f).segments);
    secondPicture = window;
    platform::Canvas(&combined).draw(0, 0, secondPicture, platform::CopyMode::Or);
    benchmark::DoNotOptimize(searchInflections(frame, f));
  }
};

// The drawing of f before the loop is not timed; it prepares the saved pictures that cases 1 and 2
// build on. The benchmark's arguments are the width and then the height.
void fullDrawing(benchmark::State& state, int scaleItem, int which, const char* budget) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Scene scene(scaleItem, w, h);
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
  state.SetLabel(label(budget, h));
}

const char* drawingBudget(const benchmark::State& state) {
  return state.range(1) > 1080 ? "16 ms" : "4 ms";
}

// Scale item 3 is the scale "1"; the Scale10 variants below pass item 6 and have a fixed budget,
// since they run on the smaller screen only.
void BM_GraphOfF(benchmark::State& s) {
  fullDrawing(s, 3, 0, drawingBudget(s));
}
void BM_FirstDerivative(benchmark::State& s) {
  fullDrawing(s, 3, 1, drawingBudget(s));
}
void BM_SecondDerivative(benchmark::State& s) {
  fullDrawing(s, 3, 2, drawingBudget(s));
}
void BM_GraphOfF_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 0, "100 ms");
}
void BM_FirstDerivative_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 1, "100 ms");
}
void BM_SecondDerivative_Scale10(benchmark::State& s) {
  fullDrawing(s, 6, 2, "100 ms");
}

// The references themselves.
void BM_CopyOnePicture(benchmark::State& state) {
  const QImage picture = platform::makeBitmap(static_cast<int>(state.range(0)),
                                              static_cast<int>(state.range(1)), Qt::black);
  for (auto _ : state) {
    QImage copy = picture.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
void BM_Polyline1920Points(benchmark::State& state) {
  QImage picture = platform::makeBitmap(1920, 1080, Qt::black);
  platform::Canvas canvas(&picture);
  canvas.setPenColor(colours::yellow);
  const std::vector<QPoint> points = curvePoints();
  for (auto _ : state) {
    canvas.polyline(points);
    benchmark::DoNotOptimize(picture.constBits());
  }
}

// One tick: the saved f' picture restored, one sample of f', the tangent.
void BM_TangentTick(benchmark::State& state) {
  Scene scene(3, 1920, 1080);
  scene.drawF();
  platform::Canvas win(&scene.window);
  platform::Canvas deriv(&scene.derivativePicture);
  deriv.setPenColor(colours::lime);
  TangentAnimation animation;
  KeptExpression kept;
  // Captured after the Scene has compiled the cubic. Each tick below runs inside a Use of it, in a
  // block of its own that closes before any drawing starts.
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
    // A finished animation starts again within the same iteration, which draws nothing but still
    // counts as a tick. Clearing regionValid makes the next drawn tick restore the whole window.
    if (t.ended) {
      animation.start(scene.frame, f);
      regionValid = false;
      continue;
    }
    // The region is kept here, because the last tangent is still on the window and has yet to be
    // erased.
    if (!t.draw) continue;
    // As the tool does: the f' picture restored where the last tangent was.
    if (regionValid)
      drawPicture(win, scene.derivativePicture, platform::CopyMode::Copy, region);
    else
      drawPicture(win, scene.derivativePicture, platform::CopyMode::Copy);
    // The new piece of f' goes onto the saved picture after the restore, so it reaches the window
    // only with the next one.
    drawSegment(deriv, t.derivative);
    win.setPenColor(colours::red);
    drawSegment(win, t.tangent);
    // The union serves both purposes of the next restore: it erases this tangent and brings in the
    // piece of f' just added. With the tangent's bounds alone, parts of the f' curve could be
    // missing from the window.
    region = segmentBounds(t.tangent) | segmentBounds(t.derivative);
    regionValid = true;
  }
  state.SetLabel(label("0.2 ms", 1080));
}

}  // namespace

// The macro begins with an arrow so that it can follow BENCHMARK(...) directly. Each Args pair is
// one run, read back as range(0) for the width and range(1) for the height.
#define SCREENS ->Args({1920, 1080})->Args({3840, 2160})
BENCHMARK(BM_CopyOnePicture) SCREENS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline1920Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphOfF) SCREENS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDerivative) SCREENS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondDerivative) SCREENS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TangentTick)->Unit(benchmark::kMicrosecond);
// One screen only, but the pair must still be given, because fullDrawing reads both ranges.
BENCHMARK(BM_GraphOfF_Scale10)->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDerivative_Scale10)->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondDerivative_Scale10)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Qt reads this variable when the application object is built, so it must be set first. A
  // platform chosen by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  angleFactor = 1;
  benchmark::Initialize(&argc, argv);
  // Placed after QApplication and before the benchmarks, whose labels quote the results.
  measureReferences();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
