/*
 * Takes two pictures of the mini event's dialog on a computer and on a phone, first with the
 * running event opened from the drawer and then with the last event opened through its port.
 */
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/events.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class MiniEventGallery : public WithHud<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
    StartAtLevel(20, {"minievent"});
  }
  // Adds the device to the picture's name, as in "mini_event_pc", so that the two runs do not
  // share one picture.
  std::string Page(std::string_view name) const { return Concat(name, "_", GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Devices, MiniEventGallery, testing::Values("pc", "android"));

TEST_P(MiniEventGallery, MiniEvent) {
  Query(DbQuery::UpdateAll("player/minievent", Record{{"count", 5}, {"stage", 2}}));
  OpenDrawer();
  player.TapWhenReady("btn_int_button_minievent");
  ASSERT_TRUE(WaitForWindow("int_dialog_minievent"));
  player.Wait(0.5);
  Snap(Page("mini_event"));
  player.Tap("btn_int_dialog_minievent_top_exit");
  player.Wait(0.5);

  Int<EventOperations>().DialogMiniEventShow(true);
  ASSERT_TRUE(WaitForWindow("int_dialog_minievent"));
  player.Wait(0.5);
  Snap(Page("mini_event_last"));
}

}  // namespace
}  // namespace curio::test
