/*
 * Keeps the state of the single play in progress and answers the requests for hints and tools.
 * Begin sets the kind, the tally and the watch, Collect adds to the tally, and End stops the
 * clocks and hands the tally over. Calls that name a kind do nothing unless that kind is running,
 * so the owners of different scenes can share this object.
 */
#include "core/scenes/search.h"

#include <algorithm>

#include "core/economy/economy.h"
#include "engine/time_events.h"

namespace curio::core {
namespace {
constexpr std::string_view kHintTimer = "ho_hint_timer";
}  // namespace

void Search::Connect() {
  Answer("Request_Logic_TryUseHoHint", &Search::OnTryUseHint);
  Answer("Request_Logic_TryPayForReloadHoHint", &Search::OnTryPayForReloadHint);
  Answer("Request_Logic_TryUseHoTool", &Search::OnTryUseTool);
}

void Search::Begin(const SearchKind& kind, std::string scene, int needed) {
  // Ending the old play under its own kind removes its watch and combo timer, which the new kind
  // may name differently. Its tally is thrown away.
  if (kind_) End(*kind_);
  kind_ = &kind;
  tally_ = {.scene = std::move(scene), .needed = needed};
  time_events().StartWatch(kind.watch);
}

Value Search::Collect(const SearchKind& kind, bool by_click) {
  if (!IsRunning(kind) || tally_.IsFinished()) return Refused();

  // Only the player's own finds build a combo; what a tool finds keeps it alive.
  const Value rules = Rules();
  // A lapsed timer starts the combo over. With 10 points an item and a maximum of 3, quick clicks
  // earn 10, 20, 30 and 30, and a tool's find after them earns 30 as well.
  if (!time_events().Exists(kind.combo_timer)) {
    combo_ = 1;
  } else if (by_click) {
    combo_ = std::min(combo_ + 1, rules["combo_max"].Int(1));
  }
  const int points = rules["item_points"].Int() * combo_;
  tally_.points += points;
  ++tally_.found;
  if (by_click) ++tally_.found_by_click;
  // The last item's flight to the panel does not count against the player.
  if (tally_.IsFinished()) time_events().PauseWatch(kind.watch);

  time_events().Schedule(kind.combo_timer, TimeBase::kSession, rules["combo_time"].Number(), {});
  MessageSend("Event_Logic_HoStatsChanged",
              Record{{"combo_mul", combo_}, {"combo_time", rules["combo_time"]}}.Set(kind.points_field, tally_.points));
  return Accepted().Set(kind.points_field, points);
}

void Search::SetPaused(const SearchKind& kind, bool paused) {
  // After the last item the watch is paused for good; without this check, a resume would set it
  // going again.
  if (!IsRunning(kind) || tally_.IsFinished()) return;
  TimeEvents& timers = time_events();
  paused ? timers.PauseWatch(kind.watch) : timers.ResumeWatch(kind.watch);
  for (const std::string_view timer : {kind.combo_timer, kHintTimer}) {
    paused ? timers.Pause(timer) : timers.Resume(timer);
  }
}

std::optional<SearchTally> Search::End(const SearchKind& kind) {
  if (!IsRunning(kind)) return std::nullopt;
  kind_ = nullptr;
  tally_.time = time_events().WatchTime(kind.watch).value_or(0);
  time_events().RemoveWatch(kind.watch);
  time_events().Cancel(kind.combo_timer);
  // The hint's timer is not tied to one play and goes on after it. A play left while paused would
  // otherwise leave it standing still.
  time_events().Resume(kHintTimer);
  return tally_;
}

int Search::TimeBonus(const SearchTally& tally) const {
  const Value rules = Rules();
  // With 10 items at 6 seconds each and 45.9 seconds played, 60 - 45 leaves 15 seconds to be paid.
  // A play over the par time gives a negative number, which counts as 0.
  const int seconds_to_spare = tally.needed * rules["par_time_per_item"].Int() - static_cast<int>(tally.time);
  return std::max(seconds_to_spare, 0) * rules["points_per_second"].Int();
}

Value Search::OnTryUseHint() {
  if (!kind_ || time_events().Exists(kHintTimer)) return Refused();
  time_events().Schedule(kHintTimer, TimeBase::kSession, records().Setting("ho_hint_reload_time").Number(),
                         "Event_Logic_HoHintTimerEnd");
  return Accepted();
}

Value Search::OnTryPayForReloadHint() {
  const std::optional<ItemPrice> price = ParseItemPrice(records().Setting("ho_hint_reload_price"));
  if (!time_events().Exists(kHintTimer) || !price || !Get<Economy>().Pay(*price)) return Refused();
  time_events().Cancel(kHintTimer);
  core().SaveSoon();
  return Accepted();
}

Value Search::OnTryUseTool(const Value& params) {
  const std::string tool = params["name"].Text();
  const bool is_tool = records().Find("items:name", tool)["type"].TextView() == "IT_HoTool";
  Economy& economy = Get<Economy>();
  if (!kind_ || tally_.IsFinished() || !is_tool || economy.Count(tool) < 1) return Refused();
  economy.Take(tool, 1);
  return Accepted();
}

}  // namespace curio::core
