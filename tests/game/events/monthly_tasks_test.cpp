/*
 * Plays the monthly tasks through the interface and checks both what the dialog shows and what the
 * core holds. A test starts the game on a chosen day, may move the player to another task with
 * PutOnTask, opens the dialog and taps its cells and buttons; Held then reads the programme back
 * from the player's documents. Tasks are counted from 1 in cells and in PutOnTask, but from 0 in
 * current_task, taskIdx and the tasks list. Settings of the device and the clock go before the
 * start, and watches go before the action whose events they count.
 */
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "core/progress.h"
#include "game/events/monthly_fixture.h"
#include "game/runtime/cmn.h"

namespace curio::test {
namespace {

class MonthlyTasksTest : public WithMonthlyTasks<GameTest> {
 protected:
  // Opens the avatar chooser from the monthly tasks on that device.
  void OpenChooserOn(std::string_view device, Size screen) {
    // The device must be set before StartOnDay starts the game. A failed assertion here leaves
    // only this helper, so callers in a loop wrap it in ASSERT_NO_FATAL_FAILURE.
    UseDevice(device, screen);
    StartOnDay(3, {"monthly_quest", "change_monthly_avatars"});
    ASSERT_TRUE(OpenMonthlyTasks());
    player.Tap("btn_int_dialog_monthly_tasks_mid_reward_editing_3");
    ASSERT_TRUE(WaitForWindow("int_dialog_avatars"));
  }
};

TEST_F(MonthlyTasksTest, ShowsTheMonthInAGridThatLocksTheDaysToCome) {
  StartOnDay(8);
  PutOnTask(5);
  const auto& shows = Watch("interface:monthly_tasks_show");
  ASSERT_TRUE(OpenMonthlyTasks());

  EXPECT_EQ(shows.size(), 1u);
  // Cells stand 80 apart, eight to a row: task 10 is second in the second row, at -280 + 80 = -200
  // and -120 + 80 = -40. The last row has only six and is centred, so it begins one cell further
  // in: task 25 stands at -200 rather than -280, and task 30 at -200 + 5 * 80 = 200.
  for (const auto& [task, place] : {std::pair{1, Vec2{-280, -120}},
                                    {10, Vec2{-200, -40}},
                                    {20, Vec2{-40, 40}},
                                    {25, Vec2{-200, 120}},
                                    {30, Vec2{200, 120}}}) {
    EXPECT_EQ(Find(Cell(task)).position(), place) << task;
  }
  // The lock follows the day and not the player's progress: on day 8 the first locked task is 9,
  // though the current one is 5.
  EXPECT_EQ(events().MonthlyTasksGetLockedTaskObj(), Cell(9));
  EXPECT_TRUE(Find("spr_int_dialog_monthly_tasks_mid_task_icon_1_1").Exists());
  // With task 5 current, four are done, and the first reward asks for ten.
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_progress_bar_slider"), "4/10");
  EXPECT_EQ(Find("obj_int_dialog_monthly_tasks_mid_progress_bar_crop").crop()->w, 89);
  EXPECT_EQ(Find("spr_int_dialog_monthly_tasks_mid_progress_bar_marker_30").x(), 646);
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_reward_desc_2"), "After task 20");
  EXPECT_TRUE(events().MonthlyTasksShowed());

  player.Tap("btn_int_dialog_monthly_tasks_top_exit");
  player.Wait(0.4);
  EXPECT_FALSE(events().IsDialogMonthlyTasksShowed());
  EXPECT_EQ(TopWindow(), "");
}

// The pack's three programmes follow one another and come round again: a game left running into the next round finds
// its first programme begun, as a game started then would.
TEST_F(MonthlyTasksTest, AGameLeftRunningPastThePacksLastProgrammeDealsTheFirstAgain) {
  setup.engine.start_time = 1'774'958'400;  // 2026-03-31 12:00, the last day of the pack's first round
  // StartOnDay would put a single programme in place of the pack's own, so the game is started
  // directly and keeps all three with their dates.
  StartAtLevel(20, {"monthly_quest"});
  EXPECT_EQ(Held()["name"], "month_lion");
  SkipTime(kSecondsPerDay);
  EXPECT_EQ(Held()["name"], "month_owl");
  EXPECT_EQ(Held()["current_task"].Int(-1), 0);
}

// The programme begins at the start of the game whatever the player's level; its notice waits for the level.
class MonthlyNoticeLevelTest : public MonthlyTasksTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(MonthlyNoticeLevelTest, TheNewProgrammeIsAnnouncedOnlyFromItsLevelOn) {
  const auto [level, announced] = GetParam();
  StartOnDay(1, {"monthly_quest"}, {}, level);
  EXPECT_EQ(Held()["name"], "month_owl");
  // At level 3 the wait runs its full two seconds and must end without the notice; at level 4 it
  // ends as soon as the notice is seen.
  EXPECT_EQ(player.WaitUntil([this] { return Find("int_panel_monthly_tasks").visible(); }, 2), announced);
}

// The two levels on either side of the threshold.
INSTANTIATE_TEST_SUITE_P(Levels, MonthlyNoticeLevelTest, testing::Values(std::pair{3, false}, std::pair{4, true}));

TEST_F(MonthlyTasksTest, ATaskDoneInPlayCountsUpAndTheGridFollows) {
  StartOnDay(1);
  ASSERT_EQ(Held()["tasks"].size(), 30u);
  ASSERT_EQ(Held()["tasks"].At(0)["count"], 1) << "the first task counts the rooms walked into, this one too";
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Tap(Cell(1));
  player.Wait(0.3);
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_popup_progress_bar"), "1/2");

  // The deed is reported straight to the core, with no walking. It is the second of the two rooms
  // that the first task asks for, so the count goes from 1/2 to done.
  Core<core::Progress>().Report({core::DeedKind::kEnterLocation, "rm_castlegate"});
  EXPECT_EQ(Held()["state"], "MQS_TaskComplete") << "the next task waits for its day";
  EXPECT_EQ(Held()["current_task"], 0);
  player.Wait(0.3);
  EXPECT_FALSE(Find("obj_int_dialog_monthly_tasks_mid_popup").visible()) << "a change closes the popup";
  player.Tap(Cell(1));
  player.Wait(0.3);
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_popup_header"), "Done!");
  // The bar already counts the finished task, although current_task stays at 0 until the next day.
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_progress_bar_slider"), "1/10");

  // Only the new day moves the programme on: the index goes from 0 to 1 and the state returns to
  // started.
  SkipTime(kSecondsPerDay);
  EXPECT_EQ(Held()["current_task"], 1);
  EXPECT_EQ(Held()["state"], "MQS_Started");
}

TEST_F(MonthlyTasksTest, EachRewardIsCollectedOnceAndClosesTheDialog) {
  StartOnDay(12);
  // Being on task 11 means that ten are done, which is what the first reward needs; the third
  // still shows its description.
  PutOnTask(11);
  ASSERT_TRUE(OpenMonthlyTasks());
  EXPECT_TRUE(IsShown("btn_int_dialog_monthly_tasks_mid_reward_get_1"));
  EXPECT_FALSE(Find("obj_int_dialog_monthly_tasks_mid_reward_desc_1").visible());
  EXPECT_TRUE(Find("obj_int_dialog_monthly_tasks_mid_reward_desc_3").visible());
  EXPECT_EQ(Find("obj_int_dialog_monthly_tasks_mid_reward_1").x(), -200);

  player.Tap("btn_int_dialog_monthly_tasks_mid_reward_get_1");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CountOf("avatar_owl"), 1);
  EXPECT_TRUE(Held()["tasks"].At(9)["reward_recieved"].Flag());
  // Asked of the core directly, past the dialog's buttons. Index 9 is task 10, whose reward has
  // just been taken; index 19 is task 20, not reached yet. Both are refused, and the avatar's
  // count stays at one.
  EXPECT_FALSE(Send("Request_MonthlyQuest_GetReward", Record{{"taskIdx", 9}})["result"].Flag());
  EXPECT_FALSE(Send("Request_MonthlyQuest_GetReward", Record{{"taskIdx", 19}})["result"].Flag()) << "not done";
  EXPECT_EQ(CountOf("avatar_owl"), 1);

