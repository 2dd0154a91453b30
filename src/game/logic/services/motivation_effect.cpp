/*
 * Attaches one shared holder object to a target and runs its particles; a new start moves the
 * holder, so one target glows at a time.
 */
#include "game/logic/services/motivation_effect.h"

#include "engine/scene/object.h"

namespace curio {

void MotivationEffect::MotivationPfxStart(std::string_view object, Vec2 position, double z, Vec2 scale) {
  Find("obj_logic_motivation_fx").AttachTo(object).SetPosition(position).SetZ(z).SetScale(scale);
  Find("pfx_logic_motivation_fx").SetActive(true).SetVisible(true).StartParticles();
}

void MotivationEffect::MotivationPfxEnd() {
  Find("pfx_logic_motivation_fx").SetActive(false).SetVisible(false);
  Find("obj_logic_motivation_fx").Detach();
}

}  // namespace curio
