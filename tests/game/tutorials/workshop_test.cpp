// The keymaster's workshop and its lessons, played on from the end of the first chapter by taps alone.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

using WorkshopRoadTest = Workshop;

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAComputer) {
  PlayWorkshop(/*restart=*/false);
  EXPECT_EQ(CountOf("essence"), 2 + 2 + 2 - 6)
      << "from the two coach horns of the lessons and the one that the safe's find led to, less what opened the safe";
}

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayWorkshop(/*restart=*/false);
}

// The rewards of the essence's lessons bring two levels at once on the tablet, and with the fifth the pet, whose lesson
// opens the satchel at once. The fifth's window stands over the satchel, the pet's tip follows it, and the sixth's
// waits for the map: it comes as the satchel closes.
TEST_F(WorkshopRoadTest, TwoLevelsBesideThePetsLessonShowTheirWindowsOnceInOrderTheSecondOnTheMap) {
  UseDevice("ios", Size{2048, 1536});
  PlayWorkshop(/*restart=*/false, "the pet in the satchel");
  std::vector<int> shown;
  std::vector<std::string> rooms;
  bus().AddSubscriber("interface:window_showed", [&](const Value& window) {
    if (window.Text() != "int_dialog_levelup") return;
    shown.push_back(std::stoi(TextOf("txt_int_dialog_levelup_top_level")));
    rooms.push_back(CurrentRoom());
  });
  const std::vector<Value>& closed = Watch("dialog_levelup:hide");
  CloseSatchel();

  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_levelup_bot_close"); }, 40));
  EXPECT_EQ(CurrentRoom(), "int_inventory") << "the pet's lesson has opened the satchel";
  Tap("btn_int_dialog_levelup_bot_close", 1);
  TapTip("set_pet");
  EXPECT_EQ(TopWindow(), "") << "the sixth level waits while the satchel is open";
  CloseSatchel();
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_levelup_bot_close"); }, 5));
  Tap("btn_int_dialog_levelup_bot_close", 1);

  EXPECT_THAT(shown, testing::ElementsAre(5, 6));
  EXPECT_THAT(rooms, testing::ElementsAre("int_inventory", "rm_keymasterworkshop"));
  EXPECT_EQ(closed.size(), 2U);
  player.Wait(5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(shown.size(), 2U);
}

TEST_F(WorkshopRoadTest, APlayerWhoQuitsAfterEveryStepIsLedOnAllTheSame) { PlayWorkshop(/*restart=*/true); }

}  // namespace
}  // namespace curio::test
