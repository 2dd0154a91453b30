/*
 * Runs quests given as small data records through the real core and checks the state and events
 * each step leads to. A test puts its quests in place of the pack's, launches, then plays the game
 * layer: it confirms offers, enters rooms, reports deeds and collects rewards. Progress is read
 * back from three places: the quest's state, the events the core has sent since they were last
 * taken, and the records saved under "player/". Several tests save and relaunch halfway, so that
 * what follows rests on the save and not on what the old core held in memory.
 */
#include "core/quests/quests.h"

#include "core/actions.h"
#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/rules_fixture.h"

namespace curio::core {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using enum QuestState;

Value Task(const char* name, const char* type, const char* target, int count = 1) {
  return Record{{"name", name}, {"type", type}, {"target", target}, {"count", count}};
}
// Such a quest starts without being confirmed once its requirements are met, and completes itself
// when its tasks are done. With no tasks it stays started until Command_Logic_TryCompleteQuest
// names it, unless "auto_complete" is set.
Value Hidden(const char* name) { return Record{{"name", name}, {"hidden", true}}; }
Value Do(const char* action, const char* name) { return List{Record{{"action", action}, {"name", name}}}; }

class QuestsTest : public RulesTest {
 protected:
  // The quests stay in `collections_`, so a later Restart() loads them again. They must be set
  // before Launch(), which copies the collections into a new engine.
  void LaunchWith(Value quests) {
    collections_["quests"] = std::move(quests);
    Launch();
  }
  QuestState State(std::string_view quest) { return Get<Quests>().State(quest); }

  // The core's quest and map events since the last call, as "QuestStarted name".
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    // Emptying `sent_` here makes each call report only what is new. Launch() does not clear it,
    // so events from before and after a restart come out in one list.
    for (const auto& [message, params] : std::exchange(sent_, {})) {
      // The prefix keeps out requests and commands, whose names may also contain "Quest", and the
      // "Confirmed" ending marks the test's own answers. Event_Logic_QuestStarted for "b" becomes
      // "QuestStarted b".
      const bool wanted = Contains(message, "Quest") || Contains(message, "StateChanged");
      if (wanted && message.starts_with("Event_Logic_") && !message.ends_with("Confirmed"))
        events.push_back(Concat(ReplaceAll(message, "Event_Logic_", ""), ' ', params["name"].Text()));
    }
    return events;
  }
};

TEST_F(QuestsTest, AStoryQuestIsOfferedAcceptedWorkedAndHandedIn) {
  LaunchWith(List{Record{{"name", "next"}, {"requires", List{"story"}}},
                  Record{{"name", "story"},
                         {"character", "vampire"},
                         {"on_start", Do("offer_object", "rm_castlegate")},
                         {"tasks", List{Task("go", "QTT_EnterLocation", "rm_castlegate"),
                                        Task("win", "QTT_CompleteHO", "ho_carriage", 2).Set("previous", "go")}},
                         {"reward", Record{{"experience", 30}, {"items", ToValue({{"feather", 2}})}}}}});
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestAvailable story"));
  // Not offered yet, as "story" is not completed, so this confirmation must change nothing.
  SendName("Event_Logic_QuestStartConfirmed", "next");
  SendName("Event_Logic_QuestStartConfirmed", "story");
  // The on_start action runs before the start is announced: the room changes state first.
  EXPECT_THAT(TakeEvents(), ElementsAre("MapObjectStateChanged rm_castlegate", "QuestStarted story"));

  Report(DeedKind::kCompleteScene, "ho_carriage");  // while the task is locked
  SendName("Event_Logic_RoomEntered", "rm_castlegate");
  // Only the next report counts towards "win": this one names another scene, and the first came
  // before "go" was done. That leaves 1 of 2, so neither the confirmation nor the command below
  // may complete the quest.
  Report(DeedKind::kCompleteScene, "ho_hidingplace");
  Report(DeedKind::kCompleteScene, "ho_carriage");
  SendName("Event_Logic_QuestCompleteConfirmed", "story");
  SendName("Command_Logic_TryCompleteQuest", "story");
  Restart();
  EXPECT_EQ(State("story"), kStartedProgress);
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestTaskCompleted story"));

  Report(DeedKind::kCompleteScene, "ho_carriage");
  // The second confirmation must not complete the quest or pay again: the feathers stay at 2, not
  // 4, and the experience at 30.
  for (int twice = 0; twice < 2; ++twice) SendName("Event_Logic_QuestCompleteConfirmed", "story");
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestTaskCompleted story", "QuestReadyToComplete story",
                                        "QuestCompleted story", "QuestAvailable next"));
  CollectRewards();
  EXPECT_EQ(Count("feather"), 2);
  EXPECT_EQ(bare_->All("player/info").at(0)["experience"], 30);
  EXPECT_THAT(bare_->All("player/quests_current"), IsEmpty());
}

