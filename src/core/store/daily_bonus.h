#pragma once

#include <optional>
#include <vector>

#include "core/concern.h"
#include "game/ports/item_records.h"

namespace curio::core {

// The gift of the day, "player/daily_bonus": a run of days in a row, counted from 1, and whether today's gift is taken.
// A missed day starts the run again. A day is offered when the game level has loaded and, past midnight, as the next
// map room opens, once the quest that the setting "daily_bonus_quest" names has started. The pack's "daily_bonus" gives
// the gifts by day: in the five-day form a reward each, credited as soon as the day is offered; in the form with three
// chests a list, from which the player's pick draws one, or all three for a price.
class DailyBonus : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Tick(double seconds) override;

 private:
  // The day on the player's calendar, counted from 1970.
  long Today() const;
  bool IsUnlocked() const;
  bool IsChestForm() const;
  // Offers today's gift unless it was offered already; a chest that is still to be picked is offered again.
  void Offer();
  void OnRoomEntered();
  // Today's list of rewards, the last one for a run longer than the pack has days.
  std::vector<ItemCount> RewardsOfDay(int day) const;
  Value OnGetDailyBonusReward(const Value& params);
  Value PickOne();
  Value OpenAll();

  bool level_ready_ = false;
  // The day turned during play, and is offered at the next map room.
  bool due_ = false;
  std::optional<long> checked_day_;
};

}  // namespace curio::core
