#include "game/logic/map/navigation.h"

#include <algorithm>
#include <set>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/database/pet_queries.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/map/find_effect.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/collections.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/item_records.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

// The way to an object is not traced back beyond the first room of its region.
constexpr std::string_view kRegionStartRooms[] = {
    "rm_intersection", "rm_townsquare", "rm_cloudpier",    "rm_invigorpool", "rm_towergate",
    "rm_harbor",       "rm_fairywood",  "rm_palacesquare", "rm_skullgate",   "rm_islandcoast",
};

constexpr char kStageCooldown[] = "tournament_stage_cooldown";
constexpr char kTourneyJoin[] = "btn_int_tourney_top_details_join";
constexpr char kFirstDoor[] = "btn_int_tourney_mid_door_1";
constexpr char kDoorLesson[] = "first_enter_hall_tourney";
constexpr char kJoinLesson[] = "tap_btn_participate";
constexpr char kChargeLesson[] = "tap_amulet_energy";
constexpr char kFirstCharge[] = "btn_int_amulet_charge_1";
constexpr char kSecondCharge[] = "btn_int_amulet_charge_2";

constexpr char kDisenchantLesson[] = "see_disenchant_button";
constexpr char kRoomsButton[] = "btn_int_prm_bot_lft_rooms";
// The grid's show comes before its cells, which stand this much later.
constexpr Seconds kMonthlyCellsDelay = 0.5;
constexpr std::string_view kItemTasks[] = {"QTT_GetItem", "GQTT_GetItem", "DQTT_GetItem"};
constexpr std::string_view kZoneTasks[] = {"QTT_CompleteZZ", "GQTT_CompleteZz", "DQTT_CompleteZz"};

constexpr double kControlMarkerScale = 0.5;
constexpr double kControlMarkerStartScale = 2;

bool IsRegionStart(std::string_view room) {
  return std::ranges::find(kRegionStartRooms, room) != std::end(kRegionStartRooms);
}

bool IsInOwnedRoom(const MapObjectStatus& step) { return step.parent->state == MapObjectState::kOwned; }

}  // namespace

void Navigation::Init() {
  on_the_way_.clear();
  bus().AddSubscriber(kInstant, "logic:room_opened", [this] {
    if (scene().rooms().current().starts_with("rm_")) LeaveTheWay();
  });
}

