/*
 * Takes pictures of the heads-up display for a new player and for a veteran, once for each device
 * name. Each test starts free play through the shared fixture, puts the display into a state and
 * snaps it once its motion has had time to end.
 */
#include "core/collections/sets.h"
#include "game/hud/hud_fixture.h"
#include "game/runtime/modules.h"
#include "game/ui/heads_up.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class HudGallery : public WithHud<Gallery>, public testing::WithParamInterface<std::string> {
 protected:
  HudGallery() { UseDevice(GetParam(), Size{2436, 1125}); }
  // Both parts are needed to keep the pictures apart: page "map" on "pc" gives "hud_map_pc".
  void SnapAs(const std::string& page) { Snap("hud_" + page + "_" + GetParam()); }
};

TEST_P(HudGallery, NewPlayer) {
  // Must come before StartAtLevel, which hands the list of open quests to the start; a quest named
  // later would already be completed.
  LeaveUnfinished("unlocked_player_room");
  StartAtLevel(0, {"puzzle", "tournaments"});
  Core<core::Profile>().AddExperience(50);
  Core<core::Sets>().Begin("mtg_compass");
  Service<HeadsUp>().NameplateRoomShow("rm_intersection");
  hud().ButtonBackShow();
  player.Wait(1);
  SnapAs("map");
  OpenDrawer();
  SnapAs("locked");
}

TEST_P(HudGallery, Veteran) {
  StartAtLevel(24, {"puzzle", "tournaments", "amulets", "minievent", "monthly_quest"});
  GiveItem("coin", 1234567);
  GiveItem("compass_arrow", 1);
  Core<core::Sets>().Begin("mtg_compass");
  ASSERT_TRUE(Core<core::Sets>().PlacePart("mtg_compass", "compass_arrow"));
  OpenDrawer();
  Send("Event_Purchase_PricesChanged", Record{{"sale", true}});
  Send("Event_Social_Changes", Record{{"newFollowers", true}});
  Send("Event_Logic_AchievementStage", Record{{"name", "locksmith"}});
  player.Wait(1.5);
  SnapAs("unlocked");

  hud().AchievementHide();
  GiveItem("essence", 1250);
  TapAndWait("btn_int_button_inventory");
  player.Wait(1.5);
  SnapAs("screen");
}

INSTANTIATE_TEST_SUITE_P(Devices, HudGallery, testing::Values("pc", "iphonex"));

}  // namespace
}  // namespace curio::test
