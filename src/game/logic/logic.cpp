/*
 * Gives access to the parts of the game logic through one object. Each accessor asks the context
 * for the service of its type, so Logic owns none of them and holds only the reference to the
 * context. The parts can reach one another through the same object without including each other's
 * headers in logic.h. Timer_Sleep alone uses a service of the level instead of the run.
 */
#include "game/logic/logic.h"

#include <utility>

#include "game/logic/features/features.h"
#include "game/logic/map/find_effect.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/navigation.h"
#include "game/logic/map/object_states.h"
#include "game/logic/map/repairs.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/map/scene_entry.h"
#include "game/logic/quests/quest_states.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/rewards.h"
#include "game/logic/services/bundles.h"
#include "game/logic/services/drag_offset.h"
#include "game/logic/services/items.h"
#include "game/logic/services/motivation_effect.h"
#include "game/logic/services/popups.h"
#include "game/logic/services/seasons.h"
#include "game/logic/services/skins.h"
#include "game/logic/services/sleep_timers.h"

namespace curio {

// Logic is itself a service of the run, so callers with the same context share one instance and
// need not store it.
Logic& LogicOf(Context& context) { return context.RunService<Logic>(); }

// The header only forward-declares these classes. The accessors are defined here, where the
// includes make the types complete for RunService; a new concern needs a declaration there, an
// include here and a line like these.
Quests& Logic::quests() { return context_.RunService<Quests>(); }
QuestStates& Logic::quest_states() { return context_.RunService<QuestStates>(); }
Rewards& Logic::rewards() { return context_.RunService<Rewards>(); }
Features& Logic::features() { return context_.RunService<Features>(); }

Bundles& Logic::bundles() { return context_.RunService<Bundles>(); }
DragOffset& Logic::drag_offset() { return context_.RunService<DragOffset>(); }
Items& Logic::items() { return context_.RunService<Items>(); }
MotivationEffect& Logic::motivation_effect() { return context_.RunService<MotivationEffect>(); }
Popups& Logic::popups() { return context_.RunService<Popups>(); }
Seasons& Logic::seasons() { return context_.RunService<Seasons>(); }
Skins& Logic::skins() { return context_.RunService<Skins>(); }

FindEffect& Logic::find_effect() { return context_.RunService<FindEffect>(); }
MapObjects& Logic::map_objects() { return context_.RunService<MapObjects>(); }
MapRooms& Logic::map_rooms() { return context_.RunService<MapRooms>(); }
Navigation& Logic::navigation() { return context_.RunService<Navigation>(); }
ObjectStates& Logic::object_states() { return context_.RunService<ObjectStates>(); }
Repairs& Logic::repairs() { return context_.RunService<Repairs>(); }
SceneCooldowns& Logic::scene_cooldowns() { return context_.RunService<SceneCooldowns>(); }
SceneEntry& Logic::scene_entry() { return context_.RunService<SceneEntry>(); }

std::optional<std::string> Logic::GetCurrentEvent() { return seasons().GetCurrentEvent(); }

// The timers come from LevelService, which ties them to the current level: an action still pending
// when the level ends does not run. Work that must outlast a level change cannot rely on this.
std::string Logic::Timer_Sleep(Seconds time, Action action) {
  return context_.LevelService<SleepTimers>().Timer_Sleep(time, std::move(action));
}

}  // namespace curio
