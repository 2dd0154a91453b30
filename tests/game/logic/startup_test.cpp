/*
 * Checks what starting a saved game mends, gives and mails to the player. A test sets up content
 * and seeds before the start, or writes records with queries while the game runs, then lets a
 * repair, a quest event or the next start act on them. Quit followed by StartFreePlay keeps the
 * save, which is how changes made in one session are seen by the next. Results are read back from
 * the collections, the mailbox and the sent messages.
 */
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/packets.h"
#include "game/logic/logic_module.h"
#include "game/logic/logic_test.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

class StartupTest : public LogicTest {
 protected:
  // Puts the quests into the content with a required level of 999; their progress is then written
  // by hand with Start and Complete.
  void AddQuests(std::initializer_list<const char*> names) {
    for (const char* name : names) content.Add("quests", List{Record{{"name", name}, {"requires_level", 999}}});
  }
  // Writes the record without raising the quest's "qs:" event, so a test that needs the event
  // raises it itself.
  void Start(const char* quest, Value tasks = List{}) {
    Query(DbQuery::Insert("player/quests_current", Record{{"name", quest}, {"state", "QS_Started"}, {"tasks", tasks}}));
  }
  void Complete(const char* quest) { Query(DbQuery::Insert("player/quests_completed", Record{{"name", quest}})); }
  // Runs the save repairs on demand. The module is used straight from the lookup, so the game must
  // be started first.
  void Repair() { context().modules().Find<LogicModule>("logic")->save_repairs().initHotFixes(); }
  // Gives one entry for each matching record: a missing record reads as an empty list and a
  // duplicate as two entries. The part of the collection name after the colon is the field matched
  // against the key.
  Value Saved(const char* collection, const char* key, const char* path) {
    return Query(DbQuery::FindAll(collection).Like(key).Select(path));
  }
  Value LettersBy(const char* creator) { return Query(DbQuery::FindAll("social/messages:creator").Like(creator)); }
};

TEST_F(StartupTest, GhostAchievementsAreRaisedAndNeverInsertedTwice) {
  content.Replace("achievements", List{});
  content.Replace("ghosts_halloween",
                  List{Record{{"name", "a"}, {"group", "yellow"}}, Record{{"name", "b"}, {"group", "yellow"}},
                       Record{{"name", "c"}, {"group", "azure"}}});
  // Two yellow ghosts and one azure are caught; "?" has no entry in the content and adds to no
  // group.
  const Value caught = List{Record{{"name", "a"}}, Record{{"name", "b"}}, Record{{"name", "c"}}, Record{{"name", "?"}}};
  Seed("player/ghosts", Record{{"name", "halloween"}, {"ghosts", caught}});
  Seed("player/achievements", Record{{"name", "azureking"}, {"value", 5}});
  StartFreePlay();
  // Repairs after the start, so a second insert would show as List{2, 2} below.
  Repair();

  EXPECT_EQ(Saved("player/achievements:name", "yellowtamer", "value"), List{2});
  // One azure ghost is caught, but the saved 5 is higher and stays: a value is raised, not
  // lowered.
  EXPECT_EQ(Saved("player/achievements:name", "azureking", "value"), List{5});
  // No violet ghost was caught, so no record is made, while christmas_room is inserted with 0.
  EXPECT_EQ(Saved("player/achievements:name", "violetqueen", "value"), List{});
  EXPECT_EQ(Saved("player/achievements:name", "christmas_room", "value"), List{0});
}

TEST_F(StartupTest, TheGhostCollectorIsRecountedForTheFaultyVersionsOnly) {
  const Value stages = List{Record{{"value", 1}}, Record{{"value", 5}}, Record{{"value", 10}}};
  content.Replace("achievements", List{Record{{"name", "ghostcollector"}, {"stages", stages}}});
  Seed("player/achievements", Record{{"name", "ghostcollector"}, {"value", 0}});
  for (const char* season : {"halloween", "spring"}) Seed("player/ghosts", Record{{"name", season}});
  StartFreePlay();

  // The version that recounts comes last, because the 2 it writes, one for each seeded season,
  // would carry over into later rounds.
  for (const auto& [version, value] : {std::pair{"1.14.7", 0}, {"1.15.6", 0}, {"1.14", 0}, {"1.13.6.200", 2}}) {
    engine().packets().SetVersion("game", version);
    Repair();
    EXPECT_EQ(Saved("player/achievements:name", "ghostcollector", "value"), List{value}) << version;
  }
  // The list of counted seasons begins with an empty name, ahead of the two real ones.
  EXPECT_EQ(Saved("local/achievement_data:name", "ghostcollector", "data.used_ghosts").At(0),
            (List{"", "halloween", "spring"}));
}

