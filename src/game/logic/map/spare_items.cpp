#include "game/logic/map/navigation.h"

#include <algorithm>
#include <set>

#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/database/quest_queries.h"
#include "game/logic/quests/quests.h"
#include "game/ports/item_records.h"
#include "game/ports/screens.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"

namespace curio {
namespace {

constexpr char kDisenchantLesson[] = "see_disenchant_button";
constexpr std::string_view kItemTasks[] = {"QTT_GetItem", "GQTT_GetItem", "DQTT_GetItem"};
constexpr std::string_view kZoneTasks[] = {"QTT_CompleteZZ", "GQTT_CompleteZz", "DQTT_CompleteZz"};

}  // namespace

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

bool Navigation::SeekSpareItem() {
  const std::optional<LocationInfo> source = SpareItemSource();
  if (!source) return false;
  if (!screens().IsInventoryOpened()) {
    GotoObject(source);
    return true;
  }
  // From the satchel, the way starts once the map is back.
  bus().AddSubscriber(
      kInstant, "logic:room_opened", [this, place = *source] { GotoObject(place); }, Once::kYes);
  screens().InventoryClose();
  return true;
}

// Essence is what a disenchanted curio leaves. The inventory opens at the card of the curio that the player can best
// spare, and its disenchant button is marked, unless the button's own lesson is still to point at it. With nothing to
// spare, the way leads to where a curio to spare is found; with no such place, the satchel opens bare.
void Navigation::GotoEssence() {
  const std::optional<std::string> spare = SpareItem();
  if (!spare) {
    if (!SeekSpareItem()) screens().InventoryOpen();
    return;
  }
  if (logic().quests().IsQuestCompleted(kDisenchantLesson)) {
    OnTheWay("int_inventory:show_btn_disenchant", [this](const Value& button) { MarkControlNow(button.Text()); });
  }
  GotoItemCard(*spare);
}

}  // namespace curio
