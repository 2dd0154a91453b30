/*
 * Fills and shows the mini event dialog, either for the running event or for an earlier one. Init
 * publishes the show, hide and query operations, and a request to show waits in the window's queue
 * before Show picks one of the two layouts. Both layouts read their data from the model at that
 * moment and pass it to the same helpers for the task, bars and rewards. The running event also
 * starts a countdown that closes the dialog at its end, and Hide is the common way out.
 */
#include "game/events/mini/mini_event_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/models/mini_event_model.h"
#include "game/ports/boxes.h"
#include "game/ports/events.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio::events {
namespace {

constexpr char kDialog[] = "int_dialog_minievent";
constexpr char kPersonalReward[] = "int_dialog_minievent_mid_progress_personal_reward_";
constexpr char kGlobalReward[] = "int_dialog_minievent_mid_progress_global_reward_1";

struct TaskIcon {
  std::string_view type;
  int frame;
};
constexpr std::array kTaskIcons{
    TaskIcon{"MET_CollectItem", 19}, TaskIcon{"MET_ShipSend", 21},   TaskIcon{"MET_PetUse", 22},
    TaskIcon{"MET_DicePlay", 23},    TaskIcon{"MET_WheelPlay", 17},  TaskIcon{"MET_FoodUse", 20},
    TaskIcon{"MET_HoComplete", 18},  TaskIcon{"MET_ZZComplete", 25},
};

struct BarParts {
  const char* fill;
  const char* slider;
  const char* slider_text;
  const char* tape;
};
// BarKind is cast to an index into this table, so the rows must stay in the order of its values:
// personal, global, old.
constexpr BarParts kBars[] = {
    {"obj_int_dialog_minievent_mid_progress_personal_crop", "obj_int_dialog_minievent_mid_progress_personal_slider",
     "txt_int_dialog_minievent_mid_progress_personal_slider_count",
     "obj_int_dialog_minievent_mid_progress_personal_tape"},
    {"obj_int_dialog_minievent_progress_global_crop", "obj_int_dialog_minievent_mid_progress_global_slider",
     "txt_int_dialog_minievent_mid_progress_global_slider_count", "obj_int_dialog_minievent_mid_progress_global_tape"},
    {"obj_int_dialog_minievent_progress_global_old_crop", "obj_int_dialog_minievent_mid_progress_global_old_slider",
     "txt_int_dialog_minievent_mid_progress_global_old_slider_count",
     "obj_int_dialog_minievent_mid_progress_global_old_tape"},
};

void SetShown(const Object& object, bool shown) { object.SetActive(shown).SetVisible(shown); }

}  // namespace

// No type at all falls back to MET_CollectItem and its frame 19. A type that isn't in the table
// gives nullopt, and EventInfo_Show then leaves the icon as it was.
std::optional<int> MiniEventDialog::GetIconFrame(std::optional<std::string> task_type) {
  const std::string type = task_type.value_or("MET_CollectItem");
  const auto found = std::ranges::find(kTaskIcons, std::string_view(type), &TaskIcon::type);
  if (found == kTaskIcons.end()) return std::nullopt;
  return found->frame;
}

void MiniEventDialog::Init() {
  shown_ = false;
  EventOperations& operations = Int<EventOperations>();
  // The window decides when the queued call runs. As shown_ is set in Show and not here,
  // IsDialogMiniEventShowed doesn't count a dialog that is still waiting.
  operations.DialogMiniEventShow = [this](bool is_old_event) {
    window_.Queue([this, is_old_event] { Show(is_old_event); });
  };
  operations.DialogMiniEventHide = [this] { Hide(); };
  operations.IsDialogMiniEventShowed = [this] { return shown_; };

  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  // The rect is centred on the dialog's origin and divided by the interface scale, so that it
  // spans the screen once scaled. A 1000 by 800 screen at scale 2 gives {-250, -200, 500, 400}.
  Find(kDialog).SetInputRect({-screen.w / 2 / scale, -screen.h / 2 / scale, screen.w / scale, screen.h / scale});
  const std::string_view prefix = device().IsIos() ? "iOS " : device().IsAndroid() ? "Android " : "PC ";
  Find("txt_int_dialog_minievent_top_header").SetRawText(Concat(prefix, strings().Get("str_int_minievent_header")));
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_minievent_top_info", [this] {
    CommonDialogParams params;
    params.id_header = "str_int_minievent_info_header";
    params.id_description = "str_int_minievent_info_desc";
    Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
  });
}

void MiniEventDialog::Show(bool is_old_event) {
  shown_ = true;
  if (device().IsEditor()) trace().Write("[info][int_dialog_minievent] Show");
  if (is_old_event) {
    OldEvent_Show();
  } else {
    ActiveEvent_Show();
  }
}

