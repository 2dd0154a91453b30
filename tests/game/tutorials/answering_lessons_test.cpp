// Lessons that answer the player who does what they say, where they say it.

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string_view>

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

using SatchelLessonTest = Workshop;

// "Open your satchel" to disenchant a curio: the satchel opens at the card of one that the player can spare, and the
// next lesson points at its disenchant button, which turns it into essence.
TEST_F(SatchelLessonTest, OpensAtACurioToSpareWhoseDisenchantButtonIsPointedAt) {
  PlayWorkshop(false, "the satchel again");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_tap_btn_inventory"); }));
  Go(kSatchel, 2);
  ASSERT_EQ(CurrentRoom(), "int_inventory");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }, 3))
      << "nothing points at a curio";
  const int essence = CountOf("essence");
  Go(kDisenchant, 1);
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kCompleted);
  EXPECT_GT(CountOf("essence"), essence);
}

using GriffinAndSatchelTest = Workshop;

// The player feeds the griffin as its lesson says, while the satchel's lesson has come: the chest that the griffin
// brings has no lesson of its own to push over the satchel's, and one tap on the satchel, once the chest is opened,
// opens it at a curio whose disenchant button is pointed at.
TEST_F(GriffinAndSatchelTest, TheChestBroughtAtTheGriffinsLessonLeavesTheSatchelsLessonAlone) {
  UseDevice("pc", Size{1280, 960});
  PlayWorkshop(false, "the pet sent off");
  TapTip("use_pet");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_tap_btn_inventory"); }));
  Go("btn_int_pet_active", 1);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("spr_int_pet_chest"); }, 8));
  player.Wait(1);
  EXPECT_FALSE(Find("obj_int_tutorial_tap_chest").Exists()) << "one lesson at a time";
  EXPECT_TRUE(IsShown("obj_int_tutorial_see_disenchant_tap_btn_inventory"));

  Go("spr_int_pet_chest", 1);
  ASSERT_TRUE(player.WaitUntil([&] { return !IsShown("obj_int_pet_chest"); }, 8));
  Go(kSatchel, 2);
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }, 3));
  EXPECT_FALSE(Find("obj_int_tutorial_tap_chest").Exists());
}

class AmuletsWordTest : public GameTest {
 protected:
  bool RavenSaysCharge() const {
    return player.CanTap("obj_int_guide_background") &&
           Find("txt_int_guide_text_mid_description").DisplayedText().find("Charge one") != std::string::npos;
  }
};

// The raven's word on the amulets asks the player to charge one: it waits until the lesson on the amulets' button has
// shown where they are, and does not come at a level where nothing leads to them.
TEST_F(AmuletsWordTest, WaitsForTheLessonThatShowsWhereTheAmuletsAre) {
  BeforeStart([this] { SetLevel(5); });
  StartWithLessons(
      {"see_guide_amulets", "tap_amulet_first", "tap_amulet_energy", "see_amulet_timer", "tap_btn_puzzle_first"},
      "rm_keymasterworkshop");
  EXPECT_FALSE(player.WaitUntil([&] { return RavenSaysCharge(); }, 10)) << "a word that points at nothing";
  ASSERT_TRUE(player.TapWhenReady("obj_int_tutorial_tap_amulet_first_transparent"));
  EXPECT_TRUE(player.WaitUntil([&] { return RavenSaysCharge(); }, 10));
}

class GateLockTest : public Chapter {
 protected:
  void FollowTheArrow();
  static constexpr char kLock[] = "btn_intersection_rm_castlegate_repair";
  static constexpr char kUnlock[] = "btn_intersection_rm_castlegate_repair_required";
  // The lesson's arrow is on show, a little off the object, as the Crossroads measures it: a wide screen stretches it.
  bool Points(std::string_view object) const {
    const Object arrow = Find("spr_int_tutorial_tap_rm_2_repair_arrow_1");
    if (!IsShown(arrow.name())) return false;
    const Object room = Find("rm_intersection");
    const Vec2 gap = room.FromScreen(arrow.ScreenPosition()) - room.FromScreen(Find(object).ScreenPosition());
    return std::hypot(gap.x, gap.y) < 120;
  }
};

// The lesson on the castle gate's lock points at the lock, then, once its tap has unfolded the panel, at the panel's
// Unlock button; folded, the panel leaves the arrow at the lock again, and the unlocking puts it away.
void GateLockTest::FollowTheArrow() {
  PlayRoad(/*restart=*/false, "the castle gate repaired");
  ASSERT_TRUE(player.WaitUntil([&] { return Points(kLock); }));
  Tap(kLock, 1);
  ASSERT_TRUE(IsShown(kUnlock));
  EXPECT_TRUE(player.WaitUntil([&] { return Points(kUnlock); }, 2)) << "the arrow stays at the lock";
  // The sky above the lock, away from the panel under it, on any screen.
  const Rect lock = *Find(kLock).ScreenBounds();
  player.TapAt(lock.Center() - Vec2{2 * lock.w, 2 * lock.h});
  EXPECT_TRUE(player.WaitUntil([&] { return Points(kLock); }, 2));
  Tap(kLock, 1);
  ASSERT_TRUE(player.WaitUntil([&] { return Points(kUnlock); }, 2));
  Tap(kUnlock, 3);
  EXPECT_EQ(State("rm_castlegate_owned"), QuestState::kCompleted);
  EXPECT_FALSE(Find("spr_int_tutorial_tap_rm_2_repair_arrow_1").Exists());
}

TEST_F(GateLockTest, PointsAtTheUnlockButtonWhileTheLocksPanelIsOpen) { FollowTheArrow(); }

TEST_F(GateLockTest, PointsAtTheUnlockButtonWhileTheLocksPanelIsOpenOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  FollowTheArrow();
}

}  // namespace
}  // namespace curio::test
