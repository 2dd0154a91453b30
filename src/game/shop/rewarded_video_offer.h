#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/logic/access.h"
#include "game/ports/shop.h"

namespace curio::shop {

// The small button that offers a reward for watching an advertisement: free currency, a share of a reward, or a
// shorter cooldown. One button per type, cloned from "btn_int_video" and parked in "hub_video" while it is hidden.
// Each type may be watched a few times a day, and every advertisement is followed by a pause for all of them.
class RewardedVideoOffer : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void ShowBtnRewardedVideo(const std::string& parent, const RewardedVideoParams& params);
  void HideBtnRewardedVideo(const std::optional<std::string>& type);
  void HideButton(const std::string& type);

  void StartOffering();
  bool IsAvailable();
  void RollOverDay(const std::string& type);
  void CreateButton(const std::string& type);
  // Answers the width of what it wrote.
  double WriteLabel(const std::string& type, const RewardedVideoParams& record);
  void LayOut(const std::string& type, double label_w, bool with_icon);

  void TapRewardedVideoButton(const std::string& type);
  void TryRewardedVideoViewToEnd(const Value& params);
  void HandleRewardedVideoReward(const RewardedVideoParams& record);
  void ShortenCooldown(const RewardedVideoParams& record);
  void ResetRewardedVideoCooldown();

  int CountView(const std::string& type) const;
  Value Today() const;
  Object Part(std::string_view prefix, const std::string& type, std::string_view suffix = {}) const;

  std::map<std::string, RewardedVideoParams, std::less<>> records_;  // by type: its last offer
  std::set<std::string, std::less<>> created_;
  bool offering_ = false;
  int max_views_ = 0;
  // Kept from a tap to its closing, across levels.
  std::optional<std::string> tapped_;
};

}  // namespace curio::shop
