/*
 * Answers questions about the mini event straight from the database, and turns the event's
 * messages into a letter in the mailbox. A state change writes or withdraws that letter. The time
 * to the next event schedules a reminder, which replaces the letter when it fires. Only the
 * sender, the subject and the unlock level are kept here, and they are read once in InitModule.
 */
#include "game/models/mini_event_model.h"

#include "engine/clock.h"
#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/database/event_queries.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/feature_model.h"
#include "game/models/mail_model.h"
#include "game/ports/content_modules.h"
#include "game/ports/updatable.h"

namespace curio {
namespace {

constexpr char kFeature[] = "minievent";
constexpr char kLetterCreator[] = "minievent";
constexpr char kReminderToken[] = "minievent_next_token";
constexpr std::string_view kRunning = "MES_Run";
// Also the end of a text id: OnReminder asks for "str_mail_minievent_next_10", so a new value here
// needs a string of its own.
constexpr int kReminderLeadMinutes = 10;
// A player on stage 3 is still busy with the last one; only a stage of 4 or more counts as
// complete.
constexpr int kPersonalStages = 3;

Value OrEmptyRecord(const Value& record) { return record.IsRecord() ? record : Record(); }

}  // namespace

// Has to run before Init, which compares the player with unlock_level_. At its initial 0, a player
// without a known level would pass too, and OnLevelUp would not be subscribed.
void MiniEventModel::InitModule() {
  sender_ = FindModel<MailModel>(modules())->GetInfoGameSenderMail();
  subject_ = strings().Get("str_mail_minievent_header");
  unlock_level_ = database().settings().GetLogicSettings("minievent_unlock_level", 0).Int();
}

void MiniEventModel::Init() {
  SubscribeDirectly("Event_MiniEvent_StateChanged", &MiniEventModel::OnStateChanged);
  SubscribeDirectly("Event_MiniEvent_TimeToNext", &MiniEventModel::OnTimeToNext);
  SubscribeDirectly("Event_MiniEvent_Next", &MiniEventModel::OnReminder);
  SubscribeDirectly("Event_Feature_Changes_State", &MiniEventModel::OnFeatureChanged);
  if (!HasUnlockLevel()) SubscribeDirectly("Event_Logic_PlayerLevelUp", &MiniEventModel::OnLevelUp);
}

bool MiniEventModel::IsMiniEventEnabled() const { return IsFeatureOn(modules(), kFeature) && HasUnlockLevel(); }

bool MiniEventModel::IsEventActive() const {
  return database().events().GetMiniEventPlayer()["state"].TextView() == kRunning;
}

bool MiniEventModel::IsOldEventExist() const { return GetOldEventData().Has("id"); }

bool MiniEventModel::IsAllPersonalStagesComplete() const {
  return database().events().GetMiniEventPlayer()["stage"].Int() > kPersonalStages;
}

MiniEventData MiniEventModel::GetActiveEventData() const {
  const EventQueries& events = database().events();
  return {OrEmptyRecord(events.GetMiniEventSocial()), OrEmptyRecord(events.GetMiniEventPlayer())};
}

Value MiniEventModel::GetOldEventData() const { return OrEmptyRecord(database().events().GetOldMiniEvent()); }

bool MiniEventModel::HasUnlockLevel() const {
  return database().player().GetPlayerLevel().value_or(0) >= unlock_level_;
}

void MiniEventModel::OnStateChanged(const Value& params) {
  if (params["state"].TextView() == kRunning) return ReplaceLetter("str_mail_minievent_state_MES_Run");
  FindModel<MailModel>(modules())->DeleteAllMessagesByCreator(kLetterCreator);
}

// The old reminder goes first, so that it cannot fire for a time that no longer holds, even when
// no new one follows. With 1200 seconds to the next event, the delay is 1200 - 600 = 600 seconds.
// With 500 left it is -100, and nothing is scheduled.
void MiniEventModel::OnTimeToNext(const Value& params) {
  time_events().Cancel(kReminderToken);
  const Timestamp delay = params["time"].Int64() - clock().Now() - kReminderLeadMinutes * kSecondsPerMinute;
  if (delay <= 0) return;
  time_events().Schedule(kReminderToken, TimeBase::kSession, static_cast<Seconds>(delay), "Event_MiniEvent_Next",
                         Record{{"time", kReminderLeadMinutes}});
}

void MiniEventModel::OnReminder(const Value& params) {
  time_events().Cancel(kReminderToken);
  ReplaceLetter("str_mail_minievent_next_" + params["time"].Text());
}

void MiniEventModel::OnFeatureChanged(const Value& params) {
  if (params["name"].TextView() == kFeature) Refresh();
}

// Needed only until the level is reached. Lower levels leave the subscription in place; the first
// one that suffices refreshes the button and the gate, and ends it.
void MiniEventModel::OnLevelUp(const Value& params) {
  if (params["level"].Int() < unlock_level_) return;
  Refresh();
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &MiniEventModel::OnLevelUp);
}

// Either module may be absent, and is then passed over.
void MiniEventModel::Refresh() {
  if (auto* button = modules().Find<Updatable>("int_button_minievent")) button->Update();
  if (auto* gate = modules().Find<RoomModule>("rm_castlegate")) gate->MiniEvent_UpdateState();
}

void MiniEventModel::ReplaceLetter(std::string_view text_id) {
  MailModel& mail = *FindModel<MailModel>(modules());
  // Also when the new letter is refused, the old one is out of date.
  mail.DeleteAllMessagesByCreator(kLetterCreator);
  mail.CreateLocalMessage(sender_, subject_, strings().Get(text_id), {}, kLetterCreator);
}

}  // namespace curio
