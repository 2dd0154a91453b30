/*
 * Loads the social and player menu controllers, then passes the end of level loading on to
 * PlayerModel, which must be loaded by the time that message arrives.
 */
#include "game/models/legacy/game_controller.h"

#include "game/models/legacy/player_model.h"

namespace curio::legacy {

void GameController::Init() {
  modules().LoadAndInit("assets/content/scripts/controllers/mod_socialcontroller", "socialcontroller");
  modules().LoadAndInit("assets/content/scripts/controllers/mod_playermenucontroller", "playermenucontroller");
  SubscribeToMessage("Event_Level_LoadingComplete", &GameController::OnLevelLoaded);
}

void GameController::OnLevelLoaded() { FindModel<PlayerModel>(modules())->CheckDailyBonus(true); }

}  // namespace curio::legacy
