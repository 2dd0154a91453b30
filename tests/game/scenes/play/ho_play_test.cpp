/*
 * Plays whole hidden-object rounds through the player's taps and checks what the panels, the
 * clock, the requests and the rooms show afterwards. A test enters a scene through the fixture,
 * replaces a dialog handler, watches an event or prepares an answer where it needs one, and then
 * taps items and waits for their flights. Dialog handlers and watches have to be in place before
 * the action that fires them. The cases cover winning, pausing, leaving, refused requests,
 * tournament scenes and entry from the player room.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "engine/time_events.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/play_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kLeaveYes[] = "btn_int_dialog_common_confirmation_bot_close";
constexpr char kLeaveNo[] = "btn_int_dialog_common_confirmation_top_exit";

class HoPlayTest : public InScene<GameTest> {
 protected:
  // Gives -1 when no watch of that name exists, which no running clock can show.
  Seconds PlayTime() const { return engine().time_events().WatchTime("ho_timer").value_or(-1); }
  std::string TaskOf(const std::string& item) const { return "tsk_" + play().items().GetTaskData(item)->itm; }

  // Reads the rolling columns; one that rests above its 0 shows its largest digit.
  std::string ClockReading() const {
    // The result has five digits, one for the hours and two each for minutes and seconds, so 59:58
    // reads as 05958. The column h1 is not read; its text only lends the row height.
    std::string reading;
    for (const char* digit : {"h2", "m1", "m2", "s1", "s2"}) {
      const double rows = -Find(Concat("obj_int_ho_timer_", digit)).y() / Find("txt_int_ho_timer_h1").style().size;
      // With rows 40 high, a y of -120 is row 3. A column at y 0 gives a negative zero, which
      // std::abs turns into a plain 0. A positive y means the wrap-around row: 5 for the tens
      // columns m1 and s1, 9 for the others.
      reading += FormatNumber(rows >= 0 ? std::abs(rows) : digit[1] == '1' ? 5 : 9);
    }
    return reading;
  }
};

TEST_F(HoPlayTest, FindingEverythingWinsOnceTheLastFlightHasEnded) {
  StartIn();
  std::optional<HoResult> result;
  // The recorder takes the place of the win dialog. It writes to a local by reference, so it must
  // not be called after the test body has ended.
  Int<SceneOperations>().DialogHoWinShow = [&](const std::string&, const HoResult& shown) { result = shown; };
  const auto& finished = Watch("interface:ho_finish");
  // Eight items are needed but six are listed at a time, so two tasks wait for a slot.
  EXPECT_THAT(play().GetAvailableItemsList(), SizeIs(6));

  FindAll();

  ASSERT_TRUE(result);
  EXPECT_EQ(TextOf("txt_int_taskpanel_header"), "Found 8 of 8");
  EXPECT_EQ(TextOf("txt_int_ho_panelscore_exp"), "1,500");
  EXPECT_EQ(result->items_count, 8);
  EXPECT_EQ(result->level_exp, 0);
  EXPECT_EQ(result->level_new_exp, result->exp + result->exp_bonus);
  EXPECT_THAT(finished, ElementsAre(Value("ho_carriage")));
  EXPECT_EQ(Query(DbQuery::Find("player/ho:name").Like("ho_carriage"))["mode"].Text(), "empty");
}

TEST_F(HoPlayTest, RewardsOfOneNameAreMerged) {
  StartIn();
  std::vector<HoReward> rewards;
  Int<SceneOperations>().DialogHoWinShow = [&](const std::string&, const HoResult& won) { rewards = won.reward_items; };
  const auto reward = [](const char* name, int count) { return Record{{"name", name}, {"count", count}}; };
  bus().CallInstantEventHandler(
      "interface:ho_complete",
      Record{{"reward_items", List{reward("wand", 1), reward("feather", 2), reward("wand", 3)}}});
  // The wands add up to 1 + 3 = 4 and keep the place of their first entry, before the feathers.
  EXPECT_THAT(rewards, ElementsAre(HoReward{"wand", 4, "assets/content/items/wand"},
                                   HoReward{"feather", 2, "assets/content/items/feather"}));
}

TEST_F(HoPlayTest, WaitingTasksTakeTheSlotsInTheOrderInWhichTheyAreFreed) {
  StartIn();
  const std::vector<std::string> first = play().GetAvailableItemsList();
  // Slot 5 is freed half a second before slot 2, so the order of freeing differs from the order of
  // the slots.
  player.Tap(first[4]);
  player.Wait(0.5);
  player.Tap(first[1]);
  const std::vector<std::string> next = play().GetAvailableItemsList();
  // The two waiting tasks join the end of the list at once, as next[4] and next[5], but cannot be
  // tapped until they stand in a slot.
  EXPECT_FALSE(player.CanTap(next[4]));

  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(next[4]); }));
  EXPECT_FALSE(player.CanTap(next[5]));
  // The exit stays blocked while the second item is still flying, and opens again once both slots
  // are filled.
  EXPECT_FALSE(player.CanTap("btn_int_ho_timer_exit"));
  player.Wait(1);
  EXPECT_EQ(Find("txt_int_taskpanel_task_5").text(), TaskOf(next[4]));
  EXPECT_EQ(Find("txt_int_taskpanel_task_2").text(), TaskOf(next[5]));
  EXPECT_TRUE(player.CanTap("btn_int_ho_timer_exit"));
}

TEST_F(HoPlayTest, OnArrivalOnlyTheSlotFadesAndTheFlownItemStaysWhole) {
  StartIn();
  const std::string item = play().GetAvailableItemsList()[0];
  // Six tasks are listed, so when slots 1 to 5 do not match, the loop stops at 6, the one that is
  // left.
  int slot = 1;
  while (slot < 6 && Find(Concat("txt_int_taskpanel_task_", slot)).text() != TaskOf(item)) ++slot;
  const Object text = Find(Concat("txt_int_taskpanel_task_", slot));
  const Object carrier = Find(Concat("fly_", GetObjectName(item)));
  player.Tap(item);
  ASSERT_TRUE(carrier.Exists());
  ASSERT_TRUE(player.WaitUntil([&] { return text.alpha() < 0.5; }));
  // Checked while the slot's text is already more than half faded, so a carrier that faded along
  // with it would show here.
  EXPECT_EQ(carrier.alpha(), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return !carrier.Exists(); }));
}

TEST_F(HoPlayTest, ARefusedItemCanBeTappedAgainAndARefusedWinCanBeLeft) {
  UseDevice("android");
  StartIn();
  // The refusal serves a single request. FindAll below starts from the first listed item again,
  // and its taps are answered in the usual way.
  AnswerOnce("Request_Logic_TryCollectHoItem", Record{{"result", false}});
  player.Tap(FirstListed());
  EXPECT_EQ(TextOf("txt_int_taskpanel_header"), "Found 0 of 8");

  AnswerOnce("Request_Logic_TryCompleteHo", Record{{"result", false}});
  FindAll();
  // The refused win is not asked for again by itself, and no window is left over the scene to
  // block the exit.
  EXPECT_THAT(Sent("Request_Logic_TryCompleteHo"), SizeIs(1));
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.CanTap("btn_int_ho_timer_exit"));
  player.PressBack();
  player.TapWhenReady(kLeaveYes);
  player.Wait(3);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

TEST_F(HoPlayTest, APauseHoldsTheClockAndTheComboAndCoversTheScene) {
  StartIn();
  player.Tap(FirstListed());
  player.TapWhenReady("btn_int_ho_timer_pause");
  const Seconds time = PlayTime();
  const double bar = Find("grd_int_ho_panelscore_multiplier_bar_fill").x();
  player.Wait(20);
  EXPECT_EQ(PlayTime(), time);
  EXPECT_EQ(Find("grd_int_ho_panelscore_multiplier_bar_fill").x(), bar);
  EXPECT_FALSE(player.CanTap(FirstListed()));
  EXPECT_FALSE(player.CanTap("btn_int_toolspanel_hint"));

  player.Tap("obj_int_ho_pause");
  player.TapWhenReady(FirstListed());
  // The second find still raises the multiplier although 20 seconds went by, because the pause
  // held the combo. The 7.1 seconds after it run unpaused and let the combo lapse.
  EXPECT_EQ(TextOf("txt_int_ho_panelscore_multiplier_count"), "2");
  player.Wait(7.1);
  EXPECT_EQ(TextOf("txt_int_ho_panelscore_multiplier_count"), "1");

  // Pauses do not stack: after two of them the first resume must already make the items tappable,
  // and a second resume changes nothing.
  for (const bool pause : {true, true, false, false}) {
    Send("Command_Logic_HoSetPause", Record{{"pause", pause}});
    player.Wait(0.5);
    EXPECT_EQ(player.CanTap(FirstListed()), !pause);
  }
}

TEST_F(HoPlayTest, ASilentPauseHoldsTheClockWithoutTheVeil) {
  StartIn();
  play().PauseActivate(true, /*silent=*/true);
  const Seconds time = PlayTime();
  player.Wait(2);
  EXPECT_EQ(PlayTime(), time);
  EXPECT_FALSE(IsShown("obj_int_ho_pause"));
}

