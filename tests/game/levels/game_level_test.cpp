/*
 * Boots the game level inside a simulated application and checks what comes of it: loading screen,
 * saving, restarts, seasonal events, the notch and the unlocking of everything. Device settings
 * and replaced content go in before the launch, then time passes either through the player or
 * through single ticks of the game. Results are read from the scene, from the messages sent and
 * from the stored records. Lists from Watch fill as messages arrive, so a test takes them before
 * the step that it observes.
 */
#include <gmock/gmock.h>

#include "core/core.h"
#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/network.h"
#include "game/levels/application_test.h"
#include "game/levels/event_calendar.h"
#include "game/levels/game/loading_screen.h"
#include "game/levels/game/unlock_everything.h"
#include "game/levels/notch.h"
#include "game/ports/hud.h"
#include "game/ports/interface.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/common.h"
#include "game/runtime/event_bus.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr Seconds kBootStep = 0.0171;

class GameLevelTest : public ApplicationTest {
 protected:
  // To the moment that the game level has started and no step has run.
  void BeginBoot() {
    LaunchIntoMenu();
    ASSERT_TRUE(player.WaitUntil([this] { return Find("tmr_load_mod").Exists(); }));
  }
  // Ticks the game directly instead of waiting through the player, so that a test knows exactly
  // how many steps have run.
  void RunSteps(int count) {
    for (int i = 0; i < count; ++i) game().Tick(kBootStep);
  }
  // Marks the event as running by writing its record, whatever the dates in the calendar say. The
  // record is keyed by name, so a second call for one event changes it instead of adding another.
  void BeginEvent(const char* name) {
    engine().documents().Upsert("player/events:name", name, Record{{"isActive", true}});
  }

  // The result of Find is dereferenced unchecked, so the loading module must already be there.
  levels::LoadingScreen& loading() const { return *context().modules().Find<levels::LoadingScreen>("loading"); }
  std::string Progress() const { return Find("txt_loading_progress_bar2").properties().params[0]; }
  // Reads the last child, so at least one picture must hang under the object when this is called.
  std::string Picture() const { return Find("obj_loading_back").Children().back().resource(); }
};

// The step counts add up: 1, 100, 111, 112, 115 and 116. Completion of the level is announced in
// step 112, the bar reads 100 after step 115, and the request to hide the screen follows in step
// 116.
TEST_F(GameLevelTest, BootsInOneHundredAndFifteenSteps) {
  BeginBoot();
  const std::vector<Value>& completions = Watch("loading:complete");
  RunSteps(1);
  EXPECT_EQ(Progress(), "1");
  RunSteps(99);
  EXPECT_EQ(Progress(), "87");
  RunSteps(11);
  EXPECT_TRUE(Sent("Event_Level_LoadingComplete").empty());
  RunSteps(1);
  EXPECT_EQ(Sent("Event_Level_LoadingComplete").size(), 1u);
  RunSteps(3);
  EXPECT_EQ(Progress(), "100");
  EXPECT_TRUE(Sent("Event_Loading_Hide").empty());

  RunSteps(1);
  EXPECT_EQ(Sent("Event_Loading_Hide").size(), 1u);
  EXPECT_FALSE(Find("tmr_load_mod").Exists() || Find("spr_loading_back_1").Exists());
  // Hiding takes time: the screen still counts as loading 0.25 seconds after the request and is
  // done by 0.35, when the completion message has come exactly once.
  player.Wait(0.25);
  EXPECT_FALSE(loading().IsLoadingComplete());
  EXPECT_TRUE(completions.empty());
  player.Wait(0.1);
  EXPECT_TRUE(loading().IsLoadingComplete());
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_FALSE(Find("obj_loading").IsOnScreen());
}

TEST_F(GameLevelTest, TheBarFollowsValidUpdatesAndThePicturesTakeTurns) {
  BeginBoot();
  // Without its timer the boot no longer advances, so the bar moves only by the calls below.
  Find("tmr_load_mod").Delete();
  loading().BarUpdate({50, 100});
  // A value above its maximum is ignored: the bar stays where 50 of 100 put it.
  loading().BarUpdate({101, 100});
  const std::string first = Picture();
  player.Wait(10);
  EXPECT_EQ(Find("grd_loading_progress_bar_fill").x(), -261.5);
  EXPECT_EQ(Picture(), first);

  // Time alone changes no picture, as the ten seconds above show; it takes another valid update.
  // Changes 1 to 4 show something other than the first picture and change 5 brings it back, so
  // five pictures take turns. By 4.1 seconds the outgoing one is gone, which leaves a single
  // child.
  for (int change = 1; change <= 5; ++change) {
    loading().BarUpdate({50, 100});
    player.Wait(4.1);
    EXPECT_EQ(Picture() == first, change == 5);
    EXPECT_EQ(Find("obj_loading_back").Children().size(), 1u);
  }
}

