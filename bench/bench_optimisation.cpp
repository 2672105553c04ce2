// One step of each maximum-and-minimum problem on a 1920 x 1080 client area
// (a key or an up-down click): the recompute, the labels and the drawing as
// the windows do it: the reflection and the refraction draw both bitmaps
// anew, the prism its figure, the viewing angle only its moving parts over
// the bitmaps, the inscribed figures their graph bitmap and the figure over
// the cleared half. An activation of an inscribed figure draws its graph
// bitmap as well. Each figure is printed beside the budget of one frame,
// 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "graphs/figurecanvas.h"
#include "optimisation/anvismaxmath.h"
#include "optimisation/camriflmath.h"
#include "optimisation/camrifrmath.h"
#include "optimisation/inscribedmath.h"
#include "optimisation/prismamath.h"
#include "optimisation/qusuqumath.h"
#include "optimisation/retinscrittomath.h"
#include "optimisation/rettangolomath.h"
#include "optimisation/trainscrittomath.h"
#include "optimisation/trinscrittomath.h"
#include "platform/canvas.h"

using namespace optimisation;

namespace {

constexpr int clientW = 1920, clientH = 1080;
constexpr const char* budget = "budget 16 ms (one frame)";

struct Window {
  QImage window = platform::makeBitmap(clientW, clientH, Qt::black);
  QImage figure = platform::makeBitmap(clientW / 2, clientH, Qt::black);
  QImage graph = platform::makeBitmap(clientW / 2, clientH / 2, Qt::black);
  platform::Canvas win{&window};
  platform::Canvas fig{&figure};
  platform::Canvas gr{&graph};
  graphs::CanvasMeasure measure;

  void show(const Split& s, const Figure& moving) {
    win.draw(0, 0, figure);
    win.draw(s.graphAt().x, s.graphAt().y, graph);
    graphs::drawFigure(win, moving);
  }
};

// Right and Left in turn, so that the position moves and comes back.
Arrow nextArrow(int& n, Arrow plus, Arrow minus) {
  return (n++ & 1) ? minus : plus;
}

void BM_ReflectionStep(benchmark::State& state) {
  Window w;
  CrifleModel model;
  model.create(clientW, clientH);
  int n = 0;
  for (auto _ : state) {
    model.keyDown(nextArrow(n, Arrow::Right, Arrow::Left));
    graphs::drawFigure(w.fig, model.figureBitmap(w.measure));
    graphs::drawFigure(w.gr, model.graphBitmap(w.measure));
    w.show(model.split(), model.movingParts(w.measure));
    benchmark::DoNotOptimize(model.Label15.data());
  }
  state.SetLabel(budget);
}

void BM_RefractionStep(benchmark::State& state) {
  Window w;
  CrifraModel model;
  model.create(clientW, clientH);
  int n = 0;
  for (auto _ : state) {
    model.keyDown(nextArrow(n, Arrow::Up, Arrow::Down));
    graphs::drawFigure(w.fig, model.figureBitmap(w.measure));
    graphs::drawFigure(w.gr, model.graphBitmap(w.measure));
    w.show(model.split(), model.movingParts(w.measure));
    benchmark::DoNotOptimize(model.Label15.data());
  }
  state.SetLabel(budget);
}

void BM_PrismStep(benchmark::State& state) {
  Window w;
  PrismModel model;
  model.create(clientW, clientH);
  int n = 0;
  for (auto _ : state) {
    model.presiClick(model.presi.position + ((n++ & 1) ? -1 : 1));
    graphs::drawFigure(w.fig, model.figure(w.measure, true, true));
    w.win.draw(0, 0, w.figure);
    benchmark::DoNotOptimize(model.Label8.data());
  }
  state.SetLabel(budget);
}

void BM_ViewingAngleStep(benchmark::State& state) {
  Window w;
  VisioneModel model;
  model.create(clientW, clientH, 1080);
  graphs::drawFigure(w.fig, model.figureBitmap(w.measure));
  graphs::drawFigure(w.gr, model.graphBitmap(w.measure));
  int n = 0;
  for (auto _ : state) {
    model.keyDown(nextArrow(n, Arrow::Right, Arrow::Left));
    w.show(model.split(), model.movingParts(w.measure));
    benchmark::DoNotOptimize(model.Label2.data());
  }
  state.SetLabel(budget);
}

// The problems by their order in the menu.
const InscribedProblem& inscribed(std::int64_t i) {
  using Record = const InscribedProblem& (*)();
  static const Record records[] = {retinscrittoProblem, trinscrittoProblem, trainscrittoProblem,
                                   rettangoloProblem, qusuquProblem};
  return records[i]();
}

// A step: the recompute, the labels, the graph bitmap and the figure.
void BM_InscribedStep(benchmark::State& state) {
  Window w;
  InscribedModel model(inscribed(state.range(0)));
  model.create(clientW, clientH, 1920);
  graphs::drawFigure(w.gr, model.graphBitmap(w.measure));
  const Arrow plus = model.frame().keys == StepKeys::UpDown ? Arrow::Up : Arrow::Right;
  const Arrow minus = plus == Arrow::Up ? Arrow::Down : Arrow::Left;
  int n = 0;
  for (auto _ : state) {
    model.keyDown(nextArrow(n, plus, minus));
    w.win.draw(model.split().graphAt().x, 0, w.graph);
    graphs::drawFigure(w.win, model.paint(w.measure));
    benchmark::DoNotOptimize(model.labels.back().data());
  }
  state.SetLabel(budget);
}

// An activation: the graph bitmap drawn, the half cleared, the paint.
void BM_InscribedActivation(benchmark::State& state) {
  Window w;
  InscribedModel model(inscribed(state.range(0)));
  model.create(clientW, clientH, 1920);
  for (auto _ : state) {
    graphs::drawFigure(w.gr, model.graphBitmap(w.measure));
    w.win.draw(model.split().graphAt().x, 0, w.graph);
    graphs::drawFigure(w.win, model.clearFigureHalf());
    graphs::drawFigure(w.win, model.paint(w.measure));
    benchmark::ClobberMemory();
  }
  state.SetLabel(budget);
}

}  // namespace

BENCHMARK(BM_InscribedStep)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InscribedActivation)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReflectionStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefractionStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrismStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewingAngleStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
