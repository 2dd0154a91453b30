#include "content/screens/player_room_screen.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/logic/services/seasons.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kRoom = "int_player_room";
constexpr std::string_view kShop = "obj_int_prm_slotshop";
constexpr std::string_view kRooms[] = {"pr1", "pr3", "pr4", "pr5", "pr13", "pr16"};
// The slots that the layout gives every room; a room's record says which of them it has.
constexpr std::string_view kSlotPlaces[] = {"table", "shelf", "window"};
constexpr std::string_view kPetBowl = "btn_pr1_slot_petbowl_unlock";

struct SeasonalPlace {
  std::string_view object;
  std::string_view season;
};
constexpr SeasonalPlace kSeasonalPlaces[] = {{"obj_pr3_slot_firtree_gate", "christmas"},
                                             {"obj_pr4_ho_eventspring_gate", "spring"},
                                             {"obj_pr5_slot_gift_gate", "christmas"},
                                             {"obj_pr13_slot_gift_gate", "christmas"},
                                             {"obj_pr16_slot_gift_gate", "christmas"}};

std::string SlotPart(std::string_view prefix, std::string_view room, std::string_view slot,
                     std::string_view part = {}) {
  return Concat(prefix, "_", room, "_slot_", slot, part.empty() ? "" : "_", part);
}

}  // namespace

void PlayerRoomScreen::Init() {
  opened_ = false;
  custom_ = false;
  shop_slot_.clear();
  room_ = {};

  // The rooms stretch to a phone's screen; what stands in them keeps its proportions.
  const Vec2 scale = cmn().screen().CorrectInterfaceScale();
  for (const std::string_view room : kRooms) {
    for (const std::string_view slot : kSlotPlaces) Find(SlotPart("obj", room, slot)).SetScale(scale);
  }
  for (const SeasonalPlace& place : kSeasonalPlaces) Find(place.object).SetScale(scale);
  for (const char* object : {"obj_int_prm_bot", "obj_int_prm_slotshop", "btn_pr1_slot_petbowl_unlock"}) {
    Find(object).SetScale(scale);
  }

  Int<OverlayOperations>().EventChangeScreen(name());
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Open(); }).SetHandler(Trigger::kClosed, [this] {
    opened_ = false;
    SetCustom(false);
    bus().CallInstantEventHandler("int_plr:cls_int_player_room");
    screens().PlayerRoomCloseEnd();
  });

  taps().SetTapTrigger("btn_int_prm_bot_mid_customization", [this] { SetCustom(true); });
  taps().SetTapTrigger("btn_int_prm_bot_mid_done", [this] { SetCustom(false); });
  for (const std::string_view room : kRooms) {
    for (const std::string_view slot : kSlotPlaces) {
      taps().SetTapTrigger(SlotPart("btn", room, slot, "changeitem"),
                           [this, slot = std::string(slot)] { OpenShop(slot); });
    }
  }
  taps().SetTapTrigger(kPetBowl, [this] {
    sound().PlayEffect("assets/content/audio/aud_no_buy");
    Find(kPetBowl).Animate(Channel::kAngle, {{0, 0.0}, {0.1, 0.2}, {0.2, -0.2}, {0.3, 0.0}});
  });
  taps().SetTapTrigger("btn_int_prm_slotshop_mid_slots_change_set", [this] {
    shop_item_ = shop_items_.empty() ? 0 : (shop_item_ + 1) % static_cast<int>(shop_items_.size());
    sound().PlayEffect("assets/content/audio/aud_tabswitch");
    ShowShopItem();
  });
  taps().SetTapTrigger("btn_int_prm_slotshop_mid_dialog_slot_set", [this] { SetShopItem(); });
  taps().SetTapTrigger("btn_int_prm_slotshop_top_exit", [this] { CloseShop(); });
  PublishHooks();
}

void PlayerRoomScreen::PublishHooks() {
  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.Is_PR_Opened = [this] { return opened_; };
  hooks.IsCustomPROpened = [this] { return opened_ && custom_; };
  hooks.GetCurrentPR = [this] { return room_.name; };
  hooks.PR_IsVisitFriend = [] { return false; };
  hooks.GetPRPanelBotShowRgt = [this] { return opened_ && !custom_; };
}

void PlayerRoomScreen::ExitTap() {
  if (Find(kShop).visible()) return CloseShop();
  if (custom_) return SetCustom(false);
  screens().PlayerRoomClose();
}

