/*
 * Trades items for other items through Economy: crafting spends a recipe's ingredients for one
 * result, and disenchanting takes one item for essence. Both check everything first, change the
 * holdings next and then ask for a save.
 */
#include "core/economy/laboratory.h"

#include <algorithm>

#include "core/economy/economy.h"

namespace curio::core {

void Laboratory::Connect() {
  Answer("Request_Logic_TryCraftItem", &Laboratory::OnTryCraftItem);
  Answer("Request_Logic_TryDisenchantItem", &Laboratory::OnTryDisenchantItem);
}

std::vector<ItemCount> Laboratory::Ingredients(std::string_view recipe) const {
  return ParseItemCounts(records().Find("recipies:name", Value(recipe))["ingredients"]);
}

Value Laboratory::OnTryCraftItem(const Value& params) {
  const std::string recipe = params["name"].Text();
  const std::vector<ItemCount> ingredients = Ingredients(recipe);
  Economy& economy = Get<Economy>();
  // A count below 1 must fail here, as Spend would drop it as free. Entries are tested singly, so
  // two entries of 2 with 3 held pass, and Spend, which adds them up to 4, refuses.
  const bool held = std::ranges::all_of(
      ingredients, [&](const ItemCount& one) { return one.count > 0 && economy.Count(one.name) >= one.count; });
  // Spend stands last because it is the only test that takes something.
  if (ingredients.empty() || !held || !economy.IsItem(recipe) || !economy.Spend(ingredients)) return Refused();
  economy.Add(recipe, 1);
  core().SaveSoon();
  return Accepted().Set("name", recipe);
}

Value Laboratory::OnTryDisenchantItem(const Value& params) {
  const std::string item = params["name"].Text();
  const Value price = records().Find("items:name", Value(item))["disassemble_price"];
  const ItemCount essence = {price["currency"].Text(), price["count"].Int()};
  Economy& economy = Get<Economy>();
  if (essence.count < 1 || !economy.IsItem(essence.name) || economy.Count(item) < 1) return Refused();
  economy.Take(item, 1);
  economy.Add(essence.name, essence.count);
  core().SaveSoon();
  return Accepted().Set("essence", essence.count);
}

}  // namespace curio::core
