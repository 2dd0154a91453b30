/*
 * Runs a hidden-object scene from the request to start it to the cooldown after a win. Search
 * holds the running play and hands back its tally when the play ends; a finished tally, or a
 * cheat's, goes to Win, which records the result, grants the rewards, starts the cooldown and
 * reports the deed. The cooldown exists only as a time event, so asking whether a scene is cooling
 * down means asking whether that event exists.
 */
#include "core/scenes/scenes.h"

#include <algorithm>

#include "core/economy/economy.h"
#include "core/economy/modifiers.h"
#include "core/economy/rewards.h"
#include "core/map/map_objects.h"
#include "core/progress.h"
#include "core/scenes/search.h"
#include "engine/time_events.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {
// Search keeps a pointer to this and tells kinds of play apart by address, so it has to stay one
// object that lives as long as the program, not a copy made for each call.
constexpr SearchKind kSceneSearch{.watch = "ho_timer", .combo_timer = "ho_combo_timer", .points_field = "exp"};
constexpr std::string_view kProgress = "player/ho:name";
constexpr std::string_view kStatistics = "player/statistics:name";

std::string CooldownOf(std::string_view scene) { return Concat("ho_", scene, "_cooldown"); }
}  // namespace

void Scenes::Connect() {
  Answer("Request_Logic_TryStartHo", &Scenes::OnTryStart);
  Answer("Request_Logic_TryCollectHoItem", &Scenes::OnTryCollect);
  Listen("Event_Logic_HoPause", &Scenes::OnPause);
  Answer("Request_Logic_TryCompleteHo", &Scenes::OnTryComplete);
  Answer("Request_Logic_CheatCompleteHo", &Scenes::OnCheatComplete);
  Answer("Request_Logic_TryDropHOTimer", &Scenes::OnTryDropTimer);
  // SetCooldown ignores a scene that is not cooling down, so this hook can change or end a
  // cooldown but not start one.
  Qm<QmCooldowns>().ChangeHoCooldownTimer = [this](const std::string& scene, Seconds left) {
    SetCooldown(scene, left);
  };
  // Offline there is no advertisement to show after a play.
  Qm<QmPlayhaven>().Placement = [] {};
}

int Scenes::Level(const std::string& scene) const { return records().Find(kProgress, scene)["level"].Int(); }

bool Scenes::IsCoolingDown(const std::string& scene) const { return time_events().Exists(CooldownOf(scene)); }

Value Scenes::OnTryStart(const Value& params) {
  const std::string scene = params["room_name"].Text();
  if (records().Find("map:name", scene)["type"].TextView() != "ho") return Refused();
  if (!Get<MapObjects>().IsOwned(scene) || IsCoolingDown(scene)) return Refused();
  Get<Search>().Begin(kSceneSearch, scene, LevelRow(Level(scene))["items_count"].Int());
  return Accepted();
}

Value Scenes::OnTryCollect(const Value& params) {
  return Get<Search>().Collect(kSceneSearch, params["by_click"].Flag());
}

void Scenes::OnPause(const Value& params) { Get<Search>().SetPaused(kSceneSearch, params["pause"].Flag()); }

// Leaving sends this request too.
Value Scenes::OnTryComplete() {
  // End closes the play whether or not it is finished, so leaving early drops its clock and points
  // and is answered with a refusal.
  const std::optional<SearchTally> tally = Get<Search>().End(kSceneSearch);
  return tally && tally->IsFinished() ? Win(*tally) : Refused();
}

Value Scenes::OnCheatComplete(const Value& params) {
  std::optional<SearchTally> tally = Get<Search>().End(kSceneSearch);
  if (!tally) return Refused();
  if (params["increase_ho_level"].Flag()) {
    const Value saved = records().Find(kProgress, tally->scene);
    // Experience is a running total, so the gap is the next level's threshold less what is saved:
    // with 150 saved and 200 needed, 40 points are raised to 50. The time bonus comes on top and
    // is never negative, so the level is still reached.
    const int missing = LevelRow(saved["level"].Int() + 1)["experience"].Int() - saved["exp"].Int();
    tally->points = std::max(tally->points, missing);
  }
  return Win(*tally);
}