TEST_F(GameLevelTest, ASecondBootLeavesNothingOfTheFirst) {
  StartFreePlay();
  // Counted while the first boot is fully up. The second may end with fewer objects or
  // subscriptions but not with more, so anything left over from the first would show as growth.
  const std::size_t objects = engine().scene().object_count();
  const std::size_t subscriptions = engine().messages().SubscriptionCount();
  const std::vector<Value>& farewells = Watch("unsubscribe");

  cmn().levels().LevelSwitch("level1");
  EXPECT_EQ(farewells.size(), 1u);
  // Half a second into the new boot the completion flag must be down again and a picture up; a
  // flag kept from the first boot would let PlayThroughLoading prove nothing.
  player.Wait(0.5);
  EXPECT_FALSE(loading().IsLoadingComplete());
  EXPECT_FALSE(Find("obj_loading_back").Children().empty());
  PlayThroughLoading();
  EXPECT_TRUE(loading().IsLoadingComplete());
  EXPECT_LE(engine().scene().object_count(), objects);
  EXPECT_LE(engine().messages().SubscriptionCount(), subscriptions);
}

TEST_F(GameLevelTest, ASavedRoomThatThePackLacksStartsWhereANewGameDoes) {
  // The first two saved names fall back to the room of a new game. The third is kept, which shows
  // that the fallback is not simply taken for every save.
  const std::pair<const char*, const char*> cases[] = {
      {"../../../../../etc/passwd", "rm_intro1"}, {"ho_carriage", "rm_intro1"}, {"rm_intersection", "rm_intersection"}};
  for (const auto& [saved, shown] : cases) {
    SCOPED_TRACE(saved);
    // The name is captured by value because the callback runs later, within StartGame, before the
    // game reads the current room.
    BeforeStart([this, saved] { Query(DbQuery::UpdateAll("player/info", Record{{"current_room", saved}})); });
    StartGame();
    player.Wait(1);
    EXPECT_EQ(CurrentRoom(), shown);
  }
}

TEST_F(GameLevelTest, AFailedSaveIsToldOnceAndTriedAgainUntilItGoesThrough) {
  StartFreePlay();
  save.SetWritesFail(true);
  Send("Command_Application_Save");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"),
            "Your game could not be saved in memory: the disk is full. Play goes on, and the game tries again by "
            "itself.");
  ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_common_information_bot_close"));
  player.Wait(1);

  // The second failure belongs to the same run of failures as the first, so no new box may open
  // over the game.
  Send("Command_Application_Save");
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "") << "once a run of failures";
  save.SetWritesFail(false);
  // No save command is sent after writing works again. Waiting one second past the retry interval
  // leaves the game's own retry as what clears the problem.
  player.Wait(core::kSaveRetry + 1);
  EXPECT_EQ(save.LastProblem(), "") << "tried again by itself";
}

TEST_F(GameLevelTest, ASaveOfWhichNothingIsLeftSaysWhereItsFilesAreKept) {
  // Marked before the launch, because the notice comes from reading the save at the start.
  save.MarkLost("/srv/saves/curio");
  LaunchIntoMenu();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"),
            "Your saved game could not be read, nor its copy, so a new game begins. The damaged files are kept in "
            "/srv/saves/curio.");
}

TEST_F(GameLevelTest, TheGameCanReturnToTheMenuAndStartAgain) {
  StartFreePlay();
  cmn().levels().RestartGame("menu");
  player.Wait(0.1);
  EXPECT_EQ(CurrentRoom(), "rm_menu");
  PlayThroughLoading();
  EXPECT_TRUE(loading().IsLoadingComplete());
}