TEST_F(HoPlayTest, ASceneAnimationTakesInputAgainOnlyWhenItIsRewound) {
  StartIn();
  // ClickAnim is given only "door"; the object carries the scene's name in between.
  const Object door = engine().scene().Create(Kind::kAnimation, "anm_ho_carriage_door", "obj_ho_carriage");
  // The rewind comes first and ends with input on, so the forward run starts from a tappable door
  // and shows that its input is switched off and stays off.
  for (const bool reverse : {true, false}) {
    bool ended = false;
    play().ClickAnim("door", reverse, [&ended] { ended = true; });
    EXPECT_FALSE(door.input());
    ASSERT_TRUE(player.WaitUntil([&ended] { return ended; }));
    EXPECT_EQ(door.input(), reverse);
  }
}

TEST_F(HoPlayTest, LeavingAsksFirstAndEarnsNothing) {
  StartIn();
  player.Tap("btn_int_ho_timer_exit");
  player.TapWhenReady(kLeaveNo);
  // An item is found between the two questions, so there is progress that the zero after entering
  // again can show as dropped.
  player.TapWhenReady(FirstListed());
  player.TapWhenReady("btn_int_ho_timer_exit");
  player.TapWhenReady(kLeaveYes);
  player.Wait(2);

  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_THAT(Sent("Event_Logic_NewReward"), IsEmpty());
  EXPECT_FALSE(IsShown("obj_int_taskpanel"));
  Enter();
  EXPECT_EQ(TextOf("txt_int_taskpanel_header"), "Found 0 of 8");
  EXPECT_TRUE(player.CanTap(FirstListed()));
}

