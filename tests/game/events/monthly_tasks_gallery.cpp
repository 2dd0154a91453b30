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

}  // namespace
}  // namespace curio::test
