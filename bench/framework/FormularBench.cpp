#include "framework/formula/Formular.h"
#include "support/Target.h"

namespace Halvane {
namespace {

/// Compiles "1+1+...+1" of as many terms, each time afresh: the cache would answer a second compilation at once.
void CompileFormula(benchmark::State& state) {
    const auto terms = static_cast<int>(state.range(0));
    std::string sum = "1";
    for (int i = 1; i < terms; ++i) sum += "+1";
    for (auto _ : state) {
        const auto formula = Make<Formular>(sum);
        benchmark::DoNotOptimize(formula->Compile());
    }
    state.counters["per term"] =
        benchmark::Counter(terms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CompileFormula)->Arg(200)->Arg(20'000);

const Bench::Target CompileTime("Compiling a formula of 20,000 terms against one of 200, per term",
                                {"CompileFormula/20000", "per term"}, {"CompileFormula/200", "per term"}, 1.2);

}  // namespace
}  // namespace Halvane
