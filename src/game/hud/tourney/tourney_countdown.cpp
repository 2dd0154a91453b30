/*
 * Shows the time left in the running tournament in a place shared with other top panels. Bus
 * events drive it: some hide it, some ask for it back, and RequestShow decides from the database,
 * may_show_ and the morph counter whether it may come. While shown it ticks each second, reading
 * the clock anew, and hides itself when the time is up.
 */
#include "game/hud/tourney/tourney_countdown.h"

#include <utility>

#include "engine/clock.h"
#include "game/database/settings_queries.h"
#include "game/database/tournament_queries.h"
#include "game/hud/hud_button.h"
#include "game/logic/features/features.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::hud {
namespace {

constexpr double kHiddenY = -60;
constexpr double kTopPanelWidth = 307;
constexpr double kDeafEnds = 50;
constexpr Seconds kTick = 1;
constexpr int kInnerVertices[] = {2, 5};

}  // namespace

// 3725 seconds give 01:02 in hours and minutes, 125 give 02:05 in minutes and seconds, and a
// negative rest counts as 0 and gives 00:00.
std::string TimestampToString(Seconds left) {
  const TimeParts time = GetTimeFromSec(left > 0 ? left : 0);
  const auto [first, second] = time.h > 0 ? std::pair{time.h, time.m} : std::pair{time.m, time.s};
  return Concat(ZeroPadded(first, 2), ':', ZeroPadded(second, 2));
}

void TourneyCountdown::Init() {
  hidden_ = true;
  may_show_ = true;
  LayOut();
  taps().SetTapTrigger(body(), [this] { Tap(); });

  for (const auto& [event, may_show] :
       {std::pair{"cmn:switch_room", true}, {"interface:opn_screen", false}, {"interface:ho_start", false}}) {
    // Each of the three events hides the countdown; a room switch lets it come back, but at the
    // next request and not by itself.
    bus().AddSubscriber(event, [this, allowed = may_show] {
      may_show_ = allowed;
      Hide();
    });
  }
  for (const char* event : {"int_panel_top:mid_panel_show", "int_panel_morphs:show"}) {
    bus().AddSubscriber(event, [this] { Hide(); });
  }
  for (const char* event : {"int_panel_top:mid_panel_hide", "int_panel_morphs:hide"}) {
    bus().AddSubscriber(event, [this] { RequestShow(); });
  }
  Int<HudOperations>().PanelTimerTourneyShow = [this] { RequestShow(); };
  Int<HudOperations>().PanelTimerTourneyHide = [this] { Hide(); };
}

void TourneyCountdown::LayOut() const {
  const double scale = cmn().GetInterfaceScale();
  const double middle = cmn().GetScreenSize().w / 2;
  // Measured in the body's own units, before scaling. At width 1280 and scale 1 it is 640 - 307 =
  // 333, and the input area starts at -283 and is 566 wide.
  const double half_width = middle / scale - kTopPanelWidth;
  body().SetPosition(middle, kHiddenY * scale).SetScale(scale);
  body().SetInputX(kDeafEnds - half_width).SetInputWidth(2 * (half_width - kDeafEnds));
  const Object left = Find("grd_int_panel_timer_tourney_mid_back_lft").SetX(-half_width);
  const Object right = Find("grd_int_panel_timer_tourney_mid_back_rgt").SetX(half_width);
  for (const int vertex : kInnerVertices) {
    left.SetVertexX(vertex, half_width);
    right.SetVertexX(vertex, half_width);
  }
}

void TourneyCountdown::RequestShow() {
  const TournamentQueries& tournament = database().tournament();
  const bool wanted = tournament.GetSocialCurrentTournamentValue("state").TextView() == "current" &&
                      logic().features().IsTournamentsEnabled() &&
                      !database().settings().GetLocalOther("disable_tourney_notification").IsSet();
  // Also reached on tournament news while the countdown is up, so an ended tournament takes it
  // away. The conditions below only hold back a show and do not hide it.
  if (!wanted) return Hide();
  const bool has_played = tournament.GetPlayerTournamentValue("hos_items").size() > 0;
  if (may_show_ && has_played && Int<HudOperations>().PanelMorphsIsHide()) Show();
}

void TourneyCountdown::Show() {
  if (!hidden_) return;
  // The guard above and the one in Hide keep this subscription and its removal in pairs.
  SubscribeToMessage("Event_Tournament_InfoUpdated", &TourneyCountdown::RequestShow);
  hidden_ = false;
  body().SetActive(true).SetVisible(true).AnimateTo(Channel::kY, 0.0, kSlideTime, Ease::kIn,
                                                    [this] { body().SetInput(true); });
  // Must follow the change of hidden_: with the time already up, TimerUpdate calls Hide at once,
  // which would return early on a panel still marked hidden.
  TimerStart();
}

void TourneyCountdown::Hide() {
  if (hidden_) return;
  UnsubscribeFromMessage("Event_Tournament_InfoUpdated", &TourneyCountdown::RequestShow);
  hidden_ = true;
  body().SetInput(false).AnimateTo(Channel::kY, kHiddenY * cmn().GetInterfaceScale(), kSlideTime, Ease::kIn,
                                   [this] { body().SetShown(false); });
  TimerStop();
}

void TourneyCountdown::TimerStart() {
  const TournamentQueries& tournament = database().tournament();
  end_time_ = tournament.GetSocialCurrentTournamentValue("dateStart").Number() +
              tournament.GetSocialCurrentTournamentValue("activeMins").Number() * kSecondsPerMinute;
  TimerUpdate();
}

void TourneyCountdown::TimerUpdate() {
  const Seconds left = end_time_ - static_cast<Seconds>(clock().Now());
  Find("txt_int_panel_timer_tourney_mid_timer").SetParam(0, TimestampToString(left));
  if (left < kTick) return Hide();
  Find("tmr_int_panel_timer_tourney_mid").StartTimer(kTick, [this] { TimerUpdate(); });
}

void TourneyCountdown::TimerStop() const { Find("tmr_int_panel_timer_tourney_mid").StopTimer(); }

void TourneyCountdown::Tap() {
  // Tournaments may have been switched off while the countdown was in view.
  if (!logic().features().IsTournamentsEnabled()) return;
  Hide();
  screens().TourneyTopOpen();
}

}  // namespace curio::hud
