/*
 * Fills, places and times the popup of one task. A show picks the kind from the task's place
 * against the current one, switches the parts, mirrors the popup if it would pass the list's edge,
 * then writes the text and starts or hides the countdown. The side, the running countdown and the
 * built timer widget are remembered between shows. Task records come from the shared
 * MonthlyTaskData, which the popup itself does not reload.
 */
#include "game/events/monthly/monthly_task_popup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "game/ports/overlays.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::events {
namespace {

constexpr char kPopup[] = "obj_int_dialog_monthly_tasks_mid_popup";
constexpr char kTimer[] = "obj_int_dialog_monthly_tasks_mid_popup_timer";
constexpr char kCheatComplete[] = "btn_int_dialog_monthly_tasks_mid_popup_cheat_complete";
constexpr char kCheatIncrease[] = "btn_int_dialog_monthly_tasks_mid_popup_cheat_increase";
constexpr double kBarEmpty = -393;
constexpr double kBarFull = -130;
constexpr double kCheatX = 128;
constexpr double kTimerX = 42;
constexpr TimerPlacement kHourPlacement{.x = -12, .y = 0, .scale = 0.7};
constexpr Seconds kDay = 86400;

// The tasks whose target names an item, and how the item's name is made from it.
struct TargetText {
  std::string_view task;
  std::string_view prefix;
  std::string_view suffix;
};
constexpr std::array kTargetTexts{
    TargetText{"collect_candy", "str_item_", ""},
    TargetText{"collect_christmasdecor", "str_item_", ""},
    TargetText{"collect_item", "str_item_", ""},
    TargetText{"collect_spring_items", "str_item_", ""},
    TargetText{"collect_spring_carrot", "str_item_", ""},
    TargetText{"collect_spring_smile", "str_item_", ""},
    TargetText{"craft_item", "str_item_", ""},
    TargetText{"cath_ghostgroup", "str_item_", "ghost"},
    TargetText{"cath_snowglobegroup", "str_item_", "globe"},
    TargetText{"cath_springegg", "str_item_spring_", ""},
    TargetText{"cath_christmas_collection_group", "str_item_", "_christmas"},
};
// Their times are counted in minutes, however long.
constexpr std::string_view kMinuteTasks[] = {"zz_use_item_minutes_time", "craft_item_time", "complete_ho_time"};

}  // namespace

// Parameter 0 is the needed count. Parameter 1, if there is one, is a duration or an item's string
// key; a task with both `time` and `target` gets the duration only. `params` is overwritten, so
// nothing from an earlier task stays.
std::string MonthlyTaskPopup::PopupInfo_GetText(const Value& task, std::vector<Value>& params) {
  const std::string name = task["name"].Text();
  const bool has_target = task.Has("target");
  const std::string text =
      name == "craft_item" && has_target ? "str_monthly_task_craft_item_target" : Concat("str_monthly_task_", name);
  params = {Value(task["need_count"].Int())};
  if (task.Has("time")) {
    double duration = task["time"].Number() / 60;
    // Seconds became minutes above; from 60 minutes on they become hours, unless the task counts
    // in minutes. 7200 gives 120 and then 2, but craft_item_time keeps 120. Rounding comes last,
    // so 5400 gives 1.5 and shows 2.
    if (duration >= 60 && std::ranges::find(kMinuteTasks, name) == std::end(kMinuteTasks)) duration /= 60;
    params.emplace_back(static_cast<int>(std::lround(duration)));
  } else if (has_target) {
    const auto found = std::ranges::find(kTargetTexts, std::string_view(name), &TargetText::task);
    if (found != kTargetTexts.end()) {
      // Target "red" of cath_ghostgroup gives the key "str_item_redghost", which PopupInfo_SetInfo
      // looks up. A task outside the table gets no second parameter.
      params.emplace_back(Concat(found->prefix, task["target"].TextView(), found->suffix));
    }
  }
  return text;
}

void MonthlyTaskPopup::Init(Action rebuild) {
  rebuild_ = std::move(rebuild);
  side_ = Side::kRight;
  countdown_shown_ = false;
  widget_built_ = false;
  Find(kPopup).SetShown(false);
  Find("obj_int_dialog_monthly_tasks_mid_popup_transparent").SetHandler(Trigger::kPress, [this](const std::string&) {
    PopupInfo_Hide(/*with_fade=*/true);
  });
  taps().SetTapTrigger(kCheatComplete, [this] { Cheat("Request_Logic_CheatCompleteMQTask"); });
  taps().SetTapTrigger(kCheatIncrease, [this] { Cheat("Request_Logic_CheatIncreaseMQTask"); });
}