void Navigation::OnTheWay(std::string_view event, EventHandler handler) {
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

std::optional<LocationInfo> Navigation::FindItemLocation(std::string_view item) {
  std::vector<std::string> sought;
  return FindItemLocation(item, sought);
}

std::optional<LocationInfo> Navigation::FindItemLocation(std::string_view item, std::vector<std::string>& sought) {
  const std::string name(item);
  const std::string type = database().items().GetItemInfo(item).value_or(ItemInfo{}).type;
  if (type == "IT_Airship" || type == "IT_Event") return LocationInfo{LocationType::kHo, name};
  if (type == "IT_Postcard") return LocationInfo{LocationType::kSocial, name};
  if (item == "essence" || item == "postcard") return LocationInfo{LocationType::kGetPostOrDust, name};
  if (type == "IT_Ship") return LocationInfo{LocationType::kSlot, "bld_wyverntower"};

  const auto gives = [item](const Value& rewards) {
    return std::ranges::any_of(rewards.Items(),
                               [item](const Value& reward) { return reward["name"].TextView() == item; });
  };
  for (const char* source_type : {"zz", "ho"}) {
    const Value sources = documents().Run(DbQuery::FindAll("map:type").Like(source_type)).result;
    for (const Value& source : sources.Items()) {
      if (gives(source["reward_items"])) return LocationInfo{LocationType::kSlot, source["name"].Text()};
    }
  }
  const Value recipe = documents().Run(DbQuery::Find("recipies:name").Like(item)).result;
  if (!recipe.IsNothing()) {
    // While an ingredient is lacking, the way leads to where it is found, not to the laboratory that asks for it.
    sought.push_back(name);
    for (const ItemCount& ingredient : ParseItemCounts(recipe["ingredients"])) {
      if (database().items().GetItemCount(ingredient.name) >= ingredient.count) continue;
      if (std::ranges::count(sought, ingredient.name) > 0) continue;
      if (std::optional<LocationInfo> place = FindItemLocation(ingredient.name, sought)) return place;
    }
    return LocationInfo{LocationType::kLaboratory, name};
  }

  // Else a collection set that hands it out, or a game of the map that deals it, where they stand.
  const Value sets = documents().Run(DbQuery::FindAll("mtgs")).result;
  for (const Value& set : sets.Items()) {
    if (gives(set["reward_items"])) return LocationInfo{LocationType::kSlot, set["name"].Text()};
  }
  const Value buildings = documents().Run(DbQuery::FindAll("buildings")).result;
  for (const Value& building : buildings.Items()) {
    if (gives(building["faces"]) || gives(building["prizes"])) {
      return LocationInfo{LocationType::kSlot, building["name"].Text()};
    }
  }
  return std::nullopt;
}

void Navigation::GotoItemCard(const std::string& item) {
  screens().InventoryOpen();
  Int<ScreenHooks>().Inventory_ShowItem(item);
}

// What the road still needs: what a quest in hand or one still to come asks for, what the recipes take, and what
// opens a zone that gives any of these or that such a quest sends the player to.
std::set<std::string> Navigation::NeededItems() {
  std::set<std::string> needed;
  std::set<std::string> zones;
  const auto ask = [&](std::string_view type, const std::string& target) {
    if (target.empty()) return;
    if (std::ranges::count(kItemTasks, type) > 0) needed.insert(target);
    if (std::ranges::count(kZoneTasks, type) > 0) zones.insert(target);
  };
  const auto ask_all = [&](const std::vector<QuestTaskInfo>& tasks) {
    for (const QuestTaskInfo& task : tasks) ask(task.type, task.target);
  };
  const Value quests = documents().Run(DbQuery::FindAll("quests")).result;
  for (const Value& quest : quests.Items()) {
    if (logic().quests().IsQuestCompleted(quest["name"].TextView())) continue;
    for (const Value& task : quest["tasks"].Items()) ask(task["type"].TextView(), task["target"].Text());
  }
  if (const std::optional<GeneratedQuestInfo> errand = logic().quests().GetGenerationQuestInfo();
      errand && IsCurrent(errand->state)) {
    ask_all(errand->tasks);
  }
  if (const std::optional<DailyQuestInfo> daily = logic().quests().GetDailyQuestInfo();
      daily && IsCurrent(daily->state)) {
    ask_all(daily->tasks);
  }
  const Value recipes = documents().Run(DbQuery::FindAll("recipies")).result;
  for (const Value& recipe : recipes.Items()) {
    for (const ItemCount& ingredient : ParseItemCounts(recipe["ingredients"])) needed.insert(ingredient.name);
  }
  const Value all_zones = documents().Run(DbQuery::FindAll("map:type").Like("zz")).result;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Value& zone : all_zones.Items()) {
      const bool wanted = zones.contains(zone["name"].Text()) ||
                          std::ranges::any_of(zone["reward_items"].Items(), [&needed](const Value& reward) {
                            return needed.contains(reward["name"].Text());
                          });
      if (!wanted) continue;
      for (const ItemCount& required : ParseItemCounts(zone["required_items"]))
        grew |= needed.insert(required.name).second;
    }
  }
  return needed;
}

std::optional<std::string> Navigation::SpareItem() {
  const std::set<std::string> needed = NeededItems();
  std::optional<std::string> spare;
  int least = 0;
  for (const ItemInfo& item : database().items().GetPlayerItems()) {
    const int essence = database().items().GetItemEssences(item.name)["count"].Int();
    if (item.count.value_or(0) < 1 || essence < 1 || needed.contains(item.name)) continue;
    if (!spare || essence < least) {
      spare = item.name;
      least = essence;
    }
  }
  return spare;
}

// Where another curio to spare is found: of the pack's curios that can be disenchanted and that the road does not
// need, the one that gives the least essence among those that have a place that a Find leads to.
std::optional<LocationInfo> Navigation::SpareItemSource() {
  const std::set<std::string> needed = NeededItems();
  std::optional<LocationInfo> source;
  int least = 0;
  const Value items = documents().Run(DbQuery::FindAll("items")).result;
  for (const Value& item : items.Items()) {
    const int essence = item["disassemble_price"]["count"].Int();
    if (essence < 1 || needed.contains(item["name"].Text()) || (source && essence >= least)) continue;
    std::optional<LocationInfo> place = FindItemLocation(item["name"].TextView());
    if (!place || place->type == LocationType::kGetPostOrDust) continue;
    source = std::move(place);
    least = essence;
  }
  return source;
}

