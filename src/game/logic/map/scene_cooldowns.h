#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/logic/map/cooldown_button.h"

namespace curio {

// The time event that runs while a scene of the map cools down.
inline std::string CooldownEventOf(std::string_view scene) { return Concat("ho_", scene, "_cooldown"); }

// logic().scene_cooldowns(): follows the cooldowns of the scenes on the map and keeps their buttons. Scenes are named
// without their skin.
class SceneCooldowns : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

  // Builds the scene's button unless it has one.
  void HoCooldownTimerAdd(std::string_view scene);
  void HoCooldownTimerShow(std::string_view scene);
  // Does nothing unless that scene's button is on the screen.
  void HoCooldownTimerHide(std::string_view scene, bool at_once = false);

  // The gate sparkles only while the scene can be played. An empty room stands for the scene's own.
  void HoCooldownStateChanged(std::string_view room, std::string_view scene, bool cooling);

 private:
  void OnTimerStart(const Value& params) { HoCooldownStateChanged({}, params["name"].Text(), true); }
  void OnTimerEnd(const Value& params) { HoCooldownStateChanged({}, params["name"].Text(), false); }
  void OnStageCooldownStart() { HoTourneyStageCooldownChanged(true); }
  void OnStageCooldownEnd() { HoTourneyStageCooldownChanged(false); }
  void HoTourneyStageCooldownChanged(bool cooling);

  std::map<std::string, CooldownButton, std::less<>> ho_cooldown_timers_;
};

}  // namespace curio
