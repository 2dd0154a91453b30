/*
 * Checks how texts, buttons, plates and dialogs get their sizes, and the widgets built on them:
 * prices, reward rows and count-ups. Layout calls return the width they settled on or move objects
 * in the scene, and the tests read both the result and the objects by name. The expected numbers
 * are exact, so a changed margin or limit shows up here. Apart from the plain test of number
 * formatting, each test runs in a launched game that has entered no room.
 */
#include "engine/device.h"
#include "engine/strings.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/ui_fixture.h"
#include "game/ui/widgets/count_up.h"
#include "game/ui/widgets/prices.h"
#include "game/ui/widgets/reward_row.h"

namespace curio::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  void SetUp() override { Launch(); }
};

TEST(FormattingNumberTest, GroupsOrCutsDigits) {
  // Digits are cut and not rounded, so 1999.9 gives "1,999" and "1 K". K starts at a thousand and
  // M at a million, with no letter above it: 12345678901 is "12345 M". Negative numbers are cut
  // towards zero, so -123456 is "-123 K" and not "-124 K".
  const struct {
    double number;
    const char* grouped;
    const char* letter;
  } cases[] = {{0, "0", "0"},
               {999, "999", "999"},
               {1999.9, "1,999", "1 K"},
               {999999, "999,999", "999 K"},
               {1000000, "1,000,000", "1 M"},
               {12345678901, "12,345,678,901", "12345 M"},
               {-123456, "-123,456", "-123 K"}};
  for (const auto& [number, grouped, letter] : cases) {
    EXPECT_EQ(FormattingNumber(number), grouped);
    EXPECT_EQ(FormattingNumber(number, NumberForm::kLetter), letter);
  }
}

TEST_F(LayoutTest, ButtonsAndPlatesStretchWithinTheirLimits) {
  // The width is the caption plus 144, held between 160 and 544: a caption of 100 gives 244, one
  // of 0 is raised to 160, and 900 would give 1044 but stops at 544.
  for (const auto& [caption, width] : {std::pair{0, 160.0}, {100, 244.0}, {900, 544.0}}) {
    EXPECT_EQ(layout().SetButtonWidth("btn_kit_green", caption), width);
    // The area that takes input grows with the plate and stays centred; at 244 it runs from -122
    // to 122.
    EXPECT_EQ(Find("btn_kit_green").input_rect(), (Rect{-width / 2, -23, width, 46}));
    EXPECT_EQ(Find("grd_kit_green_bg").DrawnWidth(), width);
    // The focus stretches only in its middle: this vertex keeps 72 from the right edge, so at 244
    // it stands at 122 - 72 = 50.
    EXPECT_EQ(Find("spr_kit_green_focus").Vertex(10).x, width / 2 - 72);
  }
  EXPECT_EQ(layout().SetButtonBuyWidth("grd_kit_price", 26), 100);
  EXPECT_EQ(Find("grd_kit_price").DrawnSize(), (Size{100, 54}));
}

TEST_F(LayoutTest, FormTopStacksTheSectionsAndCentresTheDialog) {
  layout().FormTop("int_dialog_sample", {{"description", 78}, {"reward", 90}}, {.top_height = 170, .width = 600});
  EXPECT_EQ(Find("obj_int_dialog_sample_mid_reward").y(), 126);
  // The middle part is 236 high, its two sections of 78 and 90 plus 68 of spacing, and the bottom
  // starts under top and middle: 170 + 236 = 406.
  EXPECT_EQ(Find("obj_int_dialog_sample_bot").y(), 406);
  EXPECT_EQ(Find("obj_int_dialog_sample").y(), -228);
  EXPECT_EQ(Find("grd_int_dialog_sample_mid_bg").DrawnSize(), (Size{600, 236}));
  // The background repeats every 64 units instead of stretching, so v runs to 236 / 64 = 3.6875.
  EXPECT_EQ(Find("grd_int_dialog_sample_mid_bg").Vertex(5).v, 236.0 / 64);

  // The second case shows that the dialog's y is not rounded to whole units.
  for (const auto& [height, y] : {std::pair{100.0, -119.0}, {100.5, -118.75}}) {
    layout().FormTop("int_dialog_sample", {{"description", height}});
    EXPECT_EQ(Find("obj_int_dialog_sample").y(), y);
  }
}

