// Speed of the expression engine: one evaluation of a compiled formula,
// beside muParser and beside the same formula written in C++ (double), and
// the checking chain plus compilation of a 255-character formula.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/vgenerale.h"

#ifdef CALVORA_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

// Each formula is prepared once outside the timed loop and then evaluated at the same 256 sample
// points by the engine, by muParser where it is built in, and by a C++ function. The registration
// step runs before main and hands each benchmark a pointer into one static table. The engine side
// works through shared globals: the text is checked, copied to slot 0 and compiled there, and each
// evaluation reads xValue and yValue. A second compilation therefore replaces the first, and each
// benchmark compiles its own formula before timing. The last benchmark times the checking and
// compiling themselves.
struct Formula {
  const char* name;
  std::string typed;  // as the user types it
  Byte mode;
  std::string muparser;  // the same in muParser's syntax
  double (*native)(double x, double y);
};

// The separator goes before each term but the first, so "+" gives x/1+x/2+ and so on up to x/100,
// with none left at the end.
std::string sumOfHundredTerms(const char* separator) {
  std::string text;
  for (int k = 1; k <= 100; ++k) {
    if (k > 1) text += separator;
    text += "x/" + std::to_string(k);
  }
  return text;
}

double sumOfHundredNative(double x, double) {
  double sum = 0;
  for (int k = 1; k <= 100; ++k) sum += x / k;
  return sum;
}

// The list is a function-local static: it is built on first use, even during static
// initialisation, and its elements keep their addresses, which the registered benchmarks hold
// until they run. Mode is 3 for the one formula that uses y and 1 for the others.
const std::array<Formula, 6>& formulas() {
  static const std::array<Formula, 6> list = {{
      {"Cubic", "x^3 + 2x^2 - x - 2", 1, "x^3+2*x^2-x-2",
       [](double x, double) { return x * x * x + 2 * x * x - x - 2; }},
      {"SinCos", "sin(x)*cos(y)+x^2", 3, "sin(x)*cos(y)+x^2",
       [](double x, double y) { return std::sin(x) * std::cos(y) + x * x; }},
      {"Gauss", "exp(-x^2)", 1, "exp(-x^2)", [](double x, double) { return std::exp(-x * x); }},
      {"SqrtLn", "sqrt(abs(x))+ln(x+2)", 1, "sqrt(abs(x))+ln(x+2)",
       [](double x, double) { return std::sqrt(std::fabs(x)) + std::log(x + 2); }},
      {"OddRoot", "(-8)^(1/3)*x", 1, "(-8)^(1/3)*x",
       [](double x, double) { return std::cbrt(-8.0) * x; }},
      {"Sum100", sumOfHundredTerms("+"), 1, sumOfHundredTerms("+"), sumOfHundredNative},
  }};
  return list;
}

// Sample points of a plot from about -1.5 to 1.5: pixel columns over a
// unit of 85 pixels, as a plotting tool computes them.
const std::array<Single, 256>& samples() {
  // Index 0 gives -128/85, about -1.506, index 128 gives 0 and index 255 gives 127/85, about
  // 1.494. The formula with ln(x+2) thus stays within its domain.
  static const std::array<Single, 256> xs = [] {
    std::array<Single, 256> a{};
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = (static_cast<Single>(k) - 128) / 85.0f;
    return a;
  }();
  return xs;
}

bool checkAndCompile(const std::string& typed, Byte mode) {
  parseOk = true;
  variableMode = mode;
  expressionText = typed;
  if (!runCheckingChain()) return false;
  // The slot is filled after the chain has run, so it receives expressionText as the chain left it
  // and not the typed string.
  expressionSlots[0] = expressionText;
  return compileExpressionSlot(0);
}

void BM_EvaluatePostfix(benchmark::State& state, const Formula* f) {
  resetSharedState();
  if (!checkAndCompile(f->typed, f->mode)) {
    state.SkipWithError(errorText.c_str());
    return;
  }
  const auto& xs = samples();
  std::size_t k = 0;
  yValue = 0.3f;
  for (auto _ : state) {
    // The mask wraps the index at the 256 samples; another array size would need another mask or a
    // modulo.
    xValue = xs[k++ & 255];
    benchmark::DoNotOptimize(evaluatePostfix(valStack));
  }
}

#ifdef CALVORA_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state, const Formula* f) {
  double x = 0, y = 0.3;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.DefineVar("y", &y);
  parser.SetExpr(f->muparser);
  // muParser parses the text on the first Eval, so this call keeps parsing out of the timed loop.
  // The parser holds the address of x, and assigning x is enough to change the next result.
  parser.Eval();
  const auto& xs = samples();
  std::size_t k = 0;
  for (auto _ : state) {
    x = xs[k++ & 255];
    benchmark::DoNotOptimize(parser.Eval());
  }
}
#endif

void BM_NativeDouble(benchmark::State& state, const Formula* f) {
  const auto& xs = samples();
  std::size_t k = 0;
  // Through a pointer, as a compiled formula is called.
  double (*volatile native)(double, double) = f->native;
  for (auto _ : state) {
    const double x = xs[k++ & 255];
    benchmark::DoNotOptimize(native(x, 0.3));
  }
}

// A typed formula of exactly 255 characters, the longest an entry field takes.
std::string longFormula() {
  std::string text = "x^3+2x^2-sin(x)*cos(x)+exp(-x)/3";
  const std::string term = "+sqrt(abs(x))*2.5x-ln(x+3)";
  while (text.size() + term.size() < 250) text += term;
  // The start has 32 characters and eight terms of 26 bring it to 240. The plus and fourteen
  // digits 1 then make exactly 255, and the padding reads as one whole number.
  text += "+";
  while (text.size() < 255) text += "1";
  return text;
}

void BM_CheckAndCompile255(benchmark::State& state) {
  resetSharedState();
  const std::string typed = longFormula();
  // A trial run before timing, so that the loop measures only successful compilations. Each pass
  // starts again from typed, because checkAndCompile overwrites the shared text.
  if (typed.size() != 255 || !checkAndCompile(typed, 1)) {
    state.SkipWithError("the long formula does not compile");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(checkAndCompile(typed, 1));
  }
  state.counters["tokens"] = tokenCountPlusOne - 1;
}

int registerAll() {
  for (const Formula& f : formulas()) {
    benchmark::RegisterBenchmark((std::string("EvaluatePostfix/") + f.name).c_str(),
                                 BM_EvaluatePostfix, &f);
#ifdef CALVORA_HAVE_MUPARSER
    benchmark::RegisterBenchmark((std::string("MuParser/") + f.name).c_str(), BM_MuParser, &f);
#endif
    benchmark::RegisterBenchmark((std::string("NativeDouble/") + f.name).c_str(), BM_NativeDouble,
                                 &f);
  }
  benchmark::RegisterBenchmark("CheckAndCompile255", BM_CheckAndCompile255);
  return 0;
}

// Initialising this constant is what runs registerAll before main; the value itself carries
// nothing.
const int registered = registerAll();

}  // namespace

BENCHMARK_MAIN();
