/*
 * Splits a skin's digit from a slot's name and looks up the skin that the player has.
 */
#include "game/logic/services/skins.h"

#include "game/database/scene_queries.h"
#include "game/runtime/names.h"

namespace curio {

std::string GetSlotNoSkin(std::string_view slot) {
  // "ho_attic2" gives "ho_attic"; a name without digits is returned whole, as npos then serves as
  // the length.
  return std::string(slot.substr(0, slot.find_last_of("0123456789")));
}

std::string Skins::GetSkinSlot(std::string_view slot) {
  const std::string base = GetSlotNoSkin(slot);
  const SceneQueries& scenes = database().scenes();
  return (GetObjectPrefix(slot) == "zz" ? scenes.GetPlayerZzInfo(base) : scenes.GetPlayerHoInfo(base)).skin;
}

}  // namespace curio
