// The lessons around the stone circle: using its key, finding a missing one, a task's go-to button and the way on to
// the castle square.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/documents/db_query.h"
#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

constexpr char kKey[] = "obj_int_dialog_zz_bot_required_phoenixkey";
constexpr char kAltar[] = "obj_int_dialog_zz_mid_apply";
constexpr char kHand[] = "obj_tutorial_use_zz_item";
constexpr char kFindText[] = "txt_int_tutorial_tap_btn_find_text_mid_desc";
constexpr char kFindArrow[] = "spr_int_tutorial_tap_btn_find_arrow_1";
// An arrow passes when it stands less than this far from its expected point, so the checks allow
// for an arrow that is not quite at rest.
constexpr double kBob = 25;

class ZoneLessonsTest : public Chapter {
 protected:
  static double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Slots count from 1, and the number goes into the name: slot 2 is
  // btn_int_dialog_zz_bot_back_2_find.
  Vec2 FindButton(int slot) const {
    return Find(Concat("btn_int_dialog_zz_bot_back_", slot, "_find")).ScreenPosition();
  }

  // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on with its next
  // line.
  void OpenCircle() {
    Tap("obj_castlegate_zz_cromlech_gate", 2);
    ASSERT_TRUE(WaitForWindow("int_dialog_zz"));
    player.Wait(0.5);
  }
  void CloseCircle() { Tap("btn_int_dialog_zz_top_exit", 2); }

  // Before the start: the stone circle asks for these.
  void Require(const List& items) {
    // A copy, since adding to the collection changes what a view of it would hold.
    const Value map = content.Records("map");
    for (Value record : map.Items()) {
      if (record["name"].TextView() != "zz_cromlech") continue;
      record.Set("required_items", items);
      content.Add("map", List{record});
    }
  }
};

TEST_F(ZoneLessonsTest, AMissingKeyIsShownItsFindButtonAndAHeldOneIsDraggedWithAHand) {
  PlayRoad(false, "the circle opened");
  // With none of the key held, the circle counts it as missing, and that brings up the find lesson
  // instead of the hand.
  GiveItem("phoenixkey", 0);
  OpenCircle();
  ASSERT_TRUE(IsShown(kFindText));
  EXPECT_THAT(TextOf(kFindText), testing::StartsWith("Something is still missing"));
  EXPECT_LT(Distance(Find(kFindArrow).ScreenPosition(), FindButton(2) + Vec2{60, -60}), kBob) << "the middle slot";
  EXPECT_FALSE(IsShown(kHand));
  // The tap goes to a fixed point and not to the find button by name; it still completes the
  // lesson.
  player.TapAt({512, 384});
  player.Wait(0.5);
  EXPECT_EQ(State("tap_btn_find"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown(kFindText));
  CloseCircle();

  // The same save goes on here, so the find lesson stays completed and the hand's lesson gets its
  // turn.
  GiveItem("phoenixkey", 1);
  OpenCircle();
  EXPECT_FALSE(IsShown(kFindText)) << "shown once";
  ASSERT_TRUE(IsShown(kHand));
  // This drag ends away from the altar: the key must stay in the collection and the hand must
  // return.
  player.DragBy(kKey, {300, 0});
  player.Wait(1);
  EXPECT_TRUE(IsShown(kHand)) << "back after a miss";
  EXPECT_EQ(CountOf("phoenixkey"), 1);

  // After the miss the key may not take input at once, so the second drag waits for it.
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kKey); }));
  player.Drag(kKey, kAltar);
  player.Wait(1);
  EXPECT_EQ(State("use_zz_item"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown(kHand));
  // Polled, because the key may leave the collection later than the lesson completes.
  EXPECT_TRUE(player.WaitUntil([&] { return CountOf("phoenixkey") == 0; })) << "the circle takes the key";
}

