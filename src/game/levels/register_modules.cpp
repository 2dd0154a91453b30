/*
 * Binds each module path to the class that implements it and to the name by which other code finds
 * the module. Loading code repeats these strings, so both sides must change together.
 */
#include "game/levels/register_modules.h"

#include "game/levels/game/game_level.h"
#include "game/levels/game/loading_screen.h"
#include "game/levels/glue.h"
#include "game/levels/menu/intro_room.h"
#include "game/levels/menu/main_menu_room.h"
#include "game/levels/menu/menu_level.h"
#include "game/levels/test/self_test_level.h"
#include "game/runtime/catalog.h"
#include "game/runtime/controller.h"

namespace curio::levels {

void RegisterModules(Catalog& catalog) {
  // StartUp::Start loads these three by the same paths and names, and finds the view as "view".
  catalog.Add<GameModel>("assets/content/scripts/mod_game_model", "game_model");
  catalog.Add<Controller>("assets/content/scripts/mod_controller", "controller");
  catalog.Add<View>("assets/content/scripts/mod_view", "view");

  catalog.Add<MenuLevel>("assets/content/levels/menu/mod_menu", "menu");
  catalog.Add<IntroRoom>("assets/content/levels/menu/rm_intro/mod_intro", "rm_intro");
  // MenuLevel::Start enters the rooms under these names.
  catalog.Add<MainMenuRoom>("assets/content/levels/menu/rm_menu/mod_menu", "rm_menu");

  catalog.Add<GameLevel>("assets/content/levels/level1/mod_level1", "level1");
  catalog.Add<LoadingScreen>("assets/content/levels/common/mod_loading", "loading");
  catalog.Add<SelfTestLevel>("assets/content/levels/test/mod_test", "test");
}

}  // namespace curio::levels
