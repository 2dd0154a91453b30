/*
 * Lets the player choose a pet, feed it for a chest's rewards and pay to wake it. The chosen pet
 * is kept in "player/info", and sleep is a time event under the pet's own token: while that event
 * exists, feeding is refused. Feeding schedules it, waking cancels it, and the cooldown port
 * changes its remaining time.
 */
#include "core/collections/pets.h"

#include <algorithm>

#include "base/random.h"
#include "core/actions.h"
#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "engine/time_events.h"
#include "game/ports/pets.h"
#include "game/ports/qm.h"

namespace curio::core {

void Pets::Connect() {
  Answer("Request_Logic_SetPet", &Pets::OnSetPet);
  Answer("Request_Logic_TryFeedPet", &Pets::OnTryFeedPet);
  Answer("Request_Logic_TrySpeedUpPet", &Pets::OnTrySpeedUpPet);
  Get<Actions>().Define("set_pet", [this](const Value& action) { SetPet(action["name"].Text()); });
  Qm<QmCooldowns>().ChangePetCooldownTimer = [this](const std::string& pet, Seconds left) {
    // A negative time is taken as 0.
    time_events().SetRemaining(PetSleepToken(pet), std::max(left, 0.0));
    core().SaveSoon();
  };
}

// Shared by the request and the quest action. The name must belong to an item of type IT_Pet that
// the player holds at least one of; kNoPet passes without either test.
bool Pets::SetPet(const std::string& pet) {
  const bool is_held =
      records().Find("items:name", pet)["type"].TextView() == "IT_Pet" && Get<Economy>().Count(pet) > 0;
  if (!is_held && pet != kNoPet) return false;
  records().PutSingle("player/info", Record{{"pet_name", pet}});
  core().SaveSoon();
  return true;
}

Value Pets::OnSetPet(const Value& params) {
  if (!SetPet(params["name"].Text())) return Refused();
  // Written only once SetPet has succeeded, so a refused pet can't rename the current one. The
  // action `set_pet` leaves this name untouched.
  records().PutSingle("player/info", Record{{"pet_game_name", params["game_name"].Text()}});
  return Accepted();
}

Value Pets::OnTryFeedPet(const Value& params) {
  const std::string name = params["name"].Text();
  // Only the chosen pet can be fed, and only while it has no sleep event.
  if (records().Single("player/info")["pet_name"].AsText() != name || time_events().Exists(PetSleepToken(name)))
    return Refused();
  const Value pet = records().Find("items:name", name);
  const Value chest = DrawChest(pet["chance_chests"]);
  const ItemCount food = {pet["food"]["name"].Text(), pet["food"]["count"].Int()};
  // Everything that can refuse comes before the first change, so a refusal costs neither food nor
  // a cooldown. A drawn chest without a record in "chests" is refused here too.
  if (chest.IsNothing() || Get<Economy>().Count(food.name) < food.count) return Refused();

  time_events().Schedule(PetSleepToken(name), TimeBase::kGlobal, pet["cooldown"].Number(), "Event_Logic_PetUnlock",
                         Record{{"name", name}});
  Get<Economy>().Take(food.name, food.count);
  Get<Rewards>().Grant(ParseItemCounts(chest["rewards"]), name);
  if (params["force_quest"].Flag()) GrantQuestItem(name);
  core().SaveSoon();
  return Accepted().Set("chest_name", chest["name"]);
}

Value Pets::OnTrySpeedUpPet(const Value& params) {
  const std::string token = PetSleepToken(params["name"].Text());
  if (!time_events().Exists(token)) return Refused();
  // The price follows from the time still left. Payment comes before the cancel, so a player short
  // of diamonds leaves the pet asleep.
  if (!Get<Economy>().Pay({"diamond", PetWakingPrice(time_events().Remaining(token))})) return Refused();
  time_events().Cancel(token);
  core().SaveSoon();
  return Accepted();
}

// Draws in a single pass: each entry replaces the one held so far with probability chance / total
// up to then. For 50, 30 and 20 the first is taken at 50/50, the second replaces it at 30/80 and
// the third at 20/100, so the first remains with 5/8 * 4/5 = 50%. The test for a chance above 0
// also avoids dividing 0 by 0. An empty list draws nothing.
Value Pets::DrawChest(const Value& chances) const {
  Value drawn;
  double total = 0;
  for (const Value& entry : chances.Items()) {
    const double chance = entry["chance"].Number();
    total += chance;
    if (chance > 0 && random().Chance(chance / total)) drawn = records().Find("chests:name", entry["name"]);
  }
  return drawn;
}

// One piece of the first item that an accepted quest still asks for.
void Pets::GrantQuestItem(const std::string& pet) const {
  for (const Value& current : records().All("player/quests_current")) {
    const Value quest = records().Find("quests:name", current["name"]);
    if (quest["hidden"].Flag()) continue;
    for (const Value& entry : quest["tasks"].Items()) {
      const QuestTaskInfo task = ParseQuestTask(entry);
      // Compares what the player holds with the need: with 2 of 3 the item is granted, with 3 of 3
      // the search moves on.
      if (task.type != "QTT_GetItem" || Get<Economy>().Count(task.target) >= task.count_need) continue;
      Get<Rewards>().Grant(task.target, 1, pet);
      return;
    }
  }
}

}  // namespace curio::core
