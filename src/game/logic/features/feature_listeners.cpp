/*
 * Brings buttons, panels, item locks and open dialogs in line with the feature switches.
 * OnFeatureChanged picks an update method by the feature's name, and Init also has three of these
 * methods run once at startup events. A level-up touches only what the player's level opens: the
 * tournament notices and the amulet items. Modules are looked up by name at each update and passed
 * over when they are not loaded.
 */
#include "game/logic/features/feature_listeners.h"

#include <utility>

#include "base/text.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/features/features.h"
#include "game/models/feature_model.h"
#include "game/models/tourney_notifications.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "game/ports/scenes.h"
#include "game/ports/screens.h"
#include "game/ports/shop.h"
#include "game/ports/social.h"
#include "game/ports/updatable.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"

namespace curio {
namespace {

constexpr double kTournamentTimerZ = 9;

}  // namespace

void FeatureListeners::Init() {
  SubscribeDirectly("Event_Feature_Changes_State", &FeatureListeners::OnFeatureChanged);
  SubscribeDirectly("Event_MonthlyQuest_StateChanged", &FeatureListeners::Handler_Event_MonthlyQuest_StateChanged);
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &FeatureListeners::OnLevelUp);

  // The feature is read when the event fires, not when the subscription is made, so a switch that
  // arrives in between is taken into account. `event` and `feature` are captured as bare pointers,
  // which is fine for string literals.
  const auto first_update = [this](const char* event, const char* feature, void (FeatureListeners::*update)(bool)) {
    bus().AddSubscriber(
        event, [=, this] { (this->*update)(IsFeatureOn(modules(), feature)); }, Once::kYes);
  };
  first_update("interface:panel_buttons_preopen", "puzzle", &FeatureListeners::UpdatePuzzle);
  first_update("loading:complete", "puzzle_purchase_part", &FeatureListeners::UpdatePuzzlePurchasePart);
  first_update("loading:complete", "amulets", &FeatureListeners::UpdateAmulets);
  amulets_guide_.Init();
}

// A feature that is not in the table matches no row and is ignored. To react to another one, add a
// row with its name and a method that takes the new state.
void FeatureListeners::OnFeatureChanged(const Value& change) {
  static constexpr std::pair<std::string_view, void (FeatureListeners::*)(bool)> kListeners[] = {
      {"tournaments", &FeatureListeners::UpdateTournaments},
      {"puzzle", &FeatureListeners::UpdatePuzzle},
      {"puzzle_purchase_part", &FeatureListeners::UpdatePuzzlePurchasePart},
      {"amulets", &FeatureListeners::UpdateAmulets},
      {"monthly_quest", &FeatureListeners::UpdateMonthlyTasks},
      {"facebook", &FeatureListeners::UpdateFacebook},
      {"send_letter", &FeatureListeners::UpdateSendLetter},
      {"send_item_for_coin", &FeatureListeners::UpdateSendItemForCoin},
      {"rewarded_video", &FeatureListeners::UpdateRewardedVideo},
  };
  for (const auto& [feature, update] : kListeners) {
    if (change["name"].TextView() == feature) (this->*update)(change["state"].IsSet());
  }
}

// Runs at every level-up, not just the one that opens tournaments; repeats do no harm, because
// StartTournamentNotices returns early once its module is loaded.
void FeatureListeners::OnLevelUp() {
  Features& features = logic().features();
  if (features.IsTournamentsEnabled() && features.IsTournamentsNeedLevelReached())
    StartTournamentNotices(/*at_once=*/true);
  AmuletsCheckUnlocItems();
}

void FeatureListeners::Handler_Event_MonthlyQuest_StateChanged(const Value& params) {
  if (params.Has("state")) UpdateIfLoaded("int_button_monthly_tasks");
}

void FeatureListeners::UpdateTournaments(bool on) {
  UpdateIfLoaded("int_button_tourney");
  UpdateIfLoaded("int_tourney_top");
  if (on) {
    StartTournamentNotices(/*at_once=*/false);
  } else {
    LeaveTournament();
  }
}

// Load is used rather than LoadAndInit because this module's Init takes an argument, which is
// passed by hand below. The timer panel is added first, and the IsLoaded check keeps it from being
// added again while the module stays loaded.
void FeatureListeners::StartTournamentNotices(bool at_once) {
  if (modules().IsLoaded(TourneyNotifications::kName)) return;
  controls().ControlAdd("int_panel_timer_tourney", kTournamentTimerZ);
  modules().Load(TourneyNotifications::kPath, TourneyNotifications::kName);
  if (auto* notices = modules().Find<TourneyNotifications>(TourneyNotifications::kName)) notices->Init(at_once);
}

