/*
 * Takes pictures of the monthly tasks dialog, its popups, the avatar chooser and the lessons'
 * tips, once for each device. SetUp chooses the device, StartOnDay then starts the game, and
 * OpenMonthlyTasks brings up the dialog that the pictures are taken from. A short wait goes before
 * each Snap, so that the dialog or popup has time to settle.
 */
#include "game/events/monthly_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class MonthlyTasksGallery : public WithMonthlyTasks<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  }
  // The device ends the name, as in "monthly_tasks_pc" and "monthly_tasks_android", so neither
  // run's picture takes the place of the other's.
  std::string Page(std::string_view name) const { return Concat(name, "_", GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Devices, MonthlyTasksGallery, testing::Values("pc", "android"));

TEST_P(MonthlyTasksGallery, MonthlyTasks) {
  StartOnDay(12);
  // On day 12 with task 11 current, cell 14 is still locked and cell 11 is open, which gives the
  // two kinds of popup below.
  PutOnTask(11);
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Wait(0.5);
  Snap(Page("monthly_tasks"));
  player.Tap(Cell(14));
  player.Wait(0.5);
  Snap(Page("monthly_tasks_locked_popup"));
  player.Tap("obj_int_dialog_monthly_tasks_mid_popup_transparent");
  player.Wait(0.3);
  player.Tap(Cell(11));
  player.Wait(0.5);
  Snap(Page("monthly_tasks_popup"));
}

TEST_P(MonthlyTasksGallery, AvatarChooser) {
  StartOnDay(3, {"monthly_quest", "change_monthly_avatars"});
  ASSERT_TRUE(OpenMonthlyTasks());
  player.Tap("btn_int_dialog_monthly_tasks_mid_reward_editing_3");
  ASSERT_TRUE(WaitForWindow("int_dialog_avatars"));
  player.Tap("obj_int_dialog_avatars_transparent_arrow_right");
  player.Wait(0.8);
  Snap(Page("avatar_chooser"));
  player.Tap("obj_int_dialog_avatars_transparent_bbt");
  player.Wait(0.3);
  Snap(Page("avatar_chooser_obtaining"));
}

// The lessons' tour of the dialog, each tip where it stands beside what it points at.
TEST_P(MonthlyTasksGallery, EveryTipOfTheLessons) {
  StartOnDay(3, {"monthly_quest", "change_monthly_avatars"},
             {"tap_btn_monthly_tasks1", "see_monthly_tasks_timer1", "see_monthly_tasks_reward1",
              "see_monthly_tasks_active_task1", "see_monthly_tasks_locked_task1", "tap_monthly_tasks_locked_task1",
              "see_monthly_tasks_swap_reward"});
  // Each of these tips has a transparent catcher over the screen; once that can be tapped the tip
  // is up, and a tap in the corner sends it away.
  const auto tip = [&](std::string_view lesson) {
    const std::string catcher = Concat("obj_int_tutorial_", lesson, "_transparent");
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(catcher); }, 5)) << lesson;
    player.Wait(0.5);
    Snap(Page(Concat("lesson_", lesson)));
    player.TapAt({5, 5});
    player.Wait(0.5);
  };
  // The first tip does not go through `tip`: it is answered by tapping the drawer's button itself,
  // which also opens the dialog.
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_monthly_tasks1"); }, 5));
  player.Wait(0.5);
  Snap(Page("lesson_tap_btn_monthly_tasks1"));
  player.Tap("btn_int_button_monthly_tasks");
  ASSERT_TRUE(WaitForWindow(kMonthlyDialog));
  for (const char* lesson : {"see_monthly_tasks_timer1", "see_monthly_tasks_reward1", "see_monthly_tasks_active_task1",
                             "see_monthly_tasks_locked_task1"}) {
    tip(lesson);
  }
  player.Tap("btn_int_dialog_monthly_tasks_top_exit");
  player.Wait(1);
  ASSERT_TRUE(OpenMonthlyTasks());
  tip("see_monthly_tasks_swap_reward");
  // This tip is called up by the tap on the locked task, so the tap must come before the wait for
  // it.
  player.Tap(events().MonthlyTasksGetLockedTaskObj().value_or("no locked task"));
  tip("tap_monthly_tasks_locked_task1");
}

}  // namespace
}  // namespace curio::test
