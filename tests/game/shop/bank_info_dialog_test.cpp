/*
 * Drives the odds dialog that the bank opens and checks its prize list, its arrows and its close
 * callback. The fixture goes in as a player does, through the bank and its odds button, so closing
 * the dialog lands back on the bank. The last test opens it straight from the shop port and so
 * ends with no window at all.
 */
#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_bank_info";
constexpr char kBack[] = "obj_int_dialog_bank_info_mid_canfind_lft_arrow";
constexpr char kForward[] = "obj_int_dialog_bank_info_mid_canfind_rgt_arrow";

// An empty part adds no trailing underscore: Part("obj", "coin") ends in list_coin, Part("txt",
// "coin", "count") in list_coin_count.
std::string Part(std::string_view prefix, std::string_view item, std::string_view part = {}) {
  return Concat(prefix, "_int_dialog_bank_info_mid_canfind_list_", item, part.empty() ? "" : "_", part);
}

Value Row(std::string_view name, int count, int chance) {
  return Record{{"name", name}, {"count", count}, {"chance", chance}};
}

class BankInfoDialogTest : public GameTest {
 protected:
  // ASSERT_TRUE returns from the function it stands in, so this helper has to be void.
  void Open() {
    Int<ShopOperations>().DialogBankShow("");
    ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
    ASSERT_TRUE(player.Tap("btn_int_dialog_bank_mid_button_odds"));
    ASSERT_TRUE(WaitForWindow(kDialog));
  }
};

TEST_F(BankInfoDialogTest, RowsOfOneNameShowAsOnePrizeWithTheirChancesAdded) {
  // Five rows with three names give three cells, in the order in which the names first appear. The
  // chances add up to 100, so the sums read as percentages: coin 30 + 20, wand 25 + 15. The count
  // shown is that of the first row, 100 and not 500.
  content.Replace("bank_wheel", List{Row("coin", 100, 30), Row("diamond", 1, 10), Row("coin", 500, 20),
                                     Row("wand", 2, 25), Row("wand", 9, 15)});
  StartFreePlay();
  Open();
  const std::vector<Object> cells = Find("scc_int_dialog_bank_info_mid_canfind_list").Children();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].name(), Part("obj", "coin"));
  EXPECT_EQ(cells[2].name(), Part("obj", "wand"));
  EXPECT_EQ(TextOf(Part("txt", "coin", "count")), "100");
  EXPECT_EQ(TextOf(Part("txt", "coin", "percent")), "50%");
  // A count of one leaves the label empty.
  EXPECT_EQ(TextOf(Part("txt", "diamond", "count")), "");
  EXPECT_EQ(TextOf(Part("txt", "diamond", "percent")), "10%");
  EXPECT_EQ(TextOf(Part("txt", "wand", "percent")), "40%");
  EXPECT_TRUE(Contains(Find(Part("spr", "wand", "icon")).resource(), "items/wand"));
  // All fit: neither arrow leads anywhere.
  for (const char* arrow : {kBack, kForward}) {
    EXPECT_EQ(Find(arrow).alpha(), 0.5);
    EXPECT_FALSE(player.CanTap(arrow));
  }
}

TEST_F(BankInfoDialogTest, ArrowsStepThroughTheWheelsPrizesAndATapTellsOfOne) {
  StartFreePlay();
  Open();
  EXPECT_FALSE(player.CanTap(kBack));
  EXPECT_EQ(Find(kForward).alpha(), 1);
  ASSERT_TRUE(player.Tap(kForward));
  player.Wait(0.5);
  EXPECT_TRUE(player.CanTap(kBack));

  ASSERT_TRUE(player.Tap(Part("obj", "wand")));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  EXPECT_EQ(TextOf("txt_int_dialog_item_top_header"), "Magic wand");
  player.Tap("btn_int_dialog_item_top_exit");
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Tap("btn_int_dialog_bank_info_top_exit");
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  EXPECT_FALSE(Find(Part("obj", "wand")).Exists());
}

TEST_F(BankInfoDialogTest, TheCloseActionRunsOnceTheDialogHasGone) {
  StartFreePlay();
  int closes = 0;
  Int<ShopOperations>().DlgBankInfoShow([&] { ++closes; });
  ASSERT_TRUE(WaitForWindow(kDialog));
  Int<ShopOperations>().DlgBankInfoHide();
  // The hide only starts the closing; the callback must wait until the window is gone.
  EXPECT_EQ(closes, 0);
  player.Wait(0.4);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace curio::test
