#pragma once

#include <string>

#include "game/hud/top/portrait.h"
#include "game/logic/access.h"
#include "game/ports/hud.h"

namespace curio::hud {

// "int_panel_topleft_tourney": the player's portrait, chips and score. The tournament screens show it in place of the
// top panel's left half.
class TourneyPanel : public GameModule {
 public:
  // The chips and the score reach only the texts.
  struct Stats {
    std::string name_player;
    std::string avatar;
    int chips = 0;
    int score = 0;
  };

  using GameModule::GameModule;

  void Init() override;
  const Stats& GetStatsPlayer() const { return stats_; }

 private:
  void Show(PanelEffect effect);
  void Hide(PanelEffect effect);
  void Move(PanelEffect effect, bool in, const Action& end) const;
  void UpdateScore(const Value& news) const;
  Object root() const { return Find(name()); }
  Object group() const { return Find("obj_int_panel_topleft_tourney"); }
  Object plate() const { return Find("obj_int_panel_topleft_tourney_lft"); }

  Portrait portrait_{context(), "int_panel_topleft_tourney_lft"};
  Stats stats_;
  bool hidden_ = false;
};

}  // namespace curio::hud
