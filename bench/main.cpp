// Runs the benchmarks, then holds each to the limits that it stated.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "limit.h"
#include "screens.h"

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
    // Of a repeated benchmark only the median is worth a line, and each repetition that failed.
    std::vector<Run> shown = runs;
    std::erase_if(shown, [](const Run& run) {
      return run.repetitions > 1 && run.aggregate_name != "median" && !run.error_occurred;
    });
    ConsoleReporter::ReportRuns(shown);
  }

  // Prints each measure beside its limit, and answers whether all are kept.
  bool CheckLimits() const {
    bool kept = !failed_;
    for (const auto& [name, most] : most_seconds_) {
      const double seconds = best_seconds_.at(name);
      kept &=
          Report(seconds <= most, "%s takes %s (limit %s)", name.c_str(), Shown(seconds).c_str(), Shown(most).c_str());
    }
    for (const auto& [name, count] : counts_) {
      kept &= Report(count.highest <= count.most, "%s reaches %g (limit %g)", name.c_str(), count.highest, count.most);
    }
    return kept;
  }

 private:
  // Of a counter, its highest value in any repetition.
  struct Count {
    std::string counter;
    double highest;
    double most;
  };

  template <typename... Arguments>
  static bool Report(bool kept, const char* format, Arguments... arguments) {
    std::printf(kept ? "ok    " : "FAIL  ");
    std::printf(format, arguments...);
    std::printf("\n");
    return kept;
  }

  static std::string Shown(double seconds) {
    char text[32];
    if (seconds >= 0.1) {
      std::snprintf(text, sizeof text, "%.3f s", seconds);
    } else {
      std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    }
    return text;
  }

  // The best of the repetitions counts: a busy machine only ever adds time.
  void Note(const Run& run) {
    const std::string name = run.benchmark_name();
    const auto& counters = run.counters;
    const bool wall = counters.contains(kWallCounter);
    const double seconds =
        (wall ? run.real_accumulated_time : run.cpu_accumulated_time) / static_cast<double>(run.iterations);
    double& best = best_seconds_.try_emplace(name, seconds).first->second;
    best = std::min(best, seconds);
    if (const auto most = counters.find(kMostSecondsCounter); most != counters.end()) {
      most_seconds_[name] = most->second.value;
    }
    for (const auto& [counter, most] : counters) {
      if (!counter.starts_with(kMostCountPrefix)) continue;
      const std::string counted = counter.substr(std::string_view(kMostCountPrefix).size());
      const double value = counters.at(counted).value;
      const auto [entry, added] = counts_.try_emplace(name + " " + counted, Count{counted, value, most.value});
      entry->second.highest = std::max(entry->second.highest, value);
    }
  }

  std::map<std::string, double> best_seconds_;
  std::map<std::string, double> most_seconds_;
  std::map<std::string, Count> counts_;
  bool failed_ = false;
};

}  // namespace
}  // namespace curio::bench

int main(int argc, char** argv) {
  // tools/processor-time starts the program from a save made so.
  if (argc == 4 && std::string_view(argv[1]) == "--make-save") return curio::bench::MakeSave(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  curio::bench::LimitReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.CheckLimits() ? 0 : 1;
}
