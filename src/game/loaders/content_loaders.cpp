/*
 * Turns the names of rooms, scenes, zones and buildings into paths under "assets/content/" and has
 * them loaded from there. Rooms are all loaded in Init, from the map's own records, while the
 * other three loaders work on request and skip a name already asked for since their last Init.
 */
#include "game/loaders/content_loaders.h"

#include "engine/documents/documents.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

std::string ContentPath(std::string_view folder, std::string_view module) {
  return Concat("assets/content/", folder, "/mod_", module);
}

}  // namespace

void RoomLoader::Init() {
  const DbAnswer rooms = documents().Run(DbQuery::FindAll("map:type").Like("room").Select("name"));
  for (const std::string& room : rooms.result.Texts()) LoadModRoom(room);
}

void RoomLoader::LoadModRoom(std::string_view room) { cmn().LoadRoom(ContentPath(room, GetObjectName(room)), room); }

void HoLoader::Load(std::string_view scene) {
  if (IsFirstRequest(scene)) cmn().LoadRoom(ContentPath(scene, GetObjectName(scene)), scene);
}

void ZzLoader::Load(std::string_view zone) {
  if (IsFirstRequest(zone)) cmn().LoadRoom(ContentPath(zone, zone), zone);
}

// "mill" gives the module "bld_mill" at "assets/content/bld_mill/mod_mill". A repeated request
// skips the load but still reaches the IsLoaded check, so `loaded` runs again.
void BuildingLoader::Load(std::string_view building, const Action& loaded) {
  const std::string module = Concat("bld_", building);
  if (IsFirstRequest(building)) modules().LoadAndInit(ContentPath(module, building), module);
  if (modules().IsLoaded(module)) loaded();
}

}  // namespace curio
