// The busiest screen of play: a hidden-object scene with its items being found, each frame painted as the program
// paints it.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "limit.h"
#include "real_game.h"

namespace curio::bench {
namespace {

constexpr Seconds kFrame = 1.0 / 60;
// A tenth of a second to find the pointer's place, then a press and a release.
constexpr int kFramesPerFind = 90;
constexpr int kFramesMeasured = 600;
// Long enough for the last item's flight.
constexpr int kFramesToSettle = 180;
// A frame's logic may take this share of the frame, leaving the rest to drawing and to the display.
constexpr Seconds kMostForTheGame = 0.001;

// Aims at the first item of the task list, as a player would, from the tenth frame on.
class Finder {
 public:
  explicit Finder(RealGame& real) : real_(real) {}

  int found() const { return found_; }

  void Act(int frame) {
    Input& input = real_.game().engine().scene().input();
    switch (frame % kFramesPerFind) {
      case 0: {
        const std::vector<std::string> items = scenes::HoPlayOf(real_.game().context()).GetAvailableItemsList();
        if (!item_.empty() && std::ranges::find(items, item_) == items.end()) ++found_;
        item_ = items.empty() ? "" : items.front();
        aim_ = items.empty() ? std::nullopt : real_.player().PointOn(item_);
        if (aim_) input.PointerMove(*aim_);
        break;
      }
      case 6:
        if (aim_) input.PointerDown(*aim_);
        break;
      case 9:
        if (aim_) input.PointerUp(*aim_);
        break;
    }
  }

 private:
  RealGame& real_;
  std::string item_;
  std::optional<Vec2> aim_;
  int found_ = 0;
};

void TickInScene(benchmark::State& state, const char* scene) {
  RealGame real(RealGame::Save::kStoryDone);
  real.PlayThroughLoading();
  real.EnterScene(scene);
  // Its pictures are drawn as it first appears.
  real.Frame(kFrame);
  const int prints_before = real.prints_made();

  Finder finder(real);
  int frame = 0;
  for (auto _ : state) {
    finder.Act(frame++);
    real.TickAndList(kFrame);
    state.PauseTiming();
    real.Paint();
    state.ResumeTiming();
  }
  if (finder.found() < kFramesMeasured / kFramesPerFind - 1) state.SkipWithError("the items were not found");
  state.counters["found"] = finder.found();
  state.counters["items_drawn"] = static_cast<double>(real.list().items.size());
  // Each new text, such as the score, is drawn once.
  state.counters["drawn_in_play"] = real.prints_made() - prints_before;

  // Then the scene plays on by itself, its animations and particles too, with nothing new to draw.
  for (int i = 0; i < kFramesToSettle; ++i) real.Frame(kFrame);
  const int prints_settled = real.prints_made();
  for (int i = 0; i < kFramesMeasured; ++i) real.Frame(kFrame);
  LimitCount(state, "drawn_at_rest", real.prints_made() - prints_settled, 0);
  LimitToSeconds(state, kMostForTheGame);
}
BENCHMARK_CAPTURE(TickInScene, carriage, "ho_carriage")->Iterations(kFramesMeasured);
BENCHMARK_CAPTURE(TickInScene, hiding_place, "ho_hidingplace")->Iterations(kFramesMeasured);

}  // namespace
}  // namespace curio::bench
