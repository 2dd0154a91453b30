#include <benchmark/benchmark.h>

#include "../tests/engine/scene/bare_scene.h"
#include "engine/scene/input.h"
#include "limit.h"

namespace curio::bench {
namespace {

constexpr int kRunningAnimations = 50;
constexpr int kFewIdle = 500;
constexpr int kManyIdle = 50'000;
constexpr double kMostSlowdown = 1.5;
constexpr Seconds kFrame = 1.0 / 60;

// The cost of a frame must follow what runs and what is on screen, not what exists.
void TickAmongIdleObjects(benchmark::State& state) {
  test::BareScene bare;
  Scene& scene = bare.scene;
  for (int i = 0; i < state.range(0); ++i) scene.Create(Kind::kSprite, Concat("idle_", i)).SetResource("box");
  for (int i = 0; i < kRunningAnimations; ++i) {
    scene.Create(Kind::kSprite, Concat("running_", i), scene.interface_layer())
        .SetResource("box")
        .SetDraggable(true)
        .Loop(Channel::kX, {{0, 0}, {1, Ease::kInOut, 900}});
  }
  scene.Tick(kFrame);

  for (auto _ : state) {
    scene.Tick(kFrame);
    // A point that nothing covers, so that every object on screen is tried.
    benchmark::DoNotOptimize(scene.input().HitTest({500, 700}));
  }
  if (state.range(0) == kManyIdle) LimitTo(state, kMostSlowdown, Concat("TickAmongIdleObjects/", kFewIdle));
}
BENCHMARK(TickAmongIdleObjects)->Arg(kFewIdle)->Arg(kManyIdle);

}  // namespace
}  // namespace curio::bench
