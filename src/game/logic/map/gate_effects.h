#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/logic/access.h"

namespace curio {

// Where an effect sits on the game field, and how large it is.
struct EffectPlacement {
  Vec2 position;
  double scale = 0;
  std::optional<double> scale_beg = {};  // the find effect shrinks from it
};

// The bursts with which a map object is unlocked and a character comes or goes. It lasts for the level.
class GateEffects : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // The middle of the gate's tap area, and the ratio of that area to a square of side `size`, but at least 1.
  EffectPlacement GetParamGate(std::string_view gate, double size = 200) const;

  // `kind` is "rm", "bld", "ho", "zz" or "chr".
  void CreateUnlockEffect(std::string_view main_name, std::string_view room, std::string_view kind);
  // Lasts until the room closes.
  void CreateVanishingEffect(std::string_view main_name, std::string_view room, std::string_view kind);

 private:
  Object UnlockEffect(std::string_view main_name) const { return Find(Concat("pfx_", main_name, "_unlock")); }
  void DeleteVanishingEffect();

  std::vector<Object> vanish_effect_;
};

}  // namespace curio
