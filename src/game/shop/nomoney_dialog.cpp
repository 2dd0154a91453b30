/*
 * Offers one or two bank lots to a player who is short of coins or diamonds. A shortfall reported
 * by the core, or an operation called by another module, ends in DialogNomoneyShow; Show then
 * chooses the lots and makes a cell for each. A tap starts a wait and sends the purchase request,
 * and the answer either closes the dialog or leaves it standing. hubs_ keeps the names of the
 * cells made, so that closing can delete them.
 */
#include "game/shop/nomoney_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {
namespace {

constexpr double kTopOffset = 50;
constexpr double kDescriptionHeight = 20;
constexpr double kLotsHeight = 230;
constexpr double kCellSpacing = 240;
// Cells are numbered from 1, so the first of two stands at -360 + 240 = -120 and the second at
// 120.
constexpr double kCellStart = -360;
constexpr int kMostCells = 2;
constexpr Color kCoinInk{122 / 255.0, 35 / 255.0, 4 / 255.0};
constexpr Color kDiamondInk{94 / 255.0, 19 / 255.0, 58 / 255.0};
constexpr double kFirstCaptionSize = 26;
constexpr Vec2 kFirstCaptionRibbon{0, -32};
constexpr ButtonSizes kBuyButton{.grid_h = 42, .min_w = 50, .corner_w = 26};
constexpr std::string_view kFirstRibbon = "assets/content/interface/int_common_new/grd_dialog_mid_reward_header";

}  // namespace

void NomoneyDialog::Init() {
  window_.Init([this] { DialogNomoneyHide(); });
  wait_.Reset();
  hubs_.clear();

  ShopOperations& shop = Int<ShopOperations>();
  shop.DialogNomoneyShow = [this](const std::string& currency, int missing) { DialogNomoneyShow(currency, missing); };
  shop.DialogNomoneyHide = [this] { DialogNomoneyHide(); };
  // The first argument is ignored, as the shortfall names its item itself.
  shop.DialogNomoneySubscribeShow = [this](const std::string&, const Value& shortfall) {
    DialogNomoneySubscribeShow(shortfall);
  };
  shop.DialogNomoneyIsWaitingShow = [this] { return wait_.IsWaiting(); };
  SubscribeToMessage("Event_Logic_NotEnoughItem", &NomoneyDialog::OnNotEnoughItem);
}

void NomoneyDialog::OnNotEnoughItem(const Value& shortfall) { DialogNomoneySubscribeShow(shortfall); }

void NomoneyDialog::DialogNomoneySubscribeShow(const Value& shortfall) {
  const std::string item = shortfall["item"].Text();
  // Only these two currencies have a dialog here; a shortage of anything else is passed over.
  if (item != "coin" && item != "diamond") return;
  const std::optional<double> count = shortfall["count"].AsNumber();
  const std::optional<double> need = shortfall["need_count"].AsNumber();
  // Having 30 of a needed 100 gives 70 missing. If either number is absent or the need is not
  // positive, the result is 0, which sets no lower limit on the lots.
  const int missing = count && need && *need > 0 ? static_cast<int>(std::abs(*count - *need)) : 0;
  DialogNomoneyShow(item, missing);
}

void NomoneyDialog::DialogNomoneyShow(const std::string& currency, int missing) {
  window_.Show([this, currency, missing] { Show(currency, missing); });
}

void NomoneyDialog::Show(const std::string& currency, int missing) {
  taps().SetTapTrigger("btn_int_dialog_nomoney_top_exit", [this] { DialogNomoneyHide(); });
  taps().SetTapTrigger("btn_int_dialog_nomoney_bot_close", [this] { DialogNomoneyHide(); });
  HideOlderForm();
  window_.Part("txt", "top_header").SetText("str_int_dialog_nomoney_top_header_" + currency);
  window_.FormTop({{"description", kDescriptionHeight}, {"lots", kLotsHeight}}, {.offset_top = kTopOffset});
  sound().PlayEffect("assets/content/audio/aud_window_1");
  window_.root().SetColor({1, 1, 1});

  const std::vector<BankLotInfo> lots = ChooseLots(currency, missing);
  for (std::size_t i = 0; i < lots.size(); ++i) CreateCell(lots[i], static_cast<int>(i) + 1, lots.size() == 1);
}

// The dialog once sold a single item; its parts are still in the layout.
void NomoneyDialog::HideOlderForm() {
  Find("btn_int_dialog_nomoney_bot_close").SetVisible(false).SetInput(false);
  for (const char* part : {"spr_int_dialog_nomoney_bot_close_icon", "txt_int_dialog_nomoney_bot_close_count",
                           "txt_int_dialog_nomoney_mid_item_count", "obj_int_dialog_nomoney_mid_description"}) {
    Find(part).SetVisible(false);
  }
  Find("obj_int_dialog_nomoney_mid_price").Detach();
}

