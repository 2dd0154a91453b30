#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/concern.h"
#include "game/ports/quest_records.h"

namespace curio::core {

struct Deed;

// The daily chains of "daily_quests". The player plays one chain at a time, a quest after another; the last quest
// earns the chain's chest. A chain lasts its "days" from the day on which it was dealt. Then, or on the day after its
// chest was taken, a new chain is dealt; a chest that waits is never lost.
//
// The single record of "player/daily_quest" always exists: chain, quest (an index), state, tasks [{name, count,
// target}], yday and year (the day, in GMT, from which the chain's days count), rewards (bonus items) and deal (how
// many chains were dealt to the player, this one counted). Once the chest is taken, quest points past the chain's end
// and the state is "DQS_NotAvailable" until the next day.
class DailyQuests : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void Tick(double seconds) override;

  // Deals a new chain now: the one named, or one drawn from the pack.
  void Deal(std::string_view chain = {});
  QuestState State() const;
  // Counts every task of the quest in hand as done, so that it is ready to hand in. False unless that is the quest.
  bool FinishTasks(std::string_view quest);

 private:
  Value Held() const;
  Value ChainOf(const Value& held) const;
  // Nothing while the player rests.
  Value CurrentQuest(const Value& held) const;
  Value FreshTasks(const Value& quest) const;
  std::string PickTarget(std::string_view type) const;
  void Write(const Value& fields);
  void UpdateDue();
  void RenewIfDue();
  std::int64_t Today() const;

  void OnDeed(const Deed& deed);
  // Moves the started quest's tasks on: by the deed, where there is one, and by what the player holds.
  void Count(const Deed* deed);
  void OnStarted();
  void OnComplete();
  void OnGiveReward();

  std::optional<std::int64_t> due_day_;  // when the record must be renewed; none while a chest waits
};

}  // namespace curio::core
