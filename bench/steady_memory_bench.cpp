// The heap after a hundred scene plays and dialogs, against the heap after ten, with every screen of them painted.

#include <malloc.h>

#include <string>

#include "engine/engine.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/interface.h"
#include "game/runtime/context.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "limit.h"
#include "real_game.h"

namespace curio::bench {
namespace {

constexpr int kFirstRounds = 10;
constexpr int kAllRounds = 100;
constexpr double kMegabyte = 1 << 20;
// What the allocator may hold beyond what is in use differs from moment to moment.
constexpr double kMostGrowth = 1;
constexpr char kLeaveYes[] = "btn_int_dialog_common_confirmation_bot_close";
// From a tap on an item until the next task stands in its slot.
constexpr Seconds kFlight = 1.8;

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; }

class Rounds {
 public:
  explicit Rounds(RealGame& real) : real_(real) {}

  // Each plays the scene once, from the map, and opens one dialog: the scene's own or the settings.
  bool Play(int count) {
    for (int round = 0; round < count; ++round) {
      if (!PlayScene(round % 2 == 1)) return false;
      if (round % 2 == 0 && !OpenAndClose("btn_int_panel_top_rgt_settings", "int_dialog_settings")) return false;
    }
    return true;
  }

 private:
  bool PlayScene(bool with_dialog) {
    if (!player().TapWhenReady("obj_intersection_ho_carriage_gate")) return false;
    Wait(2);
    const std::vector<std::string> items = scenes::HoPlayOf(real_.game().context()).GetAvailableItemsList();
    if (items.empty() || !player().Tap(items.front())) return false;
    Wait(kFlight);
    if (with_dialog && !OpenAndClose("btn_int_ho_timer_info", "int_ho_dialog_info")) return false;
    if (!player().TapWhenReady("btn_int_ho_timer_exit") || !player().TapWhenReady(kLeaveYes)) return false;
    Wait(2);
    return real_.game().engine().scene().rooms().current() == "rm_intersection";
  }

  bool OpenAndClose(std::string_view button, std::string_view window) {
    if (!player().TapWhenReady(button)) return false;
    Wait(1);
    if (TopWindow() != window || !player().TapWhenReady(Concat("btn_", window, "_top_exit"))) return false;
    Wait(1);
    return TopWindow().empty();
  }

  // Every screen on the way is painted, though not every frame of it.
  void Wait(Seconds time) {
    player().Wait(time);
    real_.TickAndList(1.0 / 60);
    real_.Paint();
  }

  std::string TopWindow() const {
    return real_.game().context().operations().Get<InterfaceOperations>().GetWindowShown();
  }
  test::Player& player() const { return real_.player(); }

  RealGame& real_;
};

void HeapAfterRounds(benchmark::State& state) {
  for (auto _ : state) {
    RealGame real(RealGame::Save::kStoryDone);
    real.PlayThroughLoading();
    Rounds rounds(real);
    if (!rounds.Play(kFirstRounds)) return state.SkipWithError("a round could not be played");
    const double after_ten = HeapInUse();
    if (!rounds.Play(kAllRounds - kFirstRounds)) return state.SkipWithError("a round could not be played");
    const double after_hundred = HeapInUse();
    state.counters["heap_mb"] = after_hundred;
    LimitCount(state, "heap_growth_mb", after_hundred - after_ten, kMostGrowth);
  }
}
BENCHMARK(HeapAfterRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace curio::bench
