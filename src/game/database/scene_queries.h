#pragma once

#include "game/database/query_family.h"

namespace curio {

// The player's record of a hidden-object scene or a zoom zone.
struct PlayerSceneInfo {
  std::string skin;  // the suffix of its name; empty for none
  int level = 0;
  int exp = 0;
  int best_exp = 0;
  int best_time = 0;
};

struct HoModification {
  // "default" for none, "silhouette", "mirror" or "flashlight". Absent or "empty" while none has been chosen.
  std::optional<std::string> mode;
};

// database().scenes(). Names are without their skin.
class SceneQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // All defaults when the player has no record.
  PlayerSceneInfo GetPlayerHoInfo(std::string_view scene) const;
  PlayerSceneInfo GetPlayerZzInfo(std::string_view zone) const;

  // Nothing when the player has no record of the scene.
  std::optional<HoModification> GetModificationHoMode(std::string_view scene) const;
  void SetModificationHoMode(std::string_view scene, std::string_view mode);
};

}  // namespace curio
