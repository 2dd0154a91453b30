/*
 * Fills the catalog with the modules of the heads-up display, pairing each interface name with the
 * class that runs it. The pairing is made by the template argument and the string of one
 * AddInterface call, with nothing else to tie them together. The names matter beyond this list,
 * because modules look up scene objects by the same strings.
 */
#include "game/hud/register_modules.h"

#include "game/hud/achievement_toast.h"
#include "game/hud/bottom_banner.h"
#include "game/hud/building_host.h"
#include "game/hud/buttons/back_button.h"
#include "game/hud/buttons/corner_buttons.h"
#include "game/hud/buttons/exit_button.h"
#include "game/hud/buttons/set_button.h"
#include "game/hud/buttons/spare_buttons.h"
#include "game/hud/drawer/album_buttons.h"
#include "game/hud/drawer/amulets_button.h"
#include "game/hud/drawer/buttons_panel.h"
#include "game/hud/drawer/mini_event_button.h"
#include "game/hud/drawer/monthly_tasks_button.h"
#include "game/hud/drawer/player_room_button.h"
#include "game/hud/drawer/puzzle_button.h"
#include "game/hud/drawer/social_button.h"
#include "game/hud/drawer/tourney_button.h"
#include "game/hud/edge/bundle_sales_button.h"
#include "game/hud/edge/message_buttons.h"
#include "game/hud/edge/player_button.h"
#include "game/hud/login/invite_button.h"
#include "game/hud/login/login_widget.h"
#include "game/hud/pet/pet.h"
#include "game/hud/top/morph_counter.h"
#include "game/hud/top/top_panel.h"
#include "game/hud/tourney/tourney_countdown.h"
#include "game/hud/tourney/tourney_panel.h"
#include "game/runtime/catalog.h"

namespace curio::hud {

// The string is the key and need not resemble the class: SetButton goes in as int_button_mtg and
// LoginWidget as int_button_facebook. When a class is renamed its string can therefore stay as it
// is.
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
  catalog.AddInterface<MiniEventButton>("int_button_minievent");
  catalog.AddInterface<AmuletsButton>("int_button_amulets");
  catalog.AddInterface<AlbumButton>("int_button_album");
  // One class serves two interfaces here, so a change to SingleAlbumButton affects both the balls
  // and the ghosts album button.
  catalog.AddInterface<SingleAlbumButton>("int_button_albumballs");
  catalog.AddInterface<SingleAlbumButton>("int_button_albumghosts");
  catalog.AddInterface<MonthlyTasksButton>("int_button_monthly_tasks");

  catalog.AddInterface<MailButton>("int_button_mail");
  catalog.AddInterface<NotificationButton>("int_button_notification");
  catalog.AddInterface<BundleSalesButton>("int_button_bundle_sales");
  catalog.AddInterface<PlayerButton>("int_button_player");
  catalog.AddInterface<LoginWidget>("int_button_facebook");
  catalog.AddInterface<InviteButton>("int_button_invite_friend_facebook");

  // Only the module itself is entered. Its chest, countdown and helper are members of Pet and need
  // no entry of their own. Pet finds its root object under this same name, so the two strings have
  // to agree.
  catalog.AddInterface<Pet>("int_pet");
  // MorphCounter shows and hides its root by this name, so a change here has to be made there too.
  catalog.AddInterface<MorphCounter>("int_panel_morphs");
  catalog.AddInterface<TourneyCountdown>("int_panel_timer_tourney");
  catalog.AddInterface<TourneyPanel>("int_panel_topleft_tourney");
  catalog.AddInterface<BottomBanner>("int_bbt");
  catalog.AddInterface<BuildingHost>("int_build");
}

}  // namespace curio::hud
