/*
 * Builds the reward rows from the task data and handles what the player does with them. The owner
 * adds rows one by one and must delete them before building anew, because row numbers form the
 * object names and tie a row to its task. Collecting sends a request and reports success through
 * `collected_`. A swap goes out through `edit_` and comes back through SetNewReward, with
 * `edit_row_` remembering in between which row it is for. The progress bar methods keep no state
 * and work from their arguments.
 */
#include "game/events/monthly/monthly_rewards.h"

#include <cmath>
#include <utility>

#include "base/text.h"
#include "game/database/avatar_queries.h"
#include "game/database/item_queries.h"
#include "game/database/monthly_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/motivation_effect.h"
#include "game/ports/boxes.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::events {
namespace {

constexpr char kRow[] = "obj_int_dialog_monthly_tasks_mid_reward";
constexpr char kList[] = "obj_int_dialog_monthly_tasks_mid_reward_list";
constexpr char kSparkle[] = "obj_logic_motivation_fx";
constexpr char kGate[] = "see_monthly_tasks_locked_task1";
constexpr double kRowStep = 200;
// Turns a row into its task: row 3 stands for task 30. This holds only if the rows are created in
// the order 10, 20, 30.
constexpr int kTasksPerRow = 10;
constexpr int kEditRow = 3;
constexpr double kSliderOffset = -14;
constexpr Vec2 kSparkleOffset{0, -5};
constexpr Vec2 kSparkleScale{1.2, 1};

}  // namespace

void MonthlyRewards::Init(Action collected, Callback<void(const std::string& reward)> edit) {
  collected_ = std::move(collected);
  edit_ = std::move(edit);
  rows_ = 0;
}

std::string MonthlyRewards::Part(std::string_view prefix, std::string_view part, int row) const {
  return Concat(prefix, "_int_dialog_monthly_tasks_mid_reward", part.empty() ? "" : "_", part, "_", row);
}

// Adds one row, or nothing if the task has no record. Later checks override earlier ones: the
// description is the default, a done task replaces it with the button, and a received reward
// replaces both with the owned mark.
void MonthlyRewards::RewardList_TryCreateReward(int task) {
  const Value& record = data_.Task(task);
  if (record.IsNothing() || task < 1) return;
  const int row = ++rows_;
  Find(kRow).Clone(Concat("_", row)).AttachTo(kList).SetShown(true);
  // All rows are placed again so that the group stays centred: one row stands at 0, two at -100
  // and 100, three at -200, 0 and 200.
  for (int j = 1; j <= rows_; ++j) Find(Part("obj", "", j)).SetX((j - (rows_ / 2.0 + 0.5)) * kRowStep);

  Find(Part("txt", "desc", row)).SetText("str_int_monthly_tasks_mid_reward_desc").SetParam(0, std::to_string(task));
  // The reward is looked up at the tap, not when the row is built.
  taps().SetTapTrigger(Part("obj", "", row), [this, task] {
    Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, data_.Task(task)["reward"].Text(), {}, {});
  });

  bool description = true;
  bool owned = false;
  bool button = false;
  const bool collectable = data_.IsDone(task);
  if (collectable) {
    const std::string get = Part("btn", "get", row);
    const Object caption = Find(Part("txt", "get", row)).SetText("str_int_monthly_tasks_mid_reward_get");
    // A clone carries its row number at the end, as in "get_bg_1"; renaming puts it after the
    // button's name, "get_1_bg", so that the part is named after its own button.
    Find(Part("grd", "get_bg", row)).Rename(Concat("grd", get.substr(3), "_bg"));
    layout().SetButtonWidth(get, caption.DrawnWidth(), SmallButton());
    taps().SetTapTrigger(get, [this, task] { RewardList_GetRewardClick(task); });
    Find(Part("spr", "get_focus", row)).Rename(Concat("spr", get.substr(3), "_focus"));
    description = false;
    button = true;
    logic().motivation_effect().MotivationPfxStart(get, kSparkleOffset, 0, kSparkleScale);
  }
  const bool received = record["reward_recieved"].Flag();
  if (received) {
    description = false;
    owned = true;
    button = false;
  }
  if (row == kEditRow) {
    SetEditButton(row, received, collectable);
    // The player already holds the reward of a task that is not yet done, so the programme's own
    // reward is put back.
    if (record.Has("reward") && database().items().GetItemCount(record["reward"].TextView()) > 0 && !received &&
        !collectable) {
      RewardResetDefault(record["name"].Text(), row);
    }
  }
  // Read from the data again, because the reset above may just have changed the reward.
  DrawIcon(row, data_.Task(task)["reward"].Text());
  Find(Part("obj", "desc", row)).SetActive(description).SetVisible(description);
  Find(Part("obj", "owned", row)).SetActive(owned).SetVisible(owned);
  Find(Part("btn", "get", row)).SetShown(button);
}

// The button is hidden when the feature is off or the reward is due or taken. Otherwise it stands
// half transparent and without input until the gate quest is completed, which is either already so
// or awaited through a one-time subscription.
void MonthlyRewards::SetEditButton(int row, bool received, bool collectable) {
  const Object button = Find(Part("btn", "editing", row));
  if (!logic().features().IsChangeMonthlyAvatar() || received || collectable) {
    button.SetVisible(false).SetInput(false);
    return;
  }
  taps().SetTapTrigger(button.name(), [this, row] { RewardEdit(row); });
  button.SetActive(true).SetVisible(true).SetAlpha(0.5).SetInput(false);
  const std::optional<QuestInfo> gate = logic().quests().GetQuestInfo(kGate);
  if (gate && gate->state == QuestState::kCompleted) {
    ActivateEdit(row);
  } else {
    bus().AddSubscriber(
        Concat("qc:", kGate), [this, row] { ActivateEdit(row); }, Once::kYes);
  }
}