void MiniEventDialog::ActiveEvent_Show() {
  if (device().IsEditor()) trace().Write("[info][int_dialog_minievent] ActiveEvent_Show");
  const MiniEventModel* model = FindModel<MiniEventModel>(modules());
  // Without a model, empty records stand in, so the rest of the method runs the same way.
  const MiniEventData data = model ? model->GetActiveEventData() : MiniEventData{Record(), Record()};
  // Kept in a member because the countdown reads the end date after this method has returned and
  // data is gone.
  running_ = data.social;
  Find("obj_int_dialog_minievent_mid_active_event").SetShown(true);
  Find("obj_int_dialog_minievent_mid_old_event").SetShown(false);

  const Value& social = data.social;
  EventInfo_Show(social["task"]);
  const double count = data.player["count"].Number();
  ProgressBar_Update(BarKind::kPersonal, count, social["stage3Need"].Number(), data.player["additional"]);
  ProgressBar_Update(BarKind::kGlobal, social["globalCount"].Number(), social["globalNeed"].Number());
  // The reward list holds the three personal stages at 0 to 2 and the global reward at 3.
  Reward_GlobalUpdate(social["reward"].At(3), social["globalCount"].Number(), social["globalNeed"].Number());
  const double needs[3] = {social["stage1Need"].Number(), social["stage2Need"].Number(), social["stage3Need"].Number()};
  Reward_PersonalUpdate(social["reward"], count, needs);
  // The time left is worked out from the clock at each call instead of being counted down, so an
  // end date of 1000 at time 940 gives 60 seconds.
  countdown_.Start([this] { return running_["dateEnd"].Number() - static_cast<Seconds>(clock().Now()); },
                   [this] { Hide(); });
}

void MiniEventDialog::OldEvent_Show() {
  if (device().IsEditor()) trace().Write("[info][int_dialog_minievent] OldEvent_Show");
  const MiniEventModel* model = FindModel<MiniEventModel>(modules());
  const Value old = model ? model->GetOldEventData() : Value(Record());
  Find("obj_int_dialog_minievent_mid_old_event").SetShown(true);
  Find("obj_int_dialog_minievent_mid_active_event").SetShown(false);

  const Value& reward = old["reward"].At(3).At(0);
  Find("spr_int_dialog_minievent_mid_progress_global_old_reward_icon")
      .SetResource(database().items().GetItemRes(reward["item"].TextView()).value_or(""));
  Find("txt_int_dialog_minievent_mid_progress_global_old_reward_count").SetNumber(reward["count"].Number());
  // Copied into a string of its own, since the tap handler runs after old has gone out of scope.
  const std::string item = reward["item"].Text();
  taps().SetTapTrigger("obj_int_dialog_minievent_mid_progress_global_old_reward",
                       [this, item] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {}); });
  // Records without a participants field get the sum of the three stage counts, so 5, 3 and 2 give
  // 10.
  const double participants =
      old.Has("participants") ? old["participants"].Number()
                              : old["stage1Count"].Number() + old["stage2Count"].Number() + old["stage3Count"].Number();
  Find("txt_int_dialog_minievent_progress_global_old_count_participants")
      .SetText("str_int_minievent_count_participants")
      .SetParam(0, participants);
  ProgressBar_Update(BarKind::kOld, old["globalCount"].Number(), old["globalNeed"].Number());
  EventInfo_Show(old["task"]);
  Find("txt_int_dialog_minievent_progress_global_old_value")
      .SetText("str_int_minievent_global_goal")
      .SetParam(0, old["globalNeed"].Number());
  // A countdown left from an earlier ActiveEvent_Show would otherwise close this dialog when that
  // event ends.
  countdown_.Stop();
  Reward_GlobalUpdate(old["reward"].At(3), old["globalCount"].Number(), old["globalNeed"].Number());
}

// A blank targetType, spaces included, means that the target is an item: target "apple" reads the
// string "str_item_apple". Otherwise the type picks the string, so "any" reads
// "str_int_minievent_task_type_any", and target is not used.
void MiniEventDialog::EventInfo_Show(const Value& task) const {
  const std::string target_type = task["targetType"].Text();
  const std::string target = Trim(target_type).empty() ? Concat("str_item_", task["target"].TextView())
                                                       : Concat("str_int_minievent_task_type_", target_type);
  Find("txt_int_dialog_minievent_mid_desc")
      .SetText(Concat("str_int_minievent_", task["type"].TextView()))
      .SetParam(0, strings().Get(target));
  const std::optional<int> frame =
      GetIconFrame(task["type"].IsText() ? std::optional(task["type"].Text()) : std::nullopt);
  // The frame names the picture of the sheet, as a clip does.
  if (frame) Find("spr_int_dialog_minievent_icon").SetClip(Concat("frame_", *frame)).SetFrame(*frame);
}

