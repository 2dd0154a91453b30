/*
 * Runs the whole game through starts, restarts and loads of altered saves. The tests of saves
 * follow one path: play so that a save exists, quit, rewrite part of the stored state, start
 * again, and compare both what the game made of it and what it logged. The order matters, since a
 * save is edited only while no game is running, and the log sink placed in the setup serves the
 * next start.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/economy/profile.h"
#include "engine/documents/db_query.h"
#include "engine/time_events.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class Boot : public GameTest {};

TEST_F(Boot, ReachesTheGameLevelOnEveryKindOfDevice) {
  for (const char* device : {"pc", "android", "iphonex"}) {
    SCOPED_TRACE(device);
    UseDevice(device);
    StartFreePlay();
    // One is expected on the later passes too, so the count begins anew with each start of the
    // game.
    EXPECT_EQ(Sent("Event_Level_LoadingComplete").size(), 1u);
  }
}

TEST_F(Boot, ARestartKeepsThePlayersState) {
  StartFreePlay();
  GiveItem("coin", 1234);
  Service<Cmn>().levels().RestartApplication();
  PlayThroughLoading();
  EXPECT_EQ(CountOf("coin"), 1234);
  // The event comes from the first run alone: after the restart the player is no longer new.
  EXPECT_EQ(Sent("Event_FirstInstall").size(), 1u);
}

// The box of the run before is gone with it; the new menu's notice is the one to close.
TEST_F(Boot, ARestartWithAnInformationBoxOpenLoadsAgain) {
  StartFreePlay();
  Send("Event_Application_ScreenModeToggleFailed");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_common_information_top_exit"); }, 5));
  Service<Cmn>().levels().RestartApplication();
  PlayThroughLoading();
  // One from each run, as a restart within the game does not clear the record of events.
  EXPECT_EQ(Sent("Event_Loading_Hide").size(), 2u);
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// Must be used with a game running: EditSave sets the level in it and then quits it. Afterwards
// the test starts the game again itself.
class EditedSave : public GameTest {
 protected:
  // The save of a player at level 3, with some fields of "player/info" and counts of "player/items" written over.
  void EditSave(const Record& info, const std::map<std::string, Value>& counts) {
    // Levels count from 0 and the panel shows one more, so this one appears as "4" in the tests.
    SetLevel(3);
    Quit();
    Value state = *save.Load().state;
    Value collections = state["collections"];
    Value player = collections["player/info"].At(0);
    for (const auto& [field, value] : info.Fields()) player.Set(field, value);
    // The changed record goes back as a list of one, since the collection is a list even for the
    // single player.
    collections.Set("player/info", List{player});
    List items;
    for (Value item : collections["player/items"].Items()) {
      // Items without a new count are carried over as they were, and a name that the save does not
      // hold is passed over.
      if (const auto edited = counts.find(item["name"].Text()); edited != counts.end())
        item.Set("count", edited->second);
      items.Append(item);
    }
    collections.Set("player/items", items);
    ASSERT_TRUE(save.Write(state.Set("collections", collections)));
    // Set after quitting, so the log holds lines from the next start on and none from the play
    // that made the save.
    setup.engine.log_sink = [this](std::string_view line) { log.emplace_back(line); };
  }

  std::vector<std::string> log;
};

TEST_F(EditedSave, AbsurdCountsAreHeldToWhatPlayCanMakeAndTheLogSaysSo) {
  StartFreePlay();
  // The cases are a count below zero, one past the limit, a word, a fraction and a number written
  // as text. They are read as 0, 999999999, 0, 2 and 7.
  EditSave({}, {{"coin", -1e9}, {"diamond", 1e308}, {"wand", "lots"}, {"crystalball", 2.5}, {"homodifier", "7"}});
  StartGame();
  EXPECT_EQ(CountOf("coin"), 0);
  EXPECT_EQ(CountOf("diamond"), 999'999'999);
  EXPECT_EQ(CountOf("wand"), 0);
  EXPECT_EQ(CountOf("crystalball"), 2);
  EXPECT_EQ(CountOf("homodifier"), 7);
  EXPECT_EQ(TextOf("txt_int_panel_top_rgt_gold"), "0");
  EXPECT_EQ(TextOf("txt_int_panel_top_rgt_diamonds"), "999,999,999");
  // One line for each edited count, even for "7", whose value is kept.
  EXPECT_EQ(log.size(), 5u);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("-1000000000 of \"coin\", read as 0")));
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("1e+308 of \"diamond\", read as 999999999")));
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "4") << "the level was left alone";
}

TEST_F(EditedSave, ACurrentRoomThatThePackLacksIsToldAsItIsLeft) {
  StartFreePlay();
  EditSave(Record{{"current_room", "rm_nowhere"}}, {});
  StartGame();
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("\"rm_nowhere\" as the current room")));
}

TEST_F(EditedSave, ALevelBelowZeroAndExperienceBeyondAnyLevelAreBroughtIntoOneLevelsSpan) {
  StartFreePlay();
  EditSave(Record{{"level", -5}, {"experience", 1e18}, {"experience_max", -320}}, {});
  StartGame();
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "1");
  // The negative maximum becomes 80, and the experience is held to 79, one short of it, so loading
  // raises no level. The single point added below then does.
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_experience"), "79 / 80");
  // One line for each of the three fields.
  EXPECT_EQ(log.size(), 3u);
  // Play goes on from there as from any save.
  Core<core::Profile>().AddExperience(1);
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "2");
}

TEST_F(EditedSave, AMorphsCountBelowZeroAndItsGoalAtZeroAreHeldToWhatPlayMakes) {
  StartFreePlay();
  Quit();
  Value state = *save.Load().state;
  List morphs;
  for (Value morph : state["collections"]["player/morph"].Items()) {
    // Only this morph is altered; the others go back unchanged, so the two lines in the log both
    // belong to it.
    if (morph["name"] == "morph_flower") morph.Set("count", -3).Set("count_max", 0);
    morphs.Append(morph);
  }
  ASSERT_TRUE(save.Write(state.Set("collections", Value(state["collections"]).Set("player/morph", morphs))));
  setup.engine.log_sink = [this](std::string_view line) { log.emplace_back(line); };
  StartGame();
  const Value flower = Query(DbQuery::Find("player/morph:name").Like("morph_flower"));
  EXPECT_EQ(flower["count"], 0);
  EXPECT_EQ(flower["count_max"], 1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(EditedSave, APlayTimeBelowZeroOrBeyondALifetimeIsHeldToWhatPlayMakesAndSavedSo) {
  constexpr char kWatch[] = "watch_all_game_time_token";
  // 100 * 365.25 * 24 * 3600 is 3155760000 seconds, the figure that the second message names.
  constexpr double kCentury = 100 * 365.25 * 24 * 3600;
  const struct {
    double saved;
    double kept;
    const char* told;
  } cases[] = {{-1e12, 0, "-1000000000000 as the play time, read as 0"},
               {1e300, kCentury, "1e+300 as the play time, read as 3155760000"}};
  for (const auto& edit : cases) {
    SCOPED_TRACE(edit.saved);
    // The sink of the first pass is still in place on the second, so the log is emptied before
    // each, and the play before the edit must add no line.
    log.clear();
    StartFreePlay();
    Quit();
    Value state = *save.Load().state;
    Value watches = state["time"]["watches"];
    // Makes sure that the edit below changes a watch the game really keeps.
    ASSERT_TRUE(watches.Has(kWatch));
    watches.Set(kWatch, Value(watches[kWatch]).Set("elapsed", edit.saved));
    ASSERT_TRUE(save.Write(state.Set("time", Value(state["time"]).Set("watches", watches))));
    setup.engine.log_sink = [this](std::string_view line) { log.emplace_back(line); };
    StartGame();
    // The watch runs on from the value it was given, so a minute is allowed for the time since
    // loading.
    EXPECT_NEAR(engine().time_events().WatchTime(kWatch).value(), edit.kept, 60);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(edit.told)));
    Quit();
    // The corrected time is also what gets saved, so the next load does not meet the absurd one
    // again.
    EXPECT_NEAR((*save.Load().state)["time"]["watches"][kWatch]["elapsed"].Number(), edit.kept, 60);
  }
}

TEST_F(EditedSave, APlayTimeSavedStoppedCountsOnAsThePlayerPlays) {
  constexpr char kWatch[] = "watch_all_game_time_token";
  StartFreePlay();
  Quit();
  Value state = *save.Load().state;
  Value watches = state["time"]["watches"];
  ASSERT_TRUE(watches.Has(kWatch));
  // The watch is stored as stopped at 600 s, yet it must run once the game is loaded.
  watches.Set(kWatch, Value(watches[kWatch]).Set("elapsed", 600).Set("running", false));
  ASSERT_TRUE(save.Write(state.Set("time", Value(state["time"]).Set("watches", watches))));
  StartGame();
  const double started = engine().time_events().WatchTime(kWatch).value();
  player.Wait(5);
  // Comparing two readings leaves out the time that loading took.
  EXPECT_NEAR(engine().time_events().WatchTime(kWatch).value() - started, 5, 0.5);
}

TEST_F(EditedSave, WithNoRecordOfThePlayerLeftTheGameBeginsAnew) {
  StartFreePlay();
  GiveItem("coin", 1234);
  Quit();
  Value state = *save.Load().state;
  // A text stands where the list of players belongs, so no record can be read and the whole start
  // is that of a new player.
  ASSERT_TRUE(save.Write(state.Set("collections", Value(state["collections"]).Set("player/info", "lots"))));
  StartGame();
  EXPECT_TRUE(game().core().IsNewPlayer());
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "1");
  EXPECT_EQ(Query(DbQuery::Find("player/info"))["name"], "Seeker");
}

TEST_F(EditedSave, AnOrdinarySaveIsLeftAsItIs) {
  StartFreePlay();
  // Nothing is overwritten here, yet the save goes through the same rewriting. This shows that the
  // lines logged in the other tests come from their edits.
  EditSave({}, {});
  StartGame();
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "4");
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty log.
  EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace curio::test
