// Runs the benchmarks, then holds each to the limit that it stated with `LimitTo`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "limit.h"

namespace curio::bench {
namespace {

class LimitReporter : public benchmark::ConsoleReporter {
 public:
  LimitReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed_ = true;
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) Note(run);
    }
    // Of a repeated benchmark only the median is worth a line.
    std::vector<Run> shown = runs;
    std::erase_if(shown, [](const Run& run) { return run.repetitions > 1 && run.aggregate_name != "median"; });
    ConsoleReporter::ReportRuns(shown);
  }

  // Prints each ratio beside its limit, and answers whether all are kept.
  bool CheckLimits() const {
    bool kept = !failed_;
    for (const auto& [name, limit] : limits_) {
      const auto baseline = best_seconds_.find(limit.baseline);
      if (baseline == best_seconds_.end()) {
        std::printf("FAIL  %s: its baseline %s did not run\n", name.c_str(), limit.baseline.c_str());
        kept = false;
        continue;
      }
      const double ratio = best_seconds_.at(name) / baseline->second;
      std::printf("%s  %s takes %.2f times %s (limit %.2f)\n", ratio <= limit.ratio ? "ok  " : "FAIL", name.c_str(),
                  ratio, limit.baseline.c_str(), limit.ratio);
      kept = kept && ratio <= limit.ratio;
    }
    return kept;
  }

 private:
  struct Limit {
    double ratio;
    std::string baseline;
  };

  // The best of the repetitions counts: a busy machine only ever adds time.
  void Note(const Run& run) {
    const std::string name = run.benchmark_name();
    const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    double& best = best_seconds_.try_emplace(name, seconds).first->second;
    best = std::min(best, seconds);
    if (const auto limit = run.counters.find(kLimitCounter); limit != run.counters.end()) {
      limits_[name] = {limit->second.value, run.report_label};
    }
  }

  std::map<std::string, double> best_seconds_;
  std::map<std::string, Limit> limits_;
  bool failed_ = false;
};

}  // namespace
}  // namespace curio::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  curio::bench::LimitReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.CheckLimits() ? 0 : 1;
}
