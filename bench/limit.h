#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace curio::bench {

inline constexpr char kLimitCounter[] = "limit";
inline constexpr char kMostSecondsCounter[] = "limit_s";
inline constexpr char kWallCounter[] = "wall";
inline constexpr char kMostCountPrefix[] = "most_";

// States that the calling benchmark may take at most `ratio` times as long as the one named `baseline`, which is its
// name as printed: "TickAmongIdleObjects/500". Both are measured in one run, so the limit holds on any machine.
// `curio_bench` fails when a limit is exceeded.
inline void LimitTo(benchmark::State& state, double ratio, const std::string& baseline) {
  state.SetLabel(baseline);
  state.counters[kLimitCounter] = ratio;
}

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
inline void LimitCount(benchmark::State& state, const std::string& name, double value, double most) {
  state.counters[name] = value;
  state.counters[kMostCountPrefix + name] = most;
}

}  // namespace curio::bench