// The back key over the question does what its exit button does: straight back to the search, with no pause between.
TEST_F(HoPlayTest, TheBackKeyDeclinesToGiveUpAsTheExitButtonDoes) {
  UseDevice("android");
  StartIn();
  // The map is sorted by its keys, so the back key is tried before the exit button. Both run in
  // the same play, and the second pass can only start if the first one led back to the search.
  const std::map<std::string, std::function<void()>> declines = {{"exit button", [this] { player.Tap(kLeaveNo); }},
                                                                 {"back key", [this] { player.PressBack(); }}};
  for (const auto& [way, decline] : declines) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(player.TapWhenReady("btn_int_ho_timer_exit"));
    ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
    decline();
    player.Wait(1);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_FALSE(IsShown("obj_int_ho_pause"));
    EXPECT_TRUE(player.CanTap(FirstListed()));
  }
}

TEST_F(HoPlayTest, TheBackKeyDuringAFlightLeavesTheSceneWhole) {
  UseDevice("android");
  StartIn();
  const std::string item = FirstListed();
  // The flight moves the item, so its resting place is noted before the tap.
  const Vec2 home = Find(item).position();
  player.Tap(item);
  player.PressBack();
  player.TapWhenReady(kLeaveYes);
  player.Wait(3);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_EQ(Find(item).position(), home);
  Enter();
  // A flight blocks the exit button, so one left over from the abandoned play would show here.
  EXPECT_TRUE(player.CanTap("btn_int_ho_timer_exit"));
}

