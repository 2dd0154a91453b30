/*
 * Answers whether a feature is available by combining the remote switches with logic settings and
 * the player's progress. Each question goes back to the database or the feature list, so an answer
 * can change between two calls.
 */
#include "game/logic/features/features.h"

#include "engine/device.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/feature_model.h"
#include "game/runtime/event_bus.h"

namespace curio {

bool Features::IsPuzzleEnabled() {
  bus().CallInstantEventHandler("logic:puzzle_change_state");
  return IsOn("puzzle");
}

bool Features::IsVipEnabled() {
  const char* setting = device().IsIos()       ? "vip_enabled_ios"
                        : device().IsAndroid() ? "vip_enabled_android"
                                               : "vip_enabled_pc";
  return database().settings().GetLogicSettings(setting, false).IsSet();
}

// All three conditions must hold. With "min_ho_count" at 10, a player without VIP qualifies from
// the tenth completed scene on; if the value is not a number, nobody does.
bool Features::CheckVipAccess() {
  const std::optional<int> needed = database().settings().GetAllVipData()["min_ho_count"].AsInt();
  return needed && database().player().GetPlayerCompletedHo() >= *needed && !database().player().IsPlayerVip();
}

bool Features::IsOn(std::string_view feature) { return IsFeatureOn(modules(), feature); }

// The level itself counts: a setting of 5 is reached at level 5 but not at 4. A missing or
// non-numeric setting means not reached.
bool Features::IsLevelReached(std::string_view setting) {
  const std::optional<int> needed = database().settings().GetLogicSettings(setting).AsInt();
  return needed && database().player().GetPlayerLevel() >= *needed;
}

}  // namespace curio
