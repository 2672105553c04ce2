// The searches of the function graph tool (zeros, extrema, inflection
// points) and the graph of f'' over sixty functions a class types, on a
// 1920 x 1080 screen at the scales "0.1", "1" and "10". Each benchmark runs
// one search over the whole set; the counters give the mean and the worst
// time of one function (budget: well under a second each; 500 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/funzxpolimath.h"

using namespace graphs;

namespace {

// One shared loop takes each formula in turn, compiles it into the engine's slot 0 and hands the
// plot geometry and a precise evaluator to the search under test. The four benchmarks differ only
// in the function they pass to that loop, and their argument selects the scale. Only the search is
// timed by the loop's own clock, which feeds the counters; the time the library reports for an
// iteration also includes checking and compiling all the formulas. Nothing is painted, so the
// figures are for the computation alone.
constexpr int screenW = 1920, screenH = 1080;

// The set mixes easy cases with hard ones: zeros where the curve touches the axis without crossing
// it, as (x - 1)^2 (x + 2) at 1, poles as in 1/(x^2 - 4), gaps in the domain as sqrt(x^2 - 1)
// between -1 and 1, corners from abs, the endless oscillation of sin(1/x) near 0, and the steep
// growth of exp(x^2). Each entry must pass the entry check, or the whole benchmark is skipped. The
// label in overTheSet states the count as plain text, so it must follow a change here.
const char* const functions[] = {"x^3 + 2x^2 - x - 2",
                                 "2x + 1",
                                 "x^2 - 2x - 3",
                                 "x^2 - 4",
                                 "x^4 - 5x^2 + 4",
                                 "x^5 - 32",
                                 "20x - x^3",
                                 "x^3",
                                 "x^6 - x",
                                 "(x - 1)^2 (x + 2)",
                                 "0.1x^4 - x^3 + x",
                                 "3 - x^2",
                                 "1/x",
                                 "x + 1/x",
                                 "1/(x^2 - 4)",
                                 "(x^2 - 1)/(x^2 + 1)",
                                 "(x + 1)/(x - 1)",
                                 "x/(x^2 + 1)",
                                 "1/(x^2 + 1)",
                                 "(x^3 - 1)/x",
                                 "x^2/(x - 2)",
                                 "1/((x - 1)(x + 3))",
                                 "sqrt(x)",
                                 "sqrt(x^2 + 1)",
                                 "sqrt(4 - x^2)",
                                 "sqrt(x^2 - 1)",
                                 "ln(x)",
                                 "ln(x^2)",
                                 "x ln(x)",
                                 "ln(x^2 + 1)",
                                 "ln(x)/x",
                                 "sqrt(x) - 2",
                                 "exp(x)",
                                 "exp(-x^2)",
                                 "exp(x) - 2",
                                 "x exp(-x)",
                                 "exp(x) - 50",
                                 "exp(1/x)",
                                 "x^2 exp(-x)",
                                 "exp(x)/x",
                                 "exp(-x) sin(3x)",
                                 "exp(x^2)",
                                 "exp(10x)",
                                 "sin(x)",
                                 "cos(x) + sin(2x)",
                                 "(sin(x))^2",
                                 "sin(x)^2",
                                 "sin(x)/x",
                                 "x sin(x)",
                                 "sin(1/x)",
                                 "sin(x) + cos(3x)/3",
                                 "1/(1 + exp(-x))",
                                 "abs(x) - 1",
                                 "abs(x^2 - 4)",
                                 "abs(sin(x))",
                                 "x abs(x)",
                                 "abs(x - 1) + abs(x + 1)",
                                 "abs(x^3 - x) - 0.1",
                                 "(x - 1)^3",
                                 "sin(10x) + x"};

// Only the coordinate frame is needed, as no picture is drawn. The grid unit is 1920/20 = 96
// pixels, and the sizes are set before the scales and the origin, as in the graph benchmark.
struct Scene {
  PlotFrame frame;
  explicit Scene(int scaleItem) {
    frame.clientWidth = screenW;
    frame.clientHeight = screenH;
    frame.unitaGriglia = screenW / 20;
    frame.readScales(scaleItem, scaleItem);
    frame.computeOrigin();
  }
};

// Runs the search over every formula once per iteration. The totals are kept across iterations, so
// two iterations give a mean over 120 runs and the worst of those 120.
template <class Search>
void overTheSet(benchmark::State& state, Search search) {
  const Scene scene(static_cast<int>(state.range(0)));
  double worst = 0, total = 0;
  long runs = 0;
  for (auto _ : state) {
    for (const char* text : functions) {
      std::string stored;
      // Compiled anew in each pass, since the formulas share one slot. A refusal ends the
      // benchmark with the formula's text as the message, which shows which entry failed.
      if (!verificaFunzione(text, 1, 0, stored) || !compileSlot(0)) {
        state.SkipWithError(text);
        return;
      }
      // The clock starts after compilation, so the counters hold the search and the making of its
      // evaluator, and nothing of the checking.
      const auto t0 = std::chrono::steady_clock::now();
      search(scene.frame, enginePreciseEvaluator());
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      worst = std::max(worst, ms);
      total += ms;
      ++runs;
    }
  }
  // The test avoids a division by zero when no search has run.
  state.counters["mean_ms"] = runs ? total / runs : 0;
  state.counters["worst_ms"] = worst;
  state.SetLabel("60 functions; budget per function 500 ms");
}

// Called without the third argument that the graph benchmark passes from its finished drawing,
// since no curve is drawn here first.
void BM_SearchZeros(benchmark::State& s) {
  overTheSet(s, [](const PlotFrame& f, const PreciseEvaluator& p) {
    benchmark::DoNotOptimize(searchZeros(f, p));
  });
}
void BM_SearchExtrema(benchmark::State& s) {
  overTheSet(s, [](const PlotFrame& f, const PreciseEvaluator& p) {
    benchmark::DoNotOptimize(searchExtrema(f, p));
  });
}
void BM_SearchInflections(benchmark::State& s) {
  overTheSet(s, [](const PlotFrame& f, const PreciseEvaluator& p) {
    benchmark::DoNotOptimize(searchInflections(f, p));
  });
}
// Computes the segments of f'' but does not draw them, unlike drawSecond in the graph benchmark,
// which also paints, copies pictures and searches for inflections.
void BM_GraphOfSecondDerivative(benchmark::State& s) {
  overTheSet(s, [](const PlotFrame& f, const PreciseEvaluator& p) {
    benchmark::DoNotOptimize(drawSecondDerivative(f, p));
  });
}

}  // namespace

// Scale items 0 ("0.1"), 3 ("1") and 6 ("10").
BENCHMARK(BM_SearchZeros)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
// Each Arg is a separate run, and its value reaches the Scene through range(0).
BENCHMARK(BM_SearchExtrema)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInflections)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphOfSecondDerivative)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform on construction; offscreen lets the
  // program run without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Shared engine state, set once before any formula is compiled so that every benchmark here
  // works with the same factor.
  angleFactor = 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
