/*
 * Sends cheat requests to the core in ordinary and in developer runs and compares what they do to
 * the player. One shared table serves both: an ordinary run must refuse each entry and leave the
 * player's collections equal, while a developer run must accept each entry and show its effect.
 * The other tests cover the bot friend, requests that a developer is refused as well, and the
 * commands that reset the player or stop saving.
 */
#include "core/cheats/cheats.h"

#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "core/rules_fixture.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

struct CheatRequest {
  const char* request;
  Value params;
};

// Each with parameters that a developer run accepts, for a player who stands in the quest "story" and owns the zone.
const std::vector<CheatRequest>& AllCheatRequests() {
  // The entries run in this order against one and the same player, so their effects add up and a
  // new entry can change the counts that the developer test expects. The list is built on the
  // first call and the reference stays valid afterwards.
  static const std::vector<CheatRequest> all{
      {"Request_Logic_CheatGetItem", Record{{"item", "feather"}, {"count", 3}}},
      {"Request_Logic_CheatGetExperience", Record{{"count", 500}}},
      {"Request_Logic_CheatGetCoins", Record{{"count", 1000}}},
      {"Request_Logic_CheatGetDiamonds", Record{{"count", 100}}},
      {"Request_Logic_CheatGetPostcard", Record{{"count", 10}}},
      {"Request_Logic_CheatGetMedallionPet", Record{{"count", 10}}},
      {"Request_Logic_CheatCompleteQuest", Record{{"name", "story"}}},
      {"Request_Logic_CheatCompleteZz", Record{{"zz_name", "zz_cromlech"}}},
      {"Request_Logic_CheatCraft", Record{{"name", "wand"}}},
      {"Request_Logic_CheatOwnMapObject", Record{{"name", "rm_castlesquare"}}},
      {"Request_Logic_CheatBot", Record{{"cheat", 1}}},
  };
  return all;
}

class CheatsTest : public RulesTest {
 protected:
  CheatsTest() {
    // The task asks for 999999, far more than the 1000 coins that the table hands out, so the
    // quest is still unfinished when the cheat comes to complete it.
    collections_["quests"] = List{
        Record{{"name", "story"}, {"tasks", List{Record{{"name", "t"}, {"type", "QTT_GetGold"}, {"count", 999999}}}}}};
  }
  void LaunchAs(bool developer) {
    // The flag is set before the launch so that the core starts with it.
    device_.developer = developer;
    Launch();
    Send("Event_Logic_QuestStartConfirmed", Record{{"name", "story"}});
    Get<MapObjects>().SetState("zz_cromlech", MapObjectState::kOwned);
  }
  bool Ask(std::string_view request, const Value& params = {}) { return Send(request, params)["result"].Flag(); }
  // Copies five player collections record by record, so that two snapshots can be compared by
  // value. A cheat that writes to another collection needs that collection added here to be
  // covered by the refusal test.
  std::vector<std::vector<Value>> PlayerState() {
    std::vector<std::vector<Value>> state;
    for (const char* collection : {"player/items", "player/info", "player/quests", "player/map", "player/zz"})
      state.push_back(bare_->All(collection));
    return state;
  }
};

TEST_F(CheatsTest, OutsideADeveloperRunEveryCheatIsRefusedAndChangesNothing) {
  LaunchAs(false);
  EXPECT_FALSE(Ask("Request_Logic_IsCheatsEnabled"));
  // Taken after the launch, so the started quest and the owned zone belong to the state that must
  // stay as it is.
  const auto before = PlayerState();
  for (const auto& [request, params] : AllCheatRequests()) EXPECT_FALSE(Ask(request, params)) << request;
  // The two commands and the port call give no answer to check. Only the unchanged snapshot and
  // the restart flag below show that they were refused.
  Send("Command_Application_DisableSave");
  Send("Command_Application_Reset");
  core_->qm().Get<QmCheat>().DropEventHOCooldowns();
  EXPECT_EQ(PlayerState(), before);
  EXPECT_FALSE(core_->IsRestartRequested());
}

