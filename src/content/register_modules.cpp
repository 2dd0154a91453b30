#include "content/register_modules.h"

#include "content/rooms/map_room.h"
#include "content/rooms/page_building.h"
#include "content/rooms/story_card.h"
#include "content/scenes/hidden_object_scene.h"
#include "content/screens/plain_screen.h"
#include "game/runtime/catalog.h"

namespace curio::content {

void RegisterModules(Catalog& catalog) {
  catalog.AddFamily<PageBuilding>("assets/content/bld_");
  catalog.AddFamily<MapRoom>("assets/content/rm_");
  catalog.Add<StoryCard>("assets/content/rm_intro1/mod_intro1", "rm_intro1");
  HiddenObjectScene::Register(catalog);
  PlainScreen::Register(catalog);
}

}  // namespace curio::content
