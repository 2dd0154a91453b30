/*
 * Plays through the amulets dialog by taps, drags and waits, and checks what the screen, the
 * inventory and the event log then hold. StartWithAmulets starts the game and hands out two
 * amulets and some magic energy, so a device has to be chosen before it. OpenAmulets comes next in
 * the tests of the dialog itself and returns once the cards have faded in. The waits after a tap
 * let animations and timers move on, so the checks that follow depend on their lengths. The
 * replace dialog is shown through the CollectionOperations port instead.
 */
#include <cmath>

#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/collections/amulets_fixture.h"
#include "game/ports/collections.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_amulets";
constexpr char kEnergy[] = "txt_int_dialog_amulets_resources_energy_count";
constexpr char kNoneActive[] = "txt_int_dialog_amulets_active_list_nohave";
constexpr char kNoneOwned[] = "txt_int_dialog_amulets_list_nohave";

class AmuletsDialogTest : public WithAmulets<GameTest> {
 protected:
  // The type cell that the wheel has brought to its centre line, from 1; 0 for none.
  int CentredType() const {
    // The position is measured from the centre line, so a cell at y -10 counts as centred and one
    // at 15 does not. A wheel caught halfway between two cells gives 0.
    for (int i = 1; i <= 2; ++i) {
      if (std::abs(Find(Concat("obj_int_type_item_", i)).y()) <= 14) return i;
    }
    return 0;
  }
};

TEST_F(AmuletsDialogTest, AChargeTakesItsPriceAndCountsTheEffectDown) {
  StartWithAmulets();
  // Watch hands back a reference to a log that goes on filling, so it is taken before the charge
  // and read after it. A copy made here would stay empty.
  const auto& ticks = Watch("interface:active_amulet_show");
  OpenAmulets();
  EXPECT_EQ(CentredType(), 1);
  EXPECT_TRUE(IsShown(kNoneActive));
  EXPECT_EQ(TextOf(kEnergy), "10");
  EXPECT_TRUE(Contains(TextOf("txt_int_amulet_desc_2"), "for 90 minutes"));
  EXPECT_TRUE(Contains(TextOf("txt_int_amulet_desc_1"), "for 30 minutes"));

  ASSERT_TRUE(player.Tap("btn_int_amulet_charge_2"));
  // The second amulet's charge costs 8: the 10 given at the start fall to 2, in the inventory and
  // in the dialog's counter alike.
  EXPECT_EQ(CountOf("magicenergy"), 2);
  EXPECT_EQ(TextOf(kEnergy), "2");
  player.Wait(0.7);
  EXPECT_TRUE(IsShown("obj_int_active_amulet_1"));
  EXPECT_FALSE(IsShown(kNoneActive));
  EXPECT_EQ(TextOf("txt_int_active_amulet_timer_1"), "01:30:00");
  EXPECT_FALSE(player.CanTap("btn_int_amulet_charge_2"));
  EXPECT_FALSE(ticks.empty());

  // When the effect is over, the amulet rests, and buying its rest off gives the button back.
  SkipTime(5400 - 31);
  // The charge lasts 90 minutes, or 5400 seconds. The skip leaves 31 of them and this wait takes
  // one more, hence the 30 on the timer. The last 30 are waited out, so the effect ends while the
  // dialog is open and running.
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_int_active_amulet_timer_1"), "00:00:30");
  player.Wait(30);
  EXPECT_TRUE(IsShown(kNoneActive));
  ASSERT_TRUE(player.CanTap("btn_int_amulet_2_timer_bust"));
  // The resting timer stands under the description, inside its card of 116 points.
  const Rect bust = Find("btn_int_amulet_2_timer_bust").ScreenBounds().value();
  EXPECT_GE(bust.y, Find("txt_int_amulet_desc_2").ScreenBounds().value().Bottom());
  // Screen y grows downwards. 58 is half the card's height, counted from the icon's centre, and 4
  // is the gap kept above the card's lower edge: with the icon centred at 300, the timer must end
  // by 354.
  EXPECT_LE(bust.Bottom(), Find("spr_int_amulet_icon_2").ScreenBounds().value().Center().y + 58 - 4);
  // GiveItem sets the count rather than adding to it, so 0 leaves the player without diamonds and
  // the purchase is refused.
  GiveItem("diamond", 0);
  player.Tap("btn_int_amulet_2_timer_bust");
  EXPECT_EQ(TopWindow(), "int_dialog_nomoney");
  CloseAllWindows();
  // Closing all windows takes the amulets dialog away together with the refusal, so it is opened
  // again before the second try.
  OpenAmulets();
  GiveItem("diamond", 200);
  player.Tap("btn_int_amulet_2_timer_bust");
  player.Wait(0.4);
  EXPECT_TRUE(player.CanTap("btn_int_amulet_charge_2"));
  // The price is left open here; the check is just that something was paid.
  EXPECT_LT(CountOf("diamond"), 200);
}