TEST_F(GameLevelTest, ASeasonalEventBringsItsPicturesItsMusicAndTheAlbumButton) {
  LaunchIntoMenu();
  // The event must be running before the loading screen appears, since the very first picture is
  // already expected to be a seasonal one.
  BeginEvent("christmas");
  ASSERT_TRUE(player.WaitUntil([this] { return Find("tmr_load_mod").Exists(); }));
  EXPECT_THAT(Picture(), testing::HasSubstr("/christmas/"));

  // The main theme is asked for by its usual name, and the event's theme is what reaches the sound
  // output.
  Service<AudioChannels>().PlayAudio(AudioType::kMus, kMainMusic);
  EXPECT_THAT(tracks.Take(), ElementsAre("play assets/content/audio/aud_christmas_theme_mus"));

  std::vector<std::string> added;
  // Replaces the port's operation with a recorder. The row is dereferenced, so the album button
  // has to come with one.
  Int<HudOperations>().PanelButtonsAddButton = [&](const std::string& button, int column, std::optional<int> row) {
    added.push_back(Concat(button, ' ', column, ' ', *row));
  };
  // Sent twice on purpose: the button is expected once, so opening the panel again must not add a
  // second.
  bus().CallInstantEventHandler("interface:panel_buttons_preopen");
  bus().CallInstantEventHandler("interface:panel_buttons_preopen");
  EXPECT_THAT(added, ElementsAre("int_button_album 3 3"));
}

TEST_F(GameLevelTest, TheCheatPanelKeepsClearOfTheNotch) {
  UseDevice("iphonex");
  BeginBoot();
  // The test puts up its own object under the panel's name before loading ends, so it is there to
  // be moved on completion. Turning the device to LandscapeRight then takes the panel from 182 to
  // 50.
  const Object panel = engine().scene().Create(Kind::kPlain, "cheater");
  PlayThroughLoading();
  EXPECT_EQ(panel.x(), 182);
  bus().CallInstantEventHandler("interface:orientation", Record{{"orientation", "LandscapeRight"}});
  EXPECT_EQ(panel.x(), 50);
}

TEST_F(GameLevelTest, TheCheatPanelStandsClearOfTheNotchFromItsLoadingOn) {
  UseDevice("iphonex");
  setup.engine.device.developer = true;
  BeginBoot();
  ASSERT_TRUE(player.WaitUntil([this] { return Find("cheater").Exists(); }));
  // Ensures that the position below is the one given while loading still runs. Once loading is
  // complete, a further 50 is added to the notch depth.
  EXPECT_TRUE(Sent("Event_Level_LoadingComplete").empty());
  EXPECT_EQ(Find("cheater").x(), Int<InterfaceOperations>().GetNotchDepth());
  PlayThroughLoading();
  EXPECT_EQ(Find("cheater").x(), Int<InterfaceOperations>().GetNotchDepth() + 50);
}

TEST_F(GameLevelTest, TheLevelCanBeShrunkIntoTheSafeArea) {
  UseDevice("iphonex", Size{2000, 1000});
  // On a screen of 2000 by 1000 these margins leave 1800 by 950. The room's origin therefore lands
  // at (100, 0), its far corner (1024, 768) at (1900, 950), and the right-hand bound covers the
  // strip from 1900 to 2000.
  setup.engine.device.safe_areas = SafeAreas{.left = 100, .right = 100, .bottom = 50};
  LaunchIntoMenu();
  Service<levels::Notch>().AdadpInterfaceToIPhone();
  EXPECT_EQ(Find("rm_menu").ScreenPosition(), (Vec2{100, 0}));
  EXPECT_LT(Distance(Find("rm_menu").ToScreen({1024, 768}), {1900, 950}), 0.001);
  EXPECT_EQ(Find("spr_safe_area_bound_2").ScreenBounds(), (Rect{1900, 0, 100, 1000}));
}

TEST_F(GameLevelTest, EachSaveCallbackRunsOnceAndAFailureIsNotCalledSuccess) {
  StartFreePlay();
  std::vector<Value> results;
  const auto save_game = [&] {
    cmn().levels().SaveGame([&](const Value& saved) { results.push_back(saved["result"]); });
  };
  save_game();
  save_game();
  // Callbacks are not run inside SaveGame but a moment later, so nothing has arrived yet even
  // after two requests. Both then get their own answer, and the third request, made while writing
  // fails, gets false.
  EXPECT_TRUE(results.empty());
  player.Wait(0.1);
  save.SetWritesFail(true);
  save_game();
  player.Wait(0.1);
  EXPECT_THAT(results, ElementsAre(Value(true), Value(true), Value(false)));
}

