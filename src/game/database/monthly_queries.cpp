/*
 * Reads the content's monthly quests and the player's record of the current one, and writes
 * progress to two places. A task's reward changes inside the player's record, while a step that
 * has happened becomes an entry in the completed quest list, through QuestQueries.
 */
#include "game/database/monthly_queries.h"

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "game/database/quest_queries.h"

namespace curio {
namespace {

MonthlyQuestRewards ParseRewards(const Value& quest) {
  return {quest["name"].Text(), quest["date_start"], quest["rewards"].Texts()};
}

}  // namespace

Value MonthlyQueries::GetMonthlyQuests() const { return Single("player/monthly_quest"); }

Value MonthlyQueries::GetMonthlyQuestTasks() const { return Single("player/monthly_quest", "tasks"); }

Value MonthlyQueries::GetMonthlyQuestsTemplates(std::string_view name) const {
  return Lookup("monthly_quest:name", name, "task_templates");
}

std::vector<Value> MonthlyQueries::GetMonthlyQuestsTemplates() const {
  return Rows(DbQuery::FindAll("monthly_quest").Select("task_templates"));
}

std::optional<MonthlyQuestRewards> MonthlyQueries::GetMonthlyQuestRewards(std::string_view name) const {
  return IfFound(Lookup("monthly_quest:name", name), ParseRewards);
}

std::vector<MonthlyQuestRewards> MonthlyQueries::GetMonthlyQuestRewards() const {
  return Each(All("monthly_quest"), ParseRewards);
}

Value MonthlyQueries::GetMonthlyQuestDateStart(std::string_view name) const {
  return Lookup("monthly_quest:name", name, "date_start");
}

void MonthlyQueries::SetMonthlyQuestTasksReward(std::string_view task, std::string_view reward, int position) {
  std::vector<Value> tasks = GetMonthlyQuestTasks().Items();
  if (position < 1 || position > std::ssize(tasks)) return;

  // Positions count from 1: with three tasks, 3 picks index 2, while 0 and 4 have already
  // returned.
  Value& chosen = tasks[position - 1];
  if (chosen["name"].TextView() == task && chosen.Has("reward")) chosen.Set("reward", reward);
  // The list is a copy until this update stores it whole, which also happens when the name did not
  // match.
  Run(DbQuery::Update("player/monthly_quest", Record{{"tasks", std::move(tasks)}}));
}

// Name "may" and step "started" give the entry "qst_may_started"; a repeated call adds no second
// one.
void MonthlyQueries::SetMonthlyQuestState(std::string_view name, std::string_view step) {
  QuestQueries(engine()).SetQuestStateCompleted(Concat("qst_", name, '_', step));
}

}  // namespace curio
