/*
 * Plays the new player's road up to a named step, brings a lesson onto the screen there and takes
 * snapshots of it with Snap. Each test plays its own road from PlayRoad, so none relies on another
 * having run. What follows the road is the taps and waits that put the lesson in view.
 */
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/tutorials/chapter_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using LessonsGallery = ChapterOn<Gallery>;

TEST_F(LessonsGallery, TheCompass) {
  PlayRoad(false, "the story card");
  player.Tap("btn_intro1_card");
  engine().scene().input().PointerMove({900, 700});
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown("txt_int_tutorial_get_compass_text_mid_desc"); }));
  player.Wait(0.4);
  Snap("lesson_compass");
}

TEST_F(LessonsGallery, TheFirstScene) {
  PlayRoad(false, "the task list read");
  Snap("lesson_task_list");
  Tap(kTaskListLesson, 1);
  Snap("lesson_first_item");
}

TEST_F(LessonsGallery, TheCooldown) {
  PlayRoad(false, "the compass arrow");
  TakeReward("compass_arrow");
  // What else the scene yielded lies on the map until it is picked up.
  for (const Object& drop : Find("hub_int_reward").Children()) {
    // A drop that cannot be tapped at this moment is passed over.
    if (player.CanTap(drop.name())) player.Tap(drop.name());
  }
  player.Wait(3);
  // The gate is tapped only when the cooldown text is not up yet.
  if (!IsShown("txt_int_tutorial_tap_ho_cooldown_text_mid_desc")) Tap(kCarriageGate, 1);
  Snap("lesson_cooldown");
}

TEST_F(LessonsGallery, TheGoToButton) {
  PlayRoad(false, "the stone circle offered");
  player.Wait(2);
  Snap("lesson_go_to");
}

TEST_F(LessonsGallery, TheMissingKey) {
  PlayRoad(false, "the circle opened");
  GiveItem("phoenixkey", 0);
  player.Wait(3);
  Tap(kCircleGate, 2.5);
  Snap("lesson_find");
}

}  // namespace
}  // namespace curio::test