  // Collecting closed the dialog, so it is opened again to see the owned mark where the button
  // was.
  ASSERT_TRUE(OpenMonthlyTasks());
  EXPECT_TRUE(Find("obj_int_dialog_monthly_tasks_mid_reward_owned_1").visible());
  EXPECT_FALSE(Find("btn_int_dialog_monthly_tasks_mid_reward_get_1").visible());
}

TEST_F(MonthlyTasksTest, ALockedTaskCountsDownToItsDay) {
  StartOnDay(3);
  PutOnTask(3);
  const auto& locked = Watch("interface:monthly_tasks_locked_task_show");
  ASSERT_TRUE(OpenMonthlyTasks());

  player.Tap(Cell(6));
  // The event comes with the popup a moment after the tap and not at once, hence the check on both
  // sides of the wait.
  EXPECT_TRUE(locked.empty());
  player.Wait(0.25);
  EXPECT_EQ(locked.size(), 1u);
  // Task 6 on day 3 is 6 - 3 = 3 days off. Each digit has a text of its own, and the two are
  // joined here with the leading zero.
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_popup_timer_days_1") +
                TextOf("txt_int_dialog_monthly_tasks_mid_popup_timer_days_2"),
            "03");
  player.Tap("obj_int_dialog_monthly_tasks_mid_popup_transparent");
  player.Wait(0.25);
  player.Tap(Cell(4));
  player.Wait(0.25);
  EXPECT_TRUE(Find("obj_int_dialog_monthly_tasks_mid_popup_timer_timer").visible()) << "a day ahead: the hours";
  EXPECT_FALSE(Find("obj_int_dialog_monthly_tasks_mid_popup_timer_days").visible());
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_popup_header"), " ");
}

