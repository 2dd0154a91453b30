#include "game/hud/register_modules.h"

#include "game/hud/achievement_toast.h"
#include "game/hud/buttons/back_button.h"
#include "game/hud/buttons/corner_buttons.h"
#include "game/hud/buttons/exit_button.h"
#include "game/hud/buttons/set_button.h"
#include "game/hud/buttons/spare_buttons.h"
#include "game/hud/drawer/buttons_panel.h"
#include "game/hud/drawer/player_room_button.h"
#include "game/hud/drawer/puzzle_button.h"
#include "game/hud/drawer/social_button.h"
#include "game/hud/drawer/tourney_button.h"
#include "game/hud/top/top_panel.h"
#include "game/runtime/catalog.h"

namespace curio::hud {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<TopPanel>("int_panel_top");
  catalog.AddInterface<AchievementToast>("int_achievement");
  catalog.AddInterface<MapButton>("int_button_map");
  catalog.AddInterface<LaboratoryButton>("int_button_laboratory");
  catalog.AddInterface<InventoryButton>("int_button_inventory");
  catalog.AddInterface<SetButton>("int_button_mtg");
  catalog.AddInterface<BackButton>("int_button_back");
  catalog.AddInterface<ExitButton>("int_button_exit");
  catalog.AddInterface<HomeButton>("int_button_home");
  catalog.AddInterface<DiaryButton>("int_button_diary");
  catalog.AddInterface<SettingsButton>("int_button_settings");
  catalog.AddInterface<ButtonsPanel>("int_panel_buttons");
  catalog.AddInterface<SocialButton>("int_button_social");
  catalog.AddInterface<TourneyButton>("int_button_tourney");
  catalog.AddInterface<PlayerRoomButton>("int_button_playerroom");
  catalog.AddInterface<PuzzleButton>("int_button_puzzle");
}

}  // namespace curio::hud
