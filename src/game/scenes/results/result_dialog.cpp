/*
 * Runs the dialog after a won play: it shows the points, the rewards, the ranking and the scene's
 * level, then counts the figures up one after another. Show fills everything and queues the steps,
 * and the end of a count calls RunQueue for the next one. A tap or the time limit cuts this short
 * through Skip, which writes the final figures at once. If the level has risen, both ways pass
 * through the level-up dialog, whose close resumes here. The steps read scene_ and result_ only
 * when they run, so Show has to set both first.
 */
#include "game/scenes/results/result_dialog.h"

#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/scenes.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/prices.h"

namespace curio::scenes {
namespace {

constexpr Seconds kStepTime = 0.5;
constexpr double kStatsHeight = 395;
constexpr double kRewardsHeight = 180;
// With the usual gaps the dialog would be taller than the screen.
constexpr FormOptions kTightForm{.offset_mid = 0, .offset_bot = 0};
// How far the coins and the items stand from the middle when there are both.
constexpr double kCoinsX = -190;
constexpr double kItemsX = 110;

}  // namespace

void ResultDialog::Init() {
  window_.Init([this] { Hide(); });
  for (const char* button : {"btn_int_dialog_ho_bot_close", "btn_int_dialog_ho_top_exit"}) {
    taps().SetTapTrigger(button, [this] { OnTap(); });
  }
  Find("obj_int_dialog_ho_mid_stats_openinfo").AttachTo("hub_int_dialog_ho_default");
  ParkFigures();
  steps_.clear();
  Int<SceneOperations>().DialogHoWinShow = [this](const std::string& scene, const HoResult& result) {
    // Scene and result are captured by value, since the references may no longer be valid when the
    // window calls back.
    window_.ShowFrom({}, [this, scene, result] { Show(scene, result); });
  };
}

void ResultDialog::Show(const std::string& scene, const HoResult& result) {
  scene_ = scene;
  result_ = result;
  // Whatever an earlier showing left running has to end first, or its count and its queue would
  // write into the new figures.
  StopCounting();
  // A scene of a player room is already named as its room is.
  Celebrate(play().IsCallPlayerRoom(scene) ? scene : scene + logic().skins().GetSkinSlot(scene));
  ShowFigures();
  ShowRewards();
  board_.Build(scene);
  window_.FormTop({{"stats", kStatsHeight}, {"canfind", kRewardsHeight}}, kTightForm);
  QueueSteps();
  RunQueue();
}

void ResultDialog::ShowFigures() {
  Figure("founditems_value").SetParam(0, result_.items_count).SetParam(1, result_.items_count);
  ShowPlayTime(result_.time);
  // These rows start at 0 because the queued steps count them up.
  for (const char* row : {"receivedpoints_value", "bonuspointstime_value", "totalexp_value"})
    Figure(row).SetParam(0, 0);

  meter_.SetBar(result_.level_exp, result_.level_exp_max);
  if (result_.level_new_exp_max == result_.level_exp_min) {
    meter_.ShowTopLevel();
  } else {
    meter_.ShowExperience(result_.level_exp, result_.level_exp_max);
  }
  meter_.ShowIcons(result_.level);
}

void ResultDialog::ShowRewards() {
  const bool has_coins = result_.reward_coins > 0;
  const bool has_both = has_coins && !result_.reward_items.empty();
  // Coins or items alone stand in the middle, at 0; together they move to -190 and 110. The amount
  // is set even without coins, as the object is hidden then.
  Find("obj_int_dialog_ho_mid_reward").SetVisible(has_coins).SetX(has_both ? kCoinsX : 0);
  Find("txt_int_dialog_ho_mid_reward_gold_count").SetParam(0, result_.reward_coins);
  prices().FormAmount("obj_int_dialog_ho_mid_reward_gold");

  Find("obj_int_dialog_ho_mid_canfind_strip").SetX(has_both ? kItemsX : 0);
  rewards_.Show(result_.reward_items, ItemStrip::IdleArrows::kHidden);
  Find("txt_int_dialog_ho_mid_canfind_header").SetText("str_int_dialog_ho_mid_canfind_header_win");
}

// Three steps count the points: 300 with a bonus of 50 run to 300, 50 and 350. One more step moves
// the level on, or two if the level has risen.
void ResultDialog::QueueSteps() {
  steps_.emplace_back([this] { Count(Figure("receivedpoints_value"), 0, result_.exp); });
  steps_.emplace_back([this] { Count(Figure("bonuspointstime_value"), 0, result_.exp_bonus); });
  steps_.emplace_back([this] {
    board_.CheckNewScore(scene_);
    Count(Figure("totalexp_value"), 0, result_.exp + result_.exp_bonus);
  });
  if (!IsLevelRise()) {
    steps_.emplace_back([this] {
      meter_.AnimateBar(result_.level_new_exp, result_.level_exp_max);
      Count(meter_.text(), result_.level_exp, result_.level_new_exp);
    });
    return;
  }
  steps_.emplace_back([this] {
    // On a rise the bar first fills up to the end of the old level. The end of this count opens
    // the level-up dialog instead of calling RunQueue, so the last step waits until that dialog is
    // closed.
    meter_.AnimateBar(result_.level_exp_max, result_.level_exp_max);
    count_up_.Start(meter_.text(), result_.level_exp, result_.level_exp_max, [this] { HandOverToLevelUp({}); });
  });
  steps_.emplace_back([this] { CountWithinNewLevel(); });
}

void ResultDialog::Count(const Object& text, int from, int to) {
  count_up_.Start(text, from, to, [this] { RunQueue(); });
}

void ResultDialog::CountWithinNewLevel() {
  ShowNewLevelText();
  // This is the last step, so no other one is waiting for a call of RunQueue.
  if (!HasLevelAbove()) return;
  meter_.SetBar(0, result_.level_new_exp_max);
  meter_.AnimateBar(result_.level_new_exp, result_.level_new_exp_max);
  Count(meter_.text(), result_.level_new_exp_min, result_.level_new_exp);
}

void ResultDialog::RunQueue() {
  if (steps_.empty()) return DisarmTimeLimit();
  // On a slow device the ticks lag behind the clock, and the player is not kept waiting for them.
  if (!std::exchange(time_limit_armed_, true)) {
    // The exchange leaves the flag set, so only the first step of a run starts the timer. Four
    // queued steps get 0.5 * 5 = 2.5 seconds, one step's time more than they need. After the
    // level-up dialog the one remaining step gets a limit of its own, 1 second.
    time_limit().StartTimer(kStepTime * static_cast<double>(steps_.size() + 1), [this] { Skip(); });
  }
  // The step leaves the queue before it runs, since it may lead back into RunQueue.
  const Action step = std::move(steps_.front());
  steps_.pop_front();
  step();
}

void ResultDialog::DisarmTimeLimit() {
  // The flag has to fall together with the timer, or the next run would start without a limit.
  time_limit_armed_ = false;
  time_limit().StopTimer();
}

void ResultDialog::StopCounting() {
  steps_.clear();
  count_up_.Stop();
  DisarmTimeLimit();
}

bool ResultDialog::Skip() {
  board_.StopSparkles();
  // With no step waiting the answer is no, and a tap closes the dialog. The last count may still
  // be running then; Hide stops it.
  if (steps_.empty()) return false;

  // The count has to stop before the final figures are written, or it would overwrite them.
  StopCounting();
  Figure("receivedpoints_value").SetParam(0, FormattingNumber(result_.exp));
  Figure("bonuspointstime_value").SetParam(0, FormattingNumber(result_.exp_bonus));
  Figure("totalexp_value").SetParam(0, FormattingNumber(result_.exp + result_.exp_bonus));
  board_.HideSparkles();
  // Without a rise a tap closes the dialog right away, because OnTap hides it on false. The time
  // limit ignores the answer and leaves the final figures on show.
  if (!IsLevelRise()) {
    meter_.text().SetParam(0, FormattingNumber(result_.level_new_exp));
    meter_.SetBar(result_.level_new_exp, result_.level_exp_max);
    return false;
  }
  // The queue is empty by now, so when the level-up dialog closes, RunQueue only disarms the limit
  // and Hide follows.
  HandOverToLevelUp([this] { Hide(); });
  meter_.SetBar(result_.level_new_exp, result_.level_new_exp_max);
  ShowNewLevelText();
  return true;
}

void ResultDialog::ShowNewLevelText() {
  if (HasLevelAbove()) {
    meter_.ShowExperience(result_.level_new_exp, result_.level_new_exp_max);
  } else {
    meter_.ShowTopLevel();
  }
}

void ResultDialog::HandOverToLevelUp(const Action& then) {
  // Holds its own copy of the action, because the level-up dialog calls it after this method has
  // returned.
  const Action resume = [this, then] {
    meter_.ShowIcons(result_.level_new);
    meter_.StartSparkle(result_.level_new);
    RunQueue();
    then();
  };
  Int<SceneOperations>().DialogLevelUpHoShow(
      {.ho_name = scene_, .level_new = result_.level_new, .gold = result_.level_reward_coins, .func_close = resume});
  // The limit must not run out and skip the rest while the level-up dialog is open.
  DisarmTimeLimit();
}

void ResultDialog::OnTap() {
  if (!Skip()) Hide();
}

void ResultDialog::Hide() {
  if (!window_.IsOpen()) return;
  StopCounting();
  EndCelebration();
  logic().quests().TryCompleteQuest("tap_ho_1_win", /*silent=*/true);
  window_.Hide([this] { Close(); });
}

void ResultDialog::Close() {
  rewards_.Delete();
  board_.Delete();
  meter_.StopSparkle();
  LeaveScene([this] { GoBack(); });
}

// A player room returns to its own screen, and a scene on the map to the room that contains it. If
// the map has no entry for the scene, no screen is opened.
void ResultDialog::GoBack() {
  if (play().IsCallPlayerRoom(scene_)) {
    screens().PlayerRoomOpen();
  } else if (const std::optional<MapObjectInfo> place = logic().map_objects().GetMapObjectInfo(scene_)) {
    logic().map_rooms().GotoRm(place->parent);
  }
}

}  // namespace curio::scenes
