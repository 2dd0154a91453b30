// The lessons on the map: the set button and its device, the first repairs and gates, the quests panel and a
// scene's cooldown.

#include <gmock/gmock.h>

#include <cmath>

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

// An arrow bobs by a few units, and stands a little off what it points at.
constexpr double kPointing = 120;

// Adds to the chapter fixture one check that ties a lesson's arrow to the object it points at.
// Each test plays the road up to a named step, then does what the lesson asks and looks at the
// lesson's quest state, at its arrow or hint, or at both.
class MapLessonsTest : public Chapter {
 protected:
  // The lesson's arrow is on show, close to the object.
  bool Points(std::string_view lesson, std::string_view object) const {
    // The lesson's name is the middle of the arrow's name: "tap_btn_mtg" gives
    // "spr_int_tutorial_tap_btn_mtg_arrow_1".
    const std::string arrow = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    // A hidden arrow answers false before any position is read, so the check can be polled in
    // WaitUntil while the arrow is still to come.
    if (!IsShown(arrow)) return false;
    const Vec2 gap = Find(arrow).ScreenPosition() - Find(object).ScreenPosition();
    // The straight distance counts, not each axis alone: a gap of 70 by 90 is about 114 and
    // passes, while 90 by 90 is about 127 and fails.
    return std::hypot(gap.x, gap.y) < kPointing;
  }
};

TEST_F(MapLessonsTest, TheSetButtonIsShownAndTheArrowIsDraggedWithAHandThatComesBackAfterAMiss) {
  PlayRoad(false, "the compass opened");
  EXPECT_TRUE(Points("tap_btn_mtg", "btn_int_button_mtg"));
  Tap("btn_int_button_mtg");
  ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
  EXPECT_FALSE(IsShown("spr_int_tutorial_tap_btn_mtg_arrow_1"));
  EXPECT_EQ(State("tap_btn_mtg"), QuestState::kCompleted);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_tutorial_use_mtg_item"); }));

  // A drag straight down by 250 misses the device, so the quest must stay started and the hint
  // must return.
  player.DragBy("spr_mtg_compass_arrow_drag", {0, 250});
  player.Wait(1);
  EXPECT_TRUE(IsShown("obj_tutorial_use_mtg_item")) << "the hand shows the way again";
  EXPECT_EQ(State("use_mtg_item"), QuestState::kStarted);

  // The second drag waits until the arrow can be pressed again after the miss.
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("spr_mtg_compass_arrow_drag"); }));
  player.Drag("spr_mtg_compass_arrow_drag", "obj_mtg_compass_arrow_apply");
  player.Wait(2);
  EXPECT_EQ(State("use_mtg_item"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("obj_tutorial_use_mtg_item"));
}

