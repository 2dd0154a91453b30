#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

namespace curio::bench {

inline constexpr char kMostSecondsCounter[] = "limit_s";
inline constexpr char kWallCounter[] = "wall";
inline constexpr char kMostCountPrefix[] = "most_";

enum class Clock {
  kProcessor,
  // For what waits, as for the display; the benchmark times itself, or uses real time.
  kWall,
};

// States that an iteration of the calling benchmark may take at most `seconds`, by the best of its repetitions. Fit
// only for what is far from the limit on any machine that can play the game, or for what the wall clock bounds.
inline void LimitToSeconds(benchmark::State& state, double seconds, Clock clock = Clock::kProcessor) {
  state.counters[kMostSecondsCounter] = seconds;
  if (clock == Clock::kWall) state.counters[kWallCounter] = 1;
}

// States that the counter `name` of the calling benchmark may be at most `most`, in each of its repetitions.
// `curio_bench` fails when a limit is exceeded.
inline void LimitCount(benchmark::State& state, const std::string& name, double value, double most) {
  state.counters[name] = value;
  state.counters[kMostCountPrefix + name] = most;
}

// The processor time that this thread has had, which a busy machine does not lengthen by taking the processor away.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of this program and of the copies of it that have drawn for it and ended, their starts and ends
// with them.
inline double SecondsWithCopies() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  rusage copies{};
  getrusage(RUSAGE_CHILDREN, &copies);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
  };
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 + seconds(copies.ru_utime) +
         seconds(copies.ru_stime);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Measures `measured` against `baseline`, each called `calls` times in a slice, the two taking turns at every iteration
// of the benchmark, so that whatever else the machine does slows both alike. States that the median slice of `measured`
// may take at most `ratio` times the median slice of `baseline`, and names the ratio `counter`. Slices are timed by
// `seconds`, by default this thread's processor time.
template <typename Measured, typename Baseline>
void LimitRatio(benchmark::State& state, const std::string& counter, double ratio, int calls, Measured& measured,
                Baseline& baseline, double (*seconds)() = ThreadSeconds) {
  std::vector<double> measured_slices;
  std::vector<double> baseline_slices;
  const auto time = [calls, seconds](auto& step, std::vector<double>& slices) {
    const double start = seconds();
    for (int i = 0; i < calls; ++i) step();
    slices.push_back(seconds() - start);
  };
  for (auto _ : state) {
    // Each goes first every other time, so that neither always finds the caches as the other left them.
    if (measured_slices.size() % 2 == 0) {
      time(measured, measured_slices);
      time(baseline, baseline_slices);
    } else {
      time(baseline, baseline_slices);
      time(measured, measured_slices);
    }
  }
  const double measured_median = Median(measured_slices);
  const double baseline_median = Median(baseline_slices);
  state.counters["us_measured"] = measured_median / calls * 1e6;
  state.counters["us_baseline"] = baseline_median / calls * 1e6;
  LimitCount(state, counter, baseline_median > 0 ? measured_median / baseline_median : 0, ratio);
}

}  // namespace curio::bench