TEST_F(GameLevelTest, ARestartKeepsThePlayerAndForgetsTheRun) {
  StartFreePlay();
  // Sets the state of the run that the restart has to drop; the checks below make sure that both
  // flags are up beforehand, or their being down afterwards would mean nothing.
  Send("Event_Logic_ModifierEnd", Record{});
  EXPECT_TRUE(context().RunService<Common>().IsFirstInstall());
  EXPECT_TRUE(context().RunService<Common>().need_check_amulet());
  const std::int64_t user = engine().network().user_id();
  GiveItem("coin", 777);

  cmn().levels().RestartApplication();
  player.Wait(0.1);
  EXPECT_EQ(CurrentRoom(), "rm_intro");
  PlayThroughLoading();
  EXPECT_EQ(CountOf("coin"), 777);
  EXPECT_EQ(engine().network().user_id(), user);
  // Common is looked up afresh instead of being held in a reference across the restart.
  EXPECT_FALSE(context().RunService<Common>().IsFirstInstall());
  EXPECT_FALSE(context().RunService<Common>().need_check_amulet());
}

TEST_F(GameLevelTest, TheCalendarGoesByTheLocalClock) {
  const auto event = [](const char* name, const char* begin, const char* end) {
    return Record{{"name", name}, {"begin", begin}, {"end", end}};
  };
  content.Replace("events", List{event("fair", "2030-01-02 00:00:00", "2030-01-03 00:00:00"),
                                 event("feast", "2030-01-02 00:00:00", "2030-01-04 00:00:00")});
  // Local time is an hour ahead of UTC, so local midnight is 23:00 UTC. A calendar that went by
  // UTC would still answer no_events in the second case.
  setup.engine.utc_offset = 3600;
  BeginBoot();
  levels::EventCalendar calendar(context());
  // Asked before the database is ready, this calendar keeps its answer of no_events throughout,
  // while the other one, first asked afterwards, follows the clock.
  levels::EventCalendar impatient(context());
  EXPECT_EQ(impatient.GetCurrentEvent(), "no_events");
  Send("Event_Db_Ready");

  Clock& clock = engine().clock();
  // Both events begin at the same moment and the one listed first wins. An end is exclusive: at
  // midnight on the 3rd the fair is over and the feast, which runs a day longer, takes its place.
  for (const auto& [time, name] : {std::pair{"2030-01-01 23:59:59", "no_events"},
                                   {"2030-01-02 00:00:00", "fair"},
                                   {"2030-01-03 00:00:00", "feast"}}) {
    // Adds the distance from the present local time to the offset already set. With an offset of
    // 20 and a clock at 100, a target of 150 gives 20 + 150 - 100 = 70, which moves the clock on
    // by 50.
    clock.SetDebugOffset(clock.debug_offset() + *ParseDateTime(time) - clock.LocalNow());
    EXPECT_EQ(calendar.GetCurrentEvent(), name);
    EXPECT_EQ(impatient.GetCurrentEvent(), "no_events");
  }
}

TEST_F(GameLevelTest, UnlockingEverythingPlaysOutTheQuests) {
  const auto action = [](const char* kind, const char* name) { return Record{{"action", kind}, {"name", name}}; };
  content.Replace(
      "quests", List{Record{{"name", "qst_quest"}},
                     Record{{"name", "qst_tour"},
                            {"on_start", List{action("offer_object", "chr_vampire"), action("own_object", "rm_a")}},
                            {"on_complete", List{action("unlock_item", "moonstone"), action("own_object", "rm_b")}}}});
  Launch();
  engine().documents().RegisterReadonly({"assets/content/database/quests"});
  // Emptied first, so that the exact lists compared below hold only what UnlockEverything writes.
  for (const char* collection : {"player/map", "player/quests_completed"}) Query(DbQuery::DeleteAll(collection));
  levels::UnlockEverything(engine().documents());

  EXPECT_EQ(Query(DbQuery::FindAll("player/quests_completed").Select("name")), Value(List{"qst_tour"}));
  // Objects come from on_start: an offered one is recorded as unavailable, an owned one as owned.
  // The own_object in on_complete leaves no record of rm_b, whereas the unlock_item beside it does
  // take effect.
  EXPECT_EQ(Query(DbQuery::FindAll("player/map:name").Fields({"name", "state"})),
            Value(List{Record{{"name", "chr_vampire"}, {"state", "MOS_Unavailable"}},
                       Record{{"name", "rm_a"}, {"state", "MOS_Owned"}}}));
  EXPECT_TRUE(Query(DbQuery::Find("player/items:name").Like("moonstone"))["unlocked"].Flag());
}

}  // namespace
}  // namespace curio::test
