// The models that tell the player of something: features, mini events, milestones, notifications and tournaments.

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/models/feature_model.h"
#include "game/models/mini_event_model.h"
#include "game/models/models_fixture.h"
#include "game/models/tourney_notifications.h"
#include "game/ports/hud.h"

namespace curio::test {
namespace {

using testing::HasSubstr;

TEST_F(ModelTest, FeaturesChangeWithTheHeartbeatAndAreAnnouncedOnce) {
  StartFreePlay();
  engine().packets().SetFeature("pet_helper_messages", false);
  engine().packets().SetFeature("brand_new", false);
  // The new setting is not seen until a heartbeat arrives.
  EXPECT_TRUE(IsFeatureOn(context().modules(), "pet_helper_messages"));
  WaitForHeartbeat();
  // A second heartbeat with nothing changed must not announce either feature again.
  WaitForHeartbeat();
  EXPECT_FALSE(IsFeatureOn(context().modules(), "pet_helper_messages"));
  EXPECT_EQ(SentField("Event_Feature_Changes_State", "name"), (List{"brand_new", "pet_helper_messages"}));
}

TEST_F(ModelTest, TheMiniEventKeepsOneLetterInTheMailbox) {
  StartFreePlay();
  // Takes seconds from now, but the message carries the absolute time.
  const auto next_event_in = [this](int seconds) {
    Send("Event_MiniEvent_TimeToNext", Record{{"time", engine().clock().Now() + seconds}});
  };
  next_event_in(3600);
  // Replaces the hour with nine minutes, which is already below the ten-minute mark. The wait that
  // follows goes past 3600 - 600 = 3000 seconds, where the first time would have brought its
  // letter had it still counted.
  next_event_in(540);
  player.Wait(3100, 100);
  EXPECT_THAT(LettersBy("minievent"), IsEmpty());
  next_event_in(602);
  // 602 - 2.5 leaves 599.5 seconds, just under ten minutes, so the letter is due.
  player.Wait(2.5);
  EXPECT_THAT(LettersBy("minievent"), ElementsAre(HasSubstr("ten minutes")));

  Send("Event_MiniEvent_StateChanged", Record{{"state", "MES_Run"}});
  // The list has a single entry, so the new letter has taken the place of the ten-minute one.
  EXPECT_THAT(LettersBy("minievent"), ElementsAre(HasSubstr("has begun")));
  Send("Event_MiniEvent_StateChanged", Record{{"state", "MES_Over"}});
  EXPECT_THAT(LettersBy("minievent"), IsEmpty());
}

TEST_F(ModelTest, TheMiniEventNeedsItsFeatureAndItsLevel) {
  BeforeStart([this] { engine().packets().SetFeature("minievent", true); });
  StartFreePlay();
  const MiniEventModel& model = Get<MiniEventModel>();
  SetLevel(3);
  EXPECT_FALSE(model.IsMiniEventEnabled());
  SetLevel(4);
  EXPECT_TRUE(model.IsMiniEventEnabled());

  Query(DbQuery::DeleteAll("player/minievent"));  // the pack's event was dealt at the start
  // With no event saved, the player's part is an empty record.
  EXPECT_EQ(model.GetActiveEventData().player, Record());
  Query(DbQuery::Insert("player/minievent", Record{{"state", "MES_Run"}, {"stage", 3}}));
  EXPECT_TRUE(model.IsEventActive());
  EXPECT_FALSE(model.IsAllPersonalStagesComplete());
}

TEST_F(ModelTest, MilestonesAreReportedOneAPollAndComeBackFromTheServer) {
  BeforeStart([this] { engine().packets().SetFeature("motivation_messages", true); });
  StartFreePlay();
  // Just past one hour of play; the report below gives it as 2.
  engine().time_events().StartWatch("watch_all_game_time_token", 3601);
  engine().documents().Upsert("player/statistics:name", "completedQuest", Record{{"value", 100}});
  // Milestones go out one at a time, so the wait is long enough for both.
  player.Wait(130, 1);
  // A chain of 9 adds no report in the 40 seconds that follow.
  bus().CallInstantEventHandler("daily_quests:completed_chain", Record{{"chain", 9}});
  player.Wait(40, 1);

  EXPECT_EQ(SentField("Event_Server_Achievement", "eventType"), (List{"gametime", "completed_quests"}));
  EXPECT_EQ(SentField("Event_Server_Achievement", "eventData"), (List{Record{{"value", 2}}, Record{{"value", 100}}}));
}

TEST_F(ModelTest, NotificationsOpenServerFirstThenByPriority) {
  Launch();
  const std::vector<Value>& shown = Watch("notificationgame:event_show_message");
  const std::vector<Value>& counts = Watch("notificationgame:change_count_messages");
  const auto request = [this](const char* what, const Value& message = {}) {
    bus().CallInstantEventHandler(Concat("notificationgame:request_", what, "_message"), message);
  };
  // The later server message of the same priority takes this one's place: the counts drop from 3
  // to 2 and return to 3, and "stale" is not among those shown.
  request("add", Record{{"from", "server"}, {"priority", 5}, {"header", "stale"}});
  // It has the highest priority, yet opens after both server messages.
  request("add", Record{{"from", "tournament"}, {"priority", 9}, {"header", "third"}});
  request("add", Record{{"from", "server"}, {"priority", 1}, {"header", "second"}});
  request("add", Record{{"from", "server"}, {"priority", 5}, {"header", "first"}});
  // Leaves the count at 3 instead of raising it to 4.
  request("add", Record{{"instant", true}});
  for (int i = 0; i < 4; ++i) {
    request("open");
    // The watched list grows as messages open, so its last entry is the newest one shown.
    request("del", shown.back());
  }
  EXPECT_EQ(FieldOfEach(shown, "header"), (List{"A smudged note", "first", "second", "third"}));
  EXPECT_EQ(FieldOfEach(counts, "messages_count"), (List{1, 2, 3, 2, 3, 3, 3, 2, 1, 0}));
}

TEST_F(ModelTest, ATournamentIsAnnouncedOnceAnIntervalAndAtItsStart) {
  BeforeStart([this] {
    SetLevel(13);
    engine().packets().SetFeature("tournaments", true);
  });
  StartFreePlay();
  // The first room opened before the module was loaded; its work begins with the next.
  Scene& scene = engine().scene();
  scene.rooms().SwitchTo(CurrentRoom(), false);
  // None runs until the test says so.
  Query(DbQuery::DeleteAll("social/current_tournament"));
  Send("Event_Tournament_InfoUpdated");
  player.Wait(1);
  // Each field is a record of its own, so a call that passes the state alone leaves the id and the
  // times as they were. The wait gives the module time to act on the update.
  const auto change = [this](const Value& fields) {
    for (const auto& [setting, value] : fields.Fields()) {
      engine().documents().Upsert("social/current_tournament:setting", setting, Record{{"value", value}});
    }
    Send("Event_Tournament_InfoUpdated");
    player.Wait(1.1);
  };
  const std::vector<Value>& changes = Watch("tourney:change_tournament");

  change(Record{{"tournamentId", 1},
                {"state", "waiting"},
                {"dateStart", engine().clock().Now()},
                {"pauseMins", 50},
                {"activeMins", 90}});
  SkipTime(600);
  player.Wait(1.1);
  // The pause is 50 * 60 = 3000 seconds. About 600 have passed here; after 1800 more just under
  // 600 are left, and the ten-minute letter stands alone in the mailbox.
  EXPECT_THAT(LettersBy("tournament"), ElementsAre(HasSubstr("50 min")));
  SkipTime(1800);
  player.Wait(1.1);
  EXPECT_THAT(LettersBy("tournament"), ElementsAre(HasSubstr("10 min")));

  change(Record{{"state", "current"}});
  // Watching began before the waiting state was set, so the single entry shows that waiting was
  // not reported as a change.
  EXPECT_THAT(changes, ElementsAre(Record{{"id", 1}, {"state", "current"}}));
  EXPECT_THAT(LettersBy("tournament"), ElementsAre(HasSubstr("has begun")));
  // After the reset the letter is taken out of the mailbox, though the tournament is still
  // running.
  Get<TourneyNotifications>().NotificationResetParams();
  player.Wait(1.1);
  EXPECT_THAT(LettersBy("tournament"), IsEmpty());

  std::vector<std::string> banners;
  Int<HudOperations>().ShowBBT = [&banners](const std::string& text) { banners.push_back(text); };
  scene.Create(Kind::kPlain, "ho_arena", scene.rooms_hub());
  scene.rooms().SwitchTo("ho_arena", false);
  // The active time is 90 * 60 = 5400 seconds. With this skip about 5205 have passed since
  // dateStart, so some 195 remain and the 200 seconds waited next cross the marks at 180, 60 and
  // 10.
  SkipTime(2800);
  player.Wait(200, 0.25);
  EXPECT_THAT(banners, ElementsAre(HasSubstr("3 minutes"), HasSubstr("60 seconds"), HasSubstr("10 seconds")));
}

}  // namespace
}  // namespace curio::test
