/*
 * Reads and updates the player's records of hidden-object scenes and zoom zones, which lie in two
 * collections but share one parser.
 */
#include "game/database/scene_queries.h"

#include "engine/documents/documents.h"
#include "engine/engine.h"

namespace curio {
namespace {

PlayerSceneInfo ParseScene(const Value& saved) {
  const std::string skin = saved["skin"].Text();
  // Both "default" and "0" mean no skin, and become empty so that callers have one case to test.
  return {.skin = skin == "default" || skin == "0" ? "" : skin,
          .level = saved["level"].Int(),
          .exp = saved["exp"].Int(),
          .best_exp = saved["best_exp"].Int(),
          .best_time = saved["best_time"].Int()};
}

}  // namespace

PlayerSceneInfo SceneQueries::GetPlayerHoInfo(std::string_view scene) const {
  return ParseScene(Lookup("player/ho:name", scene));
}

PlayerSceneInfo SceneQueries::GetPlayerZzInfo(std::string_view zone) const {
  return ParseScene(Lookup("player/zz:name", zone));
}

// Absence has two levels: no record gives an empty result, and a record without a mode gives a
// HoModification whose mode is empty.
std::optional<HoModification> SceneQueries::GetModificationHoMode(std::string_view scene) const {
  return IfFound(Lookup("player/ho:name", scene),
                 [](const Value& saved) { return HoModification{saved["mode"].AsText()}; });
}

// An upsert, because the scene may have no record yet and a plain update would then change
// nothing.
void SceneQueries::SetModificationHoMode(std::string_view scene, std::string_view mode) {
  engine().documents().Upsert("player/ho:name", scene, Record{{"mode", mode}});
}

}  // namespace curio