MonthlyTaskPopup::Kind MonthlyTaskPopup::PopupInfo_SetType(int task) const {
  // Done is tested first, because the current task counts as done once its state is complete.
  if (data_.IsDone(task)) return Kind::kCompleted;
  return task == data_.Current() ? Kind::kProgress : Kind::kAhead;
}

void MonthlyTaskPopup::ApplyKind(Kind kind) const {
  const auto show = [this](std::string_view name, bool shown) { Find(name).SetActive(shown).SetVisible(shown); };
  show("obj_int_dialog_monthly_tasks_mid_popup_progress_bar", kind == Kind::kProgress);
  show("txt_int_dialog_monthly_tasks_mid_popup_header", kind != Kind::kProgress);
  show("grd_int_dialog_monthly_tasks_mid_popup_complete_bg", kind == Kind::kCompleted);
  show(kTimer, kind == Kind::kAhead);
}

void MonthlyTaskPopup::PopupInfo_Show(const std::string& cell, int task) {
  const Kind kind = PopupInfo_SetType(task);
  // Must come before PopupInfo_SetInfo: this shows the timer for each task ahead, and
  // PopupInfo_SetInfo then hides it for one that is not locked, or shows it for a locked current
  // task.
  ApplyKind(kind);
  PopupInfo_SetPosAndSide(cell);
  PopupInfo_SetInfo(task, kind);

  const Object popup = Find(kPopup).SetShown(true);
  // The alpha channel is stopped first so that a fade-out still running does not work against this
  // fade-in. The event waits for the end of the fade and is sent only if a countdown is on by
  // then.
  popup.Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 1, kFadeTime, Ease::kLinear, [this] {
    if (countdown_shown_) bus().CallInstantEventHandler("interface:monthly_tasks_locked_task_show");
  });
  popup.AttachTo(Find("obj_int_dialog_monthly_tasks_mid"));
}

void MonthlyTaskPopup::PopupInfo_SetPosAndSide(const std::string& cell) {
  const Object popup = Find(kPopup);
  const Vec2 at = Find(cell).PositionIn("obj_int_dialog_monthly_tasks_mid");
  const Rect area = popup.input_rect().value_or(Rect{});
  // Absolute values, because a mirrored popup has a negative width. With at.x 200, area.x 10 and
  // area.w 250 the reach is 460; half of a list 640 wide is 320, so the popup goes left.
  const double reach = at.x + std::abs(area.x) + std::abs(area.w);
  const Rect list = Find("obj_int_dialog_monthly_tasks_mid_task_list").input_rect().value_or(Rect{});
  const Side side = reach > std::abs(list.w / 2) ? Side::kLeft : Side::kRight;
  // Each step below negates the present value, so it may run only when the side changes; a second
  // run would turn the popup back.
  if (side != side_) {
    side_ = side;
    popup.SetInputX(-area.x).SetInputWidth(-area.w);
    const Object back = Find("spr_int_dialog_monthly_tasks_mid_popup");
    back.SetX(-back.x());
    const Object arrow = Find("spr_int_dialog_monthly_tasks_mid_popup_arrow");
    arrow.SetX(-arrow.x()).SetScaleX(-arrow.scale().x);
  }
  popup.SetPosition(at);
}

void MonthlyTaskPopup::PopupInfo_SetInfo(int task, Kind kind) {
  const Value& record = data_.Task(task);
  Find("spr_int_dialog_monthly_tasks_mid_popup_icon").SetClip(data_.IconOf(task));
  std::vector<Value> params;
  const Object description =
      Find("txt_int_dialog_monthly_tasks_mid_popup_desc").SetText(PopupInfo_GetText(record, params));
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i].IsText()) {
      description.SetParam(static_cast<int>(i), strings().Get(params[i].TextView()));
    } else {
      description.SetParam(static_cast<int>(i), params[i].Number());
    }
  }
  ShowCheats(false);

  const Object header = Find("txt_int_dialog_monthly_tasks_mid_popup_header");
  if (kind == Kind::kProgress) {
    PopupInfo_SetProgressBar(record["count"].Int(), record["need_count"].Int());
    if (MessageSend("Request_Logic_IsCheatsEnabled")["result"].Flag()) ShowCheats(true);
  } else if (kind == Kind::kCompleted) {
    header.SetText("str_int_monthly_tasks_mid_completed");
  } else {
    header.SetText("str_int_monthly_tasks_mid_cannot");
  }
  if (data_.IsLocked(task)) {
    header.SetRawText(" ");
    PopupInfo_TimerShow(task);
  } else {
    PopupInfo_TimerHide();
  }
}

