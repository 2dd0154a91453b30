// The satchel's lessons where they leave the road: a missing key, a satchel closed too soon, the arrows' sides.

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "engine/strings.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/tip_devices.h"
#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

using InventoryLessonsTest = Workshop;

TEST_F(InventoryLessonsTest, WithoutTheSpareKeyTheSatchelOpensFreeAtEveryOpening) {
  PlayWorkshop(false, "the spare key looked at");
  ASSERT_TRUE(IsShown("obj_int_tutorial_tap_btn_item_key"));
  GiveItem("phoenixkey", 0);
  Restart();
  for (int opening = 0; opening < 2; ++opening) {
    OpenSatchel();
    player.Wait(1);
    EXPECT_FALSE(IsShown("obj_int_tutorial_tap_btn_item_key"));
    EXPECT_TRUE(player.CanTap(CellOf("crystalball"))) << "no spotlight swallows the taps";
    CloseSatchel();
    EXPECT_EQ(CurrentRoom(), "rm_keymasterworkshop");
  }
  EXPECT_EQ(State("tap_btn_item_key"), QuestState::kStarted);
}

// In a pack whose griffin goes by another name, the pet's lesson finds it in the satchel all the same.
TEST_F(InventoryLessonsTest, ThePetsLessonPointsBesideThePetWhateverThePackCallsIt) {
  Value items = List{};
  for (Value item : content.Records("items").Items()) {
    if (item["name"].TextView() == "snowgriffin") item.Set("name", "emberfox");
    items.Append(item);
  }
  content.Replace("items", items);
  const List gifts{Record{{"action", "give_item"}, {"name", "emberfox"}},
                   Record{{"action", "give_item"}, {"name", "trout"}, {"count", 3}}};
  for (Value quest : content.Records("quests").Items()) {
    if (quest["name"].TextView() == "get_pet") content.Add("quests", List{quest.Set("on_complete", gifts)});
  }
  PlayWorkshop(false, "the pet's tip");
  ASSERT_FALSE(HasFatalFailure());
  const Object cell = Find(CellOf("emberfox"));
  const Object arrow = Find("spr_int_tutorial_set_pet_arrow_1");
  ASSERT_TRUE(IsShown(arrow.name()));
  EXPECT_LT(std::abs(arrow.ScreenPosition().y - cell.ScreenPosition().y), 40);
}

TEST_F(InventoryLessonsTest, TheDisenchantTipNamesTheItemThatTheLessonPointsAt) {
  PlayWorkshop(false, "the spare key disenchanted");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_spray_object"); }));
  const std::string tip = TextOf("txt_int_tutorial_tap_btn_spray_object_text_mid_desc");
  EXPECT_THAT(tip, testing::HasSubstr(engine().strings().Get("str_item_phoenixkey")));
  EXPECT_THAT(tip, testing::Not(testing::HasSubstr("spare key")));
  ExpectNoRawTexts();
}

TEST_F(InventoryLessonsTest, TheKeysArrowStandsOnTheSideAwayFromTheRowsEnd) {
  PlayWorkshop(false, "the spare key looked at");
  const Object cell = Find(CellOf("phoenixkey"));
  const Object arrow = Find("spr_int_tutorial_tap_btn_item_key_arrow_1");
  ASSERT_TRUE(IsShown(arrow.name()));
  const bool right = cell.position().x <= 280;
  EXPECT_EQ(arrow.ScreenPosition().x > cell.ScreenPosition().x, right);
}

TEST_F(InventoryLessonsTest, ASatchelClosedBeforeTheDisenchantButtonIsTappedTakesTheTipAlong) {
  UseDevice("android", Size{2340, 1080});
  PlayWorkshop(false, "a letter disenchanted");
  OpenSatchel();
  // The satchel's lesson has opened it at the card of a curio to spare.
  if (!player.CanTap(kDisenchant)) Go(CellOf("old_letter"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
  CloseSatchel();
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "rm_keymasterworkshop");
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kStarted);
  Calm();
  // Out of the satchel, the laboratory's lesson may have come meanwhile, and the raven's word after it.
  if (player.CanTap("obj_int_tutorial_tap_btn_laboratory_transparent")) {
    TapTip("tap_btn_laboratory");
    HearTheRaven();
  }
  player.PressBack();
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare") << "the back key works again";
  Go("obj_castlesquare_rm_keymasterworkshop_gate", 3);

  OpenSatchel();
  Go(CellOf("old_letter"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
  Go(kDisenchant, 1);
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_F(InventoryLessonsTest, TheCandleIsShownWhenItSlidesInAndTheTipWaitsForATap) {
  PlayWorkshop(false, "the satchel opened");
  ASSERT_EQ(State("first_ho_tool_3"), QuestState::kStarted);
  bus().CallInstantEventHandler("int_toolspanel:show_tool_3");
  player.Wait(1);
  EXPECT_TRUE(Find("obj_int_tutorial_first_ho_tool_3").Exists());
  TapTip("first_ho_tool_3");
  EXPECT_EQ(State("first_ho_tool_3"), QuestState::kCompleted);
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

class DisenchantTipTest : public Workshop, public testing::WithParamInterface<TipDevice> {};

// The tip stands in the upper half, above the key's card: the satchel's title and the card's own name stay in sight.
TEST_P(DisenchantTipTest, LeavesTheSatchelsTitleAndTheCardsNameInSight) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the spare key disenchanted");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_spray_object"); }));
  player.Wait(1);
  const Object tip = Find("grd_int_tutorial_tap_btn_spray_object_text_mid_bg");
  ASSERT_TRUE(tip.ScreenBounds());
  for (const char* title : {"spr_int_inventory_top_plaque", "spr_int_inventory_popup_item_name_plaque"}) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(IsShown(title));
    EXPECT_FALSE(tip.Intersects(title)) << "the tip's bottom " << tip.ScreenBounds()->Bottom() << ", the title's top "
                                        << Find(title).ScreenBounds()->y;
    EXPECT_TRUE(Find(title).IsOnScreen());
  }
  // The satchel's title hangs between the halves of the top panel.
  for (const char* panel : {"obj_int_panel_top_lft_experience", "btn_int_panel_top_rgt_button",
                            "spr_int_panel_top_rgt_panel_essence_icon"}) {
    EXPECT_FALSE(Find("spr_int_inventory_top_plaque").Intersects(panel)) << panel;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, DisenchantTipTest,
                         testing::Values(TipDevice{"pc", {}}, TipDevice{"pc", Size{1280, 960}},
                                         TipDevice{"ios", Size{2048, 1536}}, TipDevice{"android", Size{2340, 1080}},
                                         TipDevice{"iphonex", {}}),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test
