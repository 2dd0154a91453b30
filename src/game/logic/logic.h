#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/geometry.h"

namespace curio {

class Context;

class Bundles;
class DragOffset;
class Features;
class FindEffect;
class Items;
class MapObjects;
class MapRooms;
class MotivationEffect;
class Navigation;
class ObjectStates;
class Popups;
class QuestStates;
class Quests;
class Repairs;
class Rewards;
class SceneCooldowns;
class SceneEntry;
class Seasons;
class Skins;

// The game logic, by concern: logic().rewards().AutoLoot(). Include the header of each concern that you use.
//
// It lasts for the run and may be asked at any time. What listens to the core or needs the logic's layout works once
// the game level has started the module "logic".
class Logic {
 public:
  explicit Logic(Context& context) : context_(context) {}

  // game/logic/quests/
  Quests& quests();
  QuestStates& quest_states();

  // game/logic/rewards/
  Rewards& rewards();

  // game/logic/features/
  Features& features();

  // game/logic/services/
  Bundles& bundles();
  DragOffset& drag_offset();
  Items& items();
  MotivationEffect& motivation_effect();
  Popups& popups();
  Seasons& seasons();
  Skins& skins();

  // game/logic/map/
  FindEffect& find_effect();
  MapObjects& map_objects();
  MapRooms& map_rooms();
  Navigation& navigation();
  ObjectStates& object_states();
  Repairs& repairs();
  SceneCooldowns& scene_cooldowns();
  SceneEntry& scene_entry();

  // Short cuts to what nearly every module calls.
  std::optional<std::string> GetCurrentEvent();
  // Runs the action once after the delay, unless the level ends first. Answers the name of the timer object, which
  // deletes itself; without an action there is none.
  std::string Timer_Sleep(Seconds time, Action action);

 private:
  Context& context_;
};

Logic& LogicOf(Context& context);

}  // namespace curio
