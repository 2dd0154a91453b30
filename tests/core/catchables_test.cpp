/*
 * Drives the QmGhost port and the Catchables rules through a launched core. A season is made
 * active in the event documents, GetEntity gives a room its group, and Catch is then judged by the
 * tools left, the tally kept for the season, the queued rewards and, after a restart, the save.
 * Each catch that succeeds here follows a GetEntity for the same room.
 */
#include "core/collections/catchables.h"
#include "core/rules_fixture.h"
#include "engine/documents/documents.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

class CatchablesRulesTest : public RulesTest {
 protected:
  // The engine's clock starts on the first of January, which is christmas.
  void LaunchIn(std::string_view season) {
    // The launch comes first because the events are written into the documents of the running
    // engine. All three are written each time, so a name that matches none of them, such as
    // "none", also switches off the season that the clock would give.
    Launch();
    for (const char* event : {"halloween", "christmas", "spring"})
      bare_->engine().documents().Upsert("player/events:name", event, Record{{"isActive", event == season}});
  }
  QmGhost& ghost() { return core_->qm().Get<QmGhost>(); }
};

TEST_F(CatchablesRulesTest, OutsideASeasonNoRoomGetsOneUnlessADeveloperAsks) {
  LaunchIn("none");
  EXPECT_EQ(ghost().GetEntity("rm_castlegate", std::nullopt), "");
  // A named group is answered even out of season; std::nullopt leaves the choice to the rules.
  EXPECT_EQ(ghost().GetEntity("rm_castlegate", "gold"), "gold");
  EXPECT_TRUE(bare_->engine().documents().Run(DbQuery::FindAll("social/friend_current_room")).ok());
}

TEST_F(CatchablesRulesTest, ACatchTakesOneToolCountsAnItemOfTheRoomsGroupAndQueuesItsRewards) {
  LaunchIn("christmas");
  const std::string group = ghost().GetEntity("rm_castlegate", std::nullopt);
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(ghost().Catch("rm_castlegate"), "") << "without a wand";
  EXPECT_EQ(ghost().Catch("rm_intersection"), "") << "nothing there";

  // Two wands pay for exactly two catches: one is left after the first, none after the second. The
  // refused attempt above left the entity in the room, since this catch needs no new GetEntity.
  Get<Economy>().Add("christmas_magicwand", 2);
  sent_.clear();
  const std::string item = ghost().Catch("rm_castlegate");
  ASSERT_FALSE(item.empty());
  EXPECT_EQ(bare_->engine()
                .documents()
                .RunPrivileged(DbQuery::Find("ghosts_christmas:name").Like(item))
                .result["group"]
                .Text(),
            group);
  EXPECT_EQ(Get<Catchables>().Caught("christmas", item), 1);
  EXPECT_EQ(Get<Catchables>().Caught("spring", item), 0);
  EXPECT_EQ(Count("christmas_magicwand"), 1);
  EXPECT_EQ(Sent("Event_Logic_NewReward").size(), 2u);
  // One wand is still held at this point, so the empty answer comes from the room and not from a
  // lack of tools.
  EXPECT_EQ(ghost().Catch("rm_castlegate"), "") << "caught already";

  // The second catch draws an item of the group by luck: the same again or another.
  ghost().GetEntity("rm_castlegate", group);
  const std::string second = ghost().Catch("rm_castlegate");
  ASSERT_FALSE(second.empty());
  Restart();
  // If both draws gave the same item, its tally is already 2 and adding it again would make 4. Two
  // different items have a tally of 1 each, so both sums come to 2.
  const int caught = Get<Catchables>().Caught("christmas", item) +
                     (second == item ? 0 : Get<Catchables>().Caught("christmas", second));
  EXPECT_EQ(caught, 2) << "saved";
  EXPECT_EQ(Count("christmas_magicwand"), 0) << "saved";
}

}  // namespace
}  // namespace curio::core
