/*
 * Checks which dialogs, panels and screen corners are decorated while a seasonal event is active,
 * and that nothing is decorated without one. The season is the test's parameter and is also the
 * first part of the expected clip names. The event is entered before the game starts, then the
 * overlay operations are called and the ornaments inspected.
 */
#include "game/ui/overlays/overlay_fixture.h"
#include "game/ui/screens.h"

namespace curio::test {
namespace {

using testing::HasSubstr;

TEST_F(OverlayTest, NothingIsDressedOutOfSeason) {
  StartFreePlay();
  overlays().EventDialogAnimTube("int_dialog_levelup");
  // The call still sets a clip outside a season, one named "none" in the season's place.
  EXPECT_EQ(Find("anm_int_dialog_levelup_mid_tubes_events").clip(), "none_tube");
  EXPECT_FALSE(Find("anm_int_dialog_levelup_top_decor_events").visible());
  overlays().DecorEventShow();
  player.Wait(0.4);
  EXPECT_EQ(Find("obj_int_events_corner").alpha(), 0);
}

class SeasonTest : public OverlayTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    UseDevice("android", Size{1366, 768});
    // Only registers work for the launch, so it has to come before `StartFreePlay`.
    RunEvent(GetParam());
    StartFreePlay();
  }

  // Uses the scene's own object if there is one, otherwise makes one under the name the dressing
  // looks for. Thus even an invented dialog can be tested.
  Object Ornament(const std::string& name) {
    if (Find(name).Exists()) return Find(name);
    return scene().Create(Kind::kAnimation, name).SetResource("assets/content/interface/events/decor");
  }

  // The bare resource is a speck; every real picture is bigger.
  void ExpectDressed(const Object& object, std::string_view part) const {
    // For instance "halloween_top". An ornament must also take no input, or it would catch taps
    // meant for what lies beneath.
    EXPECT_EQ(object.clip(), Concat(GetParam(), '_', part));
    EXPECT_TRUE(object.visible() && !object.input() && object.DrawnWidth() > 32) << object.name();
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, SeasonTest, testing::Values("halloween", "christmas", "spring", "birthday"));

TEST_P(SeasonTest, DressesDialogsAndFrostsThemAtChristmasOnly) {
  for (const char* part : {"top", "mid", "lft"}) {
    ExpectDressed(Find(Concat("anm_int_dialog_levelup_", part, "_decor_events")), part);
  }
  overlays().EventDialogAnimTube("int_dialog_levelup");
  ExpectDressed(Find("anm_int_dialog_levelup_mid_tubes_events"), "tube");
  // The resource's name is spelled "cristmas", and the search must match it. Comparing two truths
  // also demands that the other seasons leave the background alone.
  EXPECT_EQ(Contains(Find("grd_int_dialog_levelup_mid_bg").resource(), "cristmas"), GetParam() == "christmas");

  // A dialog the dressing does not know keeps its background even at Christmas.
  const Object zone = Ornament("grd_int_dialog_zz_mid_bg");
  overlays().EventChangeDialog("int_dialog_zz");
  EXPECT_THAT(zone.resource(), Not(HasSubstr("cristmas")));
}

TEST_P(SeasonTest, DressesThePanelsThatItKnows) {
  const Object hint = Ornament("anm_int_taskpanel_hint_decor_events");
  const Object garland = Ornament("anm_int_panel_top_rgt_bg_events");
  const Object stranger = Ornament("anm_int_toolspanel_rgt_bg_events");
  for (const char* panel : {"int_taskpanel", "int_panel_top", "int_toolspanel"}) overlays().EventChangePanel(panel);
  ExpectDressed(hint, "hint");
  EXPECT_EQ(hint.alpha(), 0.7);
  ExpectDressed(garland, "rgt_bg");
  // This panel has an ornament of the right form of name but is not among the known ones, so its
  // clip stays empty.
  EXPECT_EQ(stranger.clip(), "");
}

TEST_P(SeasonTest, TheCornersAreThoseOfTheRealScreen) {
  overlays().DecorEventShow();
  player.Wait(0.4);
  EXPECT_EQ(Find("obj_int_events_corner").alpha(), 1);
  Service<Screens>().PlayerOpen();
  player.Wait(1.5);
  // The player's screen has corners of its own, so the general ones fade out beneath it.
  EXPECT_EQ(Find("obj_int_events_corner").alpha(), 0);
  for (const char* owner : {"int_events", "int_player"}) {
    const Object corner = Find(Concat("anm_", owner, "_corner_bot_rgt_events"));
    ExpectDressed(corner, "bot_rgt");
    // Measured against the real 1366 by 768 screen. Equal width and height show that the ornament
    // was not stretched to reach the corner.
    EXPECT_LT(Distance(corner.ScreenPosition(), {1366, 768}), 0.01);
    EXPECT_NEAR(corner.ScreenBounds()->w, corner.ScreenBounds()->h, 0.01);
  }
}

}  // namespace
}  // namespace curio::test
