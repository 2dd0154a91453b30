/*
 * Offers one gift a day and hands it out. Offer starts or continues the run of days, stores it and
 * tells the layer to show it; without chests it also credits the gift there and then. With chests
 * the gift waits for a request, which PickOne or OpenAll settles. Tick only notes that the day has
 * turned, and the next room entered makes the offer. The stored "date", "day" and "taken" tie
 * these steps together.
 */
#include "core/store/daily_bonus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/random.h"
#include "core/economy/economy.h"
#include "core/quests/quests.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

constexpr std::string_view kState = "player/daily_bonus";
constexpr long kSecondsPerDay = 24 * 60 * 60;
constexpr int kOpenAllPrice = 5;  // diamonds
constexpr std::size_t kChests = 3;

// A count below one is raised to one, so each entry gives something.
ItemCount RewardOf(const Value& entry) { return {entry["name"].Text(), std::max(entry["count"].Int(), 1)}; }

}  // namespace

void DailyBonus::Connect() {
  Answer("Request_Logic_GetDailyBonusReward", &DailyBonus::OnGetDailyBonusReward);
  // The game level subscribes to the command while it boots, and opens its first room right after this event.
  messages().Subscribe("Event_Level_LoadingComplete", IdOf(&DailyBonus::Offer), [this] {
    level_ready_ = true;
    Offer();
  });
  Listen("Event_Logic_RoomEntered", &DailyBonus::OnRoomEntered);
}

// Past midnight the day is offered as the next map room opens, so that its gift is told over the map, not over the
// window or screen that stood when the day turned.
void DailyBonus::Tick(double /*seconds*/) {
  if (level_ready_ && checked_day_ != Today()) due_ = true;
}

void DailyBonus::OnRoomEntered() {
  if (std::exchange(due_, false)) Offer();
}

long DailyBonus::Today() const {
  const Timestamp now = clock().LocalNow();
  // Rounds down on both sides of zero, where plain division would round towards it: second 86399
  // is day 0, 86400 is day 1, and -1 is day -1.
  return static_cast<long>(now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay);
}

// Not before the story has led the player through the first chapter.
bool DailyBonus::IsUnlocked() const {
  const std::string after = records().Setting("daily_bonus_quest").Text();
  if (after.empty()) return true;
  const QuestState state = Get<Quests>().State(after);
  return IsCurrent(state) || state == QuestState::kCompleted;
}

bool DailyBonus::IsChestForm() const {
  const Value setting = records().Setting("new_daily_bonus_enabled");
  // The chests are off only if the setting is absent or is a flag set to false; a value that is
  // not a flag turns them on.
  return !setting.IsNothing() && !(setting.IsFlag() && !setting.Flag());
}

void DailyBonus::Offer() {
  if (!level_ready_) return;
  const long today = Today();
  // Noted before the lock is tested, or Tick would mark a locked day as due again on each tick.
  // Such a day is next looked at when a level loads.
  checked_day_ = today;
  if (!IsUnlocked()) return;
  const Value state = records().Single(kState);
  const bool offered_today = state["date"].IsNumber() && static_cast<long>(state["date"].Number()) == today;
  // A "taken" left from an earlier day does not count, as the date is tested with it.
  if (offered_today && state["taken"].Flag()) return;

  int day = state["day"].Int();
  if (!offered_today) {
    const bool in_a_row = state["date"].IsNumber() && static_cast<long>(state["date"].Number()) == today - 1;
    // With day 4 stored for date 100, date 101 gives day 5, while 103 gives day 1, as does a clock
    // set back to 99.
    day = in_a_row ? day + 1 : 1;
    records().PutSingle(kState, Record{{"date", static_cast<double>(today)}, {"day", day}, {"taken", false}});
  }
  if (!IsChestForm()) {
    const std::vector<ItemCount> rewards = RewardsOfDay(day);
    if (rewards.empty()) return;
    // Only "taken" is given, and the date and day must outlast this write: tomorrow's offer reads
    // them to continue the run.
    records().PutSingle(kState, Record{{"taken", true}});
    Get<Economy>().Add(rewards.front().name, rewards.front().count);
  }
  core().SaveSoon();
  MessageSend("Command_Logic_ShowDailyBonus", Record{{"day", day}});
}

std::vector<ItemCount> DailyBonus::RewardsOfDay(int day) const {
  const Value list = records().Single("daily_bonus")["rewards"];
  const std::vector<Value>& days = list.Items();
  // A day below 1 must not reach the index, where the subtraction or the unsigned cast would wrap
  // round.
  if (days.empty() || day < 1) return {};
  // With five days in the pack, day 7 takes index 4, the last.
  const Value& entry = days[std::min<std::size_t>(static_cast<std::size_t>(day), days.size()) - 1];
  std::vector<ItemCount> rewards;
  if (entry.IsList()) {
    for (const Value& reward : entry.Items()) rewards.push_back(RewardOf(reward));
  } else {
    rewards.push_back(RewardOf(entry));
  }
  return rewards;
}

Value DailyBonus::OnGetDailyBonusReward(const Value& params) {
  const Value state = records().Single(kState);
  // The date is tested again because midnight may have passed since the offer; yesterday's chests
  // are then refused.
  const bool open = state["date"].IsNumber() && static_cast<long>(state["date"].Number()) == Today() &&
                    !state["taken"].Flag() && IsChestForm();
  if (!open) return Refused();
  return params["all"].Flag() ? OpenAll() : PickOne();
}

Value DailyBonus::PickOne() {
  const std::vector<ItemCount> rewards = RewardsOfDay(records().Single(kState)["day"].Int());
  if (rewards.empty()) return Refused();
  const ItemCount& reward = random().Pick(rewards);
  records().PutSingle(kState, Record{{"taken", true}});
  Get<Economy>().Add(reward.name, reward.count);
  core().SaveSoon();
  return Accepted().Set("reward_name", reward.name);
}

Value DailyBonus::OpenAll() {
  std::vector<ItemCount> rewards = RewardsOfDay(records().Single(kState)["day"].Int());
  if (rewards.size() > kChests) rewards.resize(kChests);
  // The order matters: an empty list is refused before any diamonds are taken, and the day is
  // marked as taken only once they are paid.
  if (rewards.empty() || !Get<Economy>().Pay({"diamond", kOpenAllPrice})) return Refused();
  records().PutSingle(kState, Record{{"taken", true}});
  Get<Economy>().Add(rewards);
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