// The width comes from the input rect of the bar's fill object, and is 0 if it has none. Bars and
// reward positions both use it, so they stay in step.
double MiniEventDialog::BarWidth(BarKind kind) const {
  const std::optional<Rect> area = Find(kBars[static_cast<int>(kind)].fill).input_rect();
  return area ? area->w : 0;
}

// Sets one bar and answers whether its goal is reached. An unfinished bar shows the slider with
// the count; a finished one shows the tape instead. Only the personal bar goes on to the extra
// texts and reward slots below.
bool MiniEventDialog::ProgressBar_Update(BarKind kind, double current, double need, const Value& additional) const {
  const BarParts& parts = kBars[static_cast<int>(kind)];
  const double width = BarWidth(kind);
  const bool complete = current >= need;
  // A bar that needs nothing is complete, and full.
  const double fill = need <= 0 ? width : std::min(std::floor(current * width / need) + 1, width);
  Find(parts.fill).SetCropWidth(fill);
  SetShown(Find(parts.slider), !complete);
  SetShown(Find(parts.tape), complete);
  if (!complete) {
    // The fill is measured from the left edge but the slider from the bar's centre, so a fill of
    // 101 on a width of 400 puts it at -99.
    Find(parts.slider).SetX(fill - width / 2);
    Find(parts.slider_text).SetText("str_int_minievent_progress_counter").SetParam(0, current);
  }
  if (kind != BarKind::kPersonal) return complete;

  Find("obj_int_dialog_minievent_mid_progress_personal_keepplaying").SetVisible(complete);
  Find("txt_int_dialog_minievent_mid_progress_personal_keepplaying").SetText("str_int_minievent_personal_keepplaying");
  const Object second = Find("txt_int_dialog_minievent_mid_progress_personal_keepplaying_additional");
  if (additional.Number() > 0) {
    second.SetText("str_int_minievent_personal_keepplaying_additional").SetParam(0, additional.Number());
  } else {
    second.SetRawText("");
  }
  // Both states are written out, as the same objects serve each showing and may still hold the
  // shifted, smaller look from a finished bar.
  for (int stage = 1; stage <= 3; ++stage) {
    Find(Concat("obj_", kPersonalReward, stage)).SetPosition(0, complete ? -15 : 0).SetScale(complete ? 0.7 : 1);
  }
  return complete;
}

// Places each stage's reward along the personal bar in proportion to the last stage's need,
// measured from the centre. With a width of 400 and needs of 10, 30 and 100, they land at -160,
// -80 and 200. If the last need is zero or less, all three go to the right end, matching the full
// bar that ProgressBar_Update draws then.
void MiniEventDialog::Reward_PersonalUpdate(const Value& rewards, double count, const double (&needs)[3]) const {
  const double width = BarWidth(BarKind::kPersonal);
  for (int stage = 1; stage <= 3; ++stage) {
    const double need = needs[stage - 1];
    const double x = needs[2] <= 0 ? width / 2 : std::floor(need * width / needs[2]) - width / 2;
    Find(Concat("hub_", kPersonalReward, stage)).SetX(x);
    const std::string slot = Concat(kPersonalReward, stage);
    SetShown(Find(Concat("spr_", slot, "_checkbox_mark")), count >= need);
    Find(Concat("txt_", slot, "_label_value")).SetNumber(need);
    // Stages count from 1 but the reward list from 0; the first entry of a stage's list is the one
    // displayed.
    ShowSlot(slot, rewards.At(static_cast<std::size_t>(stage - 1)).At(0));
  }
}

void MiniEventDialog::Reward_GlobalUpdate(const Value& rewards, double count, double need) const {
  SetShown(Find(Concat("spr_", kGlobalReward, "_checkbox_mark")), count >= need);
  Find(Concat("txt_", kGlobalReward, "_label_value")).SetNumber(need);
  ShowSlot(kGlobalReward, rewards.At(0));
}

// The slot name is the shared stem of the count, icon and tap objects, so all three must follow
// that naming. An item without a known resource gets an empty one. The handler holds its own copy
// of the item name, as entry is only borrowed for this call.
void MiniEventDialog::ShowSlot(const std::string& slot, const Value& entry) const {
  const std::string item = entry["item"].Text();
  Find(Concat("txt_", slot, "_count")).SetNumber(entry["count"].Number());
  Find(Concat("spr_", slot, "_icon")).SetResource(database().items().GetItemRes(item).value_or(""));
  taps().SetTapTrigger(Concat("obj_", slot),
                       [this, item] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {}); });
}

// Reached from the published operation, the window's own callback and the end of the countdown.
// Stopping the countdown keeps it from calling back here after the dialog was closed early.
void MiniEventDialog::Hide() {
  shown_ = false;
  window_.Hide();
  countdown_.Stop();
}

}  // namespace curio::events
