/*
 * Plays a particle burst with a sound over a map object's gate, and measures gates for effects
 * that must fit them. CreateVanishingEffect gets its burst from CreateUnlockEffect, so both share
 * one particle object for a main name. Objects first made for a vanishing are noted in
 * vanish_effect_ and deleted when the room closes.
 */
#include "game/logic/map/gate_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/quests/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio {
namespace {

constexpr double kEffectDepth = 113;
constexpr std::string_view kCharacterPrefix = "chr_";

}  // namespace

// With `size` 200, a tap area of 300 by 200 gives 60000 / 40000 = 1.5, and one of 100 by 100 gives
// 0.25, raised to 1. A missing gate is logged and yields the default placement, whose scale is 0.
EffectPlacement GateEffects::GetParamGate(std::string_view gate, double size) const {
  const Object object = Find(gate);
  if (!object.Exists()) {
    cmn().log().DbgLog(Concat("[ logic ] Warning, GetParamGate: there is no gate ", gate));
    return {};
  }
  const Rect area = object.input_rect().value_or(Rect{});
  const Vec2 middle{std::floor(area.Center().x), std::floor(area.Center().y)};
  return {object.position() + middle, std::max(area.w * area.h / (size * size), 1.0)};
}

void GateEffects::CreateUnlockEffect(std::string_view main_name, std::string_view room, std::string_view kind) {
  const EffectPlacement placement = GetParamGate(GateName(main_name));
  const Object effect = UnlockEffect(main_name);
  // The Object keeps its name even when nothing exists under it. An existing one is reused and its
  // particles restarted.
  if (!effect.Exists()) scene().Create(Kind::kParticles, effect.name());
  effect.SetPosition(placement.position).SetZ(kEffectDepth).SetScale(placement.scale);
  effect.SetResource(Concat("assets/content/levels/common/fx/", kind, "_unlock")).AttachTo(room).RestartParticles();
  sound().PlayEffect("assets/content/audio/aud_unlocked");
}

void GateEffects::CreateVanishingEffect(std::string_view main_name, std::string_view room, std::string_view kind) {
  // While this quest runs, the story plays a farewell of its own.
  const std::size_t prefix = main_name.find(kCharacterPrefix);
  // "chr_ghost" gives "ghost", and so the quest "qst_start_anim_vanish_ghost".
  const std::string_view character = prefix == main_name.npos ? "" : main_name.substr(prefix + kCharacterPrefix.size());
  if (logic().quests().GetQuestState(Concat("qst_start_anim_vanish_", character)) == QuestState::kStarted) return;

  // Must come before the burst is created: afterwards the object exists and would not be noted for
  // deletion.
  if (const Object effect = UnlockEffect(main_name); !effect.Exists()) vanish_effect_.push_back(effect);
  CreateUnlockEffect(main_name, room, kind);
  bus().AddSubscriber(
      "logic:room_closed", [this] { DeleteVanishingEffect(); }, Once::kYes);
}

void GateEffects::DeleteVanishingEffect() {
  for (const Object& effect : vanish_effect_) effect.Delete();
  vanish_effect_.clear();
}

}  // namespace curio
