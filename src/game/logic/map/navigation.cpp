/*
 * Leads the player to a location, either by opening a screen or by pointing at the control or gate
 * that comes next. GotoObject picks the way by the location's type. For a map object, GotoSlot has
 * WayTo climb from the target through its parent rooms, finds how far the owned rooms reach, and
 * then enters a room or points at a gate. Screens with an unlock level get their button pointed at
 * while the player is below it. Handlers set by OnTheWay are dropped once a map room opens.
 */
#include "game/logic/map/navigation.h"

#include <algorithm>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/database/map_queries.h"
#include "game/database/pet_queries.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/hud.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"

namespace curio {
namespace {

// The way to an object is not traced back beyond the first room of its region.
constexpr std::string_view kRegionStartRooms[] = {
    "rm_intersection", "rm_townsquare", "rm_cloudpier",    "rm_invigorpool", "rm_towergate",
    "rm_harbor",       "rm_fairywood",  "rm_palacesquare", "rm_skullgate",   "rm_islandcoast",
};

bool IsRegionStart(std::string_view room) {
  return std::ranges::find(kRegionStartRooms, room) != std::end(kRegionStartRooms);
}

// The parent is read unchecked, which holds for the steps of WayTo, as it stops at an object
// without one.
bool IsInOwnedRoom(const MapObjectStatus& step) { return step.parent->state == MapObjectState::kOwned; }

}  // namespace

void Navigation::Init() {
  on_the_way_.clear();
  bus().AddSubscriber(kInstant, "logic:room_opened", [this] {
    // Opening a room whose name does not start with "rm_", such as an interior, leaves the waiting
    // handlers in place.
    if (scene().rooms().current().starts_with("rm_")) LeaveTheWay();
  });
}

void Navigation::OnTheWay(std::string_view event, EventHandler handler) {
  // The token is kept with its event because RemoveSubscriber needs both.
  on_the_way_.emplace_back(event, bus().AddSubscriber(kInstant, event, std::move(handler), Once::kYes));
}

void Navigation::LeaveTheWay() {
  for (const auto& [event, token] : on_the_way_) bus().RemoveSubscriber(event, token);
  on_the_way_.clear();
}

void Navigation::GotoObject(const std::optional<LocationInfo>& location) {
  if (!location) return;
  const std::string& target = location->target;
  switch (location->type) {
    case LocationType::kSlot:
      return GotoSlot(target);
    case LocationType::kHo:
      // The target is not used here: a scene is chosen by ChooseScene instead.
      return GotoAnyScene();
    case LocationType::kLaboratory:
      return GotoLaboratory(target);
    case LocationType::kGetPostOrDust:
      if (target == "postcard") screens().SocialOpen();
      if (target == "essence") GotoEssence();
      return;
    case LocationType::kSocial:
      return GotoSocial();
    case LocationType::kPet:
      return GotoPet();
    case LocationType::kPlayerRoom:
      return GotoPlayerRoom(target);
    case LocationType::kDailyQuests:
      return PointAtControl("obj_int_daily_quests");
  }
}

void Navigation::GotoLaboratory(const std::string& recipe) {
  if (!HasLevelFor("laboratory_unlock_level")) return PointAtControl("btn_int_button_laboratory");
  screens().LaboratoryOpen();
  if (!recipe.empty()) Int<ScreenHooks>().MarkRecipe(recipe);
}

void Navigation::GotoSocial() {
  if (!HasLevelFor("social_unlock_level")) return PointAtControl("btn_int_button_social");
  screens().SocialOpen();
}

void Navigation::GotoPet() {
  if (database().player().GetPlayerInfo().value_or(PlayerInfo{}).pet_name) {
    const Object pet = Find("spr_int_pet_bg");
    return PointAt(pet.name(), pet.ScreenPosition() / cmn().GetInterfaceScale(), scene().rooms().current());
  }
  screens().InventoryOpen();
  Int<ScreenHooks>().Inventory_FindItem(database().pets().GetHeldPetName().value_or(""));
}

void Navigation::GotoPlayerRoom(const std::string& object) {
  // A named object is pointed at even when the room is unlocked; without a name the room is
  // opened, or the way to it is shown.
  if (object.empty() && logic().quests().IsQuestCompleted("unlocked_player_room")) {
    screens().PlayerRoomOpen();
    return;
  }
  const auto way_in = [this] {
    // While the button panel is closed the room's button is behind it, so the panel's own button
    // is marked first.
    return Int<HudOperations>().IsPanelButtonsOpened() ? "btn_int_button_playerroom" : "btn_int_panel_buttons";
  };
  const Object target = Find(object.empty() ? way_in() : object);
  // This one gate is placed by its own field position; the other targets are converted from where
  // they stand on the screen.
  const Vec2 position = object == "obj_pr4_ho_eventspring_gate" ? target.position() : OnField(target);
  PointAt(target.name(), position, object.empty() ? scene().rooms().current() : "rm_pr4");
}
void Navigation::GotoAnyScene() {
  const std::optional<std::string> chosen = ChooseScene();
  if (!chosen) return;
  const std::string slot = GetSlotNoSkin(*chosen);
  if (const std::optional<std::string> room = database().map().GetMapObjectParent(slot)) PointAtGate(slot, *room);
}

// Any scene that can be played now, or else the one that is ready soonest. Seasonal scenes do not count.
std::optional<std::string> Navigation::ChooseScene() {
  std::vector<std::string> free;
  std::vector<std::string> waiting;
  for (const std::string& name : documents().Run(DbQuery::FindAll("player/ho").Select("name")).result.Texts()) {
    if (database().map().GetMapObjectEvent(name)) continue;
    (time_events().Exists(CooldownEventOf(name)) ? waiting : free).push_back(name);
  }
  if (!free.empty()) return random().Pick(free);
  // The minimum of an empty range is undefined, so no scene at all has to be answered before it.
  // With two scenes waiting 300 and 120 seconds, the second is chosen.
  if (waiting.empty()) return std::nullopt;
  return std::ranges::min(waiting, {},
                          [this](const std::string& name) { return time_events().Remaining(CooldownEventOf(name)); });
}

void Navigation::GotoSlot(const std::string& target) {
  const std::vector<MapObjectStatus> way = WayTo(target);
  if (way.empty()) return;
  // The first step whose parent room is not owned. If the way is A, B, C and room B is not owned,
  // C is barred and B is reached: its gate in room A is what the player has to open next. With no
  // step barred, the target itself is reached.
  const auto barred = std::ranges::find_if_not(way, IsInOwnedRoom);
  const bool can_walk = barred != way.begin();
  // When even the first step is barred, the target is still looked at, since it may be an owned
  // room that can be entered directly.
  const MapObjectStatus& reached = can_walk ? *std::prev(barred) : way.back();

  if (reached.type == "room" && reached.state == MapObjectState::kOwned) {
    // The player is shown the harbor's portal once before being taken through it.
    if (reached.name != "rm_harbor" || logic().quests().IsQuestCompleted("see_portal_harbor")) {
      if (reached.name != scene().rooms().current()) logic().map_rooms().GotoRm(reached.name);
      return;
    }
    // The first time, this falls through to the gate marker below, and the completed quest lets
    // the next call enter the harbor.
    logic().quests().TryCompleteQuest("see_portal_harbor");
  }
  // `can_walk` means that the reached object lies in an owned room, so its parent is set and can
  // be entered.
  if (can_walk) PointAtGate(reached.name, reached.parent->name);
}

std::vector<MapObjectStatus> Navigation::WayTo(const std::string& target) {
  std::vector<MapObjectStatus> way;
  // Meeting a name that is already in the list ends the climb, so parents that form a circle give
  // an empty way.
  for (std::string object = target; std::ranges::find(way, object, &MapObjectStatus::name) == way.end();) {
    const std::optional<MapObjectStatus> step = database().map().GetMapObjectInfo(object);
    if (!step || !step->parent) break;
    // Each parent goes in front. For a target C in B in A, with the player in A, the way is B, C:
    // the room where the walk starts is not part of it.
    way.insert(way.begin(), *step);
    object = step->parent->name;
    if (object == scene().rooms().current() || IsRegionStart(object)) return way;
  }
  return {};
}

bool Navigation::HasLevelFor(std::string_view setting) {
  // An unknown player level counts as 0.
  return database().player().GetPlayerLevel().value_or(0) >= database().settings().GetLogicSettings(setting).Int();
}

}  // namespace curio
