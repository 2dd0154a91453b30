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

constexpr int kTicksPerSlice = 20;
constexpr int kSlices = 100;

// A scene of that many idle sprites beside a few that run.
class IdleScene {
 public:
  explicit IdleScene(int idle) {
    Scene& scene = bare_.scene;
    for (int i = 0; i < idle; ++i) scene.Create(Kind::kSprite, Concat("idle_", i)).SetResource("box");
    for (int i = 0; i < kRunningAnimations; ++i) {
      scene.Create(Kind::kSprite, Concat("running_", i), scene.interface_layer())
          .SetResource("box")
          .SetDraggable(true)
          .Loop(Channel::kX, {{0, 0}, {1, Ease::kInOut, 900}});
    }
    scene.Tick(kFrame);
  }

  void operator()() {
    bare_.scene.Tick(kFrame);
    // A point that nothing covers, so that every object on screen is tried.
    benchmark::DoNotOptimize(bare_.scene.input().HitTest({500, 700}));
  }

 private:
  test::BareScene bare_;
};

// The cost of a frame must follow what runs and what is on screen, not what exists.
void TickAmongIdleObjects(benchmark::State& state) {
  IdleScene many(kManyIdle);
  IdleScene few(kFewIdle);
  LimitRatio(state, "of_few_idle", kMostSlowdown, kTicksPerSlice, many, few);
}
BENCHMARK(TickAmongIdleObjects)->Iterations(kSlices);

}  // namespace
}  // namespace curio::bench
