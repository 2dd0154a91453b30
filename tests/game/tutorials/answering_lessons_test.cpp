// Lessons that answer the player who does what they say, where they say it.

#include <gmock/gmock.h>

#include <optional>

#include "core/quests/quests.h"
#include "game/scenes/play/play_fixture.h"
#include "game/tutorials/tip_devices.h"
#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

class CandleLessonTest : public InScene<GameTest> {};

// A scene played in a new way slides in the candle that ends the spell, with the lesson on it and a note naming the
// mode. The player taps the candle where the arrow points: the tip takes that tap, as a tip that a tap anywhere closes
// does, and the note goes with it; the next tap lights the candle.
TEST_F(CandleLessonTest, ATapOnTheCandleClosesItsTipAndTheNoteAndTheNextTapUsesIt) {
  StartWithLessons({"first_ho_tool_3"});
  Store("player/ho:name", "ho_carriage", Record{{"mode", "silhouette"}});
  Enter("ho_carriage");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_first_ho_tool_3"); }));
  player.Wait(1);
  ASSERT_TRUE(play().modifications().IsModificationUsed());
  const Vec2 candle = Find("obj_int_toolspanel_tool_3").ScreenBounds()->Center();

  player.TapAt(candle);
  player.Wait(1);
  EXPECT_EQ(Core<core::Quests>().State("first_ho_tool_3"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("obj_int_tutorial_first_ho_tool_3"));
  EXPECT_EQ(Find("int_popup").alpha(), 0) << "the note is put away with the tip";
  EXPECT_TRUE(play().modifications().IsModificationUsed()) << "the tip took the tap";

  player.TapAt(candle);
  player.Wait(5.1);
  EXPECT_FALSE(play().modifications().IsModificationUsed()) << "the candle took the next";
}

class GriffinInTheSatchelTest : public Workshop, public testing::WithParamInterface<TipDevice> {};

// The arrow beside the griffin's cell points at the griffin on every screen: its tip ends short of the middle of the
// next cell, where the trout lies.
TEST_P(GriffinInTheSatchelTest, TheArrowPointsAtTheGriffinAndNotAtTheCellBesideIt) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the pet's tip");
  player.Wait(1);
  const std::optional<Rect> arrow = Find("spr_int_tutorial_set_pet_arrow_1_picture").ScreenBounds();
  const std::optional<Rect> pet = Find(CellOf("snowgriffin")).ScreenBounds();
  const std::optional<Rect> next = Find(CellOf("trout")).ScreenBounds();
  ASSERT_TRUE(arrow && pet && next);
  ASSERT_GT(next->x, pet->x) << "the trout lies beside the griffin";
  EXPECT_GT(arrow->x, pet->Center().x);
  EXPECT_LT(arrow->x, next->Center().x - next->w / 4)
      << "the arrow's tip at " << arrow->x << ", the trout's cell from " << next->x << " to " << next->Right();
}

INSTANTIATE_TEST_SUITE_P(Devices, GriffinInTheSatchelTest, testing::ValuesIn(kTipDevices),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test