TEST_F(QuestsTest, TutorialQuestsChainByData) {
  // The compass of "get" is dropped as a reward, so it counts only once collected. That completes
  // "get", then "open" by itself, and "tap_1st" starts, which in turn lets "tap" start, since it
  // asks only for a started quest.
  LaunchWith(List{Hidden("get")
                      .Set("on_start", Do("drop_reward", "compass"))
                      .Set("tasks", List{Task("t", "QTT_GetItem", "compass")}),
                  Hidden("open").Set("requires", List{"get"}).Set("auto_complete", true),
                  Hidden("tap_1st").Set("requires", List{"open"}),
                  Hidden("tap")
                      .Set("requires_started", List{"tap_1st"})
                      .Set("tasks", List{Task("t", "QTT_CompleteQuest", "tap_1st")}),
                  Hidden("owned").Set("tasks", List{Task("t", "QTT_UnlockBuilding", "rm_castlegate")}),
                  Hidden("unseen").Set("until", List{"owned"}),
                  Hidden("level").Set("requires_level", 1).Set("tasks", List{Task("t", "QTT_GetLevel", "", 2)})});
  SendName("Command_Logic_TryCompleteQuest", "tap_1st");  // too early
  Restart();
  // One reward after the restart shows that on_start did not run a second time.
  EXPECT_EQ(bare_->All("player/rewards").size(), 1u);

  CollectRewards();
  EXPECT_EQ(State("open"), kCompleted);
  EXPECT_EQ(State("tap"), kStarted);
  SendName("Command_Logic_TryCompleteQuest", "tap_1st");
  EXPECT_EQ(State("tap"), kCompleted);

  TakeEvents();
  Get<MapObjects>().SetState("rm_castlegate", MapObjectState::kOwned);
  // Owning the room completes "owned", and the quest that stood only "until" then is withdrawn
  // last.
  EXPECT_EQ(TakeEvents().back(), "QuestNotAvailable unseen");

  // Each 120 experience moves the quest one step: below level 1 it is not available, at 120 it
  // starts, and at 240 the player has reached the level 2 that its task asks for.
  for (const QuestState state : {kNotAvailable, kStarted, kCompleted}) {
    EXPECT_EQ(State("level"), state);
    Get<Profile>().AddExperience(120);
  }
}

// A room of the player's counts once it is unlocked, whether that was before the task opened or while it stood; its
// chest, once no chest waits there.
TEST_F(QuestsTest, TasksForTheRoomsOfThePlayersAreDoneByTheRoomsThemselves) {
  LaunchWith(
      List{Hidden("hall").Set("tasks", List{Task("t", "QTT_UnlockRoom", "pr3")}),
           Hidden("attic").Set("requires", List{"hall"}).Set("tasks", List{Task("t", "QTT_UnlockRoom", "pr1")}),
           Hidden("chest").Set("requires", List{"attic"}).Set("tasks", List{Task("t", "QTT_OpenRoomChest", "pr1")})});
  Get<Economy>().Add("room_key", 7);
  // The room is also set as the current one, because the request that opens the chest later names
  // no room.
  for (const char* request : {"Request_Room_UnlockRoom", "Request_Room_SetRoom"})
    ASSERT_TRUE(Send(request, Record{{"room", "pr1"}})["result"].Flag());
  Get<Actions>().Run(Do("place_room_chest", "chest_wooden"));
  EXPECT_EQ(State("hall"), kStarted) << "another room";
  Restart();
  EXPECT_EQ(State("hall"), kStarted);

  // One unlock carries through two quests: "hall" completes, "attic" starts and finds pr1 already
  // unlocked, and "chest" starts but waits, since a chest still stands in pr1.
  ASSERT_TRUE(Send("Request_Room_UnlockRoom", Record{{"room", "pr3"}})["result"].Flag());
  EXPECT_EQ(State("hall"), kCompleted);
  EXPECT_EQ(State("attic"), kCompleted) << "the attic was unlocked before";
  EXPECT_EQ(State("chest"), kStarted);
  ASSERT_TRUE(Send("Request_Room_OpenChest")["result"].Flag());
  EXPECT_EQ(State("chest"), kCompleted);
}

