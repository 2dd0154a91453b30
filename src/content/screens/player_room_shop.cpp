// The members of `PlayerRoomScreen` for a slot's shop: the decorations that fit the slot, one at a time, and the
// button that sets the one on show, buying it first when the player has none.

#include <algorithm>

#include "content/screens/player_room_names.h"
#include "content/screens/player_room_screen.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/shop.h"
#include "game/ui/taps.h"

namespace curio::content {

void PlayerRoomScreen::ConnectShop() {
  taps().SetTapTrigger("btn_int_prm_slotshop_mid_slots_change_set", [this] {
    // Steps to the next item and wraps round: with three items, index 2 leads back to 0. The test
    // for an empty list keeps the remainder from dividing by zero.
    shop_item_ = shop_items_.empty() ? 0 : (shop_item_ + 1) % static_cast<int>(shop_items_.size());
    sound().PlayEffect("assets/content/audio/aud_tabswitch");
    ShowShopItem();
  });
  taps().SetTapTrigger("btn_int_prm_slotshop_mid_dialog_slot_set", [this] { SetShopItem(); });
  taps().SetTapTrigger("btn_int_prm_slotshop_top_exit", [this] { CloseShop(); });
}

// Collects the decorations whose record names this slot, then shows the panel at one of them. The
// slot is remembered in shop_slot_ until CloseShop, for PlaceItem to send.
void PlayerRoomScreen::OpenShop(const std::string& slot) {
  shop_slot_ = slot;
  shop_items_.clear();
  for (const Value& item : database().items().GetItemsByType("IT_Decor")) {
    if (item["slot"] == slot) shop_items_.push_back(item["name"].Text());
  }
  shop_item_ = 0;
  // The shop opens at what stands there already.
  const auto standing = std::ranges::find(shop_items_, room_.items[slot].Text());
  // When the slot is empty or its item isn't in the list, the index stays at 0.
  if (standing != shop_items_.end()) shop_item_ = static_cast<int>(standing - shop_items_.begin());
  sound().PlayEffect("assets/content/audio/aud_window_1");
  Find(kShop).SetShown(true);
  Find("txt_int_prm_slotshop_top").SetText(Concat("str_int_prm_slot_", slot));
  ShowShopItem();
}

void PlayerRoomScreen::ShowShopItem() {
  if (shop_items_.empty()) return;
  const std::string& item = shop_items_[shop_item_];
  const ItemQueries& items = database().items();
  Find("spr_int_prm_slotshop_mid_item").SetResource(items.GetItemRes(item).value_or(""));
  Find("txt_int_prm_slotshop_mid_item").SetText(Concat("str_item_", item));
  const bool held = items.GetItemCount(item) > 0;
  const ItemPrice price = items.GetItemPrice(item);
  // The price is passed in either case, but an item already held gets the text for held ones.
  Find("txt_int_prm_slotshop_mid_price")
      .SetText(held ? "str_int_prm_slotshop_held" : "str_int_prm_slotshop_price")
      .SetParam(0, price.count);
  // With a single item there is nothing to change to.
  Find("btn_int_prm_slotshop_mid_slots_change_set").SetShown(shop_items_.size() > 1);
}

// An empty shop_slot_ marks the shop as closed, and SetShopItem does nothing then.
void PlayerRoomScreen::CloseShop() {
  Find(kShop).SetShown(false);
  shop_slot_.clear();
}

// An item that the player holds is placed at once; otherwise the dialog opens, and its
// confirmation buys one and places it. A refused purchase shows the "nomoney" box and places
// nothing.
void PlayerRoomScreen::SetShopItem() {
  if (shop_items_.empty() || shop_slot_.empty()) return;
  const std::string item = shop_items_[shop_item_];
  if (database().items().GetItemCount(item) > 0) return PlaceItem(item);
  ShopOperations& shop = Int<ShopOperations>();
  // The callbacks run later, when shop_item_ may point elsewhere, so the item is captured by
  // value.
  shop.DialogBuySlotItemShow(
      item,
      [this, item] {
        Int<ShopOperations>().DialogBuySlotItemHide();
        const Value answer = MessageSend("Request_Logic_TryBuyItem", Record{{"name", item}, {"count", 1}});
        if (!answer["result"].Flag()) {
          CommonDialogParams box;
          box.currency = "coins";
          Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney", box);
          return;
        }
        sound().PlayEffect("assets/content/audio/aud_coinfall");
        PlaceItem(item);
      },
      [this] { Int<ShopOperations>().DialogBuySlotItemHide(); });
}

void PlayerRoomScreen::PlaceItem(const std::string& item) {
  const Value answer = MessageSend("Request_Room_SetSlotItem", Record{{"slot", shop_slot_}, {"item", item}});
  // On refusal the shop stays open with the same item.
  if (!answer["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_create_item");
  // Copied because CloseShop clears shop_slot_, and the name is still needed for the animation.
  const std::string slot = shop_slot_;
  CloseShop();
  // The room is read again before drawing, so that ShowSlots finds the new item in room_.
  ReadRoom();
  ShowSlots();
  Find(SlotPart("spr", room_.name, slot, "item")).Animate(Channel::kScale, {{0, 0.6}, {0.25, 1.15}, {0.4, 1.0}});
}

}  // namespace curio::content
