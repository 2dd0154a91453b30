#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().features(): which features are switched on remotely, and which the player's level has opened. A feature is
// off unless the feature list says otherwise. Nothing is kept: every answer is read afresh.
class Features : public GameComponent {
 public:
  using GameComponent::GameComponent;

  bool IsTournamentsEnabled() { return IsOn("tournaments"); }
  bool IsTournamentsNeedLevelReached() { return IsLevelReached("tournament_unlock_level"); }

  // Every call fires "logic:puzzle_change_state", so a handler of that event must not ask again.
  bool IsPuzzleEnabled();
  bool IsPuzzleUnlockLevel() { return IsLevelReached("puzzle_unlock_level"); }
  bool IsCanShowPuzzle() { return IsPuzzleEnabled() && IsPuzzleUnlockLevel(); }
  bool IsPuzzlePurchasePartEnabled() { return IsOn("puzzle_purchase_part"); }

  bool IsAmuletsEnabled() { return IsOn("amulets"); }
  bool IsAmuletsUnlockLevel() { return IsLevelReached("amulets_unlock_level"); }
  bool IsCanShowAmulets() { return IsAmuletsEnabled() && IsAmuletsUnlockLevel(); }

  bool IsMonthlyTasksEnabled() { return IsOn("monthly_quest"); }
  bool IsFeaturePurchaseMonthlyAvatars() { return IsOn("purchase_monthly_avatars"); }
  bool IsFeatureChangeMonthlyAvatars() { return IsOn("change_monthly_avatars"); }
  bool IsChangeMonthlyAvatar() { return IsFeatureChangeMonthlyAvatars(); }

  bool IsFacebookEnabled() { return IsOn("facebook"); }
  bool IsSendLetterEnabled() { return IsOn("send_letter"); }
  bool IsSocialPlayerOnlinePopupEnabled() { return IsOn("social_player_online_popup"); }
  bool IsFeatureCrossSave() { return IsOn("dialog_cross_save"); }
  bool IsFeatureRewardedVideo() { return IsOn("rewarded_video"); }
  bool IsHoZoomEnabled() { return IsOn("ho_zoom"); }
  bool IsSystemKeyboardEnabled() { return IsOn("system_keyboard"); }
  bool IsDeleteprofileEnabled() { return IsOn("delete_profile"); }

  // By a logic setting of each platform.
  bool IsVipEnabled();
  // Whether the player has played enough to be offered VIP access, and lacks it.
  bool CheckVipAccess();
  static bool IsClubsEnabled() { return false; }

 private:
  bool IsOn(std::string_view feature);
  bool IsLevelReached(std::string_view setting);
};

}  // namespace curio
