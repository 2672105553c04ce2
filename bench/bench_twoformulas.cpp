// A drawing that evaluates two formulas at every sample, as the area tool
// does, on a 1920 x 1080 screen at scale "1" and "10": once compiling each
// slot again before each evaluation (the slot protocol, through the cache
// of compiled texts), once evaluating two programs compiled beforehand.
// After the benchmarks it prints the ratio of the two beside its budget
// (within 2x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/compiledformula.h"
#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzxpolimath.h"

using namespace graphs;

namespace {

constexpr int screenW = 1920, screenH = 1080;

struct Scene {
  PlotFrame frame;
  CompiledFormula f, g;

  explicit Scene(int scaleItem) {
    frame.clientWidth = screenW;
    frame.clientHeight = screenH;
    frame.unitaGriglia = screenW / 20;
    frame.readScales(scaleItem, scaleItem);
    frame.computeOrigin();
    std::string stored;
    verificaFunzione("x^3 + 2x^2 - x - 2", 1, 0, stored);
    f = compileFormula(expressionSlots[0], 1);
    verificaFunzione("2sin(x) + 1", 1, 1, stored);
    g = compileFormula(expressionSlots[1], 1);
  }

  // Both slots compiled again at each sample, as the Parts' protocol does.
  GraphDrawing recompiling() const {
    return drawGraph(frame, [](Single x) {
      compileSlot(0);
      const Sample a = evaluateAt(x);
      compileSlot(1);
      const Sample b = evaluateAt(x);
      return Sample{a.value - b.value, a.ok && b.ok};
    });
  }

  // The same evaluations on two programs compiled once.
  GraphDrawing compiledOnce() const {
    return drawGraph(frame, [this](Single x) {
      const Single a = f.at(x);
      const bool aOk = pointDefined && parseOk;
      const Single b = g.at(x);
      return Sample{a - b, aOk && pointDefined && parseOk};
    });
  }
};

void BM_TwoSlotsRecompiled(benchmark::State& state) {
  const Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scene.recompiling());
}

void BM_TwoFormulasCompiledOnce(benchmark::State& state) {
  const Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scene.compiledOnce());
}

// The least time of a few runs of a drawing, in seconds.
template <typename F>
double leastTime(F draw) {
  double best = 1e9;
  for (int k = 0; k < 15; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(draw());
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    best = std::min(best, d.count());
  }
  return best;
}

void printRatios() {
  for (int item : {3, 6}) {
    const Scene scene(item);
    const double slow = leastTime([&] { return scene.recompiling(); });
    const double fast = leastTime([&] { return scene.compiledOnce(); });
    std::printf(
        "scale \"%s\": compiling two slots at each sample %.3f ms, compiled once %.3f ms: "
        "ratio %.2f (budget 2)\n",
        item == 3 ? "1" : "10", slow * 1e3, fast * 1e3, slow / fast);
  }
}

}  // namespace

// Scale items: 3 is "1", 6 is "10".
BENCHMARK(BM_TwoSlotsRecompiled)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoFormulasCompiledOnce)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  angleFactor = 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printRatios();
  return 0;
}
