/*
 * Hooks tips to bus events and has QuestOperations show them, with completed quests as the record
 * of what the player has seen. The tournament and generated quest tips pass through
 * WhenQueueReleased, while the seasonal ones pass through ShowSeasonalTip, which arms itself again
 * for as long as something is in the way. Both test completion just before showing, since the
 * quest may be completed during the wait.
 */
#include "game/quests/guide/raven_tips.h"

#include "game/logic/features/features.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio::quests {
namespace {

struct SeasonalTip {
  const char* event;
  const char* quest;
};

constexpr SeasonalTip kSeasonalTips[] = {
    {"halloween", "see_guide_ghost"},
    {"christmas", "see_guide_christmas_globe"},
    {"spring", "see_guide_spring_eggs"},
    {"birthday", "see_guide_birthday20"},
};

}  // namespace

void RavenTips::Arm() {
  ArmTournamentTip();
  ArmGeneratedQuestTip();
  ArmSeasonalTips();
}

void RavenTips::ArmTournamentTip() {
  if (IsCompleted("see_guide_tourney") || !logic().features().IsTournamentsEnabled()) return;
  const Action tip = [this] {
    WhenQueueReleased("see_guide_tourney", [this] {
      Int<QuestOperations>().GuideShow("str_see_guide_tourney");
      logic().quests().TryCompleteQuest("see_guide_tourney", /*silent=*/true);
    });
  };
  // With "get_level_7" completed, one room switch brings the tip. Otherwise the subscription
  // stays, and later events are dropped in WhenQueueReleased once the quest is completed, which is
  // tried right after the text is requested.
  if (IsCompleted("get_level_7")) {
    bus().AddSubscriber("cmn:switch_room", tip, Once::kYes);
  } else {
    bus().AddSubscriber("qs:see_guide_tourney", tip);
  }
}

void RavenTips::ArmGeneratedQuestTip() {
  const Action on_tap = [this] {
    logic().quests().TryCompleteQuest("see_guide_gen_quest");
    Int<QuestOperations>().GuideHide();
  };
  const Action show = [this, on_tap] { Int<QuestOperations>().GuideShow("str_see_guide_gen_quest", on_tap); };
  bus().AddSubscriber("qst:start_gen_quest", [this, show] { WhenQueueReleased("see_guide_gen_quest", show); });
}

void RavenTips::ArmSeasonalTips() {
  const auto event = logic().GetCurrentEvent();
  for (const SeasonalTip& tip : kSeasonalTips) {
    if (event == tip.event && !IsCompleted(tip.quest)) ArmSeasonalTip(std::string("qs:") + tip.quest, tip.quest);
  }

  // During the anniversary, the celebrations are announced first.
  const char* trigger = "qs:see_guide_hidden_anims";
  // With both birthday quests open, the hidden animations tip waits for "qc:see_guide_birthday";
  // with only the second open, it waits for "qc:see_guide_birthday20".
  if (event == "birthday" && !IsCompleted("see_guide_birthday")) {
    trigger = "qc:see_guide_birthday";
  } else if (event == "birthday" && !IsCompleted("see_guide_birthday20")) {
    trigger = "qc:see_guide_birthday20";
  }
  ArmSeasonalTip(trigger, "see_guide_hidden_anims");
}

void RavenTips::ArmSeasonalTip(const std::string& trigger, const std::string& quest) {
  bus().AddSubscriber(
      trigger, [this, quest] { ShowSeasonalTip(quest); }, Once::kYes);
}

void RavenTips::WhenQueueReleased(const std::string& quest, const Action& show) {
  const Action show_if_due = [this, quest, show] {
    if (!IsCompleted(quest)) show();
  };
  if (window_queue().IsWindowQueueReleased()) {
    show_if_due();
  } else {
    bus().AddSubscriber("interface:window_queue_released", show_if_due, Once::kYes);
  }
}

void RavenTips::ShowSeasonalTip(const std::string& quest) {
  if (IsCompleted(quest)) return;
  // Each obstacle is waited for with a one-time subscription that leads back to the top of this
  // method, so all conditions are tested afresh after every wait.
  if (!IsCompleted("rm_castlegate_owned")) return ArmSeasonalTip("qc:rm_castlegate_owned", quest);
  if (Int<QuestOperations>().IsGuideShow()) return ArmSeasonalTip("int_guide:hide", quest);
  if (!window_queue().IsWindowQueueReleased()) return ArmSeasonalTip("interface:window_queue_released", quest);

  // The quest is completed by the tap and not by the showing, so a tip that was never tapped can
  // be armed again.
  Int<QuestOperations>().GuideShow("str_" + quest, [this, quest] {
    Int<QuestOperations>().GuideHide();
    logic().quests().TryCompleteQuest(quest);
  });
}

bool RavenTips::IsCompleted(const std::string& quest) { return logic().quests().IsQuestCompleted(quest); }

}  // namespace curio::quests
