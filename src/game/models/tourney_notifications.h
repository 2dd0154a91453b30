#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "game/database/access.h"
#include "game/models/find_model.h"

namespace curio {

// Tells the player of tournaments: by letter before and at the start, by banner before the end. It also fires
// "tourney:change_tournament" {id, state} when another tournament comes or this one changes its state.
class TourneyNotifications : public DataModule {
 public:
  static constexpr std::string_view kName = "tourney_notifications";
  static constexpr std::string_view kPath = "assets/content/scripts/mod_tourney_notifications";

  using DataModule::DataModule;

  // The work begins when the next room opens or, with `at_once`, now.
  void Init() override { Init(false); }
  void Init(bool at_once);
  // Withdraws the letters, and shows banners in their place until the next room opens.
  void NotificationResetParams();

 private:
  // The seconds before the start that one coming-soon letter covers: more than min, and at most max.
  struct Interval {
    Seconds max;
    Seconds min;
  };

  void OnRoomOpened();
  void SetUp();
  void Tick();
  void ShowBanner(Timestamp left);
  void CheckNotice(const Value& params);
  void Notify(std::string notice, std::string_view text);
  void CheckChange();
  void WithdrawLetters();
  Value TournamentValue(std::string_view key) const;

  bool sending_ = false;
  bool set_up_ = false;
  std::vector<Interval> intervals_;
  std::string last_notice_;
  Value previous_id_;
  Value previous_state_;
};

}  // namespace curio