// Addressed by name: the row of an earlier build may be gone.
void MonthlyRewards::ActivateEdit(int row) {
  const Object button = Find(Part("btn", "editing", row));
  if (!button.Exists()) return;
  button.SetInput(true).SetAlpha(1);
  bus().CallInstantEventHandler("int_dialog_monthly_tasks:activ_reward_editing");
}

void MonthlyRewards::DrawIcon(int row, const std::string& item) const {
  const Object still = Find(Part("spr", "icon", row));
  const Object moving = Find(Part("anm", "icon", row));
  // Each row has a still and an animated icon, of which one is shown. An item of unknown type is
  // treated as a still one.
  if (database().avatars().GetAvatarTypeRes(item).value_or("spr") == "spr") {
    moving.SetActive(false).SetVisible(false).SetAnimationTag("");
    still.SetResource(database().avatars().GetAvatarResIcon(item).value_or("")).SetActive(true).SetVisible(true);
  } else {
    still.SetActive(false).SetVisible(false).SetAnimationTag("");
    moving.SetResource(database().avatars().GetAvatarResIcon(item, "anim").value_or(""))
        .SetClip("DoAnim")
        .SetActive(true)
        .SetVisible(true);
  }
}

void MonthlyRewards::RewardList_Delete() {
  for (int row = 1; row <= rows_; ++row) {
    const Object root = Find(Part("obj", "", row));
    // The shared sparkle outlives the row that it stood on.
    if (Find(kSparkle).IsInside(root)) logic().motivation_effect().MotivationPfxEnd();
    root.Delete();
  }
  // Numbering must start at 1 again, or the next third row would not be recognised as the editable
  // one.
  rows_ = 0;
}

void MonthlyRewards::RewardList_GetRewardClick(int task) {
  // The request counts tasks from 0, so task 10 is sent as 9. Without a positive result the dialog
  // stays as it is.
  const Value answer = MessageSend("Request_MonthlyQuest_GetReward", Record{{"taskIdx", task - 1}});
  if (answer["result"].Flag()) collected_();
}

void MonthlyRewards::RewardEdit(int row) {
  const int task = row * kTasksPerRow;
  // Must be set before the chooser opens, since it hands back only an avatar's name.
  edit_row_ = Edit{row, data_.Task(task)["name"].Text()};
  edit_(data_.Task(task)["reward"].Text());
}

// Takes the same path as a swap by the player, with the reward at index row - 1: row 3 uses the
// third one. Without a programme nothing changes.
void MonthlyRewards::RewardResetDefault(const std::string& task, int row) {
  const std::optional<MonthlyQuestRewards> programme = database().monthly().GetMonthlyQuestRewards(data_.name());
  if (!programme) return;
  edit_row_ = Edit{row, task};
  const auto index = static_cast<std::size_t>(row - 1);
  SetNewReward(index < programme->rewards.size() ? programme->rewards[index] : std::string());
}

// Brings the database, the icon, the tap and the loaded task data to the new reward together;
// leaving one out would make them disagree. Does nothing unless an edit has named its row first.
void MonthlyRewards::SetNewReward(const std::string& item) {
  if (!edit_row_) return;
  const int task = edit_row_->row * kTasksPerRow;
  database().monthly().SetMonthlyQuestTasksReward(edit_row_->task, item, task);
  DrawIcon(edit_row_->row, item);
  taps().SetTapTrigger(Part("obj", "", edit_row_->row),
                       [this, item] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {}); });
  data_.SetReward(task, item);
}

void MonthlyRewards::ProgressBar_Update(int progress, int tasks) const {
  // No tasks gives an empty bar instead of a division by zero. Progress 10 of 30 gives 221.33,
  // floored to 221, and a crop of 222.
  const double fill = tasks == 0 ? 0 : std::floor(progress * kBarWidth / tasks);
  Find("obj_int_dialog_monthly_tasks_mid_progress_bar_crop").SetCropWidth(fill + 1);
}

void MonthlyRewards::ProgressBar_SliderUpdate(int progress, int tasks, int stage) const {
  const double fill = tasks == 0 ? 0 : std::floor(progress * kBarWidth / tasks);
  // Uses the same fill as the bar, so the slider stays at its end: 10 of 30 puts it at 221 - 14 =
  // 207.
  Find("spr_int_dialog_monthly_tasks_mid_progress_bar_slider").SetX(fill + kSliderOffset);
  Find("txt_int_dialog_monthly_tasks_mid_progress_bar_slider").SetRawText(Concat(progress, "/", stage));
}

// Places the marks for a programme of 30 tasks, whatever the real number: 10 lands at 207, 20 at
// 428 and 30 at 646. With 30 tasks the slider meets the first two marks exactly.
void MonthlyRewards::ProgressBar_MarkersSet() const {
  for (const int marker : {10, 20, 30}) {
    const double offset = marker == 30 ? -18 : -14;
    Find(Concat("spr_int_dialog_monthly_tasks_mid_progress_bar_marker_", marker))
        .SetX(std::floor(marker * kBarWidth / 30) + offset);
    Find(Concat("txt_int_dialog_monthly_tasks_mid_progress_bar_marker_", marker)).SetRawText(std::to_string(marker));
  }
}

}  // namespace curio::events
