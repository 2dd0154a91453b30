/*
 * Lets any part of the game drive the on-screen panels and buttons without including the modules
 * that draw them. A caller goes through HudOperations, where each operation carries the name of
 * the module it belongs to and its own name as strings; values pass as typed arguments, and the
 * query operations hand back a bool or a ButtonState. The two ports at the end offer further calls
 * on "int_panel_top" and "int_button_bundle_sales", whose plain show and hide are operations of
 * the group. Some buttons get their depth from a separate Add operation, because their Show has no
 * parameter for it.
 */
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/geometry.h"
#include "game/ports/operation.h"

namespace curio {

// Only the amulets button is ever frozen.
enum class ButtonState { kHide, kShow, kFreeze };

// Only PanelTourneyTopShow and PanelTourneyTopHide take an effect; it is chosen anew with each
// call, so a panel may slide in and later go with kNone.
enum class PanelEffect { kNone, kFade, kSlide };

// One copy of the social-network login widget.
struct FacebookWidgetParams {
  // What stands there while the player is logged in: a logout button, or the player's name.
  enum class Mode { kButton, kText };

  // A caller that leaves this alone gets the logout button, not the name.
  Mode mode = Mode::kButton;
  // Also what ButtonFacebookHide is given, so keep the same string for as long as the copy stands.
  std::string parent;
  Vec2 offset;
  // Matters in kText mode, where the name is what stands there. Left empty, it asks for no change
  // to the name's usual look.
  std::optional<Color> plain_text_color;  // the name in this colour and without its outline
  Action connect;
  Action disconnect;
  Action update_connected;
  Action update_disconnected;
};

// The base OperationGroup is built before the members, so each initialiser can hand over `this`.
// The last string repeats the member's name letter for letter, uneven capitals included
// (ButtonplayerroomShow beside GetButtonPlayerRoomState), so change the two together.
struct HudOperations : OperationGroup {
  Operation<void()> PanelTopShow{this, "int_panel_top", "PanelTopShow"};
  Operation<void()> PanelTopHide{this, "int_panel_top", "PanelTopHide"};
  Operation<void()> PanelTop_PanelEssenceShow{this, "int_panel_top", "PanelTop_PanelEssenceShow"};
  Operation<void()> PanelTop_PanelEssenceHide{this, "int_panel_top", "PanelTop_PanelEssenceHide"};
  // An empty `count` is not the same as 0: 0 is a number of its own, while empty passes no number
  // at all.
  Operation<void(std::optional<int> count)> PanelTop_PanelEssenceUpdateCount{this, "int_panel_top",
                                                                             "PanelTop_PanelEssenceUpdateCount"};

  // Belongs to the toast. TopPanelPort has a method of the same name for the portrait's badge, so
  // check which object a call goes to.
  Operation<void(const std::string& name, std::optional<Seconds> time, Action on_tap)> AchievementShow{
      this, "int_achievement", "AchievementShow"};
  // Returns nothing, so `done` is the one means here to chain work after the hiding.
  Operation<void(Action done)> AchievementHide{this, "int_achievement", "AchievementHide"};
  // One operation for both directions: true freezes, false releases. This is a plain flag of the
  // toast and has nothing to do with ButtonState::kFreeze.
  Operation<void(bool frozen)> AchievementFreeze{this, "int_achievement", "AchievementFreeze"};
  Operation<bool()> AchievementIsFreeze{this, "int_achievement", "AchievementIsFreeze"};

  Operation<void(bool force)> ButtonMapShow{this, "int_button_map", "ButtonMapShow"};
  Operation<void()> ButtonMapHide{this, "int_button_map", "ButtonMapHide"};
  // Of the three states only kHide and kShow can come back here, as for the other state queries
  // except IsShowButtonAmulets.
  Operation<ButtonState()> GetButtonMapState{this, "int_button_map", "GetButtonMapState"};
  Operation<void()> ButtonLaboratoryShow{this, "int_button_laboratory", "ButtonLaboratoryShow"};
  Operation<void()> ButtonLaboratoryHide{this, "int_button_laboratory", "ButtonLaboratoryHide"};
  Operation<ButtonState()> GetButtonLaboratoryState{this, "int_button_laboratory", "GetButtonLaboratoryState"};
  Operation<void()> ButtonInventoryShow{this, "int_button_inventory", "ButtonInventoryShow"};
  Operation<void()> ButtonInventoryHide{this, "int_button_inventory", "ButtonInventoryHide"};
  Operation<ButtonState()> GetButtonInventoryState{this, "int_button_inventory", "GetButtonInventoryState"};

