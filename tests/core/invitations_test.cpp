/*
 * Invites network friends and claims the staged rewards for them. The helpers send a request, let
 * the engine tick and read the answer from the recorded events, while the claim is answered
 * directly. Progress is one saved record with the number of friends invited and the number of
 * stages already paid.
 */
#include "core/rules_fixture.h"

namespace curio::core {
namespace {

using testing::ElementsAre;

Value Friend(std::string_view id, std::string_view name) {
  return Record{{"facebookId", id}, {"name", name}, {"res", ""}};
}
// Here count is the number of invited friends that the stage asks for, and amount is how many of
// the item it pays.
Value Stage(std::string_view name, int count, std::string_view item, int amount) {
  return Record{{"name", name}, {"count", count}, {"reward_item", Record{{"name", item}, {"count", amount}}}};
}

class InvitationsTest : public RulesTest {
 protected:
  InvitationsTest() {
    // In text order the stages below are stage_1, stage_10 and stage_2, asking for 1, 2 and 3
    // friends. They are listed out of order so that the rules have to sort them.
    collections_["network_friends"] = List{Friend("f1", "Anna"), Friend("f2", "Boris"), Friend("f3", "Cleo")};
    // Ordered by name as text: "stage_10" comes before "stage_2".
    collections_["invite_friends_reward"] =
        List{Stage("stage_2", 3, "diamond", 4), Stage("stage_1", 1, "coin", 10), Stage("stage_10", 2, "wand", 1)};
    Launch();
  }

  Value Progress() { return bare_->All("player/facebook_invites").front(); }
  std::vector<std::string> Invitable() {
    // Cleared first so that the event at index 0 belongs to this request. The answer arrives as an
    // event, which is why the engine is ticked before it is read.
    sent_.clear();
    Send("Request_Social_FriendsForInvites");
    bare_->engine().Tick(0.1);
    std::vector<std::string> ids;
    const Value answer = Sent("Event_Social_FriendsForInvites").at(0);
    for (const Value& entry : answer["friends"].Items()) ids.push_back(entry["id"].Text());
    return ids;
  }
  bool Invite(const Value& ids) {
    sent_.clear();
    Send("Request_Social_SendInvites", Record{{"friends", ids}});
    bare_->engine().Tick(0.1);
    return Sent("Event_Social_InvitesSent").at(0)["result"].Flag();
  }
};

TEST_F(InvitationsTest, AFriendIsInvitedOnceAndLeavesTheList) {
  EXPECT_EQ(Progress()["count"], 0);
  EXPECT_EQ(Progress()["stage"], 0);
  EXPECT_THAT(Invitable(), ElementsAre("f1", "f2", "f3"));
  // An unknown id does not spoil the request: f2 is invited, and the count goes up by 1 and not by
  // 2.
  EXPECT_TRUE(Invite(List{"f2", "nobody"}));
  EXPECT_FALSE(Invite(List{"f2"})) << "asked already";
  EXPECT_FALSE(Invite(List{}));
  EXPECT_THAT(Invitable(), ElementsAre("f1", "f3"));
  EXPECT_EQ(Progress()["count"], 1);
  Restart();
  EXPECT_THAT(Invitable(), ElementsAre("f1", "f3"));
}

TEST_F(InvitationsTest, AClaimQueuesTheRewardsOfEveryStageReachedAndTakesEachOnce) {
  EXPECT_FALSE(Send("Request_Social_GetRewardsForInvites")["result"].Flag());
  // Two invited friends reach the stages for 1 and for 2, so a single claim queues 10 coins and a
  // wand and raises the stage to 2.
  Invite(List{"f1", "f2"});
  sent_.clear();
  const int coins = Count("coin");
  const int wands = Count("wand");
  EXPECT_TRUE(Send("Request_Social_GetRewardsForInvites")["result"].Flag());
  EXPECT_EQ(Progress()["stage"], 2) << "raised before the answer";
  EXPECT_EQ(Sent("Event_Logic_NewReward").size(), 2u);
  EXPECT_EQ(Count("coin"), coins) << "the rewards wait on the map";
  CollectRewards();
  EXPECT_EQ(Count("coin"), coins + 10);
  EXPECT_EQ(Count("wand"), wands + 1);
  EXPECT_FALSE(Send("Request_Social_GetRewardsForInvites")["result"].Flag());

  // The third friend reaches the last stage. Only that one is paid now, as the first two were
  // claimed before.
  Invite(List{"f3"});
  EXPECT_TRUE(Send("Request_Social_GetRewardsForInvites")["result"].Flag());
  EXPECT_EQ(Progress()["stage"], 3);
}

}  // namespace
}  // namespace curio::core
