/*
 * Loads the scripted models and controllers into a running game and checks them through the legacy
 * model classes. The first test follows profile changes from a request to the heartbeat that
 * confirms them, including a failed beat in between. The second moves the clock across an event's
 * date window and counts the start and stop messages.
 */
#include <limits>

#include "game/models/legacy/player_model.h"
#include "game/models/legacy/social_model.h"
#include "game/models/models_fixture.h"

namespace curio::test {
namespace {

class LegacyModelTest : public ModelTest {
 protected:
  void Load(std::string_view folder, std::string_view name) {
    ASSERT_TRUE(context().modules().LoadAndInit(Concat("assets/content/scripts/", folder, "/mod_", name), name));
  }
};

TEST_F(LegacyModelTest, TheControllersChangeTheProfileThroughTheServer) {
  StartFreePlay();
  Load("models", "gamemodel");
  Load("controllers", "gamecontroller");
  legacy::PlayerModel& model = Get<legacy::PlayerModel>();

  EXPECT_FALSE(Send("Request_Logic_TrySetAvatar", Record{{"name", "wizard"}})["result"].Flag());
  model.ChangeItemCount("wizard", std::numeric_limits<int>::max());
  // The count saturates: adding 1 to the largest int leaves it unchanged instead of wrapping to a
  // negative number.
  model.ChangeItemCount("wizard", 1);
  EXPECT_EQ(CountOf("wizard"), std::numeric_limits<int>::max());
  EXPECT_TRUE(Send("Request_Logic_TrySetAvatar", Record{{"name", "wizard"}})["result"].Flag());
  EXPECT_EQ(model.GetAvatar(), "wizard");

  Send("Request_Logic_TrySetPlayerName", Record{{"name", "Ada"}});
  Get<legacy::SocialModel>().FindUserByName("Bob", 1, 10);
  // A failed beat answers the pending search with no_connection, but the new name stays queued: it
  // is still absent here and arrives with the next good beat.
  Send("Event_HeartBeatError");
  EXPECT_EQ(SentField("Event_Social_FoundUserByName", "message"), List{"no_connection"});
  EXPECT_NE(model.GetName(), "Ada");
  WaitForHeartbeat();
  EXPECT_EQ(model.GetName(), "Ada");
}

TEST_F(LegacyModelTest, AnEventFollowsItsDateWindow) {
  const Record window{{"type", "EST_Date"}, {"start", "2026.06.10 13-00-00"}, {"stop", "2026.06.10 14-00-00"}};
  content.Replace("events", List{Record{{"name", "christmas"}, {"conditions", List{window}}}});
  StartFreePlay();
  // Watched before the module loads, because loading already sends the first stop. The references
  // stay live and are read again after each hour.
  const std::vector<Value>& starts = Watch("start_event:christmas");
  const std::vector<Value>& stops = Watch("stop_event:christmas");
  Load("models", "model_events");

  // Pairs of starts and stops so far: one stop while the window is still ahead, a start in the
  // first hour, a second stop in the next, then nothing more.
  const std::pair<std::size_t, std::size_t> hour_by_hour[] = {{0, 1}, {1, 1}, {1, 2}, {1, 2}};
  for (const auto& expected : hour_by_hour) {
    EXPECT_EQ(std::pair(starts.size(), stops.size()), expected);
    player.Wait(kSecondsPerHour, 100);
  }
}

}  // namespace
}  // namespace curio::test
