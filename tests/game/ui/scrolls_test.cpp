/*
 * Scrolls a list of cells by arrows, drags and direct calls, with a mouse and with a finger.
 * `Build` fills the list and hands over a handler that writes each reported state to the log, so
 * most checks compare one sequence of short strings. The last test uses the scroll service's own
 * bar and arrows instead of the list's handler.
 */
#include "game/ui/scrolls.h"

#include "game/ui/ui_fixture.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::test {
namespace {

constexpr const char* kList = "int_dialog_sample_items";
constexpr const char* kLeft = "obj_int_dialog_sample_lft_arrow";
constexpr const char* kRight = "obj_int_dialog_sample_rgt_arrow";
constexpr double kCell = 96;
// Four cells are visible at once, so ten cells can start at 1 to 7.
constexpr double kWindow = 4 * kCell;

// Once with the mouse and once with a finger.
class ScrollsTest : public UiTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    UseDevice(GetParam(), Size{1366, 768});
    Launch();
    layout().FormTop("int_dialog_sample", {{"items", 108}});
    windows().WindowShow("int_dialog_sample", {});
    player.Wait(kSettle);
    list.emplace(context(), kList);
  }

  Scrolls& scrolls() { return ScrollsOf(context()); }
  void AddCells(int count) {
    for (int i = 0; i < count; ++i) list->AddCell("obj_int_dialog_sample_default_item");
  }
  // The handler logs, for instance, "<3/10>": the first cell, the count, and the arrows that are usable.
  void Build(int cells) {
    // Cells are added between `Begin` and `Finish`, and `Finish` reports the first state, so a
    // build adds one entry to the log.
    list->Begin("scc_int_dialog_sample_default");
    AddCells(cells);
    list->Finish({kLeft, kRight}, [this](const ScrollState& now) {
      log.push_back(Concat(now.can_decrease ? "<" : "", now.first, '/', now.amount, now.can_increase ? ">" : ""));
    });
  }

  std::optional<ScrollList> list;
};
INSTANTIATE_TEST_SUITE_P(Devices, ScrollsTest, testing::Values("pc", "android"));

TEST_P(ScrollsTest, ArrowsAndDragsMoveTheListWithinItsEnds) {
  Build(10);
  EXPECT_FALSE(player.CanTap(kLeft));
  player.Tap(kRight);
  // Two cell widths to the left bring the first cell from 2 to 4.
  player.DragBy("obj_int_dialog_sample_items_5", {-2 * kCell, 0});
  player.Wait(kSettle);
  // Far past the end, it stops at 7, where cells 7 to 10 fill the window. The arrow call with -99
  // stops at 1 in the same way.
  list->ScrollTo(99);
  EXPECT_EQ(Find(kRight).alpha(), 0.5);
  player.Tap(kLeft);
  scrolls().ArrowTap(kList, -99);
  EXPECT_THAT(log, testing::ElementsAre("1/10>", "<2/10>", "<4/10>", "<7/10", "<6/10>", "1/10>"));
}

TEST_P(ScrollsTest, AShortListStaysPutAndADeletedOneIsSilent) {
  Build(10);
  // Builds anew over the old list. Three cells do not fill the window, so neither arrow is usable,
  // and the tap after this reports "1/3" again without moving.
  Build(3);
  scrolls().ArrowTap(kList, 1);
  list->Delete();
  // Calls for a deleted list, or for one that never existed, must do nothing and leave the log as
  // it is.
  scrolls().ContainerSet(kList, 5);
  scrolls().ContainerUpdate(kList);
  scrolls().ContainerDrop("scc_never_made");
  EXPECT_THAT(log, testing::ElementsAre("1/10>", "1/3", "1/3"));
  EXPECT_FALSE(Find("obj_int_dialog_sample_items_1").Exists());
}

TEST_P(ScrollsTest, TheBuiltInBarAndArrowsFollowTheList) {
  const ObjectProperties properties = Find("scc_int_dialog_sample_default").properties();
  scrolls().ContainerCreate(kList, properties, /*scrollbar=*/true, ScrollArrows::kGold);
  AddCells(10);
  scrolls().ContainerSet(kList, 10);
  const Object bar = Find("grd_int_dialog_sample_items_scroll");
  EXPECT_FALSE(IsShown("obj_int_dialog_sample_items_arrow_1"));
  // The bar does not show at once: it is still hidden after 0.9 s and stands at half strength a
  // second later.
  player.Wait(0.9);
  EXPECT_EQ(bar.alpha(), 0);
  player.Wait(1);
  EXPECT_EQ(bar.alpha(), 0.5);

  for (int i = 0; i < 3; ++i) player.Tap("obj_int_dialog_sample_items_arrow_2");
  EXPECT_GT(bar.alpha(), 0.5);
  // Four of ten cells are visible, so the bar is 0.4 of the 384-wide window, or 153.6. Three cells
  // have passed, so it starts 0.3 of the window in, at -192 + 115.2 = -76.8.
  EXPECT_NEAR(bar.DrawnWidth(), 0.4 * kWindow, 1e-6);
  EXPECT_NEAR(bar.x(), -kWindow / 2 + 0.3 * kWindow, 1e-6);

  scrolls().ContainerDrag(list->container().name());
  // Pulled beyond the start during a drag, the bar stays at the left end and shrinks from 0.4 to
  // 0.3 of the window, or 115.2.
  list->container().SetScrollPosition(-1);
  player.Wait(1);
  EXPECT_EQ(bar.alpha(), 1);
  EXPECT_NEAR(bar.DrawnWidth(), 0.3 * kWindow, 1e-6);
  EXPECT_EQ(bar.x(), -kWindow / 2);

  // The bar's timer must not call into a list that has been forgotten.
  scrolls().ContainerClear(kList);
  EXPECT_FALSE(Find("tmr_int_dialog_sample_items").playing());
}

}  // namespace
}  // namespace curio::test
