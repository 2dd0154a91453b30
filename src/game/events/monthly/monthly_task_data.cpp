/*
 * Loads the player's programme and answers questions about its tasks and time. QuestData_Init must
 * run before ComputeEndTime, which looks up the start date by the loaded name; TimeLeft and Day
 * then rest on that end time.
 */
#include "game/events/monthly/monthly_task_data.h"

#include "engine/clock.h"
#include "game/database/monthly_queries.h"
#include "game/runtime/cmn.h"

namespace curio::events {

void MonthlyTaskData::QuestData_Init() {
  const Value held = database().monthly().GetMonthlyQuests();
  held_ = held.IsRecord() ? held : Record();
  state_ = held_["state"].Text("no_quest");
  tasks_ = held_["tasks"].Items();

  pairs_.clear();
  const std::vector<Value> templates = database().monthly().GetMonthlyQuestsTemplates(held_["name"].TextView()).Items();
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const Value& model = templates[i];
    if (!model["name"].IsText()) continue;
    // The number is the template's place in the full list, so a skipped nameless template does not
    // shift those after it.
    pairs_.push_back({static_cast<int>(i) + 1, model["name"].Text(), model["icon_res"].Text()});
  }
}

void MonthlyTaskData::ComputeEndTime() {
  const Value date = database().monthly().GetMonthlyQuestDateStart(name());
  // A date that cannot be read counts as 0, which puts the end in 1970 and leaves no time.
  end_time_ = cmn().StringToTimestamp(date.Text()).value_or(0) + kLength;
}

const Value& MonthlyTaskData::Task(int number) const {
  static const Value kNone;
  return number >= 1 && number <= TaskCount() ? tasks_[static_cast<std::size_t>(number - 1)] : kNone;
}

std::string MonthlyTaskData::IconOf(int number) const {
  const std::string task = Task(number)["name"].Text();
  for (const TemplatePair& pair : pairs_) {
    if (pair.idx == number && pair.name == task) return pair.icon_res;
  }
  return {};
}

Seconds MonthlyTaskData::TimeLeft() const { return end_time_ - static_cast<Seconds>(clock().Now()); }

// With all 2592000 seconds left, 2591999 falls on day 29 of the year, counted from 0, so the
// result is 1.
int MonthlyTaskData::Day() const { return kDays - cmn().TimestampToTable(TimeLeft() - 1)["tm_yday"].Int(); }

void MonthlyTaskData::SetReward(int number, const std::string& reward) {
  if (number < 1 || number > TaskCount()) return;
  tasks_[static_cast<std::size_t>(number - 1)].Set("reward", reward);
}

}  // namespace curio::events
