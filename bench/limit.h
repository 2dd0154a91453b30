#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace curio::bench {

inline constexpr char kLimitCounter[] = "limit";

// States that the calling benchmark may take at most `ratio` times as long as the one named `baseline`, which is its
// name as printed: "TickAmongIdleObjects/500". Both are measured in one run, so the limit holds on any machine.
// `curio_bench` fails when a limit is exceeded.
inline void LimitTo(benchmark::State& state, double ratio, const std::string& baseline) {
  state.SetLabel(baseline);
  state.counters[kLimitCounter] = ratio;
}

}  // namespace curio::bench
