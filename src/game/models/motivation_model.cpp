/*
 * Exchanges milestones with the server over the heartbeat. Poll asks for the last event and
 * schedules the message that calls it again, and OnHeartBeat passes what comes back on to the
 * game. In the other direction, bus events and statistics go through Report to
 * SendMotivationEvent, which alone checks whether the feature is on. The statistics are checked on
 * the same poll message, once loading is complete.
 */
#include "game/models/motivation_model.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/documents/documents.h"
#include "engine/network.h"
#include "engine/time_events.h"
#include "game/database/achievement_queries.h"
#include "game/database/item_queries.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/feature_model.h"
#include "game/runtime/event_bus.h"

namespace curio {
namespace {

constexpr char kSection[] = "rating";
constexpr char kLastIdKey[] = "rating_sae_id";
constexpr char kPollMessage[] = "Command_ServerAchievement_Request";
constexpr Seconds kDefaultPollPeriod = 30;
constexpr int kReportedAchievementStage = 2;
constexpr int kFullDailyChain = 10;

}  // namespace

// The milestones and the period are read first, since Poll schedules its successor with
// poll_period_, which starts at 0. The sources wait for the logic: if it is not loaded yet, the
// subscription follows once it reports itself initialized.
void MotivationModel::Init() {
  ReadMilestones();
  poll_period_ = database().settings().GetLogicSettings("delay_motivation_messages", kDefaultPollPeriod).Number();
  SubscribeDirectly("Event_HeartBeat", &MotivationModel::OnHeartBeat);
  SubscribeDirectly(kPollMessage, &MotivationModel::Poll);
  Poll();
  if (modules().IsLoaded("logic")) return SubscribeToSources();
  bus().AddSubscriber(
      "logic:initialized", [this] { SubscribeToSources(); }, Once::kYes);
}

bool MotivationModel::IsMotivationMessagesEnabled() const { return IsFeatureOn(modules(), "motivation_messages"); }

void MotivationModel::SendMotivationEvent(std::optional<std::string> user_name, std::string_view type,
                                          const Value& data) {
  if (!IsMotivationMessagesEnabled()) return;
  if (!user_name) user_name = database().player().GetPlayerInfo().value_or(PlayerInfo()).name;
  const Record event{{"userName", user_name}, {"eventType", type}, {"eventData", data}};
  network().AddToHeartbeat(kSection, Record{{"setEvent", event}}, HeartbeatFlag::kBackground);
}

// Builds its own record, since Report carries a value only and this kind needs the item's name as
// well.
void MotivationModel::ReportBankWheelReward(std::string_view item, int count) {
  SendMotivationEvent({}, "bankwheel_reward", Record{{"value", count}, {"name", item}});
}

// A shown key that is set in the local settings marks the milestone as done from the start.
// Milestone holds views of the type and the key, not copies, so both must outlive it, as the
// literals below do.
void MotivationModel::ReadMilestones() {
  const auto read = [this](Statistic statistic, const char* type, const char* shown_key, const char* setting,
                           double fallback) {
    const SettingsQueries& settings = database().settings();
    return Milestone{statistic, type, shown_key, settings.GetLogicSettings(setting, fallback).Number(),
                     settings.GetLocalOther(shown_key).IsSet()};
  };
  // The order is the order of precedence: when several are due at the same poll, CheckStatistics
  // takes the first one here.
  milestones_ = {read(Statistic::kGameTime, "gametime", "motivation_msg_gametime_beenshowed",
                      "motivation_messages_game_time", 1000),
                 read(Statistic::kQuests, "completed_quests", "motivation_msg_completed_quests_beenshowed",
                      "motivation_messages_completed_quests_count", 100),
                 read(Statistic::kScenes, "completed_hos", "motivation_msg_completed_hos_beenshowed",
                      "motivation_messages_completed_hos_count", 1000),
                 read(Statistic::kFlowers, "completed_flowers", "motivation_msg_completed_flowers_beenshowed",
                      "motivation_messages_completed_flowers_count", 1000)};
}

// Sends the id that OnHeartBeat stored last. The scheduled message comes back to this method,
// which keeps the polling going.
void MotivationModel::Poll() {
  const Value last_id = database().settings().GetLocalOther(kLastIdKey);
  network().AddToHeartbeat(kSection, Record{{"getEvent", last_id.Int64()}}, HeartbeatFlag::kBackground);
  time_events().Schedule("SAE_Token", TimeBase::kSession, poll_period_, kPollMessage, Record());
}

void MotivationModel::OnHeartBeat(const Value& answer) {
  const Value& event = answer[kSection]["lastEvent"];
  // Heartbeat answers without an event for this section end here, and leave the stored id as it
  // was.
  if (event.IsNothing()) return;
  // Stored before the event is passed on, so a poll that a listener sets off already sends the new
  // id.
  database().settings().SetLocalOther(kLastIdKey, event["id"]);
  MessageSend("Event_Server_Achievement", event);
}

void MotivationModel::SubscribeToSources() {
  SubscribeToMessage("Event_Logic_AchievementStage", &MotivationModel::OnAchievementStage);
  bus().AddSubscriber("interface:craft_pet", [this](const Value& pet) { Report("craft_pet", pet); });
  bus().AddSubscriber("pet:used_helper", [this](const Value& pet) { Report("pet_helper", pet); });
  // Shorter chains are not reported, only one of exactly 10.
  bus().AddSubscriber("daily_quests:completed_chain", [this](const Value& params) {
    if (params["chain"].Int() == kFullDailyChain) Report("daily_quests", kFullDailyChain);
  });
  // From then on the poll message has two handlers, Poll and CheckStatistics, so the milestones
  // are checked at the pace of the polling.
  const auto watch_statistics = [this] { SubscribeToMessage(kPollMessage, &MotivationModel::CheckStatistics); };
  bus().AddSubscriber("loading:complete", watch_statistics, Once::kYes);
}

void MotivationModel::OnAchievementStage(const Value& params) {
  // An achievement that the database does not know is passed over, and so is one whose rewarded
  // stage is not 2.
  const auto achievement = database().achievements().GetAchievement(params["name"].Text());
  if (achievement && achievement->rewarded_stage == kReportedAchievementStage) Report("achievement", params["name"]);
}

void MotivationModel::CheckStatistics() {
  for (Milestone& milestone : milestones_) {
    if (milestone.shown) continue;
    const double value = Measure(milestone.statistic);
    if (value < milestone.threshold) continue;
    // From here the milestone counts as done, in memory for this session and in the local settings
    // for later ones. Game time is measured in seconds but reported in hours, rounded up: 7300 /
    // 3600 is about 2.03, and goes out as 3.
    milestone.shown = true;
    database().settings().SetLocalOther(milestone.shown_key, true);
    // One a poll, so that they do not crowd each other out.
    return Report(milestone.type,
                  milestone.statistic == Statistic::kGameTime ? std::ceil(value / kSecondsPerHour) : value);
  }
}

// Three sources: a running watch for the game time, which gives 0 if there is none, the item count
// for the flowers, and the player's statistics document for quests and scenes.
double MotivationModel::Measure(Statistic statistic) const {
  if (statistic == Statistic::kGameTime) return time_events().WatchTime("watch_all_game_time_token").value_or(0);
  if (statistic == Statistic::kFlowers) return database().items().GetItemCount("morph_flower");
  const char* const key = statistic == Statistic::kQuests ? "completedQuest" : "completedHo";
  return documents().Run(DbQuery::Find("player/statistics:name").Like(key).Select("value")).result.Number();
}

void MotivationModel::Report(std::string_view type, const Value& value) {
  SendMotivationEvent({}, type, Record{{"value", value}});
}

}  // namespace curio
