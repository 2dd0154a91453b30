/*
 * Shows one item of the inventory in a popup, with a button to take a pet along and one to
 * disenchant. The name in item_ is the whole state: it is set while the popup is up and empty
 * otherwise. Fill repaints everything from the database, and the buttons send a request to the
 * core first and repaint once it agrees. Other code follows the popup through the events sent on
 * showing and hiding.
 */
#include "content/screens/inventory_popup.h"

#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/database/pet_queries.h"
#include "game/ports/hud.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kPopup = "obj_int_inventory_popup_item";
constexpr std::string_view kPetButton = "btn_int_inventory_popup_item_pet_set";
constexpr std::string_view kDisenchantButton = "btn_int_inventory_popup_item_btn_disenchant";
constexpr std::string_view kEssence = "obj_int_inventory_popup_item_essence";
constexpr Seconds kFade = 0.15;
constexpr double kOneButtonX = 90;
constexpr double kTwoButtonsX = 120;

}  // namespace

void InventoryPopup::Init() {
  item_.clear();
  Find(kPopup).SetShown(false);
  taps().SetTapTrigger("obj_int_inventory_popup_item_shade", [this] { Hide(); });
  taps().SetTapTrigger("btn_int_inventory_popup_item_exit", [this] { Hide(); });
  taps().SetTapTrigger(kPetButton, [this] { TakeAlong(); });
  taps().SetTapTrigger(kDisenchantButton, [this] { Disenchant(); });
}

void InventoryPopup::Show(const std::string& item) {
  item_ = item;
  // Fill decides which buttons are visible, and the events below go by that, so it has to come
  // first.
  Fill();
  Find(kPopup).SetShown(true).SetAlpha(0).AnimateTo(Channel::kAlpha, 1.0, kFade);
  sound().PlayEffect("assets/content/audio/aud_window_1");

  if (Find(kPetButton).visible()) bus().CallInstantEventHandler("int_inventory:show_pet_info", item);
  if (Find(kDisenchantButton).visible()) {
    bus().CallInstantEventHandler("int_inventory:disenchant_button_created", std::string(kDisenchantButton));
    bus().CallInstantEventHandler("int_inventory:show_btn_disenchant", std::string(kDisenchantButton));
  }
}

void InventoryPopup::Hide() {
  // A second tap while the popup fades ends here, so the fade and the event are not repeated.
  if (item_.empty()) return;
  item_.clear();
  const Object popup = Find(kPopup);
  // Input is off during the fade, when item_ is already empty and a button would have no item to
  // name. It comes back once the popup is hidden, ready for the next Show.
  popup.SetInput(false).AnimateTo(Channel::kAlpha, 0.0, kFade, Ease::kLinear,
                                  [popup] { popup.SetShown(false).SetInput(true); });
  bus().CallInstantEventHandler("int_inventory:popup_hidden");
}

bool InventoryPopup::IsShown() const { return !item_.empty(); }

void InventoryPopup::Update() {
  if (item_.empty()) return;
  // As long as one is left the popup stays and shows the new count: from 3 to 2 it repaints, from
  // 1 to 0 it closes.
  if (database().items().GetItemCount(item_) > 0) return Fill();
  Hide();
}

void InventoryPopup::Fill() {
  const ItemQueries& items = database().items();
  const std::optional<ItemInfo> info = items.GetItemInfo(item_);
  Find("spr_int_inventory_popup_item_icon").SetResource(items.GetItemRes(item_).value_or(""));
  Find("txt_int_inventory_popup_item_name").SetText(Concat("str_item_", item_));
  const Object description = Find("txt_int_inventory_popup_item_description");
  description.SetText(Concat("str_item_", item_, "_description"));
  if (const std::optional<std::string> told = items.GetDescriptionArgument(item_)) description.SetParam(0, *told);
  Find("txt_int_inventory_popup_item_count")
      .SetText("str_int_inventory_popup_count")
      .SetParam(0, items.GetItemCount(item_));

  // An item without info counts as no pet, and its pet button stays hidden.
  const bool pet = info && info->type == "IT_Pet";
  const bool at_side = pet && database().pets().GetCurrentPetName() == item_;
  // The pet already at the player's side keeps its button in view, but grey and deaf to taps.
  Find(kPetButton).SetShown(pet).SetInput(pet && !at_side);
  Find("txt_int_inventory_popup_item_pet_set")
      .SetText(at_side ? "str_int_inventory_popup_pet_active" : "str_int_inventory_popup_pet_set");
  Find("grd_int_inventory_popup_item_pet_set_bg")
      .SetResource(at_side ? "assets/content/interface/common/button_grey"
                           : "assets/content/interface/common/button_green");

  const int essence = items.GetItemEssences(item_)["count"].Int();
  // An item that yields no essence has neither the button nor the amount. Beside the pet button
  // this one stands at 120, alone at 90.
  Find(kDisenchantButton).SetShown(essence > 0).SetX(pet ? kTwoButtonsX : kOneButtonX);
  Find(kEssence).SetShown(essence > 0);
  // Raw, since "+5" is the text itself and not the key of a display string.
  Find("txt_int_inventory_popup_item_essence_count").SetText(Concat("+", essence)).SetRaw(true);
}

void InventoryPopup::TakeAlong() {
  if (!MessageSend("Request_Logic_SetPet", Record{{"name", item_}})["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_click");
  // The count is not at stake here, so a repaint is enough to turn the button to its active look.
  Fill();
}

void InventoryPopup::Disenchant() {
  if (!MessageSend("Request_Logic_TryDisenchantItem", Record{{"name", item_}})["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_create_item");
  Int<HudOperations>().PanelTop_PanelEssenceUpdateCount({});
  // Update and not Fill, because the last one may just have gone and the popup must then close.
  Update();
}

}  // namespace curio::content
