/*
 * Answers what the rules of the boxes ask about the game and carries out what their buttons lead
 * to, mostly by passing the call on to another service. The state it keeps for itself is the item
 * watch. WatchForItem stores the item and the action and subscribes to the quest messages,
 * OnQuestMoved tests the item at each of them, and the watch ends when the action runs or
 * StopWatchingForItem is called.
 */
#include "game/boxes/common/box_services.h"

#include "engine/device.h"
#include "engine/strings.h"
#include "game/database/map_queries.h"
#include "game/logic/map/navigation.h"
#include "game/logic/services/skins.h"
#include "game/ports/screens.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/markup.h"
#include "game/ui/screens.h"

namespace curio::boxes {
namespace {

constexpr int kElixirTab = 2;
// What can make a giver of someone: a quest of theirs on offer or in hand.
constexpr const char* kQuestMoves[] = {"Event_Logic_QuestAvailable", "Event_Logic_QuestStarted"};

}  // namespace

bool BoxServices::IsMobile() const { return device().IsMobile(); }

std::string BoxServices::Text(std::string_view id, const std::vector<std::string>& arguments) const {
  return strings().Get(id, arguments);
}

std::string BoxServices::NoQuestsText(std::string_view character) const {
  return markup().GetColoredString(Concat("str_chr_", character, "_noquests"), "character");
}

std::string BoxServices::LeaveSceneText(const std::string& scene) const {
  std::string name = scene;
  // A scene with a map object event is named by its own id. For others the text id is built from
  // the slot name without its skin, plus what the skin service gives for that slot.
  if (!database().map().GetMapObjectEvent(scene)) {
    name = GetSlotNoSkin(scene);
    name += logic().skins().GetSkinSlot(name);
  }
  return markup().GetColoredString("str_int_dialog_common_confirmation_mid_description_exitho", "item",
                                   Text("str_" + name));
}

std::string BoxServices::ServerLine(const std::optional<std::string>& error_type) const {
  if (!device().IsEditor() && !device().IsDeveloper()) return {};
  return cmn().info().GetUrlServer() + (error_type ? Concat("  (Error: ", *error_type, ")") : "");
}

void BoxServices::OpenBank() { Int<ShopOperations>().DialogBankShow(); }

void BoxServices::OpenInventoryForEssence() {
  if (Int<ShopOperations>().DialogBundleSalesOpened()) Int<ShopOperations>().DialogBundleSalesHide();
  screens().InventoryOpen();
}

void BoxServices::OpenLaboratoryForEnergy() {
  // Item and tab are chosen only after LaboratoryOpen has reported success.
  if (!screens().LaboratoryOpen()) return;
  Int<ScreenHooks>().LaboratorySetCurrentItem(kElixirTab, "iceelixir");
  Int<ScreenHooks>().LaboratoryTabSelect(kElixirTab);
}

bool BoxServices::CanLeadToItem(std::string_view item) {
  return logic().navigation().FindItemLocation(item).has_value();
}

void BoxServices::LeadToItem(std::string_view item) {
  Navigation& navigation = logic().navigation();
  navigation.GotoObject(navigation.FindItemLocation(item));
}

void BoxServices::WatchForItem(std::string_view item, Action found) {
  // Nothing is unsubscribed first: a repeated subscription ends with the same single
  // unsubscription, and a second call of the handler after the action has run finds `found_`
  // empty.
  watched_item_ = item;
  found_ = std::move(found);
  for (const char* message : kQuestMoves) SubscribeToMessage(message, &BoxServices::OnQuestMoved);
}

void BoxServices::StopWatchingForItem() {
  for (const char* message : kQuestMoves) UnsubscribeFromMessage(message, &BoxServices::OnQuestMoved);
  watched_item_.clear();
  found_ = nullptr;
}

void BoxServices::OnQuestMoved() {
  if (!found_ || !CanLeadToItem(watched_item_)) return;
  // Moved out before the stop, which clears `found_`, and run last, so that an action which starts
  // a new watch does not have it wiped.
  const Action found = std::move(found_);
  StopWatchingForItem();
  found();
}

void BoxServices::StopSocialLogin() { MessageSend("Event_Social_FacebookLoggingStopped", Record{}); }

void BoxServices::Restart() {
  bus().CallEventHandler("unsubscribe");
  MessageSend("Command_Application_Restart");
}

}  // namespace curio::boxes