TEST_F(AmuletsDialogTest, ARefusedChargeOffersTheEnergyAndChargesOnceBought) {
  // Three is less than the first amulet's charge costs, so the tap brings up an offer and leaves
  // the energy as it was.
  StartWithAmulets(/*energy=*/3);
  OpenAmulets();
  player.Tap("btn_int_amulet_charge_1");
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  EXPECT_EQ(CountOf("magicenergy"), 3);
  GiveItem("diamond", 50);
  // In this offer the button called close also accepts it: afterwards the amulet works and the
  // energy is at 0, so what was missing has been bought and spent along with the 3.
  player.Tap("btn_int_dialog_item_bot_close");
  player.Wait(1);
  EXPECT_TRUE(Find("obj_int_active_amulet_1").Exists());
  EXPECT_EQ(CountOf("magicenergy"), 0);
  EXPECT_EQ(TopWindow(), kDialog);
}

TEST_F(AmuletsDialogTest, AnActiveAmuletTellsAboutItselfWithTheLengthOfItsCharge) {
  StartWithAmulets();
  OpenAmulets();
  player.Tap("btn_int_amulet_charge_2");
  player.Wait(0.7);
  ASSERT_TRUE(player.Tap("obj_int_active_amulet_1"));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  EXPECT_TRUE(Contains(TextOf("txt_int_dialog_item_mid_description"), "for 90 minutes"));
}

// A card's description ends before its charge button begins, on a computer's screen as on a phone's.
class AmuletCardLookTest : public AmuletsDialogTest, public testing::WithParamInterface<const char*> {};

