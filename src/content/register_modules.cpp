/*
 * Fills a catalog with the content's modules, tying each class to the asset path it serves. A
 * family goes by the beginning of a path and so covers any number of modules, while a single entry
 * gives one full path and one name. Some classes enter themselves through a Register of their own.
 */
#include "content/register_modules.h"

#include "content/buildings/personal_table.h"
#include "content/buildings/wandering_troupe.h"
#include "content/buildings/wyvern_tower.h"
#include "content/rooms/map_room.h"
#include "content/rooms/page_building.h"
#include "content/rooms/story_card.h"
#include "content/scenes/hidden_object_scene.h"
#include "content/screens/inventory_screen.h"
#include "content/screens/laboratory_screen.h"
#include "content/screens/map_screen.h"
#include "content/screens/plain_screen.h"
#include "content/screens/player_room_screen.h"
#include "content/screens/player_screen.h"
#include "content/screens/puzzle_collection.h"
#include "content/screens/puzzle_screen.h"
#include "content/screens/social_screen.h"
#include "content/screens/tourney_hall.h"
#include "content/screens/tourney_screen.h"
#include "content/sets/compass.h"
#include "content/zones/zoom_zone.h"
#include "game/runtime/catalog.h"
#include "game/ui/screens.h"

namespace curio::content {

void RegisterModules(Catalog& catalog) {
  // The three entries below have paths that begin with this prefix too. They are listed one by one
  // because their windows do more than close, which is all that PageBuilding handles.
  catalog.AddFamily<PageBuilding>("assets/content/bld_");
  catalog.Add<WyvernTower>("assets/content/bld_wyverntower/mod_wyverntower", "bld_wyverntower");
  catalog.Add<WanderingTroupe>("assets/content/bld_wanderingtroupe/mod_wanderingtroupe", "bld_wanderingtroupe");
  catalog.Add<PersonalTable>("assets/content/bld_personaltable/mod_personaltable", "bld_personaltable");
  catalog.AddFamily<MapRoom>("assets/content/rm_");
  catalog.AddFamily<ZoomZone>("assets/content/zz_");
  catalog.Add<Compass>("assets/content/mtg_compass/mod_mtg_compass", "mtg_compass");
  // This path also begins with the MapRoom prefix "assets/content/rm_"; the room has an entry of
  // its own because it runs as a StoryCard.
  catalog.Add<StoryCard>("assets/content/rm_intro1/mod_intro1", "rm_intro1");
  HiddenObjectScene::Register(catalog);
  PlainScreen::Register(catalog);
  TourneyHall::Register(catalog);
  TourneyScreen::Register(catalog);
  // A screen's id is written twice, once to build its path and once as its name, so a new line
  // must change both.
  catalog.Add<SocialScreen>(PathOfScreen("int_social"), "int_social");
  catalog.Add<InventoryScreen>(PathOfScreen("int_inventory"), "int_inventory");
  catalog.Add<LaboratoryScreen>(PathOfScreen("int_laboratory"), "int_laboratory");
  catalog.Add<PuzzleCollectionScreen>(PathOfScreen("int_puzzle_collection"), "int_puzzle_collection");
  catalog.Add<PlayerScreen>(PathOfScreen("int_player"), "int_player");
  catalog.Add<PuzzleScreen>(PathOfScreen("int_puzzle"), "int_puzzle");
  catalog.Add<MapScreen>(PathOfScreen("int_map"), "int_map");
  catalog.Add<PlayerRoomScreen>(PathOfScreen("int_player_room"), "int_player_room");
}

}  // namespace curio::content
