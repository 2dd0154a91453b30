/*
 * Runs the database's query classes against a bare engine, without a game: each test puts records
 * into content and player collections, then checks what the queries join, default or write back.
 * Content such as "items" or "quests" describes a thing, while the "player/..." collections say
 * what the player has of it, and many answers combine the two. The fixture initialises the
 * database and registers the read-only collections before a test body runs; the start tests build
 * their own engine to watch those two steps.
 */
#include "game/database/database.h"

#include <gmock/gmock.h>

#include "engine/messages.h"
#include "engine/misses.h"
#include "game/database/achievement_queries.h"
#include "game/database/avatar_queries.h"
#include "game/database/collectible_queries.h"
#include "game/database/event_queries.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/database/monthly_queries.h"
#include "game/database/pet_queries.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/database/reward_queries.h"
#include "game/database/scene_queries.h"
#include "game/database/settings_queries.h"
#include "game/database/shop_queries.h"
#include "game/database/social_queries.h"
#include "support/bare_engine.h"

namespace curio::test {
namespace {
using testing::ElementsAre;

Value Named(const char* name) { return Record{{"name", name}}; }

class DatabaseTest : public testing::Test, protected BareEngine {
 protected:
  // The platform matters to the shop test below, which finds a lot by its Android store name.
  // Passing false means this is not a first install, so no rebalance value is written to
  // player/info.
  DatabaseTest() : BareEngine({.platform = Platform::kAndroid}) {
    database_.Init();
    database_.RegisterReadonlyCollections(false);
  }