std::vector<BankLotInfo> NomoneyDialog::ChooseLots(const std::string& currency, int missing) const {
  std::vector<BankLotInfo> candidates = lots_.GetLots(currency);
  std::vector<BankLotInfo> fitting;
  std::ranges::copy_if(candidates, std::back_inserter(fitting),
                       [missing](const BankLotInfo& lot) { return lot.currency_count >= missing; });
  // When no lot covers the shortfall, the one that sorts last is offered alone. The result is
  // empty only if the currency has no lots at all.
  if (fitting.empty() && !candidates.empty()) {
    lots_.SortingABC(candidates);
    fitting.push_back(candidates.back());
  }
  // Sorting must come before the cut, which keeps the first two. With 500 missing and lots of 100,
  // 600, 1200 and 2500, three fit and the first two of them in sorted order remain.
  lots_.SortingABC(fitting);
  if (fitting.size() > kMostCells) fitting.resize(kMostCells);
  return fitting;
}

void NomoneyDialog::CreateCell(const BankLotInfo& lot, int number, bool alone) {
  const std::string cell = "int_dialog_nomoney_" + lot.id;
  const Object hub = cell_.Create(cell, Find("obj_int_dialog_nomoney_mid_lots"));
  // DeleteCells finds the cells by these names; a hub not noted here would outlive the dialog.
  hubs_.push_back(hub.name());
  cell_.Dress(cell, lot).SetTextColor(lot.currency == "coin" ? kCoinInk : kDiamondInk);

  // The caption goes by the cell's place in the row, not by the lot, so the first cell gets the
  // first caption whichever lot it holds.
  Find("txt_" + cell + "_header_lot").SetText(Concat("str_int_dialog_nomoney_mid_lot_", number));
  if (number == 1) StyleFirstCaption(cell);

  // The price is set first because the button's width is fitted to the text as drawn.
  const Object price = Find("txt_" + cell + "_button_buy").SetRawText(lot.price);
  layout().SetButtonWidth("obj_" + cell + "_button_buy", price.DrawnWidth(), kBuyButton);

  hub.SetPosition(alone ? 0 : kCellStart + kCellSpacing * number, 0);
  // The price is a part of the cell, and a tap on it buys as well.
  const Action buy = [this, lot] { Buy(lot); };
  taps().SetTapTrigger(hub, buy);
  taps().SetTapTrigger("obj_" + cell + "_button_buy", buy);
}

void NomoneyDialog::StyleFirstCaption(const std::string& cell) const {
  // The style is read, changed and written back, so whatever is not set here stays as the layout
  // gave it.
  TextStyle style = Find("txt_" + cell + "_header_lot").style();
  style.size = kFirstCaptionSize;
  style.outline = 0;
  style.shadow = {0, 0};
  style.color = kCoinInk;
  Find("txt_" + cell + "_header_lot").SetStyle(style);
  Find("grd_" + cell + "_header_lot").SetResource(kFirstRibbon).SetFrame(0).SetPosition(kFirstCaptionRibbon);
}

void NomoneyDialog::Buy(const BankLotInfo& lot) {
  // The wait starts before the request goes out, so that an answer arriving during the send finds
  // it ready.
  wait_.Start([this](bool result) { OnPurchaseAnswer(result); });
  MessageSend("Request_Logic_TryBuyBankLot", Record{{"id", lot.id}});
}

void NomoneyDialog::OnPurchaseAnswer(bool result) {
  // A failed purchase leaves the dialog and its lots in place, so the player can try again.
  if (!result) {
    sound().PlayEffect("assets/content/audio/aud_no_buy");
    return;
  }
  DialogNomoneyHide();
  sound().PlayEffect("assets/content/audio/aud_buy_diamonds");
}

void NomoneyDialog::DialogNomoneyHide() {
  // A hide once it has gone would say a second time that it closed.
  if (!window_.IsOpen()) return;
  // The cells are deleted in the callback handed to the window's Hide, and before the close event,
  // so its listeners run after the cells are gone.
  window_.Hide([this] {
    DeleteCells();
    bus().CallInstantEventHandler("int_dialog_nomoney:close");
  });
}

void NomoneyDialog::DeleteCells() {
  // The list is emptied before the deletions, so a second call finds nothing left to delete.
  for (const std::string& hub : std::exchange(hubs_, {})) Find(hub).Delete();
}

}  // namespace curio::shop
