#include "game/quests/daily_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using DailyGallery = WithDailyQuests<Gallery>;

TEST_F(DailyGallery, Ring) {
  StartWithChain("dq_five");
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 2}, {"state", "DQS_Started"}}));
  Send("Event_Logic_DailyQuestAvailable");
  player.Wait(1);
  Snap("daily_ring");
}

}  // namespace
}  // namespace curio::test
