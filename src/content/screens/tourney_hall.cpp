/*
 * Shows the state of the current tournament and keeps it up to date while the screen is open. Init
 * wires the hooks, the join tap and the room's handlers; Opened notes which tournament is on show
 * and calls Refresh, which redraws the texts and starts the timer for its own next pass. Each pass
 * compares the fresh id and state with those that the last one stored, to decide on the end
 * notice, and then passes the running flag to TellPlayState. Opened has to set the stored values
 * before its first Refresh, or that pass would compare with an earlier visit.
 */
#include "content/screens/tourney_hall.h"

#include "base/text.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/database/tournament_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/runtime/catalog.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/time_parts.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr char kRoom[] = "int_tourney_top";
constexpr char kJoin[] = "btn_int_tourney_top_details_join";
constexpr char kStageCooldown[] = "tournament_stage_cooldown";
constexpr std::string_view kRunning = "current";
constexpr std::string_view kEnded = "ended";

// Hours are folded into the minutes, so 3725 seconds (1 h, 2 min, 5 s) give "62:05". A negative
// time counts as zero.
std::string MinutesAndSeconds(Seconds left) {
  const TimeParts time = GetTimeFromSec(std::max(left, 0.0), TimeMode::kHour);
  return Concat(time.h * 60 + time.m, ':', ZeroPadded(time.s, 2));
}

}  // namespace

void TourneyHall::Register(Catalog& catalog) { catalog.Add<TourneyHall>(PathOfScreen(kRoom), kRoom); }

void TourneyHall::Init() {
  opened_ = false;
  play_enabled_.reset();
  shown_tournament_ = {};
  shown_running_ = false;
  told_end_of_ = {};
  end_shown_ = false;
  ScreenHooks& hooks = Int<ScreenHooks>();
  // The hook reads the database at each call, so a caller gets the present state, not the one that
  // the last pass drew.
  hooks.GetTourneyState = [this] { return database().tournament().GetSocialCurrentTournamentValue("state").Text(); };
  hooks.IsDialogEndTourneyShowed = [this] { return end_shown_; };
  Find("int_tourney_top_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(kRoom);
  taps().SetTapTrigger(kJoin, [this] { Join(); });
  // Clearing `play_enabled_` makes the first pass of the next opening a starting point rather than
  // a change to report. With `opened_` false, a timer tick that still came through would not
  // refresh.
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Opened(); }).SetHandler(Trigger::kClosed, [this] {
    opened_ = false;
    play_enabled_.reset();
    Find("tmr_int_tourney_top").StopTimer();
    screens().ScreenCloseEnd();
  });
}

void TourneyHall::Opened() {
  opened_ = true;
  screens().ScreenOpenBeg("tourney_top");
  Int<HudOperations>().PanelTourneyTopShow(PanelEffect::kSlide);
  const TournamentQueries& tournament = database().tournament();
  // Taken before Refresh so that its first pass finds the same id. A tournament that is already
  // over at the opening leaves `shown_running_` false, and so brings no notice by itself.
  shown_tournament_ = tournament.GetSocialCurrentTournamentValue("tournamentId");
  shown_running_ = tournament.GetSocialCurrentTournamentValue("state").TextView() == kRunning;
  told_end_of_ = {};
  Refresh();
  bus().CallInstantEventHandler("interface:update_turney_state", Report());
  if (IsCoolingDown()) bus().CallInstantEventHandler("interface:play_diamonds_tourney");
}

bool TourneyHall::IsCoolingDown() const { return time_events().Exists(kStageCooldown); }

