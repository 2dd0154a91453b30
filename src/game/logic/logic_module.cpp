/*
 * Starts the game logic for a level and passes calls from other modules on to it. Init repairs the
 * save, sets up the map and the other concerns, then announces that the logic is ready. The
 * methods after the modifier readout hold no state or rules of their own; each hands its arguments
 * to the matching part of logic(). A change of behaviour therefore belongs in that part, not here.
 */
#include "game/logic/logic_module.h"

#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "engine/trace.h"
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
#include "game/logic/services/popups.h"
#include "game/logic/services/seasons.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

constexpr Seconds kModifierReadoutPeriod = 1;

}  // namespace

void LogicModule::Init() {
  trace().Write("[logic.Init]");
  // Before anything listens, so that what the repairs change is picked up from the save like all else.
  save_repairs_.initHotFixes();

  InitMap();
  logic().rewards().Init();
  logic().quest_states().Init();
  logic().popups().Init();
  relays_.Init();

  logic().seasons().SubscribeEventsStateUpdated();
  InitModifier();
  feature_listeners_.Init();
  update_offers_.Init();
  mail_packages_.InitPackageNewPlayer();
  mail_packages_.InitPackageBirthday10();
  logic().bundles().Init();

  // Must stay last: handlers of this event may count on every Init above having run.
  bus().CallInstantEventHandler("logic:initialized");
}

// The layout is loaded before the map parts are set up, so that its objects exist by the time
// their Init methods run.
void LogicModule::InitMap() {
  modules().LoadLayout("assets/content/levels/common/map/patterns");
  logic().map_objects().Init();
  logic().map_rooms().Init();
  logic().object_states().Init();
  logic().repairs().Init();
  logic().find_effect().Init();
  logic().navigation().Init();
  logic().scene_entry().Init();
  logic().scene_cooldowns().Init();
}

// A readout for the content editor: how long scene cooldowns stay cheaper.
void LogicModule::InitModifier() {
  // Outside the editor the readout is neither attached nor updated, and its timer never starts.
  if (!device().IsEditor()) return;
  Find("obj_logic_modifier").AttachTo(scene().level_root());
  UpdateModifier();
}

// Restarts its own timer at each run, even with no time left, so a modifier that begins later
// shows up within about a second.
void LogicModule::UpdateModifier() {
  Find("tmr_logic_modifier").StartTimer(kModifierReadoutPeriod, [this] { UpdateModifier(); });
  const Seconds left = time_events().Remaining("modifier_MET_HoCooldownPrice");
  // Rounded up, so 12.3 seconds read as 13 and the last fraction of a second as 1. The text is
  // hidden once nothing is left, so a zero is not seen.
  Find("txt_logic_modifier").SetNumber(std::ceil(left)).SetVisible(left > 0);
}

std::optional<std::string> LogicModule::GetCurrentEvent() { return logic().GetCurrentEvent(); }

bool LogicModule::IsTournamentsEnabled() { return logic().features().IsTournamentsEnabled(); }

bool LogicModule::IsTournamentsNeedLevelReached() { return logic().features().IsTournamentsNeedLevelReached(); }

bool LogicModule::IsSystemKeyboardEnabled() { return logic().features().IsSystemKeyboardEnabled(); }

bool LogicModule::IsQuestCompleted(const std::string& quest) { return logic().quests().IsQuestCompleted(quest); }

// `silent` is passed through unchanged; what it suppresses is decided in Quests.
void LogicModule::TryCompleteQuest(const std::string& quest, bool silent) {
  logic().quests().TryCompleteQuest(quest, silent);
}

void LogicModule::AutoLoot() { logic().rewards().AutoLoot(); }

// The action is moved along, not copied. The answer is the timer's name, as Logic gives it.
std::string LogicModule::Timer_Sleep(Seconds time, Action action) {
  return logic().Timer_Sleep(time, std::move(action));
}

void LogicModule::GotoRm(const std::string& room) { logic().map_rooms().GotoRm(room); }

std::string LogicModule::GotoSavedRoom() { return logic().map_rooms().GotoSavedRoom(); }

std::optional<std::string> LogicModule::GetExitRoom(const std::string& room) {
  return logic().map_rooms().GetExitRoom(room);
}

// An empty answer means that no location was found, so check it before passing the value to
// GotoObject, which takes a location and not an optional.
std::optional<LocationInfo> LogicModule::FindItemLocation(const std::string& item) {
  return logic().navigation().FindItemLocation(item);
}

void LogicModule::GotoObject(const LocationInfo& location) { logic().navigation().GotoObject(location); }

void LogicModule::FindEffectHideImmediately() { logic().find_effect().FindEffectHideImmediately(); }

}  // namespace curio
