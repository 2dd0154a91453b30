/*
 * Plays the compass set and the decorated rooms through their requests. A set is started by an
 * action, filled with parts from the satchel, used in its room and paid out when the rewards are
 * collected; a room is unlocked with keys, made current and then given slots and items. Restarts
 * in between show which steps are saved, and item counts show what each step consumed.
 */
#include "core/actions.h"
#include "core/collections/sets.h"
#include "core/rules_fixture.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"

namespace curio::core {
namespace {

class CollectionsTest : public RulesTest {
 protected:
  bool Ask(std::string_view request, const Value& params) { return Send(request, params)["result"].Flag(); }
  bool Place(std::string_view part) {
    return Ask("Request_Logic_TrySetMTGComp", Record{{"name", "mtg_compass"}, {"comp", part}});
  }
  bool Use() { return Ask("Request_Logic_TryUseMTG", Record{{"name", "mtg_compass"}}); }
};

TEST_F(CollectionsTest, ASetIsAssembledAndUsedOnceAtItsPlace) {
  Launch();
  // Kept in a variable because it is run twice: once to start the set, and once after its use to
  // show that a finished set does not begin again.
  const Value start = List{Record{{"action", "start_set"}, {"name", "mtg_compass"}}};
  Get<Actions>().Run(start);
  EXPECT_FALSE(Place("compass_arrow")) << "the player lacks it";
  EXPECT_FALSE(Place("coin"));
  // Two arrows are given so that the second Place cannot fail for want of one. One arrow left
  // means that the first call took one and the refused call took nothing.
  Get<Economy>().Add("compass_arrow", 2);
  EXPECT_TRUE(Place("compass_arrow"));
  EXPECT_FALSE(Place("compass_arrow"));
  EXPECT_EQ(Count("compass_arrow"), 1);

  // The part is in place but the player has not entered the room yet. After the event for
  // rm_castlesquare the same request succeeds, and only once.
  EXPECT_FALSE(Use());
  SendName("Event_Logic_RoomEntered", "rm_castlesquare");
  EXPECT_TRUE(Use());
  EXPECT_FALSE(Use());
  Get<Actions>().Run(start);
  // Collected after the second start, so a single keyring shows that two starts led to one reward.
  CollectRewards();
  EXPECT_EQ(Count("keyring"), 1);

  std::vector<std::string> states;
  // sent_ is not cleared in this test, so the list covers the whole life of the set. ElementsAre
  // checks order and number, and a second round would add further states.
  for (const Value& event : Sent("Event_Logic_MTGStateChanged")) states.push_back(event["state"].Text());
  EXPECT_THAT(states, testing::ElementsAre("MTGS_Current", "MTGS_Collected", "MTGS_Closed"));
}

TEST_F(CollectionsTest, ARoomIsPaidForOnceAndHasOnlyItsOwnSlots) {
  Launch();
  const Value room = Record{{"room", "pr1"}};
  EXPECT_FALSE(Ask("Request_Room_UnlockRoom", room));
  EXPECT_FALSE(Ask("Request_Room_SetRoom", room));
  // Six keys would pay for the room twice. It costs three, and the repeated request after the
  // restart answers true without a charge, so three remain.
  Get<Economy>().Add("room_key", 6);
  EXPECT_FALSE(Ask("Request_Room_UnlockRoom", Record{{"room", "attic"}}));
  EXPECT_TRUE(Ask("Request_Room_UnlockRoom", room));
  Restart();
  EXPECT_TRUE(Ask("Request_Room_UnlockRoom", room));
  EXPECT_EQ(Count("room_key"), 3);

  EXPECT_FALSE(Ask("Request_Room_UnlockSlot", Record{{"slot", "table"}})) << "no room is current";
  EXPECT_TRUE(Ask("Request_Room_SetRoom", room));
  EXPECT_TRUE(Ask("Request_Room_UnlockSlot", Record{{"slot", "table"}}));
  EXPECT_FALSE(Ask("Request_Room_UnlockSlot", Record{{"slot", "throne"}}));
}

TEST_F(CollectionsTest, AnItemThatThePlayerHoldsStandsInItsOwnSlotOfTheCurrentRoom) {
  Launch();
  const Value books = Record{{"slot", "table"}, {"item", "pr+_table_books"}};
  // The item is given before there is a room, so the refusal below can only come from the room.
  Get<Economy>().Add("pr+_table_books", 1);
  EXPECT_FALSE(Ask("Request_Room_SetSlotItem", books)) << "no room yet";
  Get<Economy>().Add("room_key", 3);
  ASSERT_TRUE(Ask("Request_Room_UnlockRoom", Record{{"room", "pr1"}}));
  ASSERT_TRUE(Ask("Request_Room_SetRoom", Record{{"room", "pr1"}}));

  // One condition fails at a time: here the item is held but the slot is wrong, in the next
  // request the slot is right but the item is not held.
  EXPECT_FALSE(Ask("Request_Room_SetSlotItem", Record{{"slot", "shelf"}, {"item", "pr+_table_books"}}))
      << "not its slot";
  EXPECT_FALSE(Ask("Request_Room_SetSlotItem", Record{{"slot", "table"}, {"item", "pr+_table_tea"}})) << "not held";
  EXPECT_TRUE(Ask("Request_Room_SetSlotItem", books));
  Restart();
  // The room's record maps each slot to the name of the item in it. It is read after the restart
  // to show that the placement was saved.
  const Value items =
      bare_->engine().documents().Run(DbQuery::Find("player/rooms_own:name").Like("pr1")).result["items"];
  EXPECT_EQ(items["table"], "pr+_table_books");
  EXPECT_EQ(Count("pr+_table_books"), 1) << "it stays the player's";
}

}  // namespace
}  // namespace curio::core