Value Scenes::Win(const SearchTally& tally) {
  const std::string& scene = tally.scene;
  // Read before RecordWin, which may raise the level. The experience reward and the cooldown go by
  // the level that was played, and the loop below needs the old level to see what was gained.
  const int played_level = Level(scene);
  const int bonus = Get<Search>().TimeBonus(tally);
  RecordWin(tally, tally.points + bonus);

  const Value map_record = records().Find("map:name", scene);
  const int coins = map_record["reward_coins"].Int();
  const std::vector<ItemCount> items = RewardItems(map_record);
  int level_coins = 0;
  // Pays for each level gained by this win: from level 2 to level 4 it adds the coins of rows 3
  // and 4, and with no new level it adds nothing.
  for (int level = played_level + 1; level <= Level(scene); ++level)
    level_coins += LevelRow(level)["reward_coins"].Int();
  Rewards& rewards = Get<Rewards>();
  rewards.Grant("coin", coins + level_coins, scene);
  rewards.Grant("experience", LevelRow(played_level)["reward_experience"].Int(), scene);
  rewards.Grant(items, scene);

  StartCooldown(scene, Get<Modifiers>().Apply("MET_HoCooldown", LevelRow(played_level)["cooldown_time"].Number()));
  // Reported after the level, rewards and cooldown are in place, so that what reacts to the deed
  // finds them already there.
  Get<Progress>().Report({DeedKind::kCompleteScene, scene});
  core().SaveSoon();
  return Record{{"result", true},     {"time", tally.Milliseconds()}, {"exp", tally.points},
                {"exp_bonus", bonus}, {"reward_coins", coins},        {"reward_items", ToValue(items)}};
}

void Scenes::RecordWin(const SearchTally& tally, int total) {
  const Value saved = records().Find(kProgress, tally.scene);
  const int exp = saved["exp"].Int() + total;
  // One win may pass several levels. With 250 in all and thresholds of 200, 240 and 300 ahead, the
  // level rises by two; a level without a row ends the climb.
  int level = saved["level"].Int();
  while (LevelRow(level + 1).IsSet() && exp >= LevelRow(level + 1)["experience"].Int()) ++level;
  const int best_exp = std::max(saved["best_exp"].Int(), total);
  // The time of this play stands in when none is saved, so a first win sets the record instead of
  // losing to a zero.
  const int best_time = std::min(saved["best_time"].Int(tally.Milliseconds()), tally.Milliseconds());

  records().Put(kProgress, tally.scene,
                Record{{"level", level}, {"exp", exp}, {"best_exp", best_exp}, {"best_time", best_time}});
  records().Put(kStatistics, tally.scene, Record{{"value", best_exp}});
}

std::vector<ItemCount> Scenes::RewardItems(const Value& map_record) const {
  std::vector<ItemCount> items = ParseItemCounts(map_record["reward_items"]);
  // Items that the player has not unlocked yet are dropped here, so they are neither granted nor
  // listed in the answer.
  std::erase_if(items, [this](const ItemCount& item) { return !Get<Economy>().IsUnlocked(item.name); });
  return items;
}

void Scenes::StartCooldown(const std::string& scene, Seconds time) {
  if (time <= 0) return;
  const Record name{{"name", scene}};
  time_events().Schedule(CooldownOf(scene), TimeBase::kGlobal, time, "Event_Logic_HoTimerEnd", name);
  MessageSend("Event_Logic_HoTimerStart", name);
}

void Scenes::SetCooldown(const std::string& scene, Seconds left) {
  if (!IsCoolingDown(scene)) return;
  core().SaveSoon();
  // Time left over only moves the end of the cooldown. With none left, the event is cancelled and
  // its end announced by hand, with the same message and name that StartCooldown gave the
  // schedule.
  if (left > 0) return time_events().SetRemaining(CooldownOf(scene), left);
  time_events().Cancel(CooldownOf(scene));
  MessageSend("Event_Logic_HoTimerEnd", Record{{"name", scene}});
}

Value Scenes::OnTryDropTimer(const Value& params) {
  const std::string scene = params["name"].Text();
  std::optional<ItemPrice> price = ParseItemPrice(LevelRow(Level(scene))["cooldown_price"]);
  // Both checks stand before Pay, so nothing is charged when there is no cooldown to drop. The
  // modified price is cut to a whole number: 7.5 becomes 7.
  if (!IsCoolingDown(scene) || !price) return Refused();
  price->count = static_cast<int>(Get<Modifiers>().Apply("MET_HoCooldownPrice", price->count));
  if (!Get<Economy>().Pay(*price)) return Refused();
  SetCooldown(scene, 0);
  return Accepted();
}

}  // namespace curio::core