// Moves the player out only if the current room belongs to the tournament; in other rooms nothing
// happens.
void FeatureListeners::LeaveTournament() {
  auto* hall = modules().Find<ScreenModule>("int_tourney_top");
  if (!hall) return;
  const std::string& room = scene().rooms().current();
  // By prefix: the name of a map room may hold these letters too, as in "rm_lighthouse".
  if (room.starts_with("tho")) {
    if (auto* play = modules().Find<HoPlayPort>("int_ho")) play->ExitTourneyHO();
  } else if (Contains(room, "int_tourney")) {
    // With the wheel dialog open, the dialog is hidden and ExitTap is not called.
    if (Int<EventOperations>().DialogTourneywheelIsOpen()) {
      Int<EventOperations>().DialogTourneywheelHide();
    } else {
      hall->ExitTap();
    }
  }
}

// The items are unlocked before the bundle sales are rebuilt, because that list depends on the
// locks. The event goes out last, when the button, locks and list already show the new state.
void FeatureListeners::UpdatePuzzle(bool on) {
  UpdateIfLoaded("int_button_puzzle");
  (on ? Int<HudOperations>().ButtonPuzzleShow : Int<HudOperations>().ButtonPuzzleHide)();
  SetUnlocked({"star_dust", "puzzle"}, on);
  RebuildOpenBundleSales();
  bus().CallInstantEventHandler("logic:puzzle_change_state");
}

void FeatureListeners::UpdatePuzzlePurchasePart(bool /*on*/) {
  bus().CallInstantEventHandler("logic:puzzle_purchase_part_change_state");
}

void FeatureListeners::UpdateAmulets(bool on) {
  UpdateIfLoaded("int_button_amulets");
  if (on) {
    bus().CallEventHandler("amulets:enabled");
    Int<HudOperations>().ButtonAmuletsShow();
    // Picks up a guide that was put off because the amulets were not yet available.
    amulets_guide_.Resume();
  } else {
    Int<HudOperations>().ButtonAmuletsHide();
  }
  AmuletsCheckUnlocItems();
  RebuildOpenBundleSales();
}

// Goes by the switch and the player's level together, not by the switch alone. With an unlock
// level of 8, a player at level 5 keeps these items locked even when the feature comes on, and the
// level-up to 8 unlocks them through OnLevelUp.
void FeatureListeners::AmuletsCheckUnlocItems() {
  SetUnlocked({"magicenergy", "amulet_ho_cooldown_dec", "amulet_ho_cooldown_cancel"},
              logic().features().IsCanShowAmulets());
}

void FeatureListeners::UpdateMonthlyTasks(bool /*on*/) { UpdateIfLoaded("int_button_monthly_tasks"); }

void FeatureListeners::UpdateFacebook(bool /*on*/) {
  UpdateIfLoaded("int_social");
  UpdateIfLoaded("int_dialog_help");
}

// Only switching off matters here: a letter dialog already on screen must not outlive the feature.
void FeatureListeners::UpdateSendLetter(bool on) {
  if (!on && Int<SocialOperations>().IsDialogLetterShowed()) Int<SocialOperations>().DialogLetterHide();
}

// Either way the open dialog offers the wrong means of payment.
void FeatureListeners::UpdateSendItemForCoin(bool /*on*/) {
  if (Int<SocialOperations>().IsDialogSendItemShowed()) Int<SocialOperations>().DialogSendItemHide();
}

void FeatureListeners::UpdateRewardedVideo(bool on) {
  // Bound by reference, so that the check and the call below use the same operation. It may not be
  // published yet, in which case there are no offers to hide from here.
  const auto& hide_offers = Int<ShopOperations>().HideBtnRewardedVideo;
  if (!on && hide_offers.IsPublished()) hide_offers();
}

void FeatureListeners::UpdateIfLoaded(std::string_view module) {
  if (auto* loaded = modules().Find<Updatable>(module)) loaded->Update();
}

// Without a published operation the call is dropped, not queued.
void FeatureListeners::SetUnlocked(std::initializer_list<const char*> items, bool unlocked) {
  const auto& set_unlocked = Qm<QmItem>().SetUnlocked;
  if (!set_unlocked.IsPublished()) return;
  for (const char* item : items) set_unlocked(item, unlocked);
}

// Its list leaves out the bundles that hold locked items.
void FeatureListeners::RebuildOpenBundleSales() {
  if (Int<ShopOperations>().DialogBundleSalesOpened()) Int<ShopOperations>().DialogBundleSalesUpdate();
}

}  // namespace curio
