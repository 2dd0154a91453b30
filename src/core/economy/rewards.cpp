/*
 * Keeps won items in a list between the winning and the credit. The first Grant, to which the
 * action, the requests and the other overloads all lead, writes a record under a fresh id and
 * announces it. The economy is credited later, when the completion event brings that id back and
 * the record is taken out.
 */
#include "core/economy/rewards.h"

#include "base/random.h"
#include "core/actions.h"
#include "core/economy/economy.h"

namespace curio::core {
namespace {
constexpr std::string_view kRewards = "player/rewards:id";
constexpr std::string_view kCounters = "player/counters:name";
}  // namespace

void Rewards::Connect() {
  Listen("Event_Logic_RewardAddComplete", &Rewards::OnRewardAddComplete);
  Answer("Request_Logic_TryFillAutoSlots", &Rewards::OnTryFillAutoSlots);
  Answer("Event_AddReward", &Rewards::OnAddReward);
  Listen("Command_GameModel_AddReward", &Rewards::OnGameModelAddReward);
  Get<Actions>().Define("drop_reward", [this](const Value& action) {
    Grant(action["name"].Text(), action["count"].Int(1), action["from"].Text());
  });
}

std::optional<int> Rewards::Grant(std::string_view item, int count, std::string_view from) {
  if (count < 1 || !Get<Economy>().IsItem(item)) return std::nullopt;
  const int id = TakeNextId();
  records().Put(kRewards, id, Record{{"name", item}, {"count", count}, {"from", from}});
  MessageSend("Event_Logic_NewReward", Record{{"id", id}});
  return id;
}

void Rewards::Grant(const std::vector<ItemCount>& items, std::string_view from) {
  for (const ItemCount& item : items) Grant(item.name, item.count, from);
}

void Rewards::Grant(const QuestReward& reward, std::string_view from) {
  // Amounts of 0 need no check here, since Grant drops a count below 1 without using up an id.
  Grant({{"experience", reward.experience}, {"coin", reward.gold}, {"diamond", reward.diamonds}}, from);
  for (const QuestRewardItem& item : reward.items) Grant(item.name, item.count, from);
}

int Rewards::TakeNextId() {
  // The counter keeps the last id given and outlives the rewards, so a collected reward's id does
  // not come back. With 4 in the counter and records 5 and 6 present, the next id is 7.
  int id = records().Find(kCounters, "reward_id")["value"].Int() + 1;
  // Developer tools put records of their own into the list.
  while (records().Find(kRewards, id).IsSet()) ++id;
  records().Put(kCounters, "reward_id", Record{{"value", id}});
  return id;
}

void Rewards::OnRewardAddComplete(const Value& params) {
  const std::optional<int> id = params["id"].AsInt();
  const Value reward = id ? records().Find(kRewards, *id) : Value();
  // A second report of the same id ends here, as the first one removed the record.
  if (reward.IsNothing()) return;
  records().Remove(kRewards, *id);
  Get<Economy>().Add(reward["name"].Text(), reward["count"].Int());
}

// What a watched advertisement or a trade earns waits on the map, as every reward does. It comes as the advertising
// service's, which the map drops at once, since no window closes after an advertisement.
void Rewards::OnGameModelAddReward(const Value& params) {
  // Grant asks for no save itself, so it is done here once the reward is listed.
  if (Grant(params["item"].Text(), params["count"].Int(), "playhaven")) core().SaveSoon();
}

Value Rewards::OnAddReward(const Value& params) {
  std::string item = params["name"].Text();
  if (params["random"].Flag()) {
    // With `random`, the named item stands for its list of choices; one without choices is granted
    // itself.
    const std::vector<std::string> choices = records().Find("items:name", item)["choices"].Texts();
    if (!choices.empty()) item = random().Pick(choices);
  }
  if (!Grant(item, params["count"].Int(1), "bank_wheel")) return Refused();
  core().SaveSoon();
  return Accepted().Set("item", item);
}

}  // namespace curio::core
