/*
 * Takes the amulets from the model in Load and groups them by the effect type found in each one's
 * modifier record. The lists and types are then served from memory, while activity, icons and
 * modifier records are looked up at each call.
 */
#include "game/collections/amulet_catalog.h"

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/models/find_model.h"

namespace curio::collections {

void AmuletCatalog::Load() {
  all_ = model().GetAllAmulets();
  by_types_.clear();
  types_.clear();
  for (const AmuletInfo& amulet : all_) {
    const std::string type = Data_GetModifier(amulet.modifier)["effectType"].Text();
    auto [entry, is_new] = by_types_.try_emplace(type);
    // Recorded on first sight, because the map would give the types in alphabetical order instead.
    if (is_new) types_.push_back(type);
    entry->second.push_back(amulet);
  }
}

const std::vector<AmuletInfo>& AmuletCatalog::Data_GetAmuletsByType(std::string_view type) const {
  static const std::vector<AmuletInfo> kNone;
  const auto found = by_types_.find(type);
  return found == by_types_.end() ? kNone : found->second;
}

std::vector<AmuletInfo> AmuletCatalog::Data_GetActiveAmulets() const {
  std::vector<AmuletInfo> active;
  for (const AmuletInfo& amulet : all_) {
    // Asks the model each time, so the result can change between calls although all_ does not.
    if (model().IsAmuletActive(amulet.name)) active.push_back(amulet);
  }
  return active;
}

std::optional<std::string> AmuletCatalog::Data_GetEffectIcon(std::string_view type) const {
  const Value icon = documents().Run(DbQuery::Find("modifiers:effectType").Like(type).Select("res.0")).result;
  return icon.IsNothing() ? std::nullopt : std::optional(icon.Text());
}

Value AmuletCatalog::Data_GetModifier(std::string_view modifier) const {
  const Value record = database().items().GetModifierInfo(modifier);
  // Gives callers a record to read fields from even when the modifier is unknown, as Load does
  // with "effectType".
  return record.IsNothing() ? Value(Record()) : record;
}

AmuletModel& AmuletCatalog::model() const { return *FindModel<AmuletModel>(modules()); }

}  // namespace curio::collections
