#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "core/concern.h"
#include "game/ports/item_records.h"

namespace curio::core {

struct SearchTally;

// The hidden-object scenes of the map and of the player's rooms: who may start one, what a win earns, the scene's own
// level ("player/ho") and the cooldown that follows a win, the time event "ho_<scene>_cooldown".
class Scenes : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // Counted from 0.
  int Level(const std::string& scene) const;
  bool IsCoolingDown(const std::string& scene) const;

 private:
  Value LevelRow(int level) const { return records().Find("logic_settings_ho_levels:level", level); }

  Value OnTryStart(const Value& params);
  Value OnTryCollect(const Value& params);
  void OnPause(const Value& params);
  Value OnTryComplete();
  Value OnCheatComplete(const Value& params);
  Value OnTryDropTimer(const Value& params);

  Value Win(const SearchTally& tally);
  void RecordWin(const SearchTally& tally, int total);
  std::vector<ItemCount> RewardItems(const Value& map_record) const;
  void StartCooldown(const std::string& scene, Seconds time);
  void SetCooldown(const std::string& scene, Seconds left);
};

}  // namespace curio::core
