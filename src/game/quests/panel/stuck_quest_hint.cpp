/*
 * Runs a cycle on a timer: when it fires, CheckerQuest_TryShowNotify waits for the player to be
 * free, shows the arrow, or takes a new snapshot and starts another period. tracked_ is the main
 * quest as last recorded, and standing still means that it equals the quest read now.
 * CheckerQuest_Init needs the panel's guide set to be filled already.
 */
#include "game/quests/panel/stuck_quest_hint.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/database/settings_queries.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/ports/tutorials.h"
#include "game/quests/panel/quests_panel.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/window_queue.h"

namespace curio::quests {
namespace {

constexpr Seconds kRecheckTime = 15;
constexpr Vec2 kArrowOffset{80, 0};
constexpr double kPointingLeft = -1.57;

// Two missing quests don't count as equal, so without a main quest no arrow is shown. Task lists
// of different length are unequal too.
bool CheckerQuest_isQuestsEquals(const std::optional<QuestInfo>& a, const std::optional<QuestInfo>& b) {
  const auto same_progress = [](const QuestTaskInfo& x, const QuestTaskInfo& y) {
    return x.count_current == y.count_current && x.completed == y.completed;
  };
  return a && b && a->name == b->name && std::ranges::equal(a->tasks, b->tasks, same_progress);
}

}  // namespace

void StuckQuestHint::CheckerQuest_Init() {
  end_quest_ = database().settings().GetLogicSettings("check_completed_quest_end").Text();
  period_ = database().settings().GetLogicSettings("check_completed_quest_time").Number();
  tracked_ = CheckerQuest_GetMainQuest();
  CheckerQuest_TryStartTimer();
}

void StuckQuestHint::CheckerQuest_TryStartTimer() {
  if (!IsOver()) CheckerQuest_StartTimer(period_);
}

void StuckQuestHint::CheckerQuest_StartTimer(Seconds time) {
  const Object timer = scene().Create(Kind::kTimer, "tmr_checkerquest_timer", scene().interface_layer());
  timer.StartTimer(time, [this] { CheckerQuest_TryShowNotify(); });
}

void StuckQuestHint::CheckerQuest_TryShowNotify() {
  if (IsOver()) return;
  if (const char* event = EventToWaitFor()) {
    // One event gives one timer, and the recheck comes 15 seconds after it instead of a full
    // period. tracked_ stays as it was, so progress made during the wait still shows in the
    // comparison.
    bus().AddSubscriber(
        event, [this] { CheckerQuest_StartTimer(kRecheckTime); }, Once::kYes);
    return;
  }
  const auto now = CheckerQuest_GetMainQuest();
  if (CheckerQuest_isQuestsEquals(tracked_, now)) return CheckerQuest_ShowNotify();
  tracked_ = now;
  CheckerQuest_TryStartTimer();
}

const char* StuckQuestHint::EventToWaitFor() {
  if (!panel_.IsShown()) return "interface:panel_quest_showed";
  if (!window_queue().IsWindowQueueReleased()) return "interface:window_queue_released";
  const auto* overlay = modules().Find<TutorialOverlayPort>("int_tutorial");
  if (overlay && overlay->IsShown()) return "tutorial:hide";
  if (Int<QuestOperations>().IsGuideShow()) return "int_guide:hide";
  return nullptr;
}

// Needs tracked_ to hold a quest, which the equality check before the call ensures.
void StuckQuestHint::CheckerQuest_ShowNotify() {
  OverlayArrow arrow;
  arrow.pos = panel_.icons().Hub(tracked_->name).ScreenPosition() + kArrowOffset;
  arrow.ang = kPointingLeft;
  const Action on_tap = [this] {
    Int<QuestOperations>().GuideHide();
    // The snapshot is left alone, so a quest that still hasn't moved is pointed at again after
    // another period.
    CheckerQuest_TryStartTimer();
  };
  Int<QuestOperations>().GuideShow("str_checker_quest_guide", on_tap, false, "", {arrow});
}

std::optional<QuestInfo> StuckQuestHint::CheckerQuest_GetMainQuest() {
  for (const ListedQuest& quest : panel_.listing().GetQuestsList()) {
    if (panel_.listing().IsMainQuest(quest.name)) return logic().quests().GetQuestInfo(quest.name);
  }
  return std::nullopt;
}

// A period of zero or less turns the hint off, whatever the state of the end quest.
bool StuckQuestHint::IsOver() { return period_ <= 0 || logic().quests().IsQuestCompleted(end_quest_); }

}  // namespace curio::quests
