#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio::hud {

// Hours and minutes, or in the last hour minutes and seconds.
std::string TimestampToString(Seconds left);

// "int_panel_timer_tourney": tells a player who has taken part in the running tournament how long it lasts, and leads
// to its hall. It shares the top centre with the room's nameplate and the morph counter, and gives way to both.
class TourneyCountdown : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void LayOut() const;
  void RequestShow();
  void Show();
  void Hide();
  void TimerStart();
  void TimerUpdate();
  void TimerStop() const;
  void Tap();
  Object body() const { return Find("obj_int_panel_timer_tourney_mid"); }

  bool hidden_ = true;
  bool may_show_ = true;  // not from the start of a scene or a screen until the next room switch
  Seconds end_time_ = 0;
};

}  // namespace curio::hud