// Essence is what a disenchanted curio leaves. The inventory opens at the card of the curio that the player can best
// spare, and its disenchant button is marked, unless the button's own lesson is still to point at it. With nothing to
// spare, the way leads to where a curio to spare is found; with no such place, the satchel opens bare.
void Navigation::GotoEssence() {
  const std::optional<std::string> spare = SpareItem();
  if (!spare) {
    if (std::optional<LocationInfo> source = SpareItemSource()) return GotoObject(source);
    screens().InventoryOpen();
    return;
  }
  if (logic().quests().IsQuestCompleted(kDisenchantLesson)) {
    OnTheWay("int_inventory:show_btn_disenchant", [this](const Value& button) { MarkControlNow(button.Text()); });
  }
  GotoItemCard(*spare);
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
  if (object.empty() && logic().quests().IsQuestCompleted("unlocked_player_room")) {
    screens().PlayerRoomOpen();
    return;
  }
  const auto way_in = [this] {
    return Int<HudOperations>().IsPanelButtonsOpened() ? "btn_int_button_playerroom" : "btn_int_panel_buttons";
  };
  const Object target = Find(object.empty() ? way_in() : object);
  const Vec2 position = object == "obj_pr4_ho_eventspring_gate" ? target.position() : OnField(target);
  PointAt(target.name(), position, object.empty() ? scene().rooms().current() : "rm_pr4");
}

void Navigation::GotoTourney(const std::string& control) {
  // The first door has a lesson of its own.
  const std::string_view lesson = control == kFirstDoor ? kDoorLesson : "";
  OnTheWay("interface:turney_door_animated",
           [this, control, lesson] { AfterLesson(lesson, [this, control] { MarkControl(control); }); });
  if (time_events().Exists(kStageCooldown)) {
    if (!screens().TourneyOpen()) LeaveTheWay();
    return;
  }
  // Between two tournaments the hall has no join button.
  OnTheWay("interface:update_turney_state", [this](const Value& report) {
    if (report["state"].TextView() == "current") AfterLesson(kJoinLesson, [this] { MarkControl(kTourneyJoin); });
  });
  if (!screens().TourneyTopOpen()) LeaveTheWay();
}

void Navigation::GotoTourneyHall() { screens().TourneyTopOpen(); }

void Navigation::GotoAmulets() {
  OnTheWay("interface:panel_amulet_show", [this] {
    // The lesson shows the second amulet's, where there is one.
    if (Find(kSecondCharge).Exists()) return AfterLesson(kChargeLesson, [this] { MarkControlNow(kSecondCharge); });
    if (Find(kFirstCharge).Exists()) MarkControlNow(kFirstCharge);
  });
  Int<CollectionOperations>().DialogAmuletsShow();
}

void Navigation::GotoPuzzles() { screens().PuzzleCollectionOpen(); }

void Navigation::GotoRoomInList(const std::string& room) {
  // On the room's picture, whose lock the keys open, clear of its name and price, on whichever page of the list the
  // player stands.
  OnTheWay("int_plr:panel_rooms_show", [this, room] {
    Int<ScreenHooks>().PanelRoomsShowRoom(room);
    MarkControl(Concat("spr_int_prm_panelrooms_room_", room));
  });
  OnTheWay("int_plr:opn_int_player_room", [this] { MarkControl(kRoomsButton); });
  screens().PlayerRoomOpen();
}

void Navigation::GotoMonthlyTasks(bool mark_locked) {
  if (mark_locked) {
    OnTheWay("interface:monthly_tasks_show", [this] {
      logic().Timer_Sleep(kMonthlyCellsDelay, [this] {
        if (const std::optional<std::string> cell = Int<EventOperations>().MonthlyTasksGetLockedTaskObj()) {
          MarkControlNow(*cell);
        }
      });
    });
  }
  Int<EventOperations>().DialogMonthlyTasksShow();
}

