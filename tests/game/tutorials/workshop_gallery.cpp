/*
 * Plays the first chapter and then the workshop's road, and snaps a picture just before certain
 * steps are played, while the tip left by the step before still stands. A list of pages names
 * those steps, and a cursor moves through it as the road advances, so both must keep the same
 * order.
 */
#include <string_view>

#include "engine/scene/scene.h"
#include "game/tutorials/device_gallery.h"
#include "game/tutorials/workshop_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using WorkshopGallery = OnEachDevice<WorkshopOn<Gallery>>;

// Each lesson's tip as the road meets it, one picture a step.
TEST_P(WorkshopGallery, EveryLessonOfTheWorkshop) {
  struct Page {
    const char* step;
    const char* picture;
    // Where the lesson lights the button it points at, a press beside shows how far the light reaches.
    bool lit = false;
  };
  // Two steps are named "the search": the satchel's at index 11 and the social screen's at index
  // 17. Only the order of the pages tells them apart.
  const Page pages[] = {
      {"the satchel opened", "lesson_tap_btn_inventory"},
      {"the curio to spare looked at", "lesson_tap_btn_item_key"},
      {"the curio to spare disenchanted", "lesson_tap_btn_spray_object"},
      {"the essence", "lesson_see_essence"},
      {"the pet's tip", "lesson_set_pet"},
      {"the pet sent off", "lesson_use_pet"},
      {"the pet's chest", "lesson_tap_chest"},
      {"the satchel again", "lesson_see_disenchant_tap_btn_inventory"},
      {"a curio disenchanted", "lesson_see_disenchant_button"},
      {"the open tab", "lesson_inventori_active_tab"},
      {"the other tabs", "lesson_inventori_noactive_tab"},
      {"the search", "lesson_inventori_search"},
      {"the laboratory's button", "lesson_tap_btn_laboratory"},
      {"the craft button", "lesson_tap_btn_craft"},
      {"the find's tip", "lesson_tap_btn_find"},
      {"the great book taken", "lesson_get_greatbook"},
      {"the bot's friendship", "lesson_tap_btn_add_friend", /*lit=*/true},
      {"the search", "lesson_tap_btn_found", /*lit=*/true},
      {"the way to the tower", "lesson_bld_wyverntower_goto"},
      {"the boxes to pack", "lesson_bld_wyverntower_pack"},
      {"the ship sent", "lesson_bld_wyverntower_send"},
      {"the troupe's die", "lesson_bld_wandertroupe_roll"},
      {"a prize chosen", "lesson_bld_personaltable_select"},
      {"the table's throw", "lesson_bld_personaltable_roll"},
  };
  Chapter::PlayRoad(/*restart=*/false);
  const std::vector<Step> road = WorkshopRoad();
  std::size_t next = 0;
  for (const Step& step : road) {
    // The cursor stays put until its page's step comes up. A renamed or misplaced step would hold
    // it there, and no later picture would be taken.
    if (next < std::size(pages) && step.name == std::string_view(pages[next].step)) {
      Calm();
      player.Wait(1);
      if (pages[next].lit) {
        player.TapAt(Vec2{4, engine().scene().screen_size().h / 2});
        player.Wait(0.5);
      }
      this->Snap(pages[next++].picture);
    }
    // Playing comes after the picture, since the step's own taps close the tip.
    Calm();
    step.play();
    Calm();
    // One more try, with no check after it: an unfinished step doesn't end the run here, as it
    // would in PlayStep.
    if (!step.done()) step.play();
  }
  // On a mismatch, next is the index of the first page whose step was never met.
  EXPECT_EQ(next, std::size(pages));
}

INSTANTIATE_TEST_SUITE_P(Devices, WorkshopGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
