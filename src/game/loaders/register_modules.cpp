/*
 * Enters the content loaders in the catalog, each class under its script path and the short name
 * by which other code finds the loader.
 */
#include "game/loaders/register_modules.h"

#include "game/loaders/content_loaders.h"
#include "game/runtime/catalog.h"

namespace curio::loaders {

void RegisterModules(Catalog& catalog) {
  catalog.Add<RoomLoader>("assets/content/scripts/rooms/mod_rooms", "rooms");
  catalog.Add<ZzLoader>("assets/content/scripts/zzs/mod_zzs", "zzs");
  catalog.Add<HoLoader>("assets/content/scripts/hos/mod_hos", "hos");
  catalog.Add<BuildingLoader>("assets/content/scripts/builds/mod_builds", "builds");
}

}  // namespace curio::loaders