// What was done once for good before a quest was given counts when it is: a zone opened, a part placed, a set used,
// and a lamp made and handed to another quest, which a quest that only asks to see it takes for made. A quest that
// takes the lamp in its turn needs one in hand; a room is entered again.
TEST_F(QuestsTest, WhatWasDoneOnceForGoodBeforeAQuestWasGivenCountsWhenItIs) {
  const Value lamp = Task("lamp", "QTT_GetItem", "starlamp");
  LaunchWith(List{Record{{"name", "keeper"},
                         {"auto_start", true},
                         {"tasks", List{lamp}},
                         {"on_complete", Do("take_item", "starlamp")}},
                  Hidden("gate"),
                  Hidden("later")
                      .Set("requires", List{"gate"})
                      .Set("tasks", List{lamp, Task("safe", "QTT_CompleteZZ", "zz_keysafe"),
                                         Task("room", "QTT_EnterLocation", "rm_mysterychamber").Set("previous", "safe"),
                                         Task("part", "QTT_PlaceMTGPart", "compass_arrow"),
                                         Task("set", "QTT_UseMTG", "mtg_compass")}),
                  Record{{"name", "another_keeper"},
                         {"requires", List{"gate"}},
                         {"auto_start", true},
                         {"tasks", List{lamp}},
                         {"on_complete", Do("take_item", "starlamp")}}});
  Get<MapObjects>().SetState("zz_keysafe", MapObjectState::kOwned);
  Get<Economy>().Add("essence", 8);
  ASSERT_TRUE(Send("Request_Logic_TryCompleteZZ", Record{{"zz_name", "zz_keysafe"}})["result"].Flag());
  // The visit comes before "later" is given and must not count for it. The player ends in another
  // room, so the task needs a fresh entry.
  for (const char* room : {"rm_mysterychamber", "rm_castlesquare"}) SendName("Event_Logic_RoomEntered", room);
  Get<Actions>().Run(Do("start_set", "mtg_compass"));
  Get<Economy>().Add("compass_arrow", 1);
  ASSERT_TRUE(
      Send("Request_Logic_TrySetMTGComp", Record{{"name", "mtg_compass"}, {"comp", "compass_arrow"}})["result"].Flag());
  ASSERT_TRUE(Send("Request_Logic_TryUseMTG", Record{{"name", "mtg_compass"}})["result"].Flag());
  Get<Economy>().Add("starlamp", 1);
  // Completing "keeper" takes the only lamp, so from here on the lamp has been made but is not in
  // hand.
  SendName("Event_Logic_QuestCompleteConfirmed", "keeper");
  ASSERT_EQ(State("keeper"), kCompleted);
  ASSERT_EQ(Count("starlamp"), 0);
  Restart();

  SendName("Command_Logic_TryCompleteQuest", "gate");
  // The lamp, zone, part and set count at once, which leaves only the room to enter.
  // "another_keeper" has the same lamp task but takes the lamp at its end, so it stays at nothing
  // done.
  EXPECT_EQ(State("later"), kStartedProgress);
  EXPECT_EQ(State("another_keeper"), kStarted);
  SendName("Event_Logic_RoomEntered", "rm_mysterychamber");
  EXPECT_EQ(State("later"), kCompleted);
}

TEST_F(QuestsTest, ARequestFromInsideAnEventIsServedBeforeSuccessorsStart) {
  // "c" is listed before "b" although it requires it, so the order of starting comes from the
  // requirements and not from the list.
  LaunchWith(List{Hidden("a"), Hidden("c").Set("requires", List{"b"}), Hidden("b").Set("requires", List{"a"})});
  // Subscribed after the launch, because each launch builds a new engine with its own messages.
  // The command is sent while "b" is still being announced, and "b" must be completed before Send
  // returns, with "c" starting only afterwards.
  messages().Subscribe("Event_Logic_QuestStarted", [this](const Value& params) {
    if (params["name"] != "b") return;
    Send("Command_Logic_TryCompleteQuest", params);
    EXPECT_EQ(State("b"), kCompleted);
  });
  TakeEvents();
  SendName("Command_Logic_TryCompleteQuest", "a");
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestCompleted a", "QuestStarted b", "QuestCompleted b", "QuestStarted c"));
}