void MonthlyTaskPopup::PopupInfo_SetProgressBar(int current, int needed) const {
  // A need of 0 would divide by zero. 3 of 10 gives -393 + 263 * 0.3 = -314.1; a count above the
  // need stops at -130, while the text still shows the true numbers.
  const double fraction = needed == 0 ? 0 : static_cast<double>(current) / needed;
  const double x = std::clamp(kBarEmpty + (kBarFull - kBarEmpty) * fraction, kBarEmpty, kBarFull);
  Find("grd_int_dialog_monthly_tasks_mid_popup_progress_bar_fill").SetX(x);
  Find("txt_int_dialog_monthly_tasks_mid_popup_progress_bar")
      .SetParam(0, std::to_string(current))
      .SetParam(1, std::to_string(needed))
      .SetVisible(true);
}

void MonthlyTaskPopup::ShowCheats(bool shown) const {
  for (const char* button : {kCheatComplete, kCheatIncrease}) Find(button).SetShown(shown).SetX(kCheatX);
}

void MonthlyTaskPopup::Cheat(std::string_view request) {
  MessageSend(request, Record());
  // No fade here, since `rebuild_` deletes the cells and builds them again at once.
  PopupInfo_Hide(/*with_fade=*/false);
  rebuild_();
}

void MonthlyTaskPopup::PopupInfo_TimerShow(int task) {
  // At least 1, as only a locked task comes here, so the hour countdown below is for a task one
  // day ahead.
  const int days_ahead = task - data_.Day();
  Find(kTimer).SetActive(true).SetVisible(true).SetX(kTimerX);
  if (days_ahead <= 1) {
    // The overlay builds the widget once; later shows only switch it on again.
    if (!widget_built_) {
      Int<OverlayOperations>().TimerShow(kTimer, kHourPlacement, std::nullopt);
      widget_built_ = true;
    } else {
      Find(Concat(kTimer, "_timer")).SetActive(true).SetVisible(true);
    }
    HourTick(/*instant=*/true);
  } else {
    Find(Concat(kTimer, "_days")).SetActive(true).SetVisible(true);
    // Two digits, one for each text object: 5 gives "0" and "5", 12 gives "1" and "2".
    const std::string digits = days_ahead < 10 ? Concat("0", days_ahead) : std::to_string(days_ahead);
    Find("txt_int_dialog_monthly_tasks_mid_popup_timer_days_1").SetText(digits.substr(0, digits.size() - 1));
    Find("txt_int_dialog_monthly_tasks_mid_popup_timer_days_2").SetText(digits.substr(digits.size() - 1));
  }
  countdown_shown_ = true;
}

void MonthlyTaskPopup::HourTick(bool instant) {
  const CalendarTime now = clock().Gmt();
  // Seconds to the next midnight GMT: 22:30:00 leaves 86400 - 81000 = 5400.
  const Seconds left = kDay - (now.hour * 3600 + now.minute * 60 + now.second);
  Int<OverlayOperations>().TimerSet(kTimer, left, instant);
  // Started before the end check, so that PopupInfo_TimerHide can stop it; the other way round it
  // would go on ticking.
  Find("tmr_int_dialog_monthly_tasks_mid_popup_timer").SetActive(true).StartTimer(1, [this] { HourTick(false); });
  // 23:59:59 leaves 1. 00:00:00 leaves the whole 86400, which counts as the end too, in case the
  // last second was missed.
  if (left <= 1 || left >= kDay) {
    PopupInfo_TimerHide();
    Find("txt_int_dialog_monthly_tasks_mid_popup_header")
        .SetActive(true)
        .SetVisible(true)
        .SetText("str_int_monthly_tasks_popup_timer_end");
  }
}

void MonthlyTaskPopup::PopupInfo_TimerHide() {
  Find(kTimer).SetActive(false).SetVisible(false);
  Find("tmr_int_dialog_monthly_tasks_mid_popup_timer").StopTimer().SetActive(false);
  if (widget_built_) Find(Concat(kTimer, "_timer")).SetActive(false).SetVisible(false);
  Find(Concat(kTimer, "_days")).SetActive(false).SetVisible(false);
  countdown_shown_ = false;
}

void MonthlyTaskPopup::PopupInfo_Hide(bool with_fade) {
  PopupInfo_TimerHide();
  const Object popup = Find(kPopup);
  // Holds the object by value, since after a fade it runs when this method has returned.
  const auto close = [popup] { popup.SetShown(false); };
  if (!with_fade) {
    popup.Stop(Channel::kAlpha);
    close();
    return;
  }
  popup.Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kLinear, close);
}

}  // namespace curio::events