TEST_F(CheatsTest, ADeveloperRunAnswersEachWithItsEffect) {
  LaunchAs(true);
  EXPECT_TRUE(Ask("Request_Logic_IsCheatsEnabled"));
  // Coins and diamonds are measured against what the player holds now. The checks below use lower
  // bounds because completing the quest and the zone may pay more on top: 1000 from the cheat and
  // 120 from the zone make at least 1120 coins.
  const int coins = Count("coin");
  const int diamonds = Count("diamond");
  for (const auto& [request, params] : AllCheatRequests()) EXPECT_TRUE(Ask(request, params)) << request;

  EXPECT_EQ(Count("feather"), 3);
  EXPECT_GE(Count("coin"), coins + 1000 + 120);  // the zone's coins too
  EXPECT_GE(Count("diamond"), diamonds + 100);
  EXPECT_EQ(Count("postcard"), 10);
  EXPECT_EQ(Count("medallion_pet"), 10);
  EXPECT_EQ(Count("phoenixkey"), 0);  // the zone asked for none
  EXPECT_EQ(Get<Quests>().State("story"), QuestState::kCompleted);
  EXPECT_TRUE(Get<MapObjects>().IsOwned("rm_castlesquare"));
  EXPECT_GT(Get<Profile>().Level(), 0);
}

TEST_F(CheatsTest, TheBotSwitchMakesTheBotAFriendAndForgetsItAgain) {
  // The bot is the entry with id -2 and starts out as a request. The second player is there to
  // show that removing the bot leaves other friends alone.
  collections_["social_players"] =
      List{Record{{"userId", -2}, {"name", "John"}, {"level", 29}, {"state", "request"}},
           Record{{"userId", 20417}, {"name", "Annabel Finch"}, {"level", 7}, {"state", "friend"}}};
  LaunchAs(true);
  // Answers "unknown" when the bot has no record at all, which tells a removed bot from one in
  // another state. The explicit std::string is needed because all returns of a lambda without a
  // declared return type must deduce the same type.
  const auto bot_state = [this] {
    for (const Value& entry : bare_->All("social/friends")) {
      if (entry["userId"].Int() == -2) return entry["state"].Text();
    }
    return std::string("unknown");
  };
  EXPECT_EQ(bot_state(), "request");
  ASSERT_TRUE(Ask("Request_Logic_CheatBot", Record{{"cheat", 1}}));
  EXPECT_EQ(bot_state(), "friend");
  ASSERT_TRUE(Ask("Request_Logic_CheatBot", Record{{"cheat", 0}}));
  EXPECT_EQ(bot_state(), "unknown");
  EXPECT_EQ(bare_->All("social/friends").size(), 1u) << "the other friends stay";
}

TEST_F(CheatsTest, ADeveloperIsStillRefusedWhatDoesNotExistOrIsNotInHand) {
  LaunchAs(true);
  // Each row has one thing wrong: a count of zero, an unknown item, an unknown quest, a name that
  // is no zone, a daily quest that is not in hand, an unknown map object.
  for (const auto& [request, params] : std::vector<CheatRequest>{
           {"Request_Logic_CheatGetCoins", Record{{"count", 0}}},
           {"Request_Logic_CheatGetItem", Record{{"item", "unicorn"}, {"count", 1}}},
           {"Request_Logic_CheatCompleteQuest", Record{{"name", "nowhere"}}},
           {"Request_Logic_CheatCompleteZz", Record{{"zz_name", "ho_carriage"}}},
           {"Request_Logic_CheatCompleteDailyQuest", Record{{"name", "nothing_in_hand"}}},
           {"Request_Logic_CheatOwnMapObject", Record{{"name", "rm_nowhere"}}},
       }) {
    EXPECT_FALSE(Ask(request, params)) << request;
  }
  // The first call succeeds, so the refusals above left the quest in hand. The second finds it
  // completed and is refused.
  ASSERT_TRUE(Ask("Request_Logic_CheatCompleteQuest", Record{{"name", "story"}}));
  EXPECT_FALSE(Ask("Request_Logic_CheatCompleteQuest", Record{{"name", "story"}}));
}

TEST_F(CheatsTest, AResetStartsANewPlayerAndADisabledSaveKeepsTheOldOne) {
  LaunchAs(true);
  Get<Economy>().Add("feather", 4);
  ASSERT_TRUE(core_->SaveNow());
  Send("Command_Application_DisableSave");
  // Memory now holds 8 feathers while the save holds 4. The restart reads the save, so 4 come back
  // and the later 4 are gone.
  Get<Economy>().Add("feather", 4);
  Restart();
  EXPECT_EQ(Count("feather"), 4);

  // The command asks for a restart, and the test then launches the core itself. The new player has
  // none of the 4 feathers that had been saved.
  Send("Command_Application_Reset");
  EXPECT_TRUE(core_->IsRestartRequested());
  Launch();
  EXPECT_TRUE(core_->IsNewPlayer());
  EXPECT_EQ(Count("feather"), 0);
}

}  // namespace
}  // namespace curio::core
