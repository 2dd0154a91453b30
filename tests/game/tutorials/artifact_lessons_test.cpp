// The artifacts' pick-ups: on the map, where the knight's keys fall, and in the window of Trina's key safe.

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

constexpr char kKeysLesson[] = "obj_int_tutorial_get_keyring";
constexpr char kBookLesson[] = "obj_int_tutorial_get_greatbook";
constexpr const char* kDevices[] = {"act_castlesquare_mtg_compass", "act_castlesquare_chr_ironknight"};

class ArtifactLessonsTest : public Workshop {
 protected:
  bool Blocked() const { return Find("int_universal_blocker").Parent().Exists(); }
  bool DevicesTakeInput() const { return Find(kDevices[0]).input() && Find(kDevices[1]).input(); }

  // Up to the keys' spotlight, where they hop in the square.
  void DropTheKeys() {
    PlayRoad(false, "the compass set on its pedestal");
    player.Tap("obj_castlesquare_mtg_compass_gate");
    // The keys fall where the pointer would pick them up as they land.
    engine().scene().input().PointerMove({20, 700});
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown(kKeysLesson); }, 10));
  }

  // Up to the book's spotlight in the key safe's window.
  void WinTheBook() {
    PlayWorkshop(false, "the great book taken");
    ASSERT_TRUE(IsShown(kBookLesson));
  }

  std::string BookSprite() const {
    for (const Object& reward : Find("obj_zz_keysafe_reward").Children()) {
      if (reward.name().starts_with("spr_greatbook_")) return reward.name();
    }
    return {};
  }
};

TEST_F(ArtifactLessonsTest, TheKnightsKeysHopUnderASpotlightThatOnlyTheirTapEnds) {
  DropTheKeys();
  EXPECT_FALSE(DevicesTakeInput());
  EXPECT_FALSE(player.CanTap("btn_int_button_inventory")) << "the rest of the screen waits";
  TakeReward("keyring");
  EXPECT_FALSE(IsShown(kKeysLesson));
  EXPECT_TRUE(DevicesTakeInput());
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(State("get_keyring"), QuestState::kCompleted);
}

TEST_F(ArtifactLessonsTest, KeysCollectedWithoutAFlightStillGiveTheScreenBack) {
  DropTheKeys();
  LogicOf(context()).rewards().AutoLoot();
  player.Wait(2);
  EXPECT_FALSE(IsShown(kKeysLesson));
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(DevicesTakeInput());
  EXPECT_TRUE(player.CanTap("btn_int_button_inventory"));
  EXPECT_EQ(CountOf("keyring"), 1);
}

TEST_F(ArtifactLessonsTest, TheBookInTheSafesWindowIsTakenByItsTapAndTheScreenWaitsForItsArrival) {
  WinTheBook();
  const std::string book = BookSprite();
  ASSERT_FALSE(book.empty());
  EXPECT_GT(Find("obj_zz_keysafe_reward").Children().size(), 1U) << "the book shares the window with other rewards";
  EXPECT_LT(Distance(Find("obj_int_tutorial_back").ScreenPosition(), Find(book).ScreenPosition()), 1)
      << "the spotlight stands on the book";
  EXPECT_TRUE(player.Tap(book));
  player.Wait(0.5);
  EXPECT_FALSE(IsShown(kBookLesson));
  ASSERT_TRUE(player.WaitUntil([&] { return State("get_greatbook") == QuestState::kCompleted; }, 10));
  player.Wait(1);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(CountOf("greatbook"), 1);
}

// The book is a treasure for the satchel, not a collection set's device: no empty frame of a set's button slides into
// the bottom bar for it.
TEST_F(ArtifactLessonsTest, TheBookLeavesNoEmptyButtonInTheBottomBar) {
  WinTheBook();
  EXPECT_TRUE(player.Tap(BookSprite()));
  ASSERT_TRUE(player.WaitUntil([&] { return State("get_greatbook") == QuestState::kCompleted; }, 10));
  ASSERT_TRUE(player.WaitUntil([&] { return TopWindow().empty(); }, 10));
  player.Wait(2);
  EXPECT_FALSE(IsShown("btn_int_button_mtg") && !IsShown("spr_int_button_mtg_icon"))
      << "a round button without a picture stands in the bar";
}

TEST_F(ArtifactLessonsTest, ABookCollectedQuietlyTakesItsSpotlightAlong) {
  WinTheBook();
  LogicOf(context()).rewards().AutoLoot();
  player.Wait(2);
  EXPECT_EQ(State("get_greatbook"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown(kBookLesson)) << "no spotlight is left to swallow presses";
  EXPECT_FALSE(Blocked());
}

}  // namespace
}  // namespace curio::test
