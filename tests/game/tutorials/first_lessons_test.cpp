// The compass and the first scene, as the lessons lead a new player through them.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

// Each test lets PlayRoad lead the player up to a named step and plays the following one by hand.
// HoleOn and FromArrow compare screen positions to tell whether the spotlight and the arrow stand
// where the lesson means them to, and quest states and open windows tell whether the lesson has
// ended. Several tests break off halfway, by quitting, by a refused entry or by leaving the scene,
// and check that the player is led again from the same place.
constexpr char kHole[] = "spr_int_tutorial_back_hole";
constexpr double kNear = 2;

class FirstLessonsTest : public Chapter {
 protected:
  // Visibility is read from the hole's sprite but the place from the tutorial's back object. A
  // hidden hole gives false before any place is compared.
  bool HoleOn(std::string_view object) const {
    return Find(kHole).visible() &&
           Distance(Find("obj_int_tutorial_back").ScreenPosition(), Find(object).ScreenPosition()) < kNear;
  }
  static double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Callers pass the object's position plus the offset at which the arrow should stand, and accept
  // less than 25 units of error. For the compass the offset is -70 by -70, about 99 units from the
  // sprite.
  double FromArrow(std::string_view key, Vec2 point) const {
    return Distance(Find(Concat("spr_int_tutorial_", key, "_arrow_1")).ScreenPosition(), point);
  }
};

TEST_F(FirstLessonsTest, TheCompassIsTakenUnderItsSpotlightOnceAndOpensByItself) {
  PlayRoad(false, "the story card");
  player.Tap("btn_intro1_card");
  // Else the compass lands under the pointer, which collects it at once.
  engine().scene().input().PointerMove({900, 700});
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("txt_int_tutorial_get_compass_text_mid_desc"); }));
  EXPECT_THAT(TextOf("txt_int_tutorial_get_compass_text_mid_desc"), testing::StartsWith("Something glints"));
  // The last recorded jump names the sprite of the compass. back() on an empty list would be
  // undefined, hence the check before it.
  ASSERT_FALSE(jumps_->empty());
  const std::string sprite = jumps_->back().Text();
  EXPECT_TRUE(HoleOn(sprite));
  EXPECT_LT(FromArrow("get_compass", Find(sprite).ScreenPosition() + Vec2{-70, -70}), 25);

  TakeReward("compass");
  EXPECT_TRUE(WaitForWindow("int_dialog_mtg"));
  EXPECT_FALSE(IsShown(kHole));
  // ElementsAre wants exactly one event, so a reward reported twice fails as well.
  EXPECT_THAT(Sent("Event_Logic_RewardAddComplete"), testing::ElementsAre(Record{{"name", "compass"}, {"id", 1}}));
}

TEST_F(FirstLessonsTest, ACompassLeftLyingWhenThePlayerQuitsDropsAgainUnderItsSpotlight) {
  PlayRoad(false, "the story card");
  player.Tap("btn_intro1_card");
  engine().scene().input().PointerMove({900, 700});
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("txt_int_tutorial_get_compass_text_mid_desc"); }));
  Restart();
  // The compass drops a second time after the restart, so the pointer has to be moved out of its
  // way again.
  engine().scene().input().PointerMove({900, 700});
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("txt_int_tutorial_get_compass_text_mid_desc"); }));
  TakeReward("compass");
  EXPECT_TRUE(WaitForWindow("int_dialog_mtg"));
  // Dropped twice but taken once, the compass must be reported once only.
  EXPECT_EQ(Sent("Event_Logic_RewardAddComplete").size(), 1u);
  EXPECT_EQ(State("get_compass"), QuestState::kCompleted);
}

TEST_F(FirstLessonsTest, TheCompassClosesByTheButtonThatTheArrowShowsAndTheGateLightsUp) {
  PlayRoad(false, "a look at the compass");
  ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
  EXPECT_LT(FromArrow("cls_mtg_compass", Find("btn_int_button_exit").ScreenPosition() + Vec2{-50, 50}), 25);
  Tap("btn_int_button_exit", 2);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(State("cls_mtg_compass"), QuestState::kCompleted);
  // Closing the compass passes straight on to the next lesson, whose spotlight and arrow are
  // already on the gate.
  EXPECT_TRUE(HoleOn(kCarriageGate));
  EXPECT_TRUE(IsShown("spr_int_tutorial_win_ho_carriage_arrow_1"));
}

