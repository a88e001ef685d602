/*
 * Runs the benchmarks, prints the usual table and then a line for each target that tells whether
 * its figure keeps to the limit. The reporter stores the runs by name as they come in, and the
 * targets are looked up there once the last has ended. A benchmark that reports an error makes the
 * program fail; a missed target is only printed.
 */
#include <fmt/format.h>

#include <map>
#include <optional>

#include "support/Target.h"

namespace Bench {
namespace {

class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The key is the name that targets use, such as "IdleFrame/10". Settings like a fixed
            // iteration count are kept in other fields of the run's name, so WarmStart is found
            // under its plain name.
            const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
            _hasFailed |= run.error_occurred;
            // Of repetitions' summaries only the median is a figure of the same kind; the deviations are not.
            const bool isFigure = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            // A later run replaces an earlier one of the same name, so the median, reported after
            // the repetitions, is what remains.
            if (!run.error_occurred && isFigure)
                _runs.insert_or_assign(arguments.empty() ? function : fmt::format("{}/{}", function, arguments), run);
        }
    }

    bool HasFailed() const { return _hasFailed; }

    void Print(const Target& target) const {
        const bool isRatio = !target.reference.benchmark.empty();
        const auto measured = Read(target.measured);
        // Without a reference the divisor is 1, and the figure stays the absolute one.
        const auto reference = isRatio ? Read(target.reference) : 1;
        // A benchmark that was filtered out or failed has no stored run, so its targets are listed
        // as not run.
        if (!measured || !reference) return fmt::print("not run  {}\n", target.title);

        const double figure = *measured / *reference;
        // A figure equal to the limit is met, which lets a limit of 0 allocations be kept. A ratio
        // gets an "x" behind both numbers.
        fmt::print("{0:<8} {1}: {2:.3g}{4} (at most {3}{4})\n", figure <= target.limit ? "met" : "MISSED", target.title,
                   figure, target.limit, isRatio ? "x" : "");
    }

private:
    std::optional<double> Read(const Figure& figure) const {
        const auto found = _runs.find(figure.benchmark);
        if (found == _runs.end()) return std::nullopt;
        const Run& run = found->second;
        // at() throws for a counter that the run does not have, so the name in a target must match
        // the one the benchmark sets.
        if (!figure.counter.empty()) return run.counters.at(figure.counter);
        // Seconds for one iteration: 0.5 s over 250 iterations give 0.002.
        return run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    std::map<std::string, Run> _runs;
    bool _hasFailed = false;
};

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    Bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    fmt::print("\n");
    for (const Bench::Target& target : Bench::Target::All()) reporter.Print(target);
    return reporter.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