TEST_F(LayoutTest, CroppingCutsBetweenCharacters) {
  const Object text = Find("txt_kit_green");
  // The limit counts characters and not bytes: the first letter takes two bytes in UTF-8, yet four
  // letters remain before the dots. A text of exactly five characters is left whole, as the next
  // line shows.
  EXPECT_EQ(layout().CroppingText(text, "Ångströms!", {}, 5), "Ångs...");
  EXPECT_EQ(layout().CroppingText(text, "short", 500, 5), "short");
  // Measured on the object itself, so the limit holds for its own font. In room for five letters,
  // ten are cut to four and the dots.
  const double five_wide = text.SetText("ååååå").DrawnWidth();
  EXPECT_EQ(layout().CroppingText(text, "åååååååååå", five_wide), "åååå...");
  // With no room at all the dots still remain.
  EXPECT_EQ(layout().CroppingText(text, "wide", 0), "...");
}

TEST_F(LayoutTest, TheCursorFollowsTheName) {
  // The cursor depends on prefix, target and ending together. An obj_ gate to an rm_ gives the
  // arrow up, one to an ho_ or a bld_ the loupe; the same ho_ gate as spr_, a btn_ to an rm_ and a
  // gate to a zz_ keep the hand.
  for (const auto& [name, cursor] : {std::pair{"btn_castlegate_rm_castlesquare_repair", CursorType::kHand},
                                     {"obj_intersection_rm_castlegate_gate", CursorType::kUp},
                                     {"obj_intersection_ho_carriage_gate", CursorType::kLoupe},
                                     {"spr_intersection_ho_carriage_gate", CursorType::kHand},
                                     {"obj_intersection_bld_wyverntower_gate", CursorType::kLoupe},
                                     {"obj_gate_zz_cromlech", CursorType::kHand}}) {
    layout().MouseEnter(name);
    EXPECT_EQ(engine().device().cursor(), static_cast<int>(cursor)) << name;
  }
}

TEST_F(LayoutTest, MarkedWordsTakeTheColourOfTheTextsType) {
  engine().strings().Set("str_item_key", "Key");
  engine().strings().Set("str_rm_gate", "Gate");
  engine().strings().Set("str_task", "Take {0} #item_key# to #rm_gate#.");
  // Three hash signs cannot be paired, and such a text comes back untouched, even its well-formed
  // first word.
  engine().strings().Set("str_odd", "#item_key# and #more");
  const Markup& markup = MarkupOf(context());
  // Item and room names have their own colours within one type. The components are bytes divided
  // by 255: 60 / 255 = 0.235294.
  EXPECT_EQ(markup.GetColoredString("str_task", "ach_dialog", "one"),
            "Take one <b><color r='0.235294' g='0.196078' b='0.156863'>Key</color></b> to "
            "<b><color r='0.478431' g='0.137254' b='0.015686'>Gate</color></b>.");
  EXPECT_EQ(markup.GetColoredWord("item_key"), "<b><color r='0.274510' g='0.117647' b='0.117647'>Key</color></b>");
  // This type has no colours, so the words come without tags, and {0} stays because no argument is
  // given for it.
  EXPECT_EQ(markup.GetColoredString("str_task", "gift"), "Take {0} Key to Gate.");
  // Text that is not the id of a known string is used as it stands.
  EXPECT_EQ(markup.GetColoredString("Your #item_key#", "mail"), "Your Key");
  EXPECT_EQ(markup.GetColoredString("str_odd"), "#item_key# and #more");
}

