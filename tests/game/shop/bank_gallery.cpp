#include "support/gallery.h"

namespace curio::test {
namespace {

// A promotion on one lot and a lower store price on another, to show both badges.
void PutLotsOnSale(TestContent& content) {
  Value lots = content.Records("lots");
  List changed;
  for (Value lot : lots.Items()) {
    if (lot["name"] == "curio.coins.coffer") lot.Set("currency_count_new", 13200);
    if (lot["name"] == "curio.diamonds.chest") lot.Set("store_price", "$3.99");
    changed.Append(lot);
  }
  content.Replace("lots", changed);
}

TEST_F(Gallery, Bank) {
  PutLotsOnSale(content);
  StartFreePlay();
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_panel_top_rgt_bank"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  player.Wait(0.5);
  Snap("bank_diamonds");
  ASSERT_TRUE(player.Tap("btn_int_dialog_bank_mid_switch_coins"));
  player.Wait(0.5);
  Snap("bank_coins");
}

}  // namespace
}  // namespace curio::test