TEST_F(MapLessonsTest, TheWayToTheCastleGateIsShownUntilItIsRepairedAgainAfterARestart) {
  PlayRoad(false, "the castle gate repaired");
  constexpr char kLock[] = "btn_intersection_rm_castlegate_repair";
  EXPECT_TRUE(Points("tap_rm_2_repair", kLock));
  Restart();
  // After the restart the arrow is polled for, since it may take a while to come up again; the
  // repair is made only once it has.
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_rm_2_repair", kLock); }));

  Repair(kLock);
  EXPECT_EQ(State("rm_castlegate_owned"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("spr_int_tutorial_tap_rm_2_repair_arrow_1"));
}

TEST_F(MapLessonsTest, TheGuidesQuestIsHandedInFromThePanelWhereTheArrowPoints) {
  PlayRoad(false, "the guide's quest read again");
  constexpr char kIcon[] = "obj_int_panel_quests_quest_qst_guide_1";
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_quest_guide_1_icon", kIcon); }));
  Tap(kIcon, 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  EXPECT_FALSE(IsShown("spr_int_tutorial_tap_quest_guide_1_icon_arrow_1"));
  Tap(kQuestButton, 2.5);
  EXPECT_EQ(State("qst_guide_1"), QuestState::kCompleted);
  // Checked a second time, because handing the quest in must not bring the arrow back.
  EXPECT_FALSE(IsShown("spr_int_tutorial_tap_quest_guide_1_icon_arrow_1"));
}

TEST_F(MapLessonsTest, TheHideoutAndTheStoneCircleAreRepairedAndEnteredWhereTheArrowsPoint) {
  PlayRoad(false, "the hideout repaired");
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_ho_2_repair", "btn_castlegate_ho_hidingplace_repair"); }));
  Tap("btn_castlegate_ho_hidingplace_repair", 3);
  EXPECT_EQ(State("opn_ho_hidingplace"), QuestState::kCompleted);
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_ho_2_gate", "obj_castlegate_ho_hidingplace_gate"); }));
  // The stone circle's arrow has its turn later: it is waited for below, after the hideout is
  // searched and the vampire visited three times.
  EXPECT_FALSE(IsShown("spr_int_tutorial_tap_zz_1_repair_arrow_1")) << "one way at a time";
  Tap("obj_castlegate_ho_hidingplace_gate", 3);
  EXPECT_EQ(CurrentRoom(), "ho_hidingplace");
  EXPECT_EQ(State("tap_ho_2_gate"), QuestState::kCompleted);

  // The hideout's search is finished and its result closed before the visits to the giver begin.
  FindEveryItem();
  CloseResult();
  // The three names only label a failure through SCOPED_TRACE; each pass makes the same visit.
  for (const char* step : {"the count's errand", "the key handed in", "the stone circle offered"}) {
    SCOPED_TRACE(step);
    AtGiver("obj_castlegate_chr_vampire_gate");
  }
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_zz_1_repair", "btn_castlegate_zz_cromlech_repair"); }));
  Tap("btn_castlegate_zz_cromlech_repair", 3);
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_zz_1_gate", "obj_castlegate_zz_cromlech_gate"); }));
  Tap("obj_castlegate_zz_cromlech_gate", 2);
  EXPECT_TRUE(WaitForWindow("int_dialog_zz"));
  EXPECT_EQ(State("tap_zz_1_gate"), QuestState::kCompleted);
}

TEST_F(MapLessonsTest, TheFirstTapOnACoolingSceneExplainsTheWaitAndReachesNothingElse) {
  PlayRoad(false, "the compass arrow");
  Tap(kCarriageGate, 1);
  const std::string button = "btn_logic_ho_carriage_cooldown";
  ASSERT_TRUE(IsShown("txt_int_tutorial_tap_ho_cooldown_text_mid_desc"));
  EXPECT_THAT(TextOf("txt_int_tutorial_tap_ho_cooldown_text_mid_desc"), testing::StartsWith("You have searched"));
  EXPECT_TRUE(Points("tap_ho_cooldown", button));
  EXPECT_FALSE(player.CanTap(button)) << "the lesson takes the next tap";

  // Left unread, it comes back at the next tap on a cooling scene.
  Restart();
  // The reward has not been taken in this test until now; it is collected before the gate is
  // tapped again.
  TakeReward("compass_arrow");
  Tap(kCarriageGate, 1);
  ASSERT_TRUE(IsShown("txt_int_tutorial_tap_ho_cooldown_text_mid_desc"));

  // The tap goes to the button's place on the screen, not to the button by name, because the
  // lesson lies over it and CanTap is false there. The lesson must take the press: its quest
  // completes, its text goes, and no window opens from the button beneath.
  player.TapAt(Find(button).ScreenPosition());
  player.Wait(1);
  EXPECT_EQ(State("tap_ho_cooldown"), QuestState::kCompleted);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(IsShown("txt_int_tutorial_tap_ho_cooldown_text_mid_desc"));
}

}  // namespace
}  // namespace curio::test