TEST_F(LayoutTest, APriceWidensItsButtonUntilItIsCleared) {
  const Prices& prices = PricesOf(context());
  const double plain = layout().FitButton("btn_kit_buy");
  EXPECT_GT(prices.SetButtonPrice("btn_kit_buy", "coin", 1500), plain + 30);
  EXPECT_EQ(TextOf("txt_kit_buy_count"), "1,500");
  EXPECT_EQ(Find("spr_kit_buy_icon").clip(), "icon_coins");
  EXPECT_LT(Find("txt_kit_buy").x(), Find("spr_kit_buy_icon").x());
  // Clearing must restore both the width and the centred caption, or a button used again would
  // keep the room for a price.
  EXPECT_EQ(prices.ClearButtonPrice("btn_kit_buy"), plain);
  EXPECT_EQ(Find("txt_kit_buy").x(), 0);

  // An amount of 0 hides its object, and the one that is left moves to the middle.
  prices.SetEarnedAmounts({{"obj_kit_coins", 0}, {"obj_kit_diamonds", 3}});
  EXPECT_FALSE(Find("obj_kit_coins").visible());
  EXPECT_EQ(Find("obj_kit_diamonds").x(), 0);
}

TEST_F(LayoutTest, ARewardRowShowsCurrenciesAndItemsAndLeavesNothingBehind) {
  context().RunService<Database>().RegisterReadonlyCollections(true);
  const std::size_t objects = scene().object_count();
  RewardRow row(context(), "row", "obj_int_dialog_sample_default_reward");
  row.Show("obj_int_dialog_sample_mid_reward", {{"diamond", 1}});
  // A second Show replaces the first: row_1 is now the coins, not the diamond.
  row.Show("obj_int_dialog_sample_mid_reward", {{"coin", 5}, {"room_key", 2}});
  EXPECT_EQ(Find("spr_row_1_icon").clip(), "icon_coins");
  EXPECT_EQ(Find("spr_row_2_icon").resource(), "assets/content/items/room_key");
  EXPECT_EQ(TextOf("txt_row_2_count"), "2");
  // Two entries stand symmetrically around the middle of their parent.
  EXPECT_DOUBLE_EQ(Find("obj_row_1").x(), -Find("obj_row_2").x());
  row.Clear();
  EXPECT_EQ(scene().object_count(), objects);
}

TEST_F(LayoutTest, ACountUpEndsExactlyOnItsTargetWithinHalfASecond) {
  const Object text = Find("txt_kit_green").SetText("+{0}");
  CountUp count(context(), "tmr_count");
  count.Start(text, 0, 1234, Note("done"));
  // The first step shows at once, about a tenth of the way and not 0.
  EXPECT_EQ(text.DisplayedText(), "+124");
  player.Wait(0.55);
  EXPECT_EQ(text.DisplayedText(), "+1,234");
  // Restarted before it could end, so its callback must never run. The next count has nothing to
  // climb from 7 to 7 and still calls back.
  count.Start(text, 0, 50, Note("replaced"));
  count.Start(text, 7, 7, Note("at once"));
  player.Wait(1);
  EXPECT_THAT(log, testing::ElementsAre("done", "at once"));
  EXPECT_EQ(text.DisplayedText(), "+7");
}

TEST_F(LayoutTest, ProgressStaysWithinTheBar) {
  const Object fill = Find("spr_kit_bar_green_fill");
  // Fractions outside 0 to 1 are held to the ends: 7.0 fills the bar and -1.0 empties it.
  for (const auto& [fraction, share] : {std::pair{0.5, 0.5}, {7.0, 1.0}, {-1.0, 0.0}}) {
    layout().SetProgress("obj_kit_bar_green", fraction);
    EXPECT_EQ(fill.crop()->w, share * fill.DrawnWidth());
  }
}

}  // namespace
}  // namespace curio::test
