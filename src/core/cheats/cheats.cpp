/*
 * Turns developer requests into changes made through the concerns that own the state: items go
 * through Economy, quests, daily quests and map objects through theirs. A handler that can refuse
 * does so before it changes anything, and the caller learns the outcome from Accepted or Refused.
 * The reset, the saving switch and the cooldown wipe send no answer, and they do nothing while
 * cheats are off.
 */
#include "core/cheats/cheats.h"

#include "core/account.h"
#include "core/economy/economy.h"
#include "core/map/map_objects.h"
#include "core/quests/daily_quests.h"
#include "core/quests/quests.h"
#include "core/social/social_network.h"
#include "engine/documents/documents.h"
#include "engine/trace.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

constexpr std::string_view kSwitches = "player/cheats";
constexpr std::string_view kEventSceneCooldowns = "player/event_ho_cooldowns";

}  // namespace

// The port's lambda holds `this`, so the concern has to live as long as anyone may call
// DropEventHOCooldowns.
void Cheats::Connect() {
  Answer("Request_Logic_IsCheatsEnabled", &Cheats::OnIsCheatsEnabled);
  Answer("Request_Logic_CheatGetCoins", &Cheats::OnGetCoins);
  Answer("Request_Logic_CheatGetDiamonds", &Cheats::OnGetDiamonds);
  Answer("Request_Logic_CheatGetPostcard", &Cheats::OnGetPostcard);
  Answer("Request_Logic_CheatGetMedallionPet", &Cheats::OnGetMedallionPet);
  Answer("Request_Logic_CheatCompleteQuest", &Cheats::OnCompleteQuest);
  Answer("Request_Logic_CheatCompleteDailyQuest", &Cheats::OnCompleteDailyQuest);
  Answer("Request_Logic_CheatCraft", &Cheats::OnCraft);
  Answer("Request_Logic_CheatOwnMapObject", &Cheats::OnOwnMapObject);
  Answer("Request_Logic_CheatBot", &Cheats::OnBot);
  Listen("Command_Application_Reset", &Cheats::OnReset);
  Listen("Command_Application_DisableSave", &Cheats::OnDisableSave);
  Qm<QmCheat>().DropEventHOCooldowns = [this] { DropEventHoCooldowns(); };
}

Value Cheats::OnIsCheatsEnabled() { return Record{{"result", CheatsEnabled()}}; }

// These four requests fix the item themselves; only `count` is read from the request.
Value Cheats::OnGetCoins(const Value& params) { return Grant("coin", params); }
Value Cheats::OnGetDiamonds(const Value& params) { return Grant("diamond", params); }
Value Cheats::OnGetPostcard(const Value& params) { return Grant("postcard", params); }
Value Cheats::OnGetMedallionPet(const Value& params) { return Grant("medallion_pet", params); }

// Counts below 1 are refused, so a request for -5 coins can't be used to take coins away. A name
// that Economy doesn't know as an item is refused as well, which matters for OnCraft, where the
// name comes from the request.
Value Cheats::Grant(std::string_view item, const Value& params) {
  const int count = params["count"].Int();
  if (count < 1 || !Get<Economy>().IsItem(item)) return Refused();
  Get<Economy>().Add(item, count);
  return Accepted();
}

// Only a quest that the player has taken on.
Value Cheats::OnCompleteQuest(const Value& params) {
  const std::string quest = params["name"].Text();
  if (!IsCurrent(Get<Quests>().State(quest))) return Refused();
  Get<Quests>().Complete(quest);
  core().SaveSoon();
  return Accepted();
}

// FinishTasks decides whether there was anything to finish; its result becomes the answer.
Value Cheats::OnCompleteDailyQuest(const Value& params) {
  return Get<DailyQuests>().FinishTasks(params["name"].TextView()) ? Accepted() : Refused();
}

// The item is made without its ingredients.
Value Cheats::OnCraft(const Value& params) { return Grant(params["name"].TextView(), Record{{"count", 1}}); }

Value Cheats::OnOwnMapObject(const Value& params) {
  const std::string object = params["name"].Text();
  // The object must have a record in "map", so a misspelt name is refused instead of leaving a
  // state for an object that doesn't exist.
  if (!records().Find("map:name", object).IsSet()) return Refused();
  Get<MapObjects>().SetState(object, MapObjectState::kOwned);
  core().SaveSoon();
  return Accepted();
}

// The switch stays with the player, for the social concerns to read.
Value Cheats::OnBot(const Value& params) {
  // Exactly 1 turns the bot on; any other number turns it off.
  const bool on = params["cheat"].Int() == 1;
  records().PutSingle(kSwitches, Record{{"bot", on ? 1 : 0}});
  // The record keeps the switch, while this call hands the new setting to SocialNetwork at once.
  Get<SocialNetwork>().SetBotFriend(on);
  return Accepted();
}

// The player starts over from nothing; what belongs to the device stays.
void Cheats::OnReset() {
  if (!CheatsEnabled()) return;
  // The order matters: the player is forgotten first, so that the save written next holds the
  // emptied state, and the restart is requested last. SaveNow is used rather than SaveSoon because
  // the restart follows directly.
  Get<Account>().ForgetPlayer();
  core().SaveNow();
  core().RequestRestart();
}

void Cheats::OnDisableSave() {
  if (!CheatsEnabled()) return;
  trace().Write("[ core ] Saving is off for this run.");
  core().DisableSave();
}

void Cheats::DropEventHoCooldowns() {
  // Deletes every entry of the collection, not just those of one event.
  if (CheatsEnabled()) documents().Run(DbQuery::DeleteAll(kEventSceneCooldowns));
}

}  // namespace curio::core