// The count of days reads as one number followed by its word.
TEST_F(MonthlyTasksTest, TheDaysAheadReadAsANumberAndItsWord) {
  StartOnDay(3);
  PutOnTask(3);
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Tap(Cell(8));
  player.Wait(0.25);
  const Rect tens = Find("txt_int_dialog_monthly_tasks_mid_popup_timer_days_1").ScreenBounds().value();
  const Rect units = Find("txt_int_dialog_monthly_tasks_mid_popup_timer_days_2").ScreenBounds().value();
  // The word is reached as the third child of the days' object; its text is checked before it is
  // measured, so a change in the order of the children fails there and not in the distances.
  const Object word = Find("obj_int_dialog_monthly_tasks_mid_popup_timer_days").Children().at(2);
  ASSERT_EQ(word.DisplayedText(), "days");
  const Rect days = word.ScreenBounds().value();
  EXPECT_LE(units.x - tens.Right(), 3);
  EXPECT_GE(days.x - units.Right(), 2) << "a space";
  EXPECT_LE(days.x - units.Right(), 8) << "no more than a space";
}

// The third reward's edit button stands beside its slot, not on its frame.
TEST_F(MonthlyTasksTest, TheRewardsEditButtonKeepsOffItsSlot) {
  StartOnDay(3, {"monthly_quest", "change_monthly_avatars"});
  ASSERT_TRUE(OpenMonthlyTasks());
  // A button that was not on the screen would prove nothing about its place, so it must first be
  // there to tap.
  ASSERT_TRUE(player.CanTap("btn_int_dialog_monthly_tasks_mid_reward_editing_3"));
  EXPECT_FALSE(Find("btn_int_dialog_monthly_tasks_mid_reward_editing_3")
                   .Intersects("spr_int_dialog_monthly_tasks_mid_reward_slot_bg_3"));
}

TEST_F(MonthlyTasksTest, WithoutAProgrammeOnlyTheNoticeShowsAndClosingItClosesAll) {
  UseDevice("android");
  StartOnDay(2);
  // The programme is taken away after the start, since starting the game is what begins one.
  Query(DbQuery::DeleteAll("player/monthly_quest"));
  const struct {
    const char* way;
    std::function<void()> close;
  } ways[] = {
      {"its button", [this] { player.Tap("btn_int_dialog_common_information_bot_close"); }},
      {"the back key", [this] { player.PressBack(); }},
  };
  // The second round also shows that the first way of closing left nothing behind, as the notice
  // must open again.
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    // OpenMonthlyTasks will not do here: it waits for the tasks' own window, and only the notice
    // comes up.
    events().DialogMonthlyTasksShow();
    ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
    // The two questions differ here: the notice counts as the dialog being shown, but not as the
    // tasks being shown.
    EXPECT_FALSE(events().MonthlyTasksShowed());
    EXPECT_TRUE(events().IsDialogMonthlyTasksShowed());
    close();
    player.Wait(0.8);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_FALSE(events().IsDialogMonthlyTasksShowed());
  }
}