  // `loading` reads the current set again; `force` shows the button even without a set.
  Operation<void(bool loading, bool force)> ButtonMTGShow{this, "int_button_mtg", "ButtonMTGShow"};
  Operation<void()> ButtonMTGHide{this, "int_button_mtg", "ButtonMTGHide"};
  Operation<void()> ButtonMTGFxTaskHide{this, "int_button_mtg", "ButtonMTGFxTaskHide"};

  Operation<void()> ButtonBackShow{this, "int_button_back", "ButtonBackShow"};
  Operation<void()> ButtonBackHide{this, "int_button_back", "ButtonBackHide"};
  // Takes a flag for input and is separate from show and hide, so a caller can change the one
  // without asking for the other.
  Operation<void(bool input)> ButtonBackActive{this, "int_button_back", "ButtonBackActive"};
  // The only operation of the exit button that takes a depth; ButtonExitShow takes just the room.
  Operation<void(double pos_z)> ButtonExitAdd{this, "int_button_exit", "ButtonExitAdd"};
  // A tap calls ExitTap of the module that is registered under the name `room`.
  Operation<void(const std::string& room)> ButtonExitShow{this, "int_button_exit", "ButtonExitShow"};
  Operation<void()> ButtonExitHide{this, "int_button_exit", "ButtonExitHide"};
  Operation<void(bool input)> ButtonExitInput{this, "int_button_exit", "ButtonExitInput"};

  // As with the exit button, depth is given here and not at the show. Unlike it, the home button's
  // show names no room.
  Operation<void(double pos_z)> ButtonHomeAdd{this, "int_button_home", "ButtonHomeAdd"};
  Operation<void()> ButtonHomeShow{this, "int_button_home", "ButtonHomeShow"};
  Operation<void()> ButtonHomeHide{this, "int_button_home", "ButtonHomeHide"};
  Operation<void(double pos_z)> ButtonSettingsAdd{this, "int_button_settings", "ButtonSettingsAdd"};
  Operation<void()> ButtonSettingsShow{this, "int_button_settings", "ButtonSettingsShow"};
  Operation<void()> ButtonSettingsHide{this, "int_button_settings", "ButtonSettingsHide"};

  // Columns and rows count from 1.
  Operation<void(const std::string& module, int column, std::optional<int> row)> PanelButtonsAddButton{
      this, "int_panel_buttons", "PanelButtonsAddButton"};
  // The module's name alone picks the button, so the caller need not remember the column and row
  // it was added at.
  Operation<void(const std::string& module)> PanelButtonsDelButton{this, "int_panel_buttons", "PanelButtonsDelButton"};
  Operation<void()> PanelButtonsShow{this, "int_panel_buttons", "PanelButtonsShow"};
  Operation<void()> PanelButtonsHide{this, "int_panel_buttons", "PanelButtonsHide"};
  // Open and close are a second pair beside show and hide, each pair with its own query:
  // IsPanelButtonsOpened for this one, IsPanelButtonsShowed for the other. Don't use one query to
  // answer for the other pair.
  Operation<void()> PanelButtonsOpen{this, "int_panel_buttons", "PanelButtonsOpen"};
  Operation<void()> PanelButtonsClose{this, "int_panel_buttons", "PanelButtonsClose"};
  Operation<bool()> IsPanelButtonsOpened{this, "int_panel_buttons", "IsPanelButtonsOpened"};
  Operation<bool()> IsPanelButtonsShowed{this, "int_panel_buttons", "IsPanelButtonsShowed"};

