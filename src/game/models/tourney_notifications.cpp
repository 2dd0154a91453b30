/*
 * Follows the tournament by a timer that ticks each second, and tells the player about it through
 * banners and letters. Opening a room turns the letters on, and starts the ticking once the player
 * has the level. Each tick reads the state from the database: a running tournament may bring a
 * banner, and both running and waiting ones go to CheckNotice. CheckChange compares the tournament
 * with the one seen before, and withdraws the letters when it has changed.
 */
#include "game/models/tourney_notifications.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/database/settings_queries.h"
#include "game/database/tournament_queries.h"
#include "game/models/mail_model.h"
#include "game/ports/hud.h"
#include "game/ports/logic.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"

namespace curio {
namespace {

constexpr char kLetterCreator[] = "tournament";
constexpr Seconds kTickPeriod = 1;
constexpr Timestamp kBannerTimes[] = {180, 60, 10};

std::string MinutesRoundedUp(Seconds time) { return FormatNumber(std::ceil(time / kSecondsPerMinute)); }

}  // namespace

// With at_once the work of the room event is done right away, not at the next opening.
void TourneyNotifications::Init(bool at_once) {
  bus().AddSubscriber("logic:room_opened", [this] { OnRoomOpened(); });
  // The last level took the timer with it.
  if (set_up_) Tick();
  if (at_once) OnRoomOpened();
}

// Letters stay off until OnRoomOpened turns them on again. The last notice is kept, so the same
// one is not sent a second time.
void TourneyNotifications::NotificationResetParams() {
  sending_ = false;
  WithdrawLetters();
}

void TourneyNotifications::OnRoomOpened() {
  auto* logic = modules().Find<LogicPort>("logic");
  if (!logic || !logic->IsTournamentsEnabled()) return;
  sending_ = true;
  // Tried at each room opening until the level is reached. After that set_up_ keeps the intervals
  // and subscriptions from being added twice.
  if (!set_up_ && logic->IsTournamentsNeedLevelReached()) SetUp();
}

void TourneyNotifications::SetUp() {
  set_up_ = true;
  const Value times = database().settings().GetLogicSettings("tournament_time_send_notification_before_starts", List());
  for (std::size_t i = 0; i < times.size(); ++i) intervals_.push_back({times.At(i).Number(), times.At(i + 1).Number()});
  SubscribeToMessage("Event_Tournament_InfoUpdated", &TourneyNotifications::CheckNotice);
  Tick();
  // While no earlier id and state are known, this call only records them, which gives the later
  // ones something to compare with.
  CheckChange();
  SubscribeToMessage("Event_Tournament_InfoUpdated", &TourneyNotifications::CheckChange);
}

void TourneyNotifications::Tick() {
  // Both spans count from dateStart. With a start at 10000, 30 active minutes and the clock at
  // 11620, 10000 + 1800 - 11620 = 180 seconds are left, which is the first banner time.
  const auto seconds_until = [this](std::string_view minutes_key) {
    return TournamentValue("dateStart").Int64() + TournamentValue(minutes_key).Int64() * kSecondsPerMinute -
           clock().Now();
  };
  const std::string state = TournamentValue("state").Text();
  if (state == "current") {
    ShowBanner(seconds_until("activeMins"));
    CheckNotice({});
  } else if (state == "waiting") {
    // A pause that has run over counts as 0 seconds, not as a negative time.
    CheckNotice(Record{{"waiting_time", std::max<Timestamp>(seconds_until("pauseMins"), 0)}});
  }
  // Reached in each state, also when there is nothing to show, so that the ticking goes on and a
  // later tournament is noticed.
  scene()
      .Create(Kind::kTimer, "tmr_int_tourney_notification", scene().interface_layer())
      .StartTimer(kTickPeriod, [this] { Tick(); });
}

void TourneyNotifications::ShowBanner(Timestamp left) {
  // The time left must equal a banner time to the second, which is why the tick period matters.
  if (sending_ || std::ranges::count(kBannerTimes, left) == 0) return;
  const std::string& room = scene().rooms().current();
  if (GetObjectPrefix(room) != "ho" && room != "int_tourney" && room != "int_tourney_top") return;
  const auto seconds = static_cast<Seconds>(left);
  // At 180 the text speaks of 3 minutes. 60 is not above the limit, so it is given in seconds, as
  // 10 is.
  Int<HudOperations>().ShowBBT(
      left > kSecondsPerMinute ? strings().Get("str_int_tourney_before_end_minutes_bbt", {MinutesRoundedUp(seconds)})
                               : strings().Get("str_int_tourney_before_end_seconds_bbt", {FormatNumber(seconds)}));
}

void TourneyNotifications::CheckNotice(const Value& params) {
  const std::string state = TournamentValue("state").Text();
  if (state == "current" && last_notice_ != "starting") {
    Notify("starting", strings().Get("str_int_tourney_notification_starting_description"));
  }
  if (state != "waiting") return;
  const Seconds to_start = params["waiting_time"].Number();
  for (std::size_t i = 0; i < intervals_.size(); ++i) {
    const std::string notice = Concat("waiting_", i + 1);
    // The lower bound is left out and the upper one included: for an interval from 300 to 600, a
    // notice is due at 600 seconds but not at 300. The check against last_notice_ keeps the
    // following ticks in the same interval quiet.
    if (to_start <= intervals_[i].min || to_start > intervals_[i].max || notice == last_notice_) continue;
    return Notify(notice,
                  strings().Get("str_int_tourney_notification_coming_soon_description", {MinutesRoundedUp(to_start)}));
  }
}

void TourneyNotifications::Notify(std::string notice, std::string_view text) {
  // A notice that falls due while letters are off is used up, not sent later.
  last_notice_ = std::move(notice);
  if (!sending_ || database().settings().GetLocalOther("disable_tourney_notification").IsSet()) return;
  MailModel& mail = *FindModel<MailModel>(modules());
  mail.CreateLocalMessage(mail.GetInfoGameSenderMail(), strings().Get("str_int_tourney_notification_header"), text, {},
                          kLetterCreator);
}

// The new values are stored before the comparison, so a change is announced once. A different id
// or a different state is enough.
void TourneyNotifications::CheckChange() {
  const Value id = TournamentValue("tournamentId");
  const Value state = TournamentValue("state");
  const Value previous_id = std::exchange(previous_id_, id);
  const Value previous_state = std::exchange(previous_state_, state);
  if (previous_id.IsNothing() || previous_state.IsNothing() || (id == previous_id && state == previous_state)) return;
  bus().CallInstantEventHandler("tourney:change_tournament", Record{{"id", id}, {"state", state}});
  // Forgetting the last notice lets the same kind go out again, such as "waiting_1" before the
  // next tournament.
  last_notice_.clear();
  WithdrawLetters();
}

void TourneyNotifications::WithdrawLetters() {
  FindModel<MailModel>(modules())->DeleteAllMessagesByCreator(kLetterCreator);
}

Value TourneyNotifications::TournamentValue(std::string_view key) const {
  return database().tournament().GetSocialCurrentTournamentValue(key);
}

}  // namespace curio
