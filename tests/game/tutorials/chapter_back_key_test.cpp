// The first chapter on a phone whose player presses the back key before every step.

#include "engine/device.h"
#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

using ChapterBackKeyTest = Chapter;

// Each room past the first, and the gate that leads into it from the room before.
const std::map<std::string, std::string> kWayBack = {
    {"rm_castlegate", "obj_intersection_rm_castlegate_gate"},
    {"rm_castlesquare", "obj_castlegate_rm_castlesquare_gate"},
};

TEST_F(ChapterBackKeyTest, ABackPressBeforeEveryStepNeverBarsTheRoad) {
  UseDevice("android", Size{2340, 1080});
  Begin();
  int quits = 0;
  for (const Step& step : Road()) {
    SCOPED_TRACE(step.name);
    const std::string room = CurrentRoom();
    player.PressBack();
    player.Wait(1.5);
    // In a map room the key walks back to the room before it, and the player walks on again.
    if (const auto gate = kWayBack.find(room); gate != kWayBack.end() && CurrentRoom() != room) Tap(gate->second, 3);
    // At the first room the key leaves the game, as it does on a phone; the player comes back.
    if (engine().device().quit_requested()) {
      ++quits;
      Restart();
    }
    // In a scene the key asks whether to give up the search; the player thinks better of it, and taps the paused
    // scene to go on.
    if (TopWindow() == "wnd_int_dialog_common_confirmation") {
      player.PressBack();
      player.Wait(1);
      if (player.CanTap("obj_int_ho_pause")) Tap("obj_int_ho_pause", 1);
    }
    // Where a quest waits to be taken on, the key says that it must be.
    if (TopWindow() == "wnd_int_dialog_common_information") Tap("btn_int_dialog_common_information_bot_close", 1);
    Settle();
    // A guide's quest is handed in by any way of closing its dialog, the key's too.
    if (!step.done()) step.play();
    Settle();
    ASSERT_TRUE(step.done()) << "the road stops at " << step.name << ": room " << CurrentRoom() << ", window \""
                             << TopWindow() << "\"";
  }
  EXPECT_GE(level_ups_, 1);
  EXPECT_GE(quits, 1) << "the story card is the first room, which the key leaves";
}

}  // namespace
}  // namespace curio::test