TEST_F(StartupTest, StuckQuestsAndSetsAreMended) {
  AddQuests({"qst_innkeeper_251", "qst_guide_157", "qst_guide_160", "qst_guide_161", "qst_guide_285",
             "use_mtg_dreamcatcher", "qst_witch2_181"});
  StartFreePlay();
  // Written after the start, so the call to Repair below is what acts on them.
  for (const char* quest : {"qst_innkeeper_251", "qst_guide_160", "use_mtg_dreamcatcher"}) Complete(quest);
  Start("qst_guide_285", List{Record{{"name", "use_mtg_fruitsoffall"}, {"count", 3}}, Record{{"name", "other"}}});
  const std::pair<const char*, Value> records[] = {
      {"player/generated_quest", Record{{"name", "gen_qst_a"}, {"state", "GQS_Started"}}},
      {"player/generated_quest", Record{{"name", "generated_quest_b"}, {"state", "GQS_Started"}}},
      {"player/map", Record{{"name", "chr_wisedragon"}, {"state", "MOS_Available"}}},
      {"player/items", Record{{"name", "shahgold"}, {"count", 0}}},
      {"player/player_current_room", Record{{"name", "pr1"}, {"rating", -2}}},
      {"player/mtgs", Record{{"name", "mtg_z"}, {"state", "MTGS_Current"}, {"comps", List{Record{{"setted", true}}}}}}};
  for (const auto& [collection, record] : records) Query(DbQuery::Insert(collection, record));
  Repair();

  // Both quests were saved as started and differ in name: the one beginning with gen_qst_ is
  // withdrawn, the other is left alone.
  EXPECT_EQ(Saved("player/generated_quest:name", "gen_qst_a", "state"), List{"GQS_NotAvailable"});
  EXPECT_EQ(Saved("player/generated_quest:name", "generated_quest_b", "state"), List{"GQS_Started"});
  EXPECT_EQ(Saved("player/map:name", "chr_wisedragon", "state"), List{"MOS_Owned"});
  EXPECT_EQ(Saved("player/items:name", "shahgold", "count"), List{1});
  EXPECT_EQ(Sent("Command_Logic_TryCompleteQuest").back()["name"], "qst_witch2_181");
  EXPECT_EQ(Saved("player/player_current_room:name", "pr1", "rating"), List{1});
  // Its single component is already set, so the set counts as collected.
  EXPECT_EQ(Saved("player/mtgs:name", "mtg_z", "state"), List{"MTGS_Collected"});
  // The task is swapped for another and its count goes from 3 back to 0; the task beside it is
  // untouched.
  EXPECT_EQ(Saved("player/quests_current:name", "qst_guide_285", "tasks").At(0),
            (List{Record{{"name", "use_mtg_weddingcake"}, {"count", 0}}, Record{{"name", "other"}}}));
}

TEST_F(StartupTest, APlayerHeldAtALevelIsLiftedOnceTheLastQuestStarts) {
  AddQuests({"qst_guide_149", "qst_lydia_13"});
  StartFreePlay();
  Query(DbQuery::UpdateAll("player/info", Record{{"level", 71}, {"experience", 900}, {"experience_max", 1000}}));
  // Prepares one reply for the request expected at the end of the test.
  AnswerOnce("Request_Logic_CheatGetExperience", Record{});
  Start("qst_guide_149");
  // The event alone is not enough: qst_lydia_13 is not yet among the current quests, so nothing is
  // requested.
  bus().CallEventHandler("qs:qst_lydia_13");
  EXPECT_TRUE(Sent("Request_Logic_CheatGetExperience").empty());

  Start("qst_lydia_13");
  bus().CallEventHandler("qs:qst_lydia_13");
  // The player lacks 1000 - 900 = 100 experience, and the request asks for 130, which is 30 beyond
  // the maximum.
  EXPECT_EQ(Sent("Request_Logic_CheatGetExperience"), std::vector<Value>{(Record{{"count", 130}})});
}

TEST_F(StartupTest, AHeldMonthlyRewardMarksItsOwnStepOnly) {
  content.Replace("monthly_quest", List{Record{{"name", "May"}, {"rewards", List{"wizard", "nobody"}}}});
  StartFreePlay();
  // Marked by the start itself, with no call to Repair. The size of 1 also rules out a duplicate.
  EXPECT_EQ(Saved("player/quests_completed:name", "qst_may_reward_2", "name").size(), 1u);
  EXPECT_EQ(Saved("player/quests_completed:name", "qst_may_started", "name").size(), 0u);
}