void TourneyHall::Refresh() {
  const TournamentQueries& tournament = database().tournament();
  const std::string state = tournament.GetSocialCurrentTournamentValue("state").Text();
  const bool running = state == kRunning;
  // The notice tells once of the end of the tournament that the hall showed, when it ends or another one comes.
  const Value id = tournament.GetSocialCurrentTournamentValue("tournamentId");
  // If tournament 7 goes from "current" to "ended", the notice comes and 7 is stored in
  // `told_end_of_`. The next pass finds `shown_running_` false and stays silent, and when 8
  // replaces 7 the stored 7 keeps the notice from coming again. If 8 comes before "ended" was ever
  // seen, the changed id alone brings it.
  if ((id != shown_tournament_ || (shown_running_ && state == kEnded)) && told_end_of_ != shown_tournament_) {
    told_end_of_ = shown_tournament_;
    TellEnd();
  }
  // Stored only after the check above, which needs the values of the previous pass.
  shown_tournament_ = id;
  shown_running_ = running;

  // All times here are in seconds. A start at 1000 with 60 active minutes ends at 4600, and a
  // break of 30 minutes puts the next start at 6400.
  const double end = tournament.GetSocialCurrentTournamentValue("dateStart").Number() +
                     tournament.GetSocialCurrentTournamentValue("activeMins").Number() * kSecondsPerMinute;
  const double next = end + tournament.GetSocialCurrentTournamentValue("breakMins").Number() * kSecondsPerMinute;
  const auto now = static_cast<double>(clock().Now());
  Find("txt_int_tourney_top_details_state")
      .SetText(running ? "str_int_tourney_top_running" : "str_int_tourney_top_over");
  // In a state that is neither running nor ended the line is hidden, though the branch below still
  // fills in its text.
  const Object time = Find("txt_int_tourney_top_details_time").SetVisible(running || state == kEnded);
  if (running) {
    // The clock can pass the computed end before the stored state changes, so the time left is
    // held at zero.
    const TimeParts left = GetTimeFromSec(std::max(0.0, end - now), TimeMode::kDay);
    time.SetText("str_int_tourney_top_time_left")
        .SetParam(0, left.d)
        .SetParam(1, ZeroPadded(left.h, 2))
        .SetParam(2, ZeroPadded(left.m, 2));
  } else {
    const TimeParts wait = GetTimeFromSec(std::max(0.0, next - now), TimeMode::kHour);
    time.SetText("str_int_tourney_top_next_in").SetParam(0, wait.h).SetParam(1, ZeroPadded(wait.m, 2));
  }
  // The place shows only once the tournament no longer runs, and only if the player has one.
  const Value place = tournament.GetPlayerTournamentValue("place");
  Find("txt_int_tourney_top_details_place")
      .SetText("str_int_tourney_top_place")
      .SetParam(0, place.Int())
      .SetVisible(!running && place.IsSet());

  const int score = tournament.GetPlayerTournamentValue("score").Int();
  const int chips = database().items().GetItemCount("tournament_chip");
  Find("txt_int_tourney_top_details_score").SetRawText(FormattingNumber(score));
  Find("txt_int_tourney_top_details_chips").SetRawText(FormattingNumber(chips));
  bus().CallInstantEventHandler("tourney:update_score", Record{{"score", score}, {"chips", chips}});

  // A cooldown that outlasts its tournament shows neither price nor countdown, since there is
  // nothing left to join.
  const bool cooling = running && IsCoolingDown();
  const int price = tournament.GetSocialCurrentTournamentValue("speedUpPrice").Int();
  Find(kJoin).SetShown(running);
  Find("txt_int_tourney_top_details_join")
      .SetText(cooling ? "str_int_tourney_top_join_now" : "str_int_tourney_top_join");
  Find("obj_int_tourney_top_details_join_price").SetVisible(cooling);
  Find("txt_int_tourney_top_details_join_price").SetNumber(price);
  Find("txt_int_tourney_top_details_cooldown").SetVisible(cooling);
  if (cooling) {
    Find("txt_int_tourney_top_details_cooldown")
        .SetText("str_int_tourney_top_cooldown")
        .SetParam(0, MinutesAndSeconds(time_events().Remaining(kStageCooldown)));
  }
  // Fitted last, once the label and the price have taken the form that this pass gives them.
  layout().FitButton(kJoin);
  TellPlayState(running);
  // Each pass starts the timer for the next, which keeps the countdowns moving; closing the room
  // stops it.
  Find("tmr_int_tourney_top").StartTimer(1, [this] {
    if (opened_) Refresh();
  });
}

// While the stage cools down, joining pays to play each of its scenes at once.
void TourneyHall::Join() {
  if (IsCoolingDown()) {
    for (const Value& scene : database().tournament().GetTournamentScenes()) {
      MessageSend("Request_Tournament_TryDropHOTimer", Record{{"room_number", scene["name"]}});
    }
    // The cooldown is looked up again after the requests. If it still stands, they did not lift
    // it, so the player stays in the hall and sees it redrawn; otherwise the doors open as they do
    // without a cooldown.
    if (IsCoolingDown()) return Refresh();
  }
  screens().TourneyOpen();
}

Value TourneyHall::Report() const {
  return Record{{"state", database().tournament().GetSocialCurrentTournamentValue("state")}};
}

// Told only of a change while the hall stands open; what it opens with, "interface:update_turney_state" tells.
void TourneyHall::TellPlayState(bool running) {
  // The new value is stored in any case and the old one decides. After an opening, unset to true
  // is silent, true to true is silent, and true to false fires "interface:button_play_disabled".
  const std::optional<bool> was = std::exchange(play_enabled_, running);
  if (!was || *was == running) return;
  bus().CallInstantEventHandler(running ? "interface:button_play_enabled" : "interface:button_play_disabled", Report());
}

void TourneyHall::TellEnd() {
  // One notice at a time: the flag stays up until a common dialog hides, and the
  // IsDialogEndTourneyShowed hook reports it meanwhile.
  if (end_shown_) return;
  end_shown_ = true;
  // Subscribed before the dialog is shown, so that its hiding can't be missed. The subscription
  // serves once, and each notice makes its own.
  bus().AddSubscriber(
      "interface:dialog_common_hide", [this] { end_shown_ = false; }, Once::kYes);
  Int<BoxOperations>().DialogCommonShow(
      BoxKind::kInformation, "empty",
      {.id_header = "str_int_tourney_top_ended_header", .id_description = "str_int_tourney_top_ended_description"},
      std::nullopt, std::nullopt, false);
}

// The top panel's left part is made visible and open to input again before the screen closes,
// whatever state it was in.
void TourneyHall::ExitTap() {
  Int<HudOperations>().PanelTourneyTopHide(PanelEffect::kNone);
  Find("obj_int_panel_top_lft").SetVisible(true).SetInput(true);
  screens().ScreenClose();
}

}  // namespace curio::content
