/*
 * Runs the tournament's scenes: it starts plays through Search, counts the chips itself, and turns
 * a finished play into scores. Win adds up the rows, merges them into the player's bests, pays out
 * the chips and starts the cooldowns. Best rows, best sums and totals are stored as separate
 * values under "player/tournament_data" and have to move together, which RecordWin sees to. The
 * chip counters belong to the current play and are set anew by each start.
 */
#include "core/scenes/tournament_scenes.h"

#include <algorithm>
#include <limits>

#include "core/economy/economy.h"
#include "core/economy/modifiers.h"
#include "core/events/tournaments.h"
#include "core/scenes/search.h"
#include "engine/device.h"
#include "engine/time_events.h"

namespace curio::core {
namespace {
// Search compares kinds by address, so every call here has to pass this same object. Its timers
// have names of their own, apart from those of the ordinary scenes.
constexpr SearchKind kTournamentSearch{
    .watch = "tournamentho_timer", .combo_timer = "tournamentho_combo_timer", .points_field = "score"};
constexpr std::string_view kStageCooldown = "tournament_stage_cooldown";

std::string CooldownOf(std::string_view scene) { return Concat("tournament_room", scene, "_cooldown"); }

// Without a click there is nothing to divide by, and the play counts as flawless. The division
// cuts: 2 hits and 1 wrong click give 66.
int AccuracyPercent(int hits, int wrong) { return hits + wrong == 0 ? 100 : 100 * hits / (hits + wrong); }
}  // namespace

void TournamentScenes::Connect() {
  Answer("Request_Tournament_TryStartHo", &TournamentScenes::OnTryStart);
  Answer("Request_Tournament_SaveHOItems", &TournamentScenes::OnSaveItems);
  Answer("Request_Tournament_TryCollectHoItem", &TournamentScenes::OnTryCollectItem);
  Answer("Request_Tournament_TryCollectHoChip", &TournamentScenes::OnTryCollectChip);
  Listen("Event_Tournament_HoPause", &TournamentScenes::OnPause);
  Answer("Request_Tournament_TryCompleteHo", &TournamentScenes::OnTryComplete);
  Answer("Request_Logic_CheatCompleteTourneyHo", &TournamentScenes::OnCheatComplete);
  Answer("Request_Tournament_TryDropHOTimer", &TournamentScenes::OnTryDropTimer);
}

Value TournamentScenes::TournamentSetting(std::string_view setting) const {
  return records().Find("social/current_tournament:setting", setting)["value"];
}

Value TournamentScenes::Stored(std::string_view type) const {
  return records().Find("player/tournament_data:type", type)["value"];
}

void TournamentScenes::Store(std::string_view type, const Value& value) const {
  records().Put("player/tournament_data:type", type, Record{{"value", value}});
}

Value TournamentScenes::OnTryStart(const Value& params) {
  const std::string name = params["room_name"].Text();
  const Value scene = records().Find("tournament_scenes:name", name);
  if (scene.IsNothing() || !Get<Tournaments>().IsRunning()) return Refused();
  // The stage's cooldown is not consulted here; the scene's own decides.
  if (time_events().Exists(CooldownOf(name))) return Refused();

  chips_left_ = scene["chip_count"].Int();
  chips_found_ = 0;
  Get<Search>().Begin(kTournamentSearch, name, scene["item_count"].Int());
  return Record{{"result", true}, {"ho_name", name}, {"item_count", scene["item_count"]}, {"chip_count", chips_left_}};
}

Value TournamentScenes::OnSaveItems(const Value& lists) {
  if (!lists.IsRecord()) return Refused();
  Store("hos_items", lists);
  return Accepted();
}

Value TournamentScenes::OnTryCollectItem(const Value& params) {
  return Get<Search>().Collect(kTournamentSearch, params["by_click"].Flag());
}

Value TournamentScenes::OnTryCollectChip() {
  // Chips do not count towards finishing the play, so they can still be taken after the last item,
  // until the play is ended.
  if (!Get<Search>().IsRunning(kTournamentSearch) || chips_left_ < 1) return Refused();
  --chips_left_;
  ++chips_found_;
  return Accepted();
}

void TournamentScenes::OnPause(const Value& params) {
  Get<Search>().SetPaused(kTournamentSearch, params["pause"].Flag());
}

// A play finished after the tournament's end counts for nothing.
Value TournamentScenes::OnTryComplete(const Value& params) {
  // The play is ended before anything is checked, so a refusal closes it too and its clock does
  // not run on.
  const std::optional<SearchTally> tally = Get<Search>().End(kTournamentSearch);
  if (!tally || !tally->IsFinished() || !Get<Tournaments>().IsRunning()) return Refused();
  return Win(*tally, params["wrong_click"].Int());
}

Value TournamentScenes::OnCheatComplete() {
  std::optional<SearchTally> tally = Get<Search>().End(kTournamentSearch);
  if (!tally) return Refused();
  // Only the total is filled up. The clicks stay as they were, and with no wrong ones the accuracy
  // comes out as 100.
  tally->found = tally->needed;
  return Win(*tally, 0);
}

Value TournamentScenes::Win(const SearchTally& tally, int wrong_clicks) {
  const Value rules = records().Setting("ho_scoring");
  // Only items found by click count as hits, so a tool's finds neither raise nor lower the
  // accuracy. The count of wrong clicks comes with the request, and a negative one is held at 0 to
  // keep the divisor sound.
  const int accuracy = AccuracyPercent(tally.found_by_click, std::max(wrong_clicks, 0));
  // Accuracy earns points on a computer only, where the result shows them, so that the total is the sum of its rows.
  const int accuracy_points = device().IsPc() ? accuracy * rules["points_per_percent"].Int() : 0;
  HoTourneyScores scores{.score = tally.points,
                         .score_bonus = Get<Search>().TimeBonus(tally),
                         .score_click = accuracy_points,
                         .score_chip = chips_found_ * rules["chip_points"].Int()};
  scores.score_sum = scores.score + scores.score_bonus + scores.score_click + scores.score_chip;

  const HoTourneyScores best = RecordWin(tally.scene, scores);
  // Chips are paid for a win only, or entering and leaving would mint them.
  Get<Economy>().Add("tournament_chip", chips_found_);
  StartCooldown(tally.scene);
  core().SaveSoon();
  return ToValue(scores)
      .Set("result", true)
      .Set("time", tally.Milliseconds())
      .Set("item_collected", tally.found)
      .Set("accuracy", accuracy)
      .Set("chip_collected", chips_found_)
      .Set("player_best", ToValue(best));
}

HoTourneyScores TournamentScenes::RecordWin(const std::string& scene, const HoTourneyScores& scores) {
  Value best_rows = Stored("best_rows");
  Value rows = best_rows[scene];
  const Value earned = ToValue(scores);
  // Each row keeps its own best, so the rows may come from different plays and need not add up to
  // the stored sum. With a saved score of 100, bonus of 50 and sum of 150, a play of 120, 20 and
  // 140 leaves 120, 50 and 150.
  for (const Field& row : earned.Fields()) rows.Set(row.key, std::max(rows[row.key].Int(), row.value.Int()));
  Store("best_rows", best_rows.Set(scene, rows));

  // Only a scene's best play counts towards the standing.
  Value best_scores = Stored("best_scores");
  // The totals grow by the improvement alone. If the best sum was 150, a play of 180 adds 30 to
  // both totals, and a play of 140 adds nothing, since the row above kept 150.
  const int gain = rows["score_sum"].Int() - best_scores[scene].Int();
  Store("best_scores", best_scores.Set(scene, rows["score_sum"]));
  for (const std::string_view total : {"score", "stageScore"}) Store(total, Stored(total).Int() + gain);
  return ParseHoTourneyScores(rows);
}

void TournamentScenes::StartCooldown(const std::string& scene) {
  const Seconds time = records().Find("tournament_scenes:name", scene)["cooldown_time"].Number();
  // Scheduled without an event to send: a single scene's cooldown runs out unannounced, and only
  // the stage's is announced.
  time_events().Schedule(CooldownOf(scene), TimeBase::kGlobal, time, {});

  // The stage is free again as soon as one scene is, so the shortest wait counts: 300, 120 and 600
  // seconds left give 120. A scene with no time left brings this to zero, and the stage stays
  // open.
  Seconds first_free = std::numeric_limits<Seconds>::max();
  for (const Value& other : records().All("tournament_scenes")) {
    first_free = std::min(first_free, time_events().Remaining(CooldownOf(other["name"].Text())));
  }
  if (first_free <= 0) return;
  time_events().Schedule(kStageCooldown, TimeBase::kGlobal, first_free, "Event_Tournament_CooldownEnd");
  MessageSend("Event_Tournament_CooldownStart");
}

Value TournamentScenes::OnTryDropTimer(const Value& params) {
  const std::string cooldown = CooldownOf(params["room_number"].Text());
  const double price = Get<Modifiers>().Apply("MET_HoCooldownPrice", TournamentSetting("speedUpPrice").Number());
  // The cooldown is looked for first, so that Pay is not reached, and no diamonds are taken, when
  // there is nothing to drop.
  if (!time_events().Exists(cooldown) || !Get<Economy>().Pay({"diamond", static_cast<int>(price)})) return Refused();

  time_events().Cancel(cooldown);
  // One freed scene is enough to open the stage, so its cooldown goes as well. The message is the
  // one that the schedule would have sent when it ran out.
  if (time_events().Exists(kStageCooldown)) {
    time_events().Cancel(kStageCooldown);
    MessageSend("Event_Tournament_CooldownEnd");
  }
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
