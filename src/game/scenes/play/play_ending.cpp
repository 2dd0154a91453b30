/*
 * Ends a play when it is won, left, or cut off by a change of tournament. TryComplete asks the
 * core and on a win raises "interface:ho_complete", which leads back to OnComplete, where the play
 * is stopped and the result dialog opens. Leave goes through TryComplete as well and then opens
 * the screen that belongs to the play's origin. The tournament subscription lasts from
 * WatchTournament until it fires or is removed.
 */
#include "game/scenes/play/play_ending.h"

#include <algorithm>
#include <cmath>

#include "engine/documents/documents.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/boxes.h"
#include "game/ports/item_records.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "game/ui/screens.h"
#include "game/ui/windows.h"

namespace curio::scenes {

void PlayEnding::Init() {
  bus().AddSubscriber("interface:ho_complete", [this](const Value& answer) { OnComplete(answer); });
}

Value PlayEnding::RequestCompletion() const {
  // Each kind of play has its own request: a tournament reports the wrong clicks, a player room
  // sends no details, and the rest name their mode.
  if (play().IsCallTourney()) {
    return MessageSend("Request_Tournament_TryCompleteHo", Record{{"wrong_click", play().GetWrongClickCount()}});
  }
  if (play().IsCallPlayerRoom()) return MessageSend("Request_Logic_TryCompleteHo");
  return MessageSend("Request_Logic_TryCompleteHo", Record{{"mode", play().GetModificationCurrent()}});
}

bool PlayEnding::TryComplete() {
  const Value answer = RequestCompletion();
  const bool won = answer["result"].Flag();
  if (won) {
    // The clock gets whole units: 83700 becomes 83. The answer itself stays undivided and reaches
    // MakeResult that way.
    play_clock().SetTime(std::floor(answer["time"].Number() / 1000));
    bus().CallInstantEventHandler("interface:ho_complete", answer);
  }
  // Sent whether or not the play was won.
  bus().CallInstantEventHandler("interface:ho_finish", play().scene_name());
  return won;
}

void PlayEnding::OnComplete(const Value& answer) {
  // A copy, because the name is still needed after EndPlay.
  const std::string name = play().scene_name();
  play().EndPlay();
  // PlayItems forbids leaving when the last item is accepted. A win lifts that here; without a win
  // ItemCollectDone does.
  play().SetLeavingAllowed(true);
  if (play().IsCallTourney()) {
    Int<SceneOperations>().DialogHoTourneyWinShow(name, ParseHoTourneyResult(answer));
  } else {
    play().zoom().SetInput(false);
    Int<SceneOperations>().DialogHoWinShow(name, MakeResult(answer));
    // Comes after RequestCompletion, which still had to send the current mode.
    play().SetModificationHoMode(play().room(), "empty");
  }
  tools_panel().StopReminder();
  bus().CallEventHandler("logic:ho_completed", name);
}

HoResult PlayEnding::MakeResult(const Value& answer) const {
  // The play's own info supplies the old level, while the core is asked afresh for the new one, so
  // the dialog can show the step between them. The play must have its info here, since it is
  // dereferenced unchecked.
  const HoInfo& before = *play().GetHoInfo();
  const HoInfo after = logic().scene_entry().GetHoInfo(play().scene_name());
  // Looks up the coins by the level reached after the play.
  const DbQuery level_coins = DbQuery::Find("logic_settings_ho_levels:level").Like(after.level).Select("reward_coins");
  return {.time = answer["time"].Number(),
          .exp = answer["exp"].Int(),
          .exp_bonus = answer["exp_bonus"].Int(),
          .reward_coins = answer["reward_coins"].Int(),
          .reward_items = MergeRewards(answer["reward_items"]),
          .items_count = play().items().needed(),
          .level = before.level,
          .level_exp = before.level_exp,
          .level_exp_min = before.level_exp_min,
          .level_exp_max = before.level_exp_max,
          .level_new = after.level,
          .level_new_exp = after.level_exp,
          .level_new_exp_min = after.level_exp_min,
          .level_new_exp_max = after.level_exp_max,
          .level_reward_coins = documents().Run(level_coins).result.Int()};
}

// Sums rewards of the same name in order of first appearance: 2 of a, 1 of b and 3 of a become 5
// of a and 1 of b. The icon is looked up once for each name.
std::vector<HoReward> PlayEnding::MergeRewards(const Value& rewards) const {
  std::vector<HoReward> merged;
  for (const ItemCount& reward : ParseItemCounts(rewards)) {
    if (const auto same = std::ranges::find(merged, reward.name, &HoReward::item_name); same != merged.end()) {
      same->item_count += reward.count;
    } else {
      const DbAnswer icon = documents().Run(DbQuery::Find("items:name").Like(reward.name).Select("res.0"));
      merged.push_back({reward.name, reward.count, icon.result.Text()});
    }
  }
  return merged;
}

void PlayEnding::LeaveConfirm() {
  // The play stands still while the box is open. Both answers end in CloseLeaveBox, which lifts
  // the pause.
  play().PauseActivate(true);
  CommonDialogParams params;
  params.ho_name = play().scene_name();
  params.ho_tourney = play().origin() == PlayOrigin::kTourney;
  params.trg_accept = [this] { Leave(); };
  params.trg_reject = [this] { CloseLeaveBox(); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "exitho", params);
}

void PlayEnding::CloseLeaveBox() {
  Int<BoxOperations>().DialogCommonHide(BoxKind::kConfirmation, "exitho");
  play().PauseActivate(false);
}

void PlayEnding::Leave() {
  // Comes before CloseLeaveBox, so that lifting the pause does not set a running play going again.
  play().EndPlay();
  CloseLeaveBox();
  // The answer is not needed: the screen changes either way.
  TryComplete();
  tools_panel().RemoveEffects();
  switch (play().origin()) {
    case PlayOrigin::kTourney:
      screens().TourneyOpen();
      break;
    case PlayOrigin::kPlayerRoom:
      screens().PlayerRoomOpen();
      break;
    case PlayOrigin::kMap:
      logic().map_rooms().GotoSavedRoom();
      break;
  }
}

void PlayEnding::WatchTournament() {
  tournament_token_ = bus().AddSubscriber(
      "tourney:change_tournament", [this] { ExitTourneyHO(); }, Once::kYes);
}

void PlayEnding::StopWatchingTournament() {
  // Empties the stored token, so a later call does not present the old one again.
  bus().RemoveSubscriber("tourney:change_tournament", std::exchange(tournament_token_, {}));
}

void PlayEnding::ExitTourneyHO() {
  play().EndPlay();
  // This can also be called without the event, when the subscription would still be waiting.
  StopWatchingTournament();
  // As leaving does: sparks that were on their way would stay on the screen that opens.
  tools_panel().RemoveEffects();
  Int<SceneOperations>().DialogHoTourneyWinHide(true);
  windows().HideWindowShown();
  screens().TourneyTopOpen();
}

}  // namespace curio::scenes
