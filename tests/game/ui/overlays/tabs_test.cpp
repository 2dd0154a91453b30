/*
 * Builds a folder of four tabs over a host object and switches between their pages by taps and by
 * direct calls. The row's x positions show which tab has been given room, and `opened` records the
 * order in which the pages' callbacks ran.
 */
#include "game/ui/overlays/tabs.h"

#include "game/ui/overlays/overlay_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

class TabsTest : public OverlayOnDevice {
 protected:
  void SetUp() override {
    OverlayOnDevice::SetUp();
    Host("obj_book", {512, 300});
    tabs().CreateTabFolder("obj_book", {.pos = {70, -40}});
    for (int i = 1; i <= 4; ++i) {
      const Object page = scene().Create(Kind::kPlain, Concat("obj_page_", i));
      tabs().CreateNewTab("obj_book", {"assets/content/interface/common/coin", "Coins", page.name(),
                                       [this, i] { opened.push_back(i); }});
    }
    // Switched without animation, and it runs the callback: `opened` already holds 1 when a test
    // begins.
    tabs().SetTabCurrent("obj_book", 1, true);
  }

  Tabs& tabs() const { return *context().modules().Find<Tabs>(Tabs::kName); }
  std::vector<double> Row() const {
    std::vector<double> row;
    for (const Object& tab : Find("obj_book_folder").Children()) row.push_back(tab.x());
    return row;
  }

  std::vector<int> opened;
};
INSTANTIATE_TEST_SUITE_P(Overlays, TabsTest, Devices());

TEST_P(TabsTest, APressTurnsThePageAndMakesRoomForItsTab) {
  EXPECT_EQ(Find("obj_book_folder").position(), (Vec2{-311.5, -40}));
  // A step is 89, but 178 up to the current tab and again after it. With tab 1 current that gives
  // 178, 356, 445, 534; with tab 2 current it gives 89, 267, 445, 534.
  EXPECT_THAT(Row(), ElementsAre(178, 356, 445, 534));
  EXPECT_FALSE(player.CanTap("obj_book_folder_tab_1"));

  player.Tap("obj_book_folder_tab_2");
  // While the row is moving no other tab takes a tap either, so two switches cannot overlap by
  // touch.
  EXPECT_FALSE(player.CanTap("obj_book_folder_tab_4"));
  player.Wait(0.3);
  EXPECT_THAT(Row(), ElementsAre(89, 267, 445, 534));
  EXPECT_FALSE(Find("obj_page_1").IsOnScreen());
  EXPECT_TRUE(IsShown("obj_page_2") && Find("obj_page_2").input());
  EXPECT_TRUE(IsShown("txt_book_folder_tab_2_text"));
  EXPECT_FALSE(IsShown("txt_book_folder_tab_1_text"));
  EXPECT_TRUE(player.CanTap("obj_book_folder_tab_1"));
  EXPECT_THAT(opened, ElementsAre(1, 2));
}

TEST_P(TabsTest, AnInstantSwitchCutsAnAnimatedOneShort) {
  tabs().SetTabCurrent("obj_book", 3, false);
  // Overrides the switch to tab 3 while it is still running. Tab 9 does not exist, so the call
  // after this one changes nothing.
  tabs().SetTabCurrent("obj_book", 1, true);
  tabs().SetTabCurrent("obj_book", 9, true);
  player.Wait(0.6);
  EXPECT_THAT(Row(), ElementsAre(178, 356, 445, 534));
  EXPECT_TRUE(IsShown("obj_page_1"));
  EXPECT_TRUE(player.CanTap("obj_book_folder_tab_3"));

  tabs().TabMouseEnter("obj_book", 1);
  // The pointer enters tab 2 without having left tab 1, yet only tab 2 stays lit, at 0.3.
  tabs().TabMouseEnter("obj_book", 2);
  player.Wait(0.2);
  EXPECT_EQ(Find("spr_book_folder_tab_1_focus").alpha(), 0);
  EXPECT_DOUBLE_EQ(Find("spr_book_folder_tab_2_focus").alpha(), 0.3);
}

}  // namespace
}  // namespace curio::test
