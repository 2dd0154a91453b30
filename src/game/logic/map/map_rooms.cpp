/*
 * Moves the player from room to room and builds what a room shows. GotoRm clears the interface and
 * starts the move; RoomPrepare then builds the room's views if they do not stand yet, and
 * RoomOpened lets windows and rewards go on. The map `rooms_` holds the registered rooms with
 * their `loaded` flag, which ObjectStates also asks about through IsLoaded. RoomInit has to come
 * before RoomPrepare, which ignores a room that is not registered.
 */
#include "game/logic/map/map_rooms.h"

#include <algorithm>

#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/database/map_queries.h"
#include "game/database/player_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/object_states.h"
#include "game/logic/map/repairs.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/collections.h"
#include "game/ports/devtools.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/runtime/controller.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/heads_up.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

// Where a new game begins: the story card.
constexpr char kStartRoom[] = "rm_intro1";
constexpr std::string_view kChristmasStreets[] = {"rm_intersection", "rm_castlegate", "rm_icecliff", "rm_mirrorlake"};

}  // namespace

void MapRooms::GotoRm(std::string_view room, bool fade) {
  const std::string shown = scene().rooms().current();
  // RoomOpened lifts this freeze. Going to the room that is already shown leaves the queue as it
  // is.
  if (shown != room) window_queue().FreezeWindowQueue(true);
  heads_up().NameplateRoomHide();
  logic().rewards().AutoLoot();
  Int<HudOperations>().PanelMorphsHide();
  // The button is hidden here just for a room without an exit; RoomPrepare shows it for one that
  // has an exit.
  if (!GetExitRoom(room)) Int<HudOperations>().ButtonBackHide();
  // After a hidden-object scene its rewards are still to drop from its gate.
  if (shown.starts_with("rm_") || shown.starts_with("int_")) logic().map_objects().SetLastSlotPos();

  trace().Write(Concat("GotoRm: ", room));
  PlaceCatchable(std::string(room));
  cmn().rooms().GotoRoom(room, {.fade = fade});
  Int<HudOperations>().PanelButtonsClose();
  ChristmasAttachRoomSnow(room);
  MessageSend("Command_Application_CleanResource");
}

std::string MapRooms::GotoSavedRoom() {
  std::string room = database().player().GetPlayerInfo().value_or(PlayerInfo{}).current_room.value_or(kStartRoom);
  // A save that names no room of the pack starts where a new game does.
  const std::optional<MapObjectStatus> saved = database().map().GetMapObjectInfo(room);
  // An interior or a scene is refused as well, since a saved name has to be of type "room". With
  // the name replaced before GotoRm, the caller is told the room really entered.
  if (!saved || saved->type != "room") room = kStartRoom;
  GotoRm(room);
  return room;
}

std::optional<std::string> MapRooms::GetExitRoom(std::string_view room) {
  return documents().Run(DbQuery::Find("map:name").Like(room).Select("exitroom")).result.AsText();
}

// Registering a room again sets `loaded` back to false, so its next RoomPrepare builds the views
// anew.
void MapRooms::RoomInit(std::string_view room) { rooms_[std::string(room)] = {}; }

bool MapRooms::IsLoaded(std::string_view room) const {
  const auto found = rooms_.find(room);
  return found != rooms_.end() && found->second.loaded;
}

void MapRooms::RoomPrepare(std::string_view room) {
  const auto found = rooms_.find(room);
  if (found == rooms_.end()) return;
  logic().repairs().FollowPlayer();
  // When the map cannot be read, the room stays unloaded and the steps below are skipped, so a
  // later call tries to build it again.
  if (!found->second.loaded && !BuildViews(room)) return;
  // Until this is set, ObjectStates::MapObjectStateChanged drops the changes of the room's
  // objects; BuildViews draws them from their saved state instead.
  found->second.loaded = true;
  logic().repairs().RefreshPanels(scene().rooms().current());

  cmn().rooms().SetCurrentRoom(room);
  bus().CallRoomEventHandlers(room);
  heads_up().NameplateRoomShow(room);
  if (GetExitRoom(room)) Int<HudOperations>().ButtonBackShow();
}

