/*
 * Turns cooldown messages into what the map shows: a gate's sparkle, a scene's button and, for a
 * tournament stage, an event on the bus. The buttons live in one map keyed by scene name, so a
 * scene has to be added before showing or hiding it has an effect.
 */
#include "game/logic/map/scene_cooldowns.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/services/skins.h"
#include "game/runtime/event_bus.h"

namespace curio {

void SceneCooldowns::Init() {
  ho_cooldown_timers_.clear();
  SubscribeToMessage("Event_Logic_HoTimerStart", &SceneCooldowns::OnTimerStart);
  SubscribeToMessage("Event_Logic_HoTimerEnd", &SceneCooldowns::OnTimerEnd);
  SubscribeToMessage("Event_Tournament_CooldownStart", &SceneCooldowns::OnStageCooldownStart);
  SubscribeToMessage("Event_Tournament_CooldownEnd", &SceneCooldowns::OnStageCooldownEnd);
}

void SceneCooldowns::HoCooldownTimerAdd(std::string_view scene) {
  // A button that is already there stays, and Build then runs on that same one, so a second call
  // adds no second entry.
  ho_cooldown_timers_.try_emplace(std::string(scene), context(), scene).first->second.Build();
}

void SceneCooldowns::HoCooldownTimerShow(std::string_view scene) {
  if (const auto found = ho_cooldown_timers_.find(scene); found != ho_cooldown_timers_.end()) found->second.Show();
}

void SceneCooldowns::HoCooldownTimerHide(std::string_view scene, bool at_once) {
  if (const auto found = ho_cooldown_timers_.find(scene); found != ho_cooldown_timers_.end())
    found->second.Hide(at_once);
}

void SceneCooldowns::HoCooldownStateChanged(std::string_view room, std::string_view scene, bool cooling) {
  // The timer messages carry no room, so the scene's parent is looked up for them.
  const std::string parent = room.empty() ? database().map().GetMapObjectParent(scene).value_or("") : std::string(room);
  // A cooldown can run out during the boot, before the rooms are loaded.
  const Object sparkle =
      Find(Concat("pfx_", MainName(parent, scene), logic().skins().GetSkinSlot(scene), "_gate")).IfPresent();
  if (cooling) {
    // Only the sparkle stops here; the button waits until SceneEntry::GotoHo shows it.
    sparkle.StopParticles();
    return;
  }
  sparkle.RestartParticles();
  // When the scene's room is not the current one, the button is told to go at once.
  HoCooldownTimerHide(scene, parent != this->scene().rooms().current());
}

void SceneCooldowns::HoTourneyStageCooldownChanged(bool cooling) {
  bus().CallInstantEventHandler("logic:tourney_ho_stage_cooldown", Record{{"cooldown_state", cooling}});
}

}  // namespace curio