  // The engine is a base class, so it is built before this member and outlives it.
  Database database_{engine()};
};

TEST(DatabaseStartTest, AnswersNoEventUntilTheContentIsReady) {
  BareEngine bare;
  Database database(bare.engine());
  // Before Init the event query answers with the text "noevent", afterwards with an empty optional
  // when nothing is active. Callers have to tell the two apart.
  EXPECT_EQ(database.events().GetActiveEvent(), "noevent");
  EXPECT_FALSE(database.items().GetItemInfo("coin"));

  database.Init();
  EXPECT_FALSE(database.events().GetActiveEvent());
  // The inactive record is skipped although it comes first; of the two active ones, the one
  // inserted first is the answer.
  bare.Insert("player/events", Named("winter").Set("isActive", false));
  for (const char* name : {"spring", "birthday"}) bare.Insert("player/events", Named(name).Set("isActive", true));
  EXPECT_EQ(database.events().GetActiveEvent(), "spring");
}

TEST(DatabaseStartTest, RegistersThePlayersRebalanceSet) {
  // The stored number picks the quest sets: 2 reads both "after" sets, 1 only the first, and a
  // missing or fractional value reads both "before" sets. An unknown whole number such as 7 leaves
  // no quest set readable, while items stay readable in every case.
  const struct {
    bool first_install;
    Value stored;
    std::vector<std::string> readable;
  } cases[] = {{true, 0, {"items", "quests_1_after", "quests_2_after"}},
               {false, 1, {"items", "quests_1_after", "quests_2_before"}},
               {false, {}, {"items", "quests_1_before", "quests_2_before"}},
               {false, 1.5, {"items", "quests_1_before", "quests_2_before"}},
               {false, 7, {"items"}}};
  for (const auto& each : cases) {
    BareEngine bare;
    bare.Insert("player/info", Record{{"rebalance", each.stored}});
    // The Database is a temporary, but what it registers stays with the engine, which the queries
    // below ask directly.
    Database(bare.engine()).RegisterReadonlyCollections(each.first_install);

    std::vector<std::string> readable;
    for (const char* name : {"items", "quests_1_before", "quests_1_after", "quests_2_before", "quests_2_after"}) {
      // A collection that was not registered makes the query fail, so the status alone tells
      // whether it can be read.
      if (bare.engine().documents().Run(DbQuery::FindAll(name)).ok()) readable.push_back(name);
    }
    EXPECT_EQ(readable, each.readable) << each.stored;
    // Only a first install writes the value, turning the stored 0 into 2. Otherwise even odd
    // values such as 1.5 and 7 stay as they were.
    EXPECT_EQ(bare.All("player/info").at(0)["rebalance"], each.first_install ? Value(2) : each.stored);
  }
}

TEST_F(DatabaseTest, AnItemNeverHeldHasNoCountRatherThanZero) {
  // The owl's food names the key and asks for 3 of it, so pet data has to be joined with the
  // item's content and with the player's holdings.
  Replace("items", List{Named("key").Set("res", List{"icon"}).Set("event", "spring"),
                        Named("owl").Set("food", Named("key").Set("count", 3))});
  const ItemQueries& items = database_.items();
  EXPECT_EQ(items.GetItemInfo("key").value().res, "icon");
  EXPECT_FALSE(items.GetItemInfo("key").value().count);
  EXPECT_FALSE(items.GetItemInfo("nonsense"));
  // Coins follow the same rule as other items: without a record there is no number at all, so
  // callers must handle an empty optional.
  EXPECT_FALSE(database_.player().GetPlayerCoins());
  EXPECT_EQ(items.GetItemPrice("key"), (ItemPrice{"none", 0}));

  Insert("player/items", Named("key").Set("count", 2).Set("unlocked", false));
  EXPECT_EQ(items.GetItemInfo("key").value().count, 2);
  EXPECT_EQ(items.GetItemInfo("key").value().unlocked, false);
  EXPECT_EQ(items.GetPlayerItems().at(0).event, "spring");
  const PetFood food = database_.pets().GetPetData("owl").value().food;
  // The 3 comes from the owl's own record, the 2 from the player's key record and the icon from
  // the key's content record.
  EXPECT_EQ(std::tie(food.count_need, food.count_current, food.res), std::make_tuple(3, 2, "icon"));
}

// The lists of what the player holds carry each item's count, as a single look-up does; a record without a count
// holds none.
TEST_F(DatabaseTest, TheListsOfHeldItemsGiveEachItsCount) {
  Replace("items", List{Named("key").Set("type", "IT_Key").Set("res", List{"icon"}),
                        Named("lamp").Set("type", "IT_HoTool").Set("event", "spring"), Named("owl")});
  Insert("player/items", Named("key").Set("count", 2).Set("unlocked", true));
  Insert("player/items", Named("lamp").Set("count", 0));
  Insert("player/items", Named("owl").Set("unlocked", false));
  const ItemQueries& items = database_.items();
  for (const std::vector<ItemInfo>& listed : {items.GetPlayerItems(), items.GetUnlockedItems()}) {
    // The pairs are compared as a sequence, so the order of the lists counts too; the look-ups by
    // position after the loop rely on it.
    std::vector<std::pair<std::string, std::optional<int>>> counts;
    for (const ItemInfo& item : listed) counts.emplace_back(item.name, item.count);
    EXPECT_EQ(counts, (std::vector<std::pair<std::string, std::optional<int>>>{
                          {"key", 2}, {"lamp", 0}, {"owl", std::nullopt}}));
    for (const ItemInfo& item : listed) EXPECT_EQ(item.count, items.GetItemInfo(item.name).value().count);
  }
  EXPECT_EQ(items.GetPlayerItems().at(1).event, "spring");
  EXPECT_EQ(items.GetPlayerItems().at(0).type, "IT_Key");
}

TEST_F(DatabaseTest, OnlyAnUnknownAvatarFallsBackToNobody) {
  Replace("items", List{Named("nobody").Set("res", List{"n0", "n1"}), Named("cat").Set("res", List{"c0", "c1", "c2"})});
  const AvatarQueries& avatars = database_.avatars();
  // For "anim" the cat gives its third picture, c2, while an unknown name gives nobody's first,
  // n0. An empty name gets no fallback at all.
  EXPECT_EQ(avatars.GetAvatarResIcon("cat", "anim"), "c2");
  EXPECT_EQ(avatars.GetAvatarResIcon("ghost", "anim"), "n0");
  EXPECT_FALSE(avatars.GetAvatarResIcon("", "anim"));
  EXPECT_EQ(avatars.GetAvatarRes("ghost"), "n1");
  EXPECT_EQ(avatars.GetAvatarTypeRes("ghost"), "spr");
  // A known avatar without a type yields nothing; "spr" is the answer for unknown names only.
  EXPECT_FALSE(avatars.GetAvatarTypeRes("cat"));
}

TEST_F(DatabaseTest, VipOnOfferIsNotVip) {
  Insert("player/info", Record{{"vip", "available"}});
  EXPECT_FALSE(database_.player().IsPlayerVip());
  database_.player().SetPlayerVip("gold");
  EXPECT_TRUE(database_.player().IsPlayerVip());

  // The first friend's access is plain text and the second's is a list holding "vip"; only the
  // list counts. The second id also shows that a negative id can be looked up.
  Insert("social/friends", Record{{"userId", 1}, {"access", "vip"}});
  Insert("social/friends", Record{{"userId", -2}, {"access", List{"vip"}}});
  EXPECT_FALSE(database_.social().IsFriendVIP(1));
  EXPECT_TRUE(database_.social().IsFriendVIP(-2));
}

TEST_F(DatabaseTest, QuestTasksShowHoldingsBeforeTheStartAndSavedCountsAfter) {
  // Task a counts gold, b waits for a, and c and d have no conditions, so one quest covers
  // holdings, locking and missing saved data.
  Replace("quests", List{Named("q")
                             .Set("tasks", List{Named("a").Set("type", "QTT_GetGold").Set("count", 5),
                                                Named("b").Set("previous", "a"), Named("c"), Named("d")})
                             .Set("reward", Record{{"items", List{Named("wand")}}})});
  Insert("player/items", Named("coin").Set("count", 9));
  QuestInfo quest = database_.quests().GetQuestInfo("q").value();
  EXPECT_EQ(quest.state, QuestState::kNotAvailable);
  // Before the quest starts, the gold task shows the coins held, here 9. The number is not capped
  // at the 5 needed, and reaching it does not complete the task.
  EXPECT_EQ(quest.tasks[0].count_current, 9);
  EXPECT_FALSE(quest.tasks[0].completed);
  // No item record for the wand exists here, so its picture falls back to a path built from its
  // name.
  EXPECT_EQ(quest.reward.value().items.at(0).res, "assets/content/items/wand");

  // The third saved task has no count, and the fourth is missing.
  Insert(
      "player/quests_current",
      Named("q").Set("state", "QS_Started").Set("tasks", List{Record{{"count", 4}}, Record{{"count", 1}}, Record{}}));
  // The saved tasks carry no names and are matched by position: a takes 4 in place of the 9 coins
  // held, b takes 1, and c and d fall back to 0. With a at 4 of 5, b stays locked.
  quest = database_.quests().GetQuestInfo("q").value();
  std::vector<int> counts;
  for (const QuestTaskInfo& task : quest.tasks) {
    counts.push_back(task.count_current);
    EXPECT_FALSE(task.completed) << task.name;
    EXPECT_EQ(task.locked, task.name == "b");
  }
  EXPECT_THAT(counts, ElementsAre(4, 1, 0, 0));

  database_.quests().SetQuestStateCompleted("q");
  EXPECT_EQ(database_.quests().GetQuestInfo("q").value().state, QuestState::kCompleted);
  // A record among the available quests outranks the completion set just before.
  Insert("player/quests_available", Named("q"));
  EXPECT_EQ(database_.quests().GetQuestInfo("q").value().state, QuestState::kAvailable);
}

TEST_F(DatabaseTest, NetworkFriendsAreListedOnlyWhenAllowed) {
  Insert("social/friends", Named("Ann").Set("from", "facebook"));
  Insert("social/friends", Named("Bob"));
  for (const bool allowed : {false, true}) {
    // The permission is asked for at each call, so a new answer takes effect on the same database.
    // Bob has no "from" and is listed either way, which gives 1 and then 2.
    engine().messages().SetResponder("Request_Social_IsFacebookFriendsAllowed", [allowed] {
      return Record{{"result", allowed}};
    });
    EXPECT_EQ(database_.social().GetFriends("all").size(), allowed ? 2u : 1u);
  }
}

TEST_F(DatabaseTest, MapObjectsAndRewardsAreJoinedWithTheirParents) {
  Insert("player/map", Named("rm_intersection").Set("state", "MOS_Available"));
  // The player has no record of ho_carriage itself, so its own state stays empty while its
  // parent's is still filled in.
  database_.map().SetMapObjectState("rm_intersection", MapObjectState::kOwned);
  const MapObjectStatus scene = database_.map().GetMapObjectInfo("ho_carriage").value();
  EXPECT_FALSE(scene.state);
  EXPECT_EQ(scene.parent.value().state, MapObjectState::kOwned);
  EXPECT_FALSE(database_.map().GetMapObjectInfo("rm_intersection").value().parent);

  // The ids go in as 10, then 9, and come back in ascending order.
  for (const int id : {10, 9}) Insert("player/rewards", Named("experience").Set("id", id).Set("from", "zz_cromlech"));
  EXPECT_THAT(database_.rewards().GetRewards(), ElementsAre(9, 10));
  EXPECT_EQ(database_.rewards().GetRewardInfo(9).value().res, "assets/content/items_cmn/experience");
  EXPECT_EQ(database_.rewards().GetRewardTo(9).value().type, "zz");
}

TEST_F(DatabaseTest, RepeatedWritesLeaveOneRecord) {
  // The second pass has to overwrite the first pass's records: a plain insert would leave two, and
  // a look-up might still find "mirror". The monthly state is the same both times, so there the
  // repeat must add nothing.
  for (const char* value : {"mirror", "flashlight"}) {
    database_.settings().SetLocalOther("note", value);
    database_.scenes().SetModificationHoMode("ho_carriage", value);
    database_.monthly().SetMonthlyQuestState("may", "reward_2");
  }
  for (const char* collection : {"local/other", "player/ho", "player/quests_completed"})
    EXPECT_EQ(All(collection).size(), 1u) << collection;
  EXPECT_EQ(database_.settings().GetLocalOther("note"), "flashlight");
  EXPECT_EQ(database_.scenes().GetModificationHoMode("ho_carriage").value().mode, "flashlight");
  // A monthly state is kept as a completed quest whose name is built from both parts: "may" and
  // "reward_2" give qst_may_reward_2.
  EXPECT_TRUE(database_.quests().CheckQuestCompleted("qst_may_reward_2"));
}

TEST_F(DatabaseTest, AMonthlyRewardIsReplacedOnlyAtItsOwnTask) {
  Insert("player/monthly_quest", Record{{"tasks", List{Named("a"), Named("b").Set("reward", "old")}}});
  MonthlyQueries& monthly = database_.monthly();
  // Positions count from 1, so b is at 2 and its reward changes. For a, positions 0, 2 and 3 do
  // not match, and at its own position 1 there is no reward to replace, so none is added.
  monthly.SetMonthlyQuestTasksReward("b", "new", 2);
  for (const int position : {0, 1, 2, 3}) monthly.SetMonthlyQuestTasksReward("a", "wrong", position);
  EXPECT_EQ(monthly.GetMonthlyQuestTasks(), (List{Named("a"), Named("b").Set("reward", "new")}));
}

TEST_F(DatabaseTest, AnAchievementCarriesThePlayersProgress) {
  Replace("achievements", List{Named("finder").Set("stages", List{Record{{"value", 5}}})});
  AchievementQueries& achievements = database_.achievements();
  // Until the player has a record the value is empty rather than 0. Creating it with 3 and
  // updating to 4 leaves the rewarded stage at 0, and the stage records are flattened to their
  // values.
  EXPECT_FALSE(achievements.GetAchievement("finder").value().value);
  achievements.CreateAchievement("finder", 3);
  achievements.UpdateAchievementValue("finder", 4);
  const AchievementInfo info = achievements.GetAchievementsAll().at(0);
  EXPECT_EQ(info.value, 4);
  EXPECT_EQ(info.rewarded_stage, 0);
  EXPECT_THAT(info.stages, ElementsAre(5));
}

TEST_F(DatabaseTest, DefaultsStandInForWhatIsAbsent) {
  Replace("lots", List{Named("gold").Set("name_android", "store.gold")});
  EXPECT_EQ(database_.shop().GetBankSlotInfo("store.gold")["name"], "gold");
  Insert("player/zz", Named("zz_cromlech").Set("skin", "0"));
  // A stored skin of "0" is read as no skin.
  EXPECT_EQ(database_.scenes().GetPlayerZzInfo("zz_cromlech").skin, "");
  EXPECT_EQ(database_.collectibles().GetGhostCollectionsPlayer("halloween"), Record{});

  // With a default, a missing setting returns it silently; without one, the miss is recorded. That
  // is why only "required" is in the list.
  EXPECT_EQ(database_.settings().GetLogicSettings("optional", 30), 30);
  database_.settings().GetLogicSettings("required");
  EXPECT_THAT(engine().misses().all(), ElementsAre(Miss{MissKind::kSetting, "required"}));
}

}  // namespace
}  // namespace curio::test