void Navigation::GotoRoomChest(const std::string& room) {
  const std::string chest = Concat("spr_", room, "_chest");
  OnTheWay("int_plr:opn_int_player_room", [this, chest] {
    if (Find(chest).visible()) MarkControl(chest);
  });
  screens().PlayerRoomOpen();
}

// A marker waits for the lesson that points at the same control, and that a press anywhere closes.
void Navigation::AfterLesson(std::string_view lesson, const Action& point) {
  if (lesson.empty() || logic().quests().IsQuestCompleted(lesson)) return point();
  OnTheWay(Concat("qc:", lesson), point);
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
  if (waiting.empty()) return std::nullopt;
  return std::ranges::min(waiting, {},
                          [this](const std::string& name) { return time_events().Remaining(CooldownEventOf(name)); });
}

void Navigation::GotoSlot(const std::string& target) {
  const std::vector<MapObjectStatus> way = WayTo(target);
  if (way.empty()) return;
  const auto barred = std::ranges::find_if_not(way, IsInOwnedRoom);
  const bool can_walk = barred != way.begin();
  const MapObjectStatus& reached = can_walk ? *std::prev(barred) : way.back();

  if (reached.type == "room" && reached.state == MapObjectState::kOwned) {
    // The player is shown the harbor's portal once before being taken through it.
    if (reached.name != "rm_harbor" || logic().quests().IsQuestCompleted("see_portal_harbor")) {
      if (reached.name != scene().rooms().current()) logic().map_rooms().GotoRm(reached.name);
      return;
    }
    logic().quests().TryCompleteQuest("see_portal_harbor");
  }
  if (can_walk) PointAtGate(reached.name, reached.parent->name);
}

std::vector<MapObjectStatus> Navigation::WayTo(const std::string& target) {
  std::vector<MapObjectStatus> way;
  for (std::string object = target; std::ranges::find(way, object, &MapObjectStatus::name) == way.end();) {
    const std::optional<MapObjectStatus> step = database().map().GetMapObjectInfo(object);
    if (!step || !step->parent) break;
    way.insert(way.begin(), *step);
    object = step->parent->name;
    if (object == scene().rooms().current() || IsRegionStart(object)) return way;
  }
  return {};
}

bool Navigation::HasLevelFor(std::string_view setting) {
  return database().player().GetPlayerLevel().value_or(0) >= database().settings().GetLogicSettings(setting).Int();
}

void Navigation::PointAtGate(const std::string& object, const std::string& room) {
  const Action point = [this, object, room] {
    WhenQueueReleased(room, [this, object, room] { logic().find_effect().FindEffectShow(object, room); });
  };
  if (room == scene().rooms().current()) return point();
  bus().AddSubscriber(room, "opn_" + room, point, Once::kYes);
  logic().map_rooms().GotoRm(room);
}

void Navigation::PointAtControl(const std::string& object) {
  PointAt(object, Find(object).ScreenPosition(), scene().rooms().current());
}

// The screen's place of an object, in the field's units that the marker is placed in.
Vec2 Navigation::OnField(const Object& object) const {
  const Vec2 on_screen = object.ScreenPosition();
  const Vec2 stretch = cmn().screen().Factors();
  return {on_screen.x / stretch.x, on_screen.y / stretch.y};
}

void Navigation::MarkControl(const std::string& object) {
  PointAt(object, OnField(Find(object)), scene().rooms().current());
}

void Navigation::MarkControlNow(const std::string& object) {
  const EffectPlacement placement{OnField(Find(object)), kControlMarkerScale, kControlMarkerStartScale};
  logic().find_effect().FindEffectShow(object, scene().rooms().current(), placement);
}

void Navigation::PointAt(const std::string& object, Vec2 position, const std::string& room) {
  const EffectPlacement placement{position, kControlMarkerScale, kControlMarkerStartScale};
  WhenQueueReleased(room,
                    [this, object, room, placement] { logic().find_effect().FindEffectShow(object, room, placement); });
}

void Navigation::WhenQueueReleased(const std::string& room, const Action& action) {
  if (window_queue().IsWindowQueueReleased()) return action();
  bus().AddSubscriber(room, "interface:window_queue_released", action, Once::kYes);
}

}  // namespace curio
