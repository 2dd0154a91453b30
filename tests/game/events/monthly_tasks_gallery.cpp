#include "game/events/monthly_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class MonthlyTasksGallery : public WithMonthlyTasks<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  }
  std::string Page(std::string_view name) const { return Concat(name, "_", GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Devices, MonthlyTasksGallery, testing::Values("pc", "android"));

TEST_P(MonthlyTasksGallery, MonthlyTasks) {
  StartOnDay(12);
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

}  // namespace
}  // namespace curio::test