TEST_P(AmuletCardLookTest, TheDescriptionStaysClearOfTheChargeButton) {
  // The device is set before the game starts; "pc" keeps the default one.
  if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  StartWithAmulets();
  OpenAmulets();
  for (int card = 1; card <= 2; ++card) {
    ASSERT_TRUE(player.CanTap(Concat("btn_int_amulet_charge_", card)));
    const Rect text = Find(Concat("txt_int_amulet_desc_", card)).ScreenBounds().value();
    const Rect button = Find(Concat("btn_int_amulet_charge_", card)).ScreenBounds().value();
    // The comparison is strict, so a description that just touches the button fails too.
    EXPECT_LT(text.Right(), button.x) << "card " << card;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, AmuletCardLookTest, testing::Values("pc", "android"));

TEST_F(AmuletsDialogTest, TheWheelRestsOnAWholeCellAndChoosesTheCentredType) {
  StartWithAmulets();
  OpenAmulets();
  // The first type has nothing before it, so the back arrow is both invisible and out of reach.
  EXPECT_EQ(Find("obj_int_dialog_amulets_type_list_arrows_left").alpha(), 0);
  EXPECT_FALSE(player.CanTap("obj_int_dialog_amulets_type_list_arrows_left"));

  player.DragBy("obj_int_type_item_1", {0, -70});
  // Dragging up carries the second cell to the centre line, and this pause lets the wheel settle
  // within CentredType's 14 points. The cards follow later, so they get another half second before
  // they are checked.
  player.Wait(0.3);
  EXPECT_EQ(CentredType(), 2);
  player.Wait(0.5);
  EXPECT_TRUE(IsShown(kNoneOwned)) << "nobody gave the player the open-door amulet";
  EXPECT_FALSE(Find("obj_int_amulet_1").Exists());

  player.Tap("obj_int_dialog_amulets_type_list_arrows_left");
  player.Wait(0.7);
  EXPECT_EQ(CentredType(), 1);
  EXPECT_TRUE(player.CanTap("btn_int_amulet_charge_1"));

  // The wheel stays where the player left it.
  player.Tap("obj_int_dialog_amulets_type_list_arrows_right");
  player.Wait(0.7);
  player.Tap("btn_int_dialog_amulets_top_exit");
  player.Wait(0.5);
  OpenAmulets();
  EXPECT_EQ(CentredType(), 2);
}

// With the wheel turned on, its back arrow shows, clear of the first working amulet's timer and of the wheel's types.
TEST_F(AmuletsDialogTest, TheWheelsArrowsKeepClearOfTheWorkingAmuletsAndTheTypes) {
  StartWithAmulets();
  OpenAmulets();
  // The charge puts an amulet with a running timer into the active list; without it the arrows
  // would have nothing there to be measured against.
  ASSERT_TRUE(player.Tap("btn_int_amulet_charge_1"));
  player.Wait(0.7);
  player.Tap("obj_int_dialog_amulets_type_list_arrows_right");
  player.Wait(0.7);
  ASSERT_TRUE(player.CanTap("obj_int_dialog_amulets_type_list_arrows_left"));
  for (const char* arrow :
       {"spr_int_dialog_amulets_type_list_arrows_left_back", "spr_int_dialog_amulets_type_list_arrows_right_back"}) {
    for (const char* other :
         {"txt_int_active_amulet_timer_1", "obj_int_active_amulet_1", "obj_int_type_item_1", "obj_int_type_item_2"}) {
      EXPECT_FALSE(Find(arrow).Intersects(other)) << arrow << " meets " << other;
    }
  }
}

TEST_F(AmuletsDialogTest, EveryKindOfMagicOfThePackHasItsTooltip) {
  StartWithAmulets();
  for (const Value& modifier : content.Records("modifiers").Items()) {
    const std::string type = modifier["effectType"].Text();
    // The key is built from the modifier's own effectType, so a new kind of magic added to the
    // content fails here until its string exists.
    EXPECT_NE(engine().strings().Find("str_int_amulet_type_" + type), nullptr) << type;
  }
}

TEST_F(AmuletsDialogTest, TheReplaceDialogReportsThePickedAmulet) {
  StartWithAmulets();
  const auto& picks = Watch("dialog_amreplace:try_replace_amulet");
  const auto& hides = Watch("interface:dialog_amreplace_hide");
  const std::vector<std::string> amulets{"amulet_ho_cooldown_dec", "amulet_ho_cooldown_greater",
                                         "amulet_ho_cooldown_cancel"};
  for (const char* ending : {"cancel", "pick"}) {
    Int<CollectionOperations>().DialogAmreplaceShow(amulets);
    ASSERT_TRUE(WaitForWindow("int_dialog_amreplace")) << ending;
    EXPECT_EQ(Find("obj_int_dialog_amreplace_mid_2").x(), -95);
    EXPECT_EQ(Find("obj_int_dialog_amreplace_mid_3").x(), 0);
    player.Tap(std::string_view(ending) == "cancel" ? "btn_int_dialog_amreplace_bot_cancel"
                                                    : "obj_int_dialog_amreplace_mid_2");
    player.Wait(0.4);
    EXPECT_EQ(TopWindow(), "") << ending;
    EXPECT_FALSE(Find("obj_int_dialog_amreplace_mid_1").Exists()) << ending;
  }
  // Both logs run across the two rounds. The index counts from 1, so tapping the second cell
  // reports 2, and the cancelled round adds no pick. One hide in two rounds means that just one of
  // the two ways out announces it.
  EXPECT_EQ(picks, (std::vector<Value>{Record{{"index", 2}}}));
  EXPECT_EQ(hides.size(), 1u);
}

}  // namespace
}  // namespace curio::test
