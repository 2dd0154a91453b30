/*
 * Joins what the map database knows of an object with the names of its scene objects, and keeps
 * the point from which rewards drop. GetMapObjectInfo derives the gate's name, GetSlotPos turns it
 * into a position, and SetLastSlotPos stores that for GetLastSlotPos. A click and a request to own
 * an object go out as messages.
 */
#include "game/logic/map/map_objects.h"

#include "base/text.h"
#include "engine/scene/object.h"
#include "game/database/map_queries.h"
#include "game/logic/services/popups.h"
#include "game/runtime/cmn.h"
#include "game/runtime/names.h"

namespace curio {

std::string MainName(std::string_view room, std::string_view object) {
  return Concat(GetObjectName(room), '_', object);
}

std::string GateName(std::string_view main_name) { return Concat("obj_", main_name, "_gate"); }

std::optional<MapObjectInfo> MapObjects::GetMapObjectInfo(std::string_view object) {
  const std::optional<MapObjectStatus> status = database().map().GetMapObjectInfo(object);
  if (!status) return std::nullopt;
  MapObjectInfo info{.name = status->name, .type = status->type};
  if (status->parent) {
    info.parent = status->parent->name;
    // Without a parent both names stay empty, which GetSlotPos takes as having no gate.
    info.gate = GateName(MainName(info.parent, object));
  }
  return info;
}

Vec2 MapObjects::GetSlotPos(std::string_view object) {
  const std::optional<MapObjectInfo> info = GetMapObjectInfo(object);
  if (info && !info->gate.empty() && Find(info->gate).Exists()) return Find(info->gate).position();
  cmn().log().LogTrace(Concat("[ logic ] GetSlotPos: no gate for ", object));
  return kGameField.Center();
}

void MapObjects::MapObjectClicked(std::string_view object) {
  MessageSend("Event_Logic_MapObjectClicked", Record{{"name", object}});
}

bool MapObjects::TryOwnMapObject(std::string_view object) {
  logic().popups().SavePopupPosition();
  SetLastSlotPos(object);
  // An answer without an "error" field counts as success.
  return !MessageSend("Request_Logic_TryOwnMapObject", Record{{"name", object}}).Has("error");
}

void MapObjects::SetLastSlotPos() { SetLastSlotPos(kGameField.Center()); }

void MapObjects::SetLastSlotPos(Vec2 position, bool on_screen) {
  // A point of the field goes through CorrectCoords before it is stored; one already on the screen
  // is kept as it is.
  lastslotpos_ = on_screen ? position : cmn().CorrectCoords(position);
}

}  // namespace curio