  Operation<void()> ButtonPuzzleShow{this, "int_button_puzzle", "ButtonPuzzleShow"};
  Operation<void()> ButtonPuzzleHide{this, "int_button_puzzle", "ButtonPuzzleHide"};
  Operation<ButtonState()> GetButtonPuzzleState{this, "int_button_puzzle", "GetButtonPuzzleState"};
  Operation<void()> ButtonSocialShow{this, "int_button_social", "ButtonSocialShow"};
  Operation<void()> ButtonSocialHide{this, "int_button_social", "ButtonSocialHide"};
  Operation<ButtonState()> GetButtonSocialState{this, "int_button_social", "GetButtonSocialState"};
  Operation<void()> ButtonTourneyShow{this, "int_button_tourney", "ButtonTourneyShow"};
  Operation<void()> ButtonTourneyHide{this, "int_button_tourney", "ButtonTourneyHide"};
  Operation<void()> ButtonplayerroomShow{this, "int_button_playerroom", "ButtonplayerroomShow"};
  Operation<void()> ButtonplayerroomHide{this, "int_button_playerroom", "ButtonplayerroomHide"};
  Operation<ButtonState()> GetButtonPlayerRoomState{this, "int_button_playerroom", "GetButtonPlayerRoomState"};
  // `freeze` has three cases: true, false and not given. Pass an explicit false when that is
  // meant, since an empty optional is a different argument.
  Operation<void(std::optional<bool> freeze)> ButtonAmuletsShow{this, "int_button_amulets", "ButtonAmuletsShow"};
  Operation<void(std::optional<bool> freeze)> ButtonAmuletsHide{this, "int_button_amulets", "ButtonAmuletsHide"};
  // Despite its name it answers a ButtonState, not a bool. A scoped enum does not convert to bool,
  // so compare the result by name, and remember that a test for kShow alone leaves out a frozen
  // button.
  Operation<ButtonState()> IsShowButtonAmulets{this, "int_button_amulets", "IsShowButtonAmulets"};
  Operation<void()> ButtonMinieventShow{this, "int_button_minievent", "ButtonMinieventShow"};
  Operation<void()> ButtonMinieventHide{this, "int_button_minievent", "ButtonMinieventHide"};
  Operation<void()> ButtonAlbumShow{this, "int_button_album", "ButtonAlbumShow"};
  Operation<void()> ButtonAlbumHide{this, "int_button_album", "ButtonAlbumHide"};
  Operation<void()> ButtonAlbumballsShow{this, "int_button_albumballs", "ButtonAlbumballsShow"};
  Operation<void()> ButtonAlbumballsHide{this, "int_button_albumballs", "ButtonAlbumballsHide"};
  Operation<void()> ButtonAlbumghostsShow{this, "int_button_albumghosts", "ButtonAlbumghostsShow"};
  Operation<void()> ButtonAlbumghostsHide{this, "int_button_albumghosts", "ButtonAlbumghostsHide"};
  Operation<void()> ButtonMonthlyTasksShow{this, "int_button_monthly_tasks", "ButtonMonthlyTasksShow"};
  Operation<void()> ButtonMonthlyTasksHide{this, "int_button_monthly_tasks", "ButtonMonthlyTasksHide"};
  Operation<ButtonState()> GetButtonMonthlyTasksState{this, "int_button_monthly_tasks", "GetButtonMonthlyTasksState"};
  Operation<void()> ButtonMonthlyTasksNotifyShow{this, "int_button_monthly_tasks", "ButtonMonthlyTasksNotifyShow"};

  // The module is "int_pet", without the "button" that the names of the neighbouring modules have.
  Operation<void()> ButtonPetShow{this, "int_pet", "ButtonPetShow"};
  Operation<void()> ButtonPetHide{this, "int_pet", "ButtonPetHide"};
  // Depth goes in here and the room in ButtonPlayerShow; the hide needs neither.
  Operation<void(double pos_z)> ButtonPlayerAdd{this, "int_button_player", "ButtonPlayerAdd"};
  Operation<void(const std::string& room)> ButtonPlayerShow{this, "int_button_player", "ButtonPlayerShow"};
  Operation<void()> ButtonPlayerHide{this, "int_button_player", "ButtonPlayerHide"};
  Operation<void()> ButtonMailShow{this, "int_button_mail", "ButtonMailShow"};
  Operation<void()> ButtonMailHide{this, "int_button_mail", "ButtonMailHide"};
  Operation<void()> ButtonNotificationShow{this, "int_button_notification", "ButtonNotificationShow"};
  Operation<void()> ButtonNotificationHide{this, "int_button_notification", "ButtonNotificationHide"};
  Operation<void()> ButtonBundleSalesShow{this, "int_button_bundle_sales", "ButtonBundleSalesShow"};
  Operation<void()> ButtonBundleSalesHide{this, "int_button_bundle_sales", "ButtonBundleSalesHide"};

