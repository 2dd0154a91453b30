/*
 * Turns finished scenes and zones, and direct commands, into progress on achievements. All of them
 * meet in Increase, which adds to the saved value and announces newly reached stages, while
 * acknowledging records how many stages the player has seen.
 */
#include "core/economy/achievements.h"

#include <algorithm>

#include "core/progress.h"
#include "engine/documents/documents.h"

namespace curio::core {

void Achievements::Connect() {
  Listen("Command_Logic_IncreaseAchievement", &Achievements::OnIncrease);
  Listen("Command_Logic_AcknowledgeAchievements", &Achievements::OnAcknowledge);
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
}

void Achievements::OnDeed(const Deed& deed) {
  if (deed.kind == DeedKind::kCompleteScene) Increase("AT_CompleteHO", deed.count);
  if (deed.kind == DeedKind::kCompleteZone) Increase("AT_CompleteZZ", deed.count);
}

void Achievements::OnAcknowledge() {
  for (const Value& progress : records().All("player/achievements")) {
    const Value achievement = records().Find("achievements:name", progress["name"]);
    // Counts the stages at or below the value: with stages at 10, 50 and 100 and a value of 60,
    // rewarded_stage becomes 2.
    const auto reached = std::ranges::count_if(achievement["stages"].Items(), [&](const Value& stage) {
      return stage["value"].Int64() <= progress["value"].Int64();
    });
    records().Put("player/achievements:name", progress["name"], Record{{"rewarded_stage", reached}});
  }
}

void Achievements::Increase(std::string_view type, int amount) {
  if (amount < 1) return;
  const Value achievements = documents().RunPrivileged(DbQuery::FindAll("achievements:type").Like(type)).result;
  for (const Value& achievement : achievements.Items()) {
    const Value& name = achievement["name"];
    const std::int64_t before = records().Find("player/achievements:name", name)["value"].Int64();
    const std::int64_t after = before + amount;
    records().Put("player/achievements:name", name, Record{{"value", after}});
    const auto is_reached_now = [&](const Value& stage) {
      // The lower bound is strict so that a stage is announced once. Going from 8 to 13 reaches a
      // stage at 10, but the next increase starts at 13 and passes it by. Several stages crossed
      // at once send one message.
      return before < stage["value"].Int64() && stage["value"].Int64() <= after;
    };
    if (std::ranges::any_of(achievement["stages"].Items(), is_reached_now)) {
      MessageSend("Event_Logic_AchievementStage", Record{{"name", name}});
    }
  }
}

}  // namespace curio::core
