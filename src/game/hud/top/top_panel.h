#pragma once

#include <optional>
#include <string>

#include "game/hud/top/essence_counter.h"
#include "game/hud/top/nameplate.h"
#include "game/hud/top/portrait.h"
#include "game/hud/top/sale_icon.h"
#include "game/logic/access.h"
#include "game/ports/hud.h"

namespace curio::hud {

// "int_panel_top": the player's portrait, level and experience on the left, the purse and the bank, settings and quit
// buttons on the right, and the room's name between them.
class TopPanel : public GameModule, public TopPanelPort {
 public:
  // What the panel shows.
  struct ShownStats {
    int exp_min = 0;
    int exp = -1;  // unlike any real total, so that the first update draws the bar
    int exp_max = 0;
    int level = 0;
    int diamonds = 0;
    int coins = 0;
    std::string name_player;
    std::string avatar;
  };

  using GameModule::GameModule;

  void Init() override;
  void ShowCurrentRoom(const std::string& room) override { nameplate_.Show(room); }
  void HideCurrentRoom() override { nameplate_.Hide(); }
  void AchievementShow() override;
  void AchievementHide(int waiting) override;
  const ShownStats& GetStatsPlayer() const { return stats_; }

 private:
  // A change: what is absent stays as it is. Experience is in totals, and the level counts from 0.
  struct PlayerStats {
    std::optional<int> exp_min;
    std::optional<int> exp;
    std::optional<int> exp_max;
    std::optional<int> level;
    std::optional<int> diamonds;
    std::optional<int> coins;
  };

  void EnlargeForIphone() const;
  void BindTaps();
  void AskToQuit();
  double HiddenRightX() const;

  void Show();
  void Hide();
  void ReadPlayer();

  void OnStatsChanged(const Value& params);
  void UpdateStats(const PlayerStats& change);
  void UpdateExperience(const PlayerStats& change);
  void BarExpAnim(double fraction) const;
  bool HasUnrewardedAchievement() const;

  ShownStats stats_;
  bool hidden_ = false;
  Portrait portrait_{context(), "int_panel_top_lft"};
  Nameplate nameplate_{context()};
  SaleIcon sale_icon_{context()};
  EssenceCounter essence_counter_{context()};
};

}  // namespace curio::hud