TEST_F(StartupTest, ASaveFromBeforeTheAvatarsOfTheFirstDayStartsWithThemOwned) {
  StartFreePlay();
  // With all three at 0, a count of 1 after the next start can come from that start alone.
  GiveItem("man", 0);
  GiveItem("woman", 0);
  GiveItem("wizard", 0);
  // Written before its holdings kept the mark of the avatars given on the first day.
  Query(DbQuery::UpdateAll("player/items", Record{{"start_given", false}}));
  // The mark was cleared on every item, the wizard's too, yet the next start gives back just the
  // man and the woman.
  Quit();
  StartFreePlay();
  EXPECT_EQ(CountOf("man"), 1);
  EXPECT_EQ(CountOf("woman"), 1);
  EXPECT_EQ(CountOf("wizard"), 0) << "one bought is not given";
}

TEST_F(StartupTest, TheWelcomeLetterComesWithItsLevelAndUntilItsAvatarsAreOwned) {
  // A pack whose letter brings avatars that are not the first day's.
  std::vector<Value> items = content.Records("items").Items();
  // With a start count of 0 the start no longer hands these two out. Otherwise the player would
  // own them again and the letter would have no reason to come.
  for (Value& item : items) {
    if (item["name"].TextView() == "man" || item["name"].TextView() == "woman") item.Set("start_count", 0);
  }
  content.Replace("items", Value(std::move(items)));
  StartFreePlay();
  GiveItem("man", 0);
  GiveItem("woman", 0);
  // Both avatars are missing here, so it is the level that holds the letter back.
  EXPECT_EQ(LettersBy("package_newplayer").size(), 0u);
  // The level is read from the settings, so the test follows the pack if the number changes.
  SetLevel(Query(DbQuery::Find("logic_settings:type").Like("package_newplayer_needlevel").Select("value")).Int());
  Quit();
  StartFreePlay();
  Quit();
  StartFreePlay();
  ASSERT_EQ(LettersBy("package_newplayer").size(), 1u) << "a fresh letter replaces the unread one";

  // The mailbox is emptied at a level that is high enough, so owning the avatars is what stops the
  // letter this time.
  Query(DbQuery::DeleteAll("social/messages"));
  GiveItem("man", 1);
  GiveItem("woman", 1);
  Quit();
  StartFreePlay();
  EXPECT_EQ(LettersBy("package_newplayer").size(), 0u);
}

TEST_F(StartupTest, TheAnniversaryLetterNeedsItsDaysAndItsEventAndComesToThoseWithoutTheGift) {
  // Clears the mailbox before restarting, so the count returned belongs to the new start and not
  // to an earlier letter.
  const auto letters_at_next_start = [this] {
    Query(DbQuery::DeleteAll("social/messages"));
    Quit();
    StartFreePlay();
    return LettersBy("package_birthday10").size();
  };
  Value settings = List{};
  const Value pack_settings = content.Records("logic_settings");
  // Replace swaps the whole collection, so every setting is copied over and two are altered on the
  // way: the event, and a range from 1000 to 9000 seconds after the start.
  for (Value setting : pack_settings.Items()) {
    if (setting["type"] == "package_birthday10_needevent") setting.Set("value", "noevent");
    if (setting["type"] == "package_birthday10_time_range")
      setting.Set("value", List{setup.engine.start_time + 1000, setup.engine.start_time + 9000});
    settings.Append(setting);
  }
  content.Replace("logic_settings", settings);
  StartFreePlay();
  EXPECT_EQ(LettersBy("package_birthday10").size(), 0u);
  // Moves the clock from before the range to 2000 seconds, inside it.
  SkipTime(2000);
  EXPECT_EQ(letters_at_next_start(), 1u);
  // The time and the event still fit; holding the gift is what keeps the letter away.
  GiveItem("old_letter", 1);
  EXPECT_EQ(letters_at_next_start(), 0u);
}

// The pack's own letter comes on the days of the anniversary of its year, and reads as a letter in the mailbox.
TEST_F(StartupTest, ThePacksAnniversaryLetterComesOnTheDaysOfItsYearsAnniversary) {
  struct Day {
    int year;
    int month;
    size_t letters;
  };
  // The day that brings a letter comes last, so the session left open after the loop has it in the
  // mailbox to be read.
  for (const Day& day : {Day{2026, 2, 0}, Day{2027, 3, 0}, Day{2027, 2, 1}}) {
    // Must be set before the start, which is when the letter is decided.
    setup.engine.start_time = ToTimestamp({.year = day.year, .month = day.month, .day = 10, .hour = 12});
    StartFreePlay();
    EXPECT_EQ(LettersBy("package_birthday10").size(), day.letters) << day.year << "-" << day.month;
  }
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(WaitForWindow("int_dialog_mail"));
  player.Wait(1);
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_post_sender_local1"));
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_subject"), "Happy anniversary!");
  ExpectNoRawTexts();
}

}  // namespace
}  // namespace curio::test