TEST_F(QuestsTest, LosingAnItemUndoesItsTaskUnlessAnotherBuildsOnIt) {
  const Value hold = Task("hold", "QTT_GetItem", "phoenixkey");
  LaunchWith(
      List{Record{{"name", "bring"}, {"auto_start", true}, {"tasks", List{hold}}},
           Record{{"name", "use"},
                  {"auto_start", true},
                  {"tasks", List{hold, Task("open", "QTT_CompleteZZ", "zz_cromlech").Set("previous", "hold")}}}});
  Get<Economy>().Add("phoenixkey", 1);
  EXPECT_EQ(State("bring"), kReadyToComplete);

  TakeEvents();
  // Both quests lose the key, but only "bring" falls back. In "use" the task "open" names "hold"
  // as its previous one, so "hold" stays done and the zone can still finish the quest without a
  // key.
  Get<Economy>().Take("phoenixkey", 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestStateDropped bring"));
  Report(DeedKind::kCompleteZone, "zz_cromlech");
  EXPECT_EQ(State("bring"), kStarted);
  EXPECT_EQ(State("use"), kReadyToComplete);
}

TEST_F(QuestsTest, SavedCountsFollowTheirTasksWhenThePackChanges) {
  // An empty target accepts any scene.
  const Value win = Task("win", "QTT_CompleteHO", "", 3);
  LaunchWith(List{Hidden("q").Set("tasks", List{win})});
  Report(DeedKind::kCompleteScene, "ho_carriage");
  // The new task goes in front of the old one. Counts matched by position would hand the saved 1
  // to "new"; matched by name, it stays with "win".
  collections_["quests"] = List{Hidden("q").Set("tasks", List{Task("new", "QTT_CompleteZZ", ""), win})};
  Restart();
  EXPECT_EQ(bare_->All("player/quests_current").at(0)["tasks"], ToValue({{"new", 0}, {"win", 1}}));
}

TEST_F(QuestsTest, GeneratedQuestsFollowOneAnotherAboveTheirLevel) {
  // The list mixes a setting with the quests: the nameless record holds the level that the player
  // must be above. "gen_qst_late" comes first but waits for a quest that is never completed, so
  // "gen_qst" is the one offered.
  collections_["generated_quest"] = List{
      Record{{"type", "unlock_level"}, {"value", 0}},
      Record{{"name", "gen_qst_late"}, {"requires", List{"never"}}, {"tasks", List{Task("t", "GQTT_CompleteZz", "")}}},
      Record{{"name", "gen_qst"},
             {"tasks", List{Task("t", "GQTT_CompleteHo", "", 2)}},
             {"reward", Record{{"items", ToValue({{"room_key", 1}})}}}}};
  Launch();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Get<Profile>().AddExperience(80);
  EXPECT_THAT(TakeEvents(), ElementsAre("QuestAvailable gen_qst", "GeneratedQuestAvailable gen_qst"));

  EXPECT_TRUE(Send("Request_Logic_GeneratedQuestStart")["result"].Flag());
  Report(DeedKind::kCompleteScene, "ho_carriage");
  // Refused at 1 of 2 scenes, and again below once the confirmation has already handed the quest
  // in, so the key is paid once.
  EXPECT_FALSE(Send("Request_Logic_GeneratedQuestGetReward")["result"].Flag());
  Report(DeedKind::kCompleteScene, "ho_hidingplace");
  SendName("Event_Logic_QuestCompleteConfirmed", "gen_qst");
  EXPECT_FALSE(Send("Request_Logic_GeneratedQuestGetReward")["result"].Flag());
  CollectRewards();
  EXPECT_EQ(Count("room_key"), 1);

  // The only quest that can be offered follows itself: one record is held, available again, with
  // its count back at 0.
  const std::vector<Value> held = bare_->All("player/generated_quest");
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]["state"], "GQS_Available");
  EXPECT_EQ(held[0]["tasks"].At(0)["count"], 0);
}

}  // namespace
}  // namespace curio::core
