/*
 * Takes a picture of the sales offer, which is armed first and then brought up by entering a room.
 */
#include "game/logic/logic.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/shop.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, SalesOffer) {
  StartFreePlay();
  Int<ShopOperations>().DialogSalesShow();
  LogicOf(context()).map_rooms().GotoRm("rm_intersection");
  ASSERT_TRUE(WaitForWindow("int_dialog_sales"));
  player.Wait(0.5);
  Snap("sales_offer");
}

}  // namespace
}  // namespace curio::test
