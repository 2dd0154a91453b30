#pragma once

#include <string>

#include "engine/calendar.h"
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/events.h"
#include "storage/content_pack.h"

namespace curio::test {

inline constexpr char kMonthlyDialog[] = "int_dialog_monthly_tasks";

// The monthly tasks with one programme of the pack's kind, begun so many days ago, and a player who has them open.
template <class Base>
class WithMonthlyTasks : public WithHud<Base> {
 protected:
  // Day 1 is the programme's first. The tasks are those of the pack's first programme.
  // With `lessons`, the tutorials run, and those quests are left to them.
  void StartOnDay(int day, std::vector<std::string> features = {"monthly_quest"},
                  const std::vector<std::string>& lessons = {}, int level = 20) {
    Value programme = SharedPack().ReadCollection("assets/content/database/monthly_quest").value().At(0);
    const Timestamp midnight = this->setup.engine.start_time / kSecondsPerDay * kSecondsPerDay;
    programme.Set("date_start", FormatDateTime(midnight - (day - 1) * Timestamp{kSecondsPerDay}));
    this->content.Replace("monthly_quest", List{programme});
    if (lessons.empty()) return this->StartAtLevel(level, std::move(features));
    this->BeforeStart([this, features, level] {
      this->SetLevel(level);
      for (const std::string& feature : features) this->engine().packets().SetFeature(feature, true);
    });
    this->StartWithLessons(lessons);
  }

  // The player's programme, as the core keeps it.
  Value Held() const { return this->Query(DbQuery::Find("player/monthly_quest")); }
  // Puts the player on that task, counted from 1, as the core would have it.
  void PutOnTask(int task, std::string_view state = "MQS_Started") {
    this->Query(DbQuery::Update("player/monthly_quest", Record{{"current_task", task - 1}, {"state", state}}));
  }

  EventOperations& events() const { return this->template Int<EventOperations>(); }

  // By the button in the drawer, as a player does.
  [[nodiscard]] bool OpenMonthlyTasks() {
    if (!this->player.CanTap("btn_int_button_monthly_tasks")) this->OpenDrawer();
    this->player.TapWhenReady("btn_int_button_monthly_tasks");
    return this->WaitForWindow(kMonthlyDialog);
  }

  static std::string Cell(int task) {
    return Concat("obj_int_dialog_monthly_tasks_mid_task_", (task - 1) % 8 + 1, "_", (task - 1) / 8 + 1);
  }
};

}  // namespace curio::test
