/*
 * Crafts in the laboratory and follows its way to a lacking ingredient. The tests raise the
 * player's level before play starts, then set the ingredients held and watch the counts and
 * buttons react, also while the screen is open. The last test compares the craft button's place
 * with a point of the game field on a wide phone.
 */
#include "core/map/map_objects.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class LaboratoryTest : public GameTest {
 protected:
  void Open() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_laboratory"));
    player.Wait(1.5);
    ASSERT_EQ(CurrentRoom(), "int_laboratory");
  }
};

TEST_F(LaboratoryTest, ARecipeIsMadeOnceThePlayerHoldsAllThatItTakes) {
  BeforeStart([this] { SetLevel(6); });
  StartFreePlay();
  // The number given is the amount held afterwards, not an addition: a later test uses 0 to take a
  // moonstone away.
  GiveItem("moonstone", 0);
  GiveItem("crystalball", 3);
  Open();
  EXPECT_EQ(TextOf("txt_int_laboratory_mid_result_name"), "Star lamp");
  EXPECT_EQ(TextOf("txt_int_laboratory_mid_ingredient_1_count"), "0 / 1");
  EXPECT_FALSE(player.CanTap("btn_int_laboratory_mid_craft"));

  // Changed with the screen open, so the craft button must become usable without reopening it.
  GiveItem("moonstone", 1);
  EXPECT_TRUE(player.Tap("btn_int_laboratory_mid_craft"));
  EXPECT_EQ(CountOf("starlamp"), 1);
  // One of each ingredient is spent: crystal balls go from 3 to 2 and the moonstone from 1 to 0,
  // which blocks a second craft.
  EXPECT_EQ(CountOf("crystalball"), 2);
  EXPECT_FALSE(player.CanTap("btn_int_laboratory_mid_craft")) << "the moonstone is spent";

  player.Tap("btn_int_laboratory_recipe_3");
  EXPECT_EQ(TextOf("txt_int_laboratory_mid_result_name"), "Trout");
  // Another recipe is chosen first, so the name can return to the lamp only through this call.
  Int<ScreenHooks>().MarkRecipe("starlamp");
  EXPECT_EQ(TextOf("txt_int_laboratory_mid_result_name"), "Star lamp");
  player.Tap("btn_int_button_exit");
  player.Wait(1.5);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

// What the chosen recipe lacks has a Find to where it is found: out of the laboratory to the standing stones, which
// give the moonstone.
TEST_F(LaboratoryTest, ALackingIngredientsFindLeadsToWhereItIsFound) {
  constexpr char kMoonstoneFind[] = "btn_int_laboratory_mid_ingredient_1_find";
  BeforeStart([this] { SetLevel(6); });
  StartFreePlay();
  Core<core::MapObjects>().SetState("rm_castlegate", MapObjectState::kOwned);
  GiveItem("moonstone", 1);
  GiveItem("crystalball", 1);
  Open();
  EXPECT_FALSE(player.CanTap(kMoonstoneFind));
  EXPECT_FALSE(player.CanTap("btn_int_laboratory_mid_ingredient_2_find"));
  // Taking the moonstone away leaves one ingredient lacking and one at hand, so only the first may
  // offer its Find.
  GiveItem("moonstone", 0);
  player.Wait(0.5);
  EXPECT_FALSE(player.CanTap("btn_int_laboratory_mid_ingredient_2_find")) << "the crystal ball is at hand";
  ASSERT_TRUE(player.Tap(kMoonstoneFind));
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_castlegate"; }, 5)) << CurrentRoom();
  EXPECT_TRUE(player.WaitUntil(
      [&] {
        // The marker appears some time after the room changes, so its presence and its place are
        // polled together: its position must lie within the gate's bounds.
        return IsShown("pfx_logic_find") && Find("obj_castlegate_zz_cromlech_gate")
                                                .ScreenBounds()
                                                ->Contains(Find("pfx_logic_find").ScreenPosition());
      },
      5));
  EXPECT_TRUE(IsShown("btn_int_button_laboratory")) << "the heads-up display is back";
}

TEST_F(LaboratoryTest, TheCraftButtonStandsAtItsPlaceOfTheFieldOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  BeforeStart([this] { SetLevel(6); });
  StartFreePlay();
  Open();
  // The field point is converted to this screen's coordinates before it is compared, with a
  // tolerance of 1 on each axis.
  const Vec2 place = Service<Cmn>().CorrectCoords({687, 396});
  const Vec2 button = Find("btn_int_laboratory_mid_craft").ScreenPosition();
  EXPECT_NEAR(button.x, place.x, 1);
  EXPECT_NEAR(button.y, place.y, 1);
}

}  // namespace
}  // namespace curio::test