void PlayerRoomScreen::Open() {
  opened_ = true;
  custom_ = false;
  ReadRoom();
  Refresh();
  screens().ScreenOpenBeg("player_room");
  bus().CallInstantEventHandler("int_plr:opn_int_player_room");
}

void PlayerRoomScreen::ReadRoom() {
  const Value own = documents().Run(DbQuery::Find("player/rooms_own:current").Like(true)).result;
  const std::string name = own["name"].TextView().empty() ? "pr1" : own["name"].Text();
  const Value rules = documents().Run(DbQuery::Find("player_room:name").Like(name)).result;
  room_ = {name, {}, own["items"]};
  for (const Value& slot : rules["slots"].Items()) room_.slots.push_back(slot.Text());
}

void PlayerRoomScreen::Refresh() {
  for (const std::string_view room : kRooms) Find(Concat("obj_", room)).SetShown(room == room_.name);
  ShowSlots();
  ShowSeason();
  ShowButtons();
}

void PlayerRoomScreen::ShowSlots() {
  const ItemQueries& items = database().items();
  for (const std::string_view slot : kSlotPlaces) {
    const bool used = std::ranges::find(room_.slots, slot) != room_.slots.end();
    Find(SlotPart("obj", room_.name, slot)).SetShown(used);
    if (!used) continue;
    const std::string item = room_.items[slot].Text();
    Find(SlotPart("spr", room_.name, slot, "item"))
        .SetShown(!item.empty())
        .SetResource(item.empty() ? "" : items.GetItemRes(item).value_or(""));
    Find(SlotPart("btn", room_.name, slot, "changeitem")).SetShown(custom_);
  }
  Find(kPetBowl).SetShown(custom_ && room_.name == "pr1");
}

void PlayerRoomScreen::ShowSeason() {
  const std::string season = logic().seasons().GetCurrentEvent().value_or("");
  for (const SeasonalPlace& place : kSeasonalPlaces) Find(place.object).SetShown(place.season == season);
}

void PlayerRoomScreen::ShowButtons() {
  Find("btn_int_prm_bot_lft_rooms").SetShown(!custom_);
  Find("btn_int_prm_bot_lft_home").SetShown(false);
  Find("btn_int_prm_bot_mid_customization").SetShown(!custom_);
  Find("btn_int_prm_bot_mid_done").SetShown(custom_);
  Find("obj_int_prm_bot_rgt").SetShown(!custom_);
  Find("txt_int_prm_bot_title").SetText(custom_ ? "str_int_prm_custom_title" : Concat("str_int_prm_room_", room_.name));
}

void PlayerRoomScreen::SetCustom(bool custom) {
  if (custom_ == custom && !custom) return CloseShop();
  custom_ = custom;
  CloseShop();
  if (!opened_) return;
  sound().PlayEffect("assets/content/audio/aud_click");
  ShowSlots();
  ShowButtons();
  if (custom) bus().CallInstantEventHandler("int_plr:opn_custom_player_room");
}

void PlayerRoomScreen::OpenShop(const std::string& slot) {
  shop_slot_ = slot;
  shop_items_.clear();
  for (const Value& item : database().items().GetItemsByType("IT_Decor")) {
    if (item["slot"] == slot) shop_items_.push_back(item["name"].Text());
  }
  shop_item_ = 0;
  // The shop opens at what stands there already.
  const auto standing = std::ranges::find(shop_items_, room_.items[slot].Text());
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
  Find("txt_int_prm_slotshop_mid_price")
      .SetText(held ? "str_int_prm_slotshop_held" : "str_int_prm_slotshop_price")
      .SetParam(0, price.count);
  Find("btn_int_prm_slotshop_mid_slots_change_set").SetShown(shop_items_.size() > 1);
}

void PlayerRoomScreen::CloseShop() {
  Find(kShop).SetShown(false);
  shop_slot_.clear();
}

void PlayerRoomScreen::SetShopItem() {
  if (shop_items_.empty() || shop_slot_.empty()) return;
  const std::string item = shop_items_[shop_item_];
  if (database().items().GetItemCount(item) > 0) return PlaceItem(item);
  ShopOperations& shop = Int<ShopOperations>();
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
  if (!answer["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_create_item");
  const std::string slot = shop_slot_;
  CloseShop();
  ReadRoom();
  ShowSlots();
  Find(SlotPart("spr", room_.name, slot, "item")).Animate(Channel::kScale, {{0, 0.6}, {0.25, 1.15}, {0.4, 1.0}});
}

}  // namespace curio::content