bool MapRooms::BuildViews(std::string_view room) {
  // Repair buttons and cooldown marks left in the room go first, as the saved states drawn below
  // add their own.
  ClearActiveObjects(room);
  const DbAnswer answer = documents().Run(DbQuery::Find("map:name").Like(room));
  if (!answer.ok()) {
    trace().Write(Concat("[ logic ] RoomPrepare: the map cannot be read for ", room));
    return false;
  }

  logic().repairs().ButtonsRepairsHubCreate(room);
  std::vector<std::string> links = answer.result["links"].Texts();
  // Sorting makes the objects come up in the same order however the document lists them.
  std::ranges::sort(links);
  for (const std::string& object : links) {
    // The exit room is among the links but gets no look or gate here: the back button leads to it.
    if (object != answer.result["exitroom"].TextView()) logic().object_states().ShowSavedState(room, object);
  }
  return true;
}

void MapRooms::ClearActiveObjects(std::string_view room) {
  for (const Object& child : Find(room).Children()) {
    if (Contains(child.name(), "_repair") || Contains(child.name(), "_cooldown")) child.Delete();
  }
}

void MapRooms::RoomOpened(std::string_view room) {
  // The queue is thawed before the handlers run, because gate markers that wait for "opn_<room>"
  // ask whether it is released.
  window_queue().FreezeWindowQueue(false);
  bus().CallEventHandler(Concat("opn_", room));
  bus().CallInstantEventHandler("logic:room_opened");
  if (auto* controller = modules().Find<Controller>("controller"))
    controller->Notify("Event_Room_Opened", Record{{"name", room}});

  // Queued rewards start when no window holds the queue; otherwise the next window is shown first.
  if (window_queue().IsWindowQueueReleased()) {
    logic().rewards().ExecuteRewardQueue();
  } else {
    window_queue().ShowWindowFromQueue();
  }
}

void MapRooms::RoomClosed(std::string_view /*room*/) { bus().CallInstantEventHandler("logic:room_closed"); }

void MapRooms::PlaceCatchable(const std::string& room) {
  const std::string event = logic().GetCurrentEvent().value_or("");
  const CatchablePlacement placement{room, Qm<QmGhost>().GetEntity(room, CheatGroup(event))};
  // Without a group nothing is placed in this room.
  if (placement.group.empty()) return;
  if (event == "christmas") Int<CollectionOperations>().CreateChristmasGlobe(placement);
  if (event == "halloween") Int<CollectionOperations>().CreateHalloweenGhost(placement);
  if (event == "spring") Int<CollectionOperations>().CreateSpringEgg(placement);
}

std::optional<std::string> MapRooms::CheatGroup(const std::string& event) {
  // A group is answered just while the event's cheat is switched on; in other cases GetEntity is
  // given none.
  const CatchableCheatState* cheat = CatchableCheatOf(Int<CollectionOperations>(), event);
  if (!cheat || !cheat->on) return std::nullopt;
  if (event == "christmas") return Int<CollectionOperations>().GetChristmasCheatGroupe();
  if (event == "halloween") return Int<CollectionOperations>().GetHalloweenCheatGroupe();
  if (event == "spring") return Int<CollectionOperations>().GetSpringCheatGroupe();
  trace().Write(Concat("Error: Add event:", event, " to the cheater for get a group"));
  return std::nullopt;
}

void MapRooms::ChristmasAttachRoomSnow(std::string_view room) {
  // With no current event the optional is empty, which also differs from "christmas", so no snow
  // is attached.
  if (logic().GetCurrentEvent() != "christmas") return;
  if (std::ranges::find(kChristmasStreets, room) != std::end(kChristmasStreets))
    Find("anm_event_christmas_snow").AttachTo(room);
}

}  // namespace curio