  Operation<void(const FacebookWidgetParams& params)> ButtonFacebookShow{this, "int_button_facebook",
                                                                         "ButtonFacebookShow"};
  // Several copies of the widget can stand under different parents, so the hide must say which one
  // is meant.
  Operation<void(const std::string& parent)> ButtonFacebookHide{this, "int_button_facebook", "ButtonFacebookHide"};
  // Takes no parent, so a caller cannot aim it at a single copy.
  Operation<void()> ButtonFacebookUpdate{this, "int_button_facebook", "ButtonFacebookUpdate"};
  // Needs neither parent nor parameters, unlike the login widget above, so its hide has nothing to
  // tell apart.
  Operation<void()> ButtonInviteFriendFacebookShow{this, "int_button_invite_friend_facebook",
                                                   "ButtonInviteFriendFacebookShow"};
  Operation<void()> ButtonInviteFriendFacebookHide{this, "int_button_invite_friend_facebook",
                                                   "ButtonInviteFriendFacebookHide"};
  Operation<void()> ButtonInviteFriendFacebookUpdate{this, "int_button_invite_friend_facebook",
                                                     "ButtonInviteFriendFacebookUpdate"};

  Operation<void()> PanelMorphsShow{this, "int_panel_morphs", "PanelMorphsShow"};
  Operation<void()> PanelMorphsHide{this, "int_panel_morphs", "PanelMorphsHide"};
  Operation<void(int count, bool instant)> PanelMorphsUpdateCount{this, "int_panel_morphs", "PanelMorphsUpdateCount"};

  // True means hidden, the opposite sense to IsPanelButtonsShowed, so negate it when asking
  // whether the panel is up.
  Operation<bool()> PanelMorphsIsHide{this, "int_panel_morphs", "PanelMorphsIsHide"};
  Operation<void()> PanelMorphsUpdate{this, "int_panel_morphs", "PanelMorphsUpdate"};
  Operation<void()> PanelTimerTourneyShow{this, "int_panel_timer_tourney", "PanelTimerTourneyShow"};
  Operation<void()> PanelTimerTourneyHide{this, "int_panel_timer_tourney", "PanelTimerTourneyHide"};
  // The module's name has "topleft_tourney" where the operation says TourneyTop; search for both
  // when tracing a call.
  Operation<void(PanelEffect effect)> PanelTourneyTopShow{this, "int_panel_topleft_tourney", "PanelTourneyTopShow"};
  Operation<void(PanelEffect effect)> PanelTourneyTopHide{this, "int_panel_topleft_tourney", "PanelTourneyTopHide"};
  Operation<void()> PanelTourneyTopDisable{this, "int_panel_topleft_tourney", "PanelTourneyTopDisable"};

  Operation<void(const std::string& text)> ShowBBT{this, "int_bbt", "ShowBBT"};
  Operation<void()> HideBBT{this, "int_bbt", "HideBBT"};

  // The name is the building's without "bld_".
  Operation<void(const std::string& name)> BuildShow{this, "int_build", "BuildShow"};
  // Takes the same short name as BuildShow: for an object "bld_x" both get "x". The building's own
  // module makes this call, after its BuildingModule::Show was told that the window is open, and
  // can go on from `done`.
  Operation<void(const std::string& name, Action done)> BuildHide{this, "int_build", "BuildHide"};
};

// The module "int_panel_top".
class TopPanelPort {
 public:
  // Virtual, so that a module held through this port can be destroyed through it.
  virtual ~TopPanelPort() = default;
  // A new room's name is passed with each call, while HideCurrentRoom needs none.
  virtual void ShowCurrentRoom(const std::string& room) = 0;
  virtual void HideCurrentRoom() = 0;
  // The badge on the player's portrait, not the toast.
  virtual void AchievementShow() = 0;
  // Takes the badge off, unless some achievements are still `waiting` for the player.
  virtual void AchievementHide(int waiting) = 0;
};

// The module "int_button_bundle_sales".
class BundleSalesButtonPort {
 public:
  virtual ~BundleSalesButtonPort() = default;
  // Concerns the notification only; the button itself comes and goes with ButtonBundleSalesShow
  // and ButtonBundleSalesHide. The separate "int_button_notification" module is not involved.
  virtual void ShowNotification() = 0;
  virtual void HideNotification() = 0;
};

}  // namespace curio
