#pragma once

#include <initializer_list>
#include <string_view>

#include "game/logic/access.h"
#include "game/logic/features/amulets_guide.h"

namespace curio {

// Brings the interface in line when a feature is switched while the game runs, or opens with the player's level. The
// features that are not named here need nothing: their readers ask each time.
class FeatureListeners : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

 private:
  void OnFeatureChanged(const Value& change);
  void OnLevelUp();
  void Handler_Event_MonthlyQuest_StateChanged(const Value& params);

  void UpdateTournaments(bool on);
  void StartTournamentNotices(bool at_once);
  void LeaveTournament();
  void UpdatePuzzle(bool on);
  void UpdatePuzzlePurchasePart(bool on);
  void UpdateAmulets(bool on);
  void AmuletsCheckUnlocItems();
  void UpdateMonthlyTasks(bool on);
  void UpdateFacebook(bool on);
  void UpdateSendLetter(bool on);
  void UpdateSendItemForCoin(bool on);
  void UpdateRewardedVideo(bool on);

  void UpdateIfLoaded(std::string_view module);
  void SetUnlocked(std::initializer_list<const char*> items, bool unlocked);
  void RebuildOpenBundleSales();

  AmuletsGuide amulets_guide_{context()};
};

}  // namespace curio
