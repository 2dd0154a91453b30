#include "game/logic/map/navigation.h"

#include <algorithm>

#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/logic/quests/quests.h"
#include "game/ports/item_records.h"

namespace curio {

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
  if (std::optional<std::string> giver = GiverOf(item)) return LocationInfo{LocationType::kSlot, std::move(*giver)};
  return std::nullopt;
}

// A giver gives an item now when a quest of theirs that is on offer or in hand hands it out, at its start or as its
// reward: a giver with no such quest has nothing to say of it.
std::optional<std::string> Navigation::GiverOf(std::string_view item) {
  const auto gives = [item](const Value& items) {
    return std::ranges::any_of(items.Items(), [item](const Value& given) { return given["name"].TextView() == item; });
  };
  const Value quests = documents().Run(DbQuery::FindAll("quests")).result;
  for (const Value& quest : quests.Items()) {
    const std::string_view character = quest["character"].TextView();
    if (character.empty() || character == "guide") continue;
    const QuestState state = logic().quests().GetQuestState(quest["name"].TextView());
    if (state != QuestState::kAvailable && !IsCurrent(state)) continue;
    const bool at_start = std::ranges::any_of(quest["on_start"].Items(), [item](const Value& action) {
      return action["action"].TextView() == "give_item" && action["name"].TextView() == item;
    });
    if (at_start || gives(quest["reward"]["items"])) return Concat("chr_", character);
  }
  return std::nullopt;
}

}  // namespace curio
