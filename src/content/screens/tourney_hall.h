#pragma once

#include <optional>

#include "base/value.h"
#include "game/logic/access.h"
#include "game/ports/screens.h"

namespace curio {
class Catalog;
}

namespace curio::content {

// "int_tourney_top", the tournament hall: the running tournament, how long it has left, the player's points and
// chips, and the join button that leads to the tournament's doors. While the stage cools down the join button offers
// to play at once for diamonds, and the hall tells the tutorials so.
//
// At each opening it tells "interface:update_turney_state" {state}, and while open "interface:button_play_enabled" or
// "interface:button_play_disabled" {state} as the join button comes and goes with the running of a tournament. When
// the tournament that it showed ends meanwhile, a notice says so. An ended tournament shows the player's place and
// the time until the next one begins.
class TourneyHall : public GameModule, public ScreenModule {
 public:
  static void Register(Catalog& catalog);

  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  void Opened();
  void Refresh();
  bool IsCoolingDown() const;
  void Join();
  Value Report() const;
  void TellPlayState(bool running);
  void TellEnd();

  bool opened_ = false;
  std::optional<bool> play_enabled_;
  Value shown_tournament_;
  bool shown_running_ = false;
  Value told_end_of_;  // the tournament whose end the notice has told of while the hall stands open
  bool end_shown_ = false;
};

}  // namespace curio::content
