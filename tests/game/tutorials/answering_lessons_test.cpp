// Lessons that answer the player who does what they say, where they say it.

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "core/economy/profile.h"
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

struct GriffinCase {
  TipDevice device;
  // Whether the experience of the griffin's lesson brings the next level.
  bool level_up;
  friend void PrintTo(const GriffinCase& c, std::ostream* out) {
    PrintTo(c.device, out);
    if (c.level_up) *out << ", a level up";
  }
};

class GriffinChestAndSatchelTest : public Workshop, public testing::WithParamInterface<GriffinCase> {
 protected:
  static constexpr Seconds kGlance = 0.6;
  static constexpr const char* kLessons[] = {"set_pet",
                                             "tap_btn_set_pet",
                                             "use_pet",
                                             "tap_chest",
                                             "see_disenchant_tap_btn_inventory",
                                             "see_disenchant_button",
                                             "inventori_active_tab",
                                             "inventori_noactive_tab",
                                             "inventori_search",
                                             "tap_btn_laboratory"};

  bool TipOf(std::string_view lesson) const { return IsShown(Concat("obj_int_tutorial_", lesson)); }

  // Of the lessons here, that one's tip stands alone, or none.
  void OnlyTip(std::string_view lesson) {
    if (!lesson.empty()) {
      ASSERT_TRUE(player.WaitUntil([&] { return TipOf(lesson); }, 10)) << "no tip of " << lesson;
    }
    for (const std::string_view other : kLessons) {
      if (other == lesson) continue;
      EXPECT_FALSE(TipOf(other)) << other << " with " << (lesson.empty() ? "no lesson" : lesson);
    }
  }

  // The player looks where the lesson points, takes a moment and presses there: the press lands on what the player
  // saw there, the tip that a press anywhere closes, or the thing itself.
  void PressWhereShown(const std::string& target, const std::string& taker) {
    const std::optional<Rect> box = Find(target).ScreenBounds();
    ASSERT_TRUE(box) << target;
    const Object seen = engine().scene().input().HitTest(box->Center());
    player.Wait(kGlance);
    const Object pressed = engine().scene().input().HitTest(box->Center());
    ASSERT_EQ(pressed, seen) << pressed.name() << " came over " << target << " under the press";
    ASSERT_TRUE(pressed.IsInside(Find(taker))) << "the press on " << target << " goes to " << pressed.name();
    player.TapAt(box->Center());
    player.Wait(1);
  }

  // The tip that a press anywhere closes takes the first press on its target, and the thing the next.
  void TwicePressed(std::string_view lesson, const std::string& target) {
    TipPressed(lesson, target);
    OnlyTip({});
    PressWhereShown(target, target);
  }
  void TipPressed(std::string_view lesson, const std::string& target) {
    OnlyTip(lesson);
    PressWhereShown(target, Concat("obj_int_tutorial_", lesson, "_transparent"));
    EXPECT_EQ(State(lesson), QuestState::kCompleted);
  }

  // A level-up that has come is read and closed by its own button, which the player sees before pressing it.
  void CloseLevelUp() {
    ASSERT_TRUE(player.WaitUntil([&] { return TopWindow() == "int_dialog_levelup"; }, 5)) << "no level-up";
    PressWhereShown("btn_int_dialog_levelup_bot_close", "btn_int_dialog_levelup_bot_close");
    player.Wait(1);
  }
};

// A player who presses where each lesson points meets the griffin's lessons, the chest's, the satchel's and those of
// its tabs in turn: the press on the griffin in the satchel opens its card; out of the satchel, the press on the
// griffin at the player's side feeds it, and the press on the chest that it brings opens it; a level that the
// griffin's lesson earned is told once the chest has let the windows out, and only then does the satchel's lesson
// point at its button, whose press opens the satchel at a curio to spare; its disenchanting brings the tips of the
// tabs and of the search. No press lands on a window or a tip that came over its target meanwhile. What the lessons
// had the player do counts for Trina's errand on the griffin.
TEST_P(GriffinChestAndSatchelTest, EachLessonComesAfterTheOneBeforeAndTheChestCountsForTrina) {
  UseDevice(GetParam().device.name, GetParam().device.screen);
  PlayWorkshop(false, "the pet's tip");
  const int level = Core<core::Profile>().Level();
  if (GetParam().level_up) Core<core::Profile>().AddExperience(300);
  ASSERT_EQ(Core<core::Profile>().Level(), level);

  const std::string griffin = CellOf("snowgriffin");
  TwicePressed("set_pet", griffin);
  TipPressed("tap_btn_set_pet", "btn_int_inventory_popup_item_pet_set");
  OnlyTip({});
  PressWhereShown("btn_int_inventory_popup_item_exit", "btn_int_inventory_popup_item_exit");
  PressWhereShown("btn_int_button_exit", "btn_int_button_exit");
  ASSERT_EQ(CurrentRoom(), "rm_keymasterworkshop");
  // The level that brought the griffin is told once the player is back from the satchel.
  CloseLevelUp();

  TwicePressed("use_pet", "btn_int_pet_active");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("spr_int_pet_chest"); }, 8)) << "the griffin was not fed";
  TwicePressed("tap_chest", "spr_int_pet_chest");
  ASSERT_TRUE(player.WaitUntil([&] { return !IsShown("obj_int_pet_chest"); }, 8)) << "the chest stands";
  if (GetParam().level_up) {
    EXPECT_FALSE(TipOf("see_disenchant_tap_btn_inventory")) << "the satchel's lesson over the level-up";
    CloseLevelUp();
    EXPECT_EQ(Core<core::Profile>().Level(), level + 1);
  }

  OnlyTip("see_disenchant_tap_btn_inventory");
  PressWhereShown(kSatchel, kSatchel);
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_EQ(State("see_disenchant_tap_btn_inventory"), QuestState::kCompleted);
  OnlyTip("see_disenchant_button");
  PressWhereShown(kDisenchant, kDisenchant);
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kCompleted);
  for (const char* tab : {"inventori_active_tab", "inventori_noactive_tab", "inventori_search"}) {
    OnlyTip(tab);
    TapTip(tab);
    EXPECT_EQ(State(tab), QuestState::kCompleted);
  }

  // Out of the satchel, the lessons' rewards picked up, the level that they brought is told, and the new level's
  // laboratory lesson comes; then Trina offers her errand, all done.
  PressWhereShown("btn_int_button_exit", "btn_int_button_exit");
  PickUpRewards();
  TapTip("tap_btn_laboratory");
  Go("obj_keymasterworkshop_chr_trina_gate", 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  for (int task = 1; task <= 3; ++task) {
    EXPECT_EQ(TextOf(Concat("txt_int_dialog_quest_mid_task_", task, "_count")), "1 of 1") << "task " << task;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, GriffinChestAndSatchelTest,
                         testing::Values(GriffinCase{{"pc", Size{1280, 960}}, false},
                                         GriffinCase{{"android", Size{2340, 1080}}, false},
                                         GriffinCase{{"pc", Size{1280, 960}}, true},
                                         GriffinCase{{"android", Size{2340, 1080}}, true}),
                         [](const testing::TestParamInfo<GriffinCase>& info) {
                           return Concat(info.param.device.Label(), info.param.level_up ? "_levelup" : "");
                         });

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