TEST_F(MonthlyTasksTest, ADeveloperFinishesTheCurrentTaskFromItsPopup) {
  // The flag is part of the device's setup and has to be there before the game starts.
  setup.engine.device.developer = true;
  StartOnDay(1);
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Tap(Cell(2));
  player.Wait(0.3);
  EXPECT_FALSE(IsShown("btn_int_dialog_monthly_tasks_mid_popup_cheat_complete")) << "only on the current task";
  player.Tap("obj_int_dialog_monthly_tasks_mid_popup_transparent");
  player.Wait(0.3);
  // Task 1 is the current one on the first day, so its popup has the button that task 2's lacked.
  // Using it leaves the same state as finishing the task in play: complete, popup closed, 1/10 on
  // the bar.
  player.Tap(Cell(1));
  player.Wait(0.3);
  player.Tap("btn_int_dialog_monthly_tasks_mid_popup_cheat_complete");
  EXPECT_EQ(Held()["state"], "MQS_TaskComplete");
  EXPECT_FALSE(Find("obj_int_dialog_monthly_tasks_mid_popup").visible());
  EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_progress_bar_slider"), "1/10");
}

// The month's second and fourth tasks ask for one scene and one close-up, its fifth for two scenes.
TEST_F(MonthlyTasksTest, ATasksTextReadsRightForOneAsForMore) {
  StartOnDay(5);
  ASSERT_TRUE(OpenMonthlyTasks());
  // The number stands after a colon at the end, so the same wording serves for 1 and for 2. Day 5
  // has reached all three tasks, so none of them is locked.
  for (const auto& [task, text] : {std::pair{2, "Hidden-object scenes to search to the end: 1."},
                                   std::pair{4, "Close-ups to open with the right things: 1."},
                                   std::pair{5, "Hidden-object scenes to search to the end: 2."}}) {
    SCOPED_TRACE(task);
    player.Tap(Cell(task));
    player.Wait(0.3);
    EXPECT_EQ(TextOf("txt_int_dialog_monthly_tasks_mid_popup_desc"), text);
    player.Tap("obj_int_dialog_monthly_tasks_mid_popup_transparent");
    player.Wait(0.3);
  }
}

TEST_F(MonthlyTasksTest, TheLastRewardCanBeSwappedForAnotherMonthsAvatar) {
  StartOnDay(3, {"monthly_quest", "change_monthly_avatars"});
  const auto& editing = Watch("int_dialog_monthly_tasks:activ_reward_editing");
  ASSERT_TRUE(OpenMonthlyTasks());
  EXPECT_EQ(editing.size(), 1u) << "the lesson of the locked task is behind the player";
  ASSERT_TRUE(player.Tap("btn_int_dialog_monthly_tasks_mid_reward_editing_3"));
  ASSERT_TRUE(WaitForWindow("int_dialog_avatars"));
  player.Wait(0.4);
  EXPECT_TRUE(player.CanTap("btn_int_dialog_avatars_close_button"));
  // Of this month's own avatars only the unicorn, which moves, is listed; the other months' all are.
  EXPECT_EQ(TextOf("txt_int_dialog_avatars_mid_change_bot_count"), "1 / 9");

  player.Tap("obj_int_dialog_avatars_transparent_arrow_right");
  player.Wait(0.4);
  EXPECT_EQ(TextOf("txt_int_dialog_avatars_mid_change_bot_count"), "2 / 9");
  // Setting the avatar closes the chooser, uncovers the monthly dialog again, and changes both the
  // held programme and the icon in the third slot. That slot belongs to task 30, at index 29.
  player.Tap("btn_int_dialog_avatars_mid_change_set");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), kMonthlyDialog);
  EXPECT_EQ(Held()["tasks"].At(29)["reward"], "avatar_cat");
  EXPECT_TRUE(Contains(Find("spr_int_dialog_monthly_tasks_mid_reward_icon_3").resource(), "avatar_cat"));
}

