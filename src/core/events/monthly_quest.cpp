/*
 * Hands the player the tasks of the programme whose thirty days include the present, and lets task
 * n begin no sooner than day n. Renew brings the held record in line with the clock, at the start
 * and whenever `due_` has passed; deeds and cheats go through Count, and both paths use Advance to
 * open the next task. A held record is changed as a copy and reaches the store through Write.
 * ServeProgrammes has to move the dates first, or Running may find no programme.
 */
#include "core/events/monthly_quest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/progress.h"
#include "core/quests/task_rules.h"
#include "engine/calendar.h"
#include "engine/documents/documents.h"

namespace curio::core {
namespace {

constexpr std::string_view kHeld = "player/monthly_quest";
constexpr std::string_view kStarted = "MQS_Started";
constexpr std::string_view kProgress = "MQS_StartedProgress";
constexpr std::string_view kTaskComplete = "MQS_TaskComplete";
constexpr int kRewardEvery = 10;
constexpr Timestamp kLength = MonthlyQuest::kTasks * kSecondsPerDay;

Value FreshTask(const Value& model, int number, const Value& rewards) {
  Value task =
      Record{{"name", model["name"]}, {"type", model["type"]}, {"need_count", model["count"].Int(1)}, {"count", 0}};
  for (const char* field : {"target", "time"}) {
    if (model.Has(field)) task.Set(field, model[field]);
  }
  // Task 20 takes the reward at index 1; a number that is no multiple of ten, or a missing reward,
  // leaves both fields out.
  if (number % kRewardEvery == 0 && rewards.At(number / kRewardEvery - 1).IsText()) {
    task.Set("reward", rewards.At(number / kRewardEvery - 1)).Set("reward_recieved", false);
  }
  return task;
}

}  // namespace

void MonthlyQuest::Connect() {
  Answer("Request_MonthlyQuest_GetReward", &MonthlyQuest::OnGetReward);
  Answer("Request_Logic_CheatCompleteMQTask", &MonthlyQuest::OnCheatComplete);
  Answer("Request_Logic_CheatIncreaseMQTask", &MonthlyQuest::OnCheatIncrease);
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
}

void MonthlyQuest::Start() {
  ServeProgrammes();
  Renew();
}

void MonthlyQuest::Tick(double /*seconds*/) {
  if (clock().Now() >= due_) Renew();
}

void MonthlyQuest::ServeProgrammes() {
  std::vector<Value> programmes = records().All("monthly_quest");
  std::vector<Timestamp> starts;
  for (const Value& programme : programmes) {
    if (const std::optional<Timestamp> start = ParseDateTime(programme["date_start"].TextView())) {
      starts.push_back(*start);
    }
  }
  if (starts.empty()) return;
  const Timestamp round = kLength * static_cast<Timestamp>(programmes.size());
  // Whole rounds since the earliest start. With three programmes a round is 90 days, so a start
  // 200 days ago gives 2 and moves by 180 days, to 20 days ago. Flooring, unlike truncation, gives
  // -1 for a start less than a round ahead, which moves it back into the past.
  const auto rounds = static_cast<Timestamp>(
      std::floor(static_cast<double>(clock().Now() - std::ranges::min(starts)) / static_cast<double>(round)));
  for (Value& programme : programmes) {
    if (const std::optional<Timestamp> start = ParseDateTime(programme["date_start"].TextView())) {
      programme.Set("date_start", FormatDateTime(*start + rounds * round));
    }
  }
  documents().ServeContent("monthly_quest", std::move(programmes));
}

std::optional<MonthlyQuest::Programme> MonthlyQuest::Running() const {
  const Timestamp now = clock().Now();
  for (const Value& programme : records().All("monthly_quest")) {
    const std::optional<Timestamp> start = ParseDateTime(programme["date_start"].TextView());
    // The end is left out, so at the very second one programme ends, the next one can take over
    // without an overlap.
    if (start && *start <= now && now < *start + kLength) return Programme{programme, *start};
  }
  return std::nullopt;
}

int MonthlyQuest::DayOf(const Programme& programme) const {
  return static_cast<int>((clock().Now() - programme.start) / kSecondsPerDay) + 1;
}

void MonthlyQuest::Renew() {
  std::optional<Programme> running = Running();
  // A game that runs on past the round it was dealt at deals the next.
  if (!running) {
    ServeProgrammes();
    running = Running();
  }
  Value held = Held();
  if (!running) {
    // With nothing to run, look again in a day rather than on each tick.
    due_ = clock().Now() + kSecondsPerDay;
    if (held.IsNothing()) return;
    documents().Run(DbQuery::DeleteAll(kHeld));
    MessageSend("Event_MonthlyQuest_StateChanged", Record{{"state", "no_quest"}});
    return;
  }
  const int day = DayOf(*running);
  // The moment the next day begins: on day 3, three days after the start.
  due_ = std::min(running->start + day * Timestamp{kSecondsPerDay}, running->start + kLength);
  // Having no record at all counts as a different name, so a new player is dealt the programme
  // here.
  if (held["name"] != running->record["name"]) return Deal(*running);

  const Value before = held;
  Advance(held);
  if (held != before) Write(held);
}

void MonthlyQuest::Deal(const Programme& programme) {
  std::vector<Value> tasks;
  const std::vector<Value> models = programme.record["task_templates"].Items();
  for (std::size_t i = 0; i < models.size(); ++i) {
    tasks.push_back(FreshTask(models[i], static_cast<int>(i) + 1, programme.record["rewards"]));
  }
  // Rewards not collected by now go with the old record.
  documents().Run(DbQuery::DeleteAll(kHeld));
  Write(Record{{"name", programme.record["name"]}, {"state", kStarted}, {"current_task", 0}, {"tasks", tasks}});
}

Value MonthlyQuest::Held() const { return records().Single(kHeld); }

void MonthlyQuest::Write(const Value& held) {
  records().PutSingle(kHeld, held);
  core().SaveSoon();
  // The programme runs for every player, but one who has not reached its level yet hears nothing of it.
  if (Get<Profile>().Level() < records().Setting("monthly_quest_unlock_level").Int()) return;
  MessageSend("Event_MonthlyQuest_StateChanged", Record{{"state", held["state"]}});
}

void MonthlyQuest::Advance(Value& held) const {
  const std::optional<Programme> running = Running();
  const int next = held["current_task"].Int() + 1;
  // The last task has no next, so it stays complete until the programme ends.
  if (!running || held["state"].TextView() != kTaskComplete || next >= std::ssize(held["tasks"].Items())) return;
  // `next` counts from 0 and days from 1: index 3 is the fourth task and opens on day 4.
  if (next + 1 > DayOf(*running)) return;
  held.Set("current_task", next).Set("state", kStarted);
}

void MonthlyQuest::Count(std::optional<int> amount) {
  Value held = Held();
  const std::optional<Programme> running = Running();
  const std::string_view state = held["state"].TextView();
  if (!running || (state != kStarted && state != kProgress)) return;
  const int current = held["current_task"].Int();
  if (current + 1 > DayOf(*running)) return;

  std::vector<Value> tasks = held["tasks"].Items();
  if (current >= std::ssize(tasks)) return;
  Value& task = tasks[current];
  const int need = task["need_count"].Int();
  // What a deed brings beyond the need is not carried to the next task: 4 of 5 plus 3 gives 5.
  const int count = amount ? std::min(task["count"].Int() + *amount, need) : need;
  task.Set("count", count);
  held.Set("tasks", tasks).Set("state", count >= need ? kTaskComplete : kProgress);
  // A player behind the calendar goes straight on: task 2 done on day 5 is written as
  // "MQS_Started" for task 3, and the complete state in between is not written.
  Advance(held);
  Write(held);
}

void MonthlyQuest::OnDeed(const Deed& deed) {
  const Value held = Held();
  const Value task = held["tasks"].At(held["current_task"].Int());
  if (DeedCountsFor(deed, task["type"].TextView(), task["target"].TextView())) Count(deed.count);
}

Value MonthlyQuest::OnGetReward(const Value& params) {
  Value held = Held();
  const int index = params["taskIdx"].Int(-1);
  std::vector<Value> tasks = held["tasks"].Items();
  if (index < 0 || index >= std::ssize(tasks)) return Refused();

  Value& task = tasks[index];
  const int current = held["current_task"].Int();
  // Advance leaves a task only once it is complete, so those before the current one are done.
  const bool done = index < current || (index == current && held["state"].TextView() == kTaskComplete);
  const std::string reward = task["reward"].Text();
  if (!done || task["reward_recieved"].Flag() || !Get<Economy>().IsItem(reward)) return Refused();

  // Marked before the credit, so that a repeated request is refused. `tasks` is a copy and has to
  // be set back into the record.
  task.Set("reward_recieved", true);
  Write(held.Set("tasks", tasks));
  Get<Economy>().Add(reward, 1);
  return Accepted();
}

// Both cheats are answered in developer runs only, as all of them are.
Value MonthlyQuest::OnCheatComplete() {
  // Going through Count means that even the cheat stops at a task whose day has not come.
  Count(std::nullopt);
  return Accepted();
}

Value MonthlyQuest::OnCheatIncrease() {
  Count(1);
  return Accepted();
}

}  // namespace curio::core
