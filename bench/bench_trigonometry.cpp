// A step of the animated trigonometric functions on a 1920 x 1080 screen
// with the tangent and the cotangent, near the quarter turn where their
// construction lines run far past the circle: what the previous step drew
// restored from the circle picture, the step drawn on the left half (clipped) and its graph
// segments on the window. Budget: 1 ms.
//
// A click of an up-down of the second-degree solvers on the same screen: the
// equations' circle background and two root constructions; the
// inequalities' bands combined with the graph by a bitwise or, the ring and
// its recoloured parts, the root directions. A held arrow repeats its click
// every few tens of milliseconds. Budget: 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/pascal.h"
#include "trigonometry/disequasecgradomath.h"
#include "trigonometry/equasecgradomath.h"
#include "trigonometry/funztrigmath.h"
#include "trigonometry/solverfigure.h"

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

const SolverFrame solverFrame{screenW, screenH - 60, screenW / 8};

QImage solverGraph() {
  QImage graph =
      platform::makeBitmap(solverFrame.graphWidth(), solverFrame.graphHeight(), Qt::black);
  platform::Canvas c(&graph);
  graphs::drawFigure(c, graphFigure(graphPictures(solverFrame, coefficientGraph(), sineIndex, 40)));
  return graph;
}

void BM_QuadraticEquationClick(benchmark::State& state) {
  const QImage graph = solverGraph();
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas win(&window);
  for (auto _ : state) {
    const QuadraticEquationResult r = solveQuadraticTrig(sineIndex, 1, -1.5, 0.5, {});
    const CircleBackground b = circleBackground(solverFrame);
    win.copyRect(QRect(b.graph.destX, 0, b.graph.width, b.graph.height), graph,
                 QRect(0, 0, b.graph.width, b.graph.height));
    graphs::Figure f{graphs::rectangleShape(graphs::Colour::black, graphs::Colour::black, {0, 0},
                                            {b.background.right, b.background.bottom})};
    addLines(f, b.axes);
    addArcs(f, {b.circle});
    for (const RootConstruction& root : r.constructions) {
      const RootPicture p = rootPicture(solverFrame, sineIndex, root);
      addLines(f, p.rays);
      addArcs(f, p.arcs);
      addLines(f, p.marks);
    }
    graphs::drawFigure(win, f);
    benchmark::DoNotOptimize(window.bits());
  }
  state.SetLabel("budget 5 ms");
}

void BM_QuadraticInequalityClick(benchmark::State& state) {
  const QImage graph = solverGraph();
  QImage window = platform::makeBitmap(screenW, screenH, Qt::black);
  platform::Canvas win(&window);
  for (auto _ : state) {
    const QuadraticInequalityResult r = solveInequality(sineIndex, -1, 0, 0.25);
    const InequalityPicture p = inequalityPicture(solverFrame, sineIndex, -1, 0, 0.25, r);
    QImage band = platform::makeBitmap(graph.width(), graph.height(), Qt::black);
    {
      platform::Canvas c(&band);
      const Colour colours[2] = {p.whole, p.between};
      for (size_t i = 0; i < p.bands.size() && i < 2; ++i) {
        c.setBrush({graphs::qColour(ink(colours[i])), platform::BrushStyle::Solid});
        const Box& x = p.bands[i];
        c.fillRect(QRect(x.left, x.top, x.right - x.left, x.bottom - x.top));
      }
    }
    QImage composite = graph.copy();
    platform::Canvas(&composite).draw(0, 0, band, platform::CopyMode::Or);
    win.draw(solverFrame.graphLeft(), 0, composite);
    const int side = p.ringBitmap.right;
    QImage ring = platform::makeBitmap(side + 1, side + 1, Qt::black);
    const graphs::Point s{side, side / 2};
    platform::Canvas ringCanvas(&ring);
    graphs::drawFigure(ringCanvas,
                       {graphs::arcShape(ink(p.ringInner), {0, 0}, {side, side}, s, s)});
    graphs::Figure f;
    addArcs(f, {p.ring});
    graphs::drawFigure(win, f);
    for (const Copy& c : p.ringCopies)
      win.copyRect(QRect(c.destX, c.destY, c.width, c.height), ring,
                   QRect(c.sourceX, c.sourceY, c.width, c.height));
    graphs::Figure rest;
    addLines(rest, p.axes);
    addArcs(rest, {p.circle});
    addLines(rest, p.radii);
    addLines(rest, p.graphMarks);
    graphs::drawFigure(win, rest);
    benchmark::DoNotOptimize(window.bits());
  }
  state.SetLabel("budget 5 ms");
}

}  // namespace

BENCHMARK(BM_QuadraticEquationClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuadraticInequalityClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FunctionStep)->Arg(20)->Arg(39)->Arg(41)->Arg(79)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