// The find lesson points at the find button of the first missing item: one item stands in the middle, two at the
// sides.
TEST_F(ZoneLessonsTest, TheFindArrowStandsAtTheSlotOfTheFirstMissingItem) {
  // `slot` is where the first item of `required` that is not in `held` stands. Two items take
  // slots 1 and 3, so with the key held the moonstone is at 3; with nothing held the answer is 1.
  // Three items take 1, 2 and 3, and with the first two held the answer is 3.
  struct Case {
    List required;
    std::vector<const char*> held;
    int slot;
  };
  const auto item = [](const char* name) { return Record{{"name", name}, {"count", 1}}; };
  const Case cases[] = {
      {{item("phoenixkey"), item("moonstone")}, {"phoenixkey"}, 3},
      {{item("moonstone"), item("phoenixkey")}, {}, 1},
      {{item("phoenixkey"), item("wand"), item("moonstone")}, {"phoenixkey", "wand"}, 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.required.Describe());
    Require(each.required);
    // A fresh save for each case, since a lesson completed in the case before would not show
    // again.
    save = {};
    PlayRoad(false, "the circle opened");
    // The key is set to none first, so that a case holds it only if its own list names it, as the
    // second does not.
    GiveItem("phoenixkey", 0);
    for (const char* held : each.held) GiveItem(held, 1);
    OpenCircle();
    ASSERT_TRUE(IsShown(kFindArrow));
    EXPECT_LT(Distance(Find(kFindArrow).ScreenPosition(), FindButton(each.slot) + Vec2{60, -60}), kBob);
    Quit();
  }
  // The pack draws the use of the key alone.
  EXPECT_THAT(TakeMisses(), testing::Each(testing::StartsWith("missing object: anm_zz_cromlech_use_")));
}

TEST_F(ZoneLessonsTest, OnlyTheStoneCirclesQuestShowsItsGoToButton) {
  PlayRoad(false, "the count's errand");
  Tap("obj_castlegate_chr_vampire_gate", 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  // The first window offers the errand and has no lesson; the lesson belongs to the second visit,
  // after the quest button has been tapped.
  EXPECT_FALSE(IsShown("obj_int_tutorial_tap_btn_goto_transparent"));
  Tap(kQuestButton, 2.5);
  AtGiver("obj_castlegate_chr_vampire_gate");

  Tap("obj_castlegate_chr_vampire_gate", 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  ASSERT_TRUE(IsShown("txt_int_tutorial_tap_btn_goto_text_mid_desc"));
  const Vec2 button = Find("btn_int_dialog_quest_mid_task_1_find").ScreenPosition();
  EXPECT_LT(Distance(Find("spr_int_tutorial_tap_btn_goto_arrow_1").ScreenPosition(), button + Vec2{0, 80}), kBob);
  EXPECT_FALSE(player.CanTap(kQuestButton));
  // Tapped by position, so that the press lands on whatever lies on top there, which is the lesson
  // and not the button.
  player.TapAt(button);
  player.Wait(1);
  EXPECT_EQ(State("tap_btn_goto"), QuestState::kCompleted);
  EXPECT_EQ(TopWindow(), "int_dialog_quest") << "the tap that ends the lesson goes nowhere";
}

TEST_F(ZoneLessonsTest, TheWayToTheSquareIsShownOnceTheCircleIsDoneAndTheTapEndsOnlyTheLesson) {
  PlayRoad(false, "the way to the square");
  const char* catcher = "obj_int_tutorial_tap_gate_rm_castlesquare_transparent";
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(catcher); }));
  const Vec2 lock = Find("btn_castlegate_rm_castlesquare_repair").ScreenPosition();
  // A wider allowance than kBob, measured from the lock itself and without an offset.
  EXPECT_LT(Distance(Find("spr_int_tutorial_tap_gate_rm_castlesquare_arrow_1").ScreenPosition(), lock), 120);
  player.TapAt(lock);
  player.Wait(1);
  EXPECT_EQ(State("tap_gate_rm_castlesquare"), QuestState::kCompleted);
  // The lock did not open its list of requirements, so the tap went no further than the lesson.
  EXPECT_FALSE(IsShown("obj_castlegate_rm_castlesquare_repair_required_hub"));
}

}  // namespace
}  // namespace curio::test