// The chooser dims the whole screen behind it, its own title included, on a wide phone as on a screen of four by three.
TEST_F(MonthlyTasksTest, TheChoosersStripDimsTheWholeScreen) {
  for (const auto& [device, screen] : {std::pair{"pc", Size{1024, 768}}, std::pair{"android", Size{2340, 1080}}}) {
    SCOPED_TRACE(device);
    ASSERT_NO_FATAL_FAILURE(OpenChooserOn(device, screen));
    player.Wait(0.6);
    const Object strip = Find("spr_int_dialog_avatars_background");
    EXPECT_EQ(strip.alpha(), 0.8);
    const Rect dimmed = strip.ScreenBounds().value();
    const Size shown = Service<Cmn>().GetScreenSize();
    // The strip may reach past the edges of the screen; it only must not fall short of any of
    // them.
    EXPECT_LE(dimmed.x, 0);
    EXPECT_LE(dimmed.y, 0);
    EXPECT_GE(dimmed.Right(), shown.w);
    EXPECT_GE(dimmed.Bottom(), shown.h);
    // Ends this device's game, so that the next round starts its own with another screen.
    Quit();
  }
}

// A wide phone's strip shows two portraits on each side of the middle one, a screen of four by three one; every
// portrait that the strip shows stands between the two arrows.
TEST_F(MonthlyTasksTest, EveryPortraitThatTheStripShowsStandsBetweenItsArrows) {
  for (const auto& [device, screen, shown] :
       {std::tuple{"pc", Size{1024, 768}, 3}, std::tuple{"android", Size{2340, 1080}, 4}}) {
    SCOPED_TRACE(device);
    ASSERT_NO_FATAL_FAILURE(OpenChooserOn(device, screen));
    // The second portrait is put in the middle, with only one to its left. A wide phone then shows
    // 1 + 1 + 2 = 4 portraits and not five, and the narrower screen 1 + 1 + 1 = 3.
    player.Tap("obj_int_dialog_avatars_transparent_arrow_right");
    player.Wait(0.6);
    const Object strip = Find("scc_int_dialog_avatars_mid_hub");
    const Rect crop = strip.crop().value();
    // The crop is given in the strip's own coordinates, while the portraits' bounds are on the
    // screen, so its two edges are converted before they are compared.
    const double strip_left = strip.ToScreen({crop.x, crop.y}).x;
    const double strip_right = strip.ToScreen({crop.Right(), crop.y}).x;
    const double from = Find("obj_int_dialog_avatars_arrow_left").ScreenBounds().value().Right();
    const double to = Find("obj_int_dialog_avatars_arrow_right").ScreenBounds().value().x;
    int seen = 0;
    for (int i = 1; i <= 9; ++i) {
      const std::optional<Rect> back = Find("spr_int_dialog_avatars_" + std::to_string(i) + "_back").ScreenBounds();
      // Portraits without bounds or wholly outside the crop are passed over. One that the crop
      // cuts through still counts as seen, and its full width must keep between the arrows.
      if (!back || back->Right() <= strip_left || back->x >= strip_right) continue;
      SCOPED_TRACE(i);
      ++seen;
      EXPECT_GE(back->x, from);
      EXPECT_LE(back->Right(), to);
    }
    EXPECT_EQ(seen, shown);
    Quit();
  }
}

TEST_F(MonthlyTasksTest, TheChooserPassesTheFirstAvatarWhenTheRewardIsNoneOfItsOwn) {
  StartOnDay(3, {"monthly_quest", "change_monthly_avatars"});
  // The list is copied, changed at the thirtieth task and written back whole, before the dialog
  // opens and reads it.
  std::vector<Value> tasks = Held()["tasks"].Items();
  tasks[29].Set("reward", "woman");
  Query(DbQuery::Update("player/monthly_quest", Record{{"tasks", tasks}}));
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Tap("btn_int_dialog_monthly_tasks_mid_reward_editing_3");
  ASSERT_TRUE(WaitForWindow("int_dialog_avatars"));
  // The chooser does not list "woman", so it stands on its first avatar, and that is the one the
  // set button passes on.
  EXPECT_EQ(TextOf("txt_int_dialog_avatars_mid_change_bot_count"), "1 / 9");
  player.Tap("btn_int_dialog_avatars_mid_change_set");
  player.Wait(0.4);
  EXPECT_EQ(Held()["tasks"].At(29)["reward"], "avatar_unicorn") << "the first, though nothing was moved";
}

}  // namespace
}  // namespace curio::test