TEST_F(HoPlayTest, TheClockRollsOverIntoHours) {
  StartIn();
  // Puts the clock 3.3 seconds before the full hour, so that the test need not wait an hour for
  // the rollover.
  engine().time_events().StartWatch("ho_timer", 3596.7);
  ASSERT_TRUE(player.WaitUntil([&] { return ClockReading() == "05958"; }));
  EXPECT_FALSE(Find("txt_int_ho_timer_h2").visible());
  ASSERT_TRUE(player.WaitUntil([&] { return ClockReading() == "10000"; }));
  EXPECT_TRUE(Find("txt_int_ho_timer_h2").visible());

  scenes::PlayClockOf(context()).SetTime(75);
  player.Wait(3);
  // 75 seconds are 1:15; the wait gives the columns time to roll there.
  EXPECT_EQ(ClockReading(), "00115");
}

TEST_F(HoPlayTest, ATournamentSceneKeepsItsTasksAndCountsChipsAndWrongTaps) {
  StartFreePlay();
  const auto& started = Watch("interface:ho_start");
  EnterTourney();
  EXPECT_EQ(started.at(0)["from"].Text(), "tourney");
  EXPECT_FALSE(IsShown("btn_int_ho_timer_info"));
  const std::vector<std::string> tasks = play().GetAvailableItemsList();
  player.Tap("btn_int_ho_timer_exit");
  player.TapWhenReady(kLeaveYes);
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "int_tourney");

  EnterTourney();
  // The tasks of the first entry come back on the second one, and the single save request shows
  // that they were not drawn and saved anew.
  EXPECT_EQ(play().GetAvailableItemsList(), tasks);
  EXPECT_THAT(Sent("Request_Tournament_SaveHOItems"), SizeIs(1));
  HoTourneyResult result;
  Int<SceneOperations>().DialogHoTourneyWinShow = [&](const std::string&, const HoTourneyResult& won) { result = won; };
  for (const std::string& chip : play().GetAvailableChips()) player.Tap(chip);
  for (int miss = 0; miss < 4; ++miss) player.TapAt({700, 200});
  FindAll();
  EXPECT_EQ(result.chip_collected, 3);
  // Four misses at 75 percent fit twelve hits among sixteen counted taps.
  EXPECT_EQ(result.accuracy, 75);

  bus().CallInstantEventHandler("tourney:change_tournament");
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "int_tourney_top");
}

TEST_F(HoPlayTest, APlayerRoomPlayHasNoModeAndLeadsBackThere) {
  StartFreePlay();
  Enter("ho_hidingplace");
  // The scene is entered in the usual way first, then closed and shown again with the player room
  // as its origin; the exit must lead to where this second showing came from.
  play().Exit();
  play().Hide();
  play().Show(PlayOrigin::kPlayerRoom);
  EXPECT_TRUE(play().IsCallPlayerRoom("ho_hidingplace"));
  player.TapWhenReady("btn_int_ho_timer_exit");
  player.TapWhenReady(kLeaveYes);
  player.Wait(2);
  // Nothing was found, yet a completion request is expected, since leaving sends one as well. The
  // field has to be absent, not merely empty, and at(0) throws if no request was sent.
  EXPECT_FALSE(Sent("Request_Logic_TryCompleteHo").at(0).Has("mode"));
  EXPECT_EQ(CurrentRoom(), "int_player_room");
}

}  // namespace
}  // namespace curio::test