// The gate stays hooked until the scene is won. An entry that is refused loads no scene, and must leave nothing hooked
// that a later entry would save as the scene's own.
TEST_F(FirstLessonsTest, ARefusedEntryLeavesTheGateToAnEntryThatOpensTheSceneOnce) {
  PlayRoad(false, "into the carriage");
  // Only the next request is refused; the second tap on the gate gets the usual answer.
  AnswerOnce("Request_Logic_TryStartHo", Record{{"result", false}});
  Tap(kCarriageGate, 2);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");

  Tap(kCarriageGate, 3);
  ASSERT_EQ(CurrentRoom(), kCarriage);
  EXPECT_TRUE(IsShown(kTaskListLesson));

  // Out of the scene unwon: the spotlight comes back, and the next entry is led as the first.
  Quit();
  StartGame();
  EXPECT_TRUE(player.WaitUntil([&] { return HoleOn(kCarriageGate); }));
  Tap(kCarriageGate, 3);
  EXPECT_EQ(CurrentRoom(), kCarriage);
  EXPECT_TRUE(IsShown(kTaskListLesson));
}

TEST_F(FirstLessonsTest, APlayerWhoLeavesTheSceneUnwonIsLedBackInAsAtFirst) {
  PlayRoad(false, "the carriage searched");
  Tap("btn_int_ho_timer_exit", 1);
  // The exit button only brings up a confirmation; it is this second button that leaves the scene.
  Tap("btn_int_dialog_common_confirmation_bot_close", 3);
  ASSERT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_TRUE(player.WaitUntil([&] { return HoleOn(kCarriageGate); }));
  EXPECT_EQ(TopWindow(), "") << "no result dialog for a scene that was left";

  Tap(kCarriageGate, 3);
  ASSERT_EQ(CurrentRoom(), kCarriage);
  EXPECT_TRUE(IsShown(kTaskListLesson));
}

TEST_F(FirstLessonsTest, TheTaskListAndThenTheFirstItemArePointedOut) {
  PlayRoad(false, "the task list read");
  EXPECT_TRUE(IsShown("txt_int_tutorial_opn_ho_1_text_mid_desc"));
  EXPECT_LT(FromArrow("opn_ho_1", Find("obj_int_taskpanel").ScreenPosition() + Vec2{0, -150}), 25);
  const std::string item = scenes::HoPlayOf(context()).GetAvailableItemsList().front();
  // The item is on the list but cannot be tapped yet, so it cannot be taken before the list has
  // been read.
  EXPECT_FALSE(player.CanTap(item)) << "the task list takes the first press";

  Tap(kTaskListLesson, 1);
  ASSERT_TRUE(player.WaitUntil([&] { return HoleOn(item) && player.CanTap(item); }));
  // The text stands in the other half of the screen, the arrow between it and the item.
  const Vec2 at = Find(item).ScreenPosition();
  const Vec2 text = Find("obj_int_tutorial_tap_ho_item_text").ScreenPosition();
  const Size screen = engine().scene().screen_size();
  // Item and text must lie on opposite sides of the middle, both across and down. On a screen 1000
  // wide, an item at 700 needs its text at 500 or less.
  EXPECT_NE(at.x > screen.w / 2.0, text.x > screen.w / 2.0);
  EXPECT_NE(at.y > screen.h / 2.0, text.y > screen.h / 2.0);
  // The arrow stands 100 units from the item towards the middle: on a screen 800 high, an item at
  // 600 has it near 500, and one at 200 near 300.
  EXPECT_LT(FromArrow("tap_ho_item", at + Vec2{0, at.y > screen.h / 2.0 ? -100.0 : 100.0}), 25);

  Tap(item, kFlight);
  // The quest is called "tap_ho_1_item", while the lesson's objects on the scene carry
  // "tap_ho_item".
  EXPECT_EQ(State("tap_ho_1_item"), QuestState::kCompleted);
  EXPECT_THAT(scenes::HoPlayOf(context()).GetAvailableItemsList(), testing::Not(testing::Contains(item)));
  EXPECT_FALSE(IsShown(kHole));
}

TEST_F(FirstLessonsTest, TheResultClosesByEitherButtonAndTheArrowDropsOnTheMap) {
  PlayRoad(false, "the carriage's result");
  ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  EXPECT_LT(FromArrow("win_ho_1", Find("btn_int_dialog_ho_bot_close").ScreenPosition() - Vec2{150, 0}), 25);
  // The arrow points at the bottom button, but the top one is pressed here, and it has to lead on
  // to the map and the next reward just the same.
  Tap("btn_int_dialog_ho_top_exit", 3);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_FALSE(IsShown(kHole)) << "the gate is no longer lit";
  TakeReward("compass_arrow");
  EXPECT_EQ(State("get_compass_arrow"), QuestState::kCompleted);
}

}  // namespace
}  // namespace curio::test
