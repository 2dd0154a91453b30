/*
 * Shows the lots of coins and diamonds on two tabs and turns a tap on a lot into a purchase
 * request. Open serves both an opening and a change of tab: it builds the pages if there are none,
 * selects the tab, lays out the window and refreshes the lots. Price messages rewrite the existing
 * cells, and stats events the balances. Close ends the subscriptions at once but leaves the pages
 * until the window has hidden, so a quick reopening can use them again.
 */
#include "game/shop/bank_dialog.h"

#include "engine/sound.h"
#include "game/database/player_queries.h"
#include "game/logic/services/items.h"
#include "game/ports/settings.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/prices.h"
#include "game/ui/window_queue.h"

namespace curio::shop {
namespace {

constexpr double kColumnStep = 212;
constexpr double kRowStep = 220;
constexpr Vec2 kPriceSalePosition{30, 140};
constexpr Vec2 kPriceSaleTextPosition{-14, 20};
constexpr Vec2 kAmountSaleTextPosition{0, 23};
// The tag holds the currency's icon over the amount, or the lower price alone, above the struck-out one.
constexpr Vec2 kAmountSaleTagPosition{0, 12};
constexpr Size kAmountSaleTagSize{84, 52};
constexpr Vec2 kPriceSaleTagPosition{-14, 19};
constexpr Size kPriceSaleTagSize{76, 28};
constexpr Color kGreyed = Color::Grey(0.6);
constexpr double kDimmedText = 0.6;
// Each section carries the gap below it, so that the tab shown stands at one place whichever it is.
constexpr double kCurrentTop = 56;  // the balance row is centred on its section's origin
constexpr double kCurrentHeight = 36;
constexpr double kSwitchHeight = 66;
constexpr double kPagesHeight = 442;
constexpr std::string_view kStatsChanged = "Event_Logic_PlayerStatsChanged";
constexpr std::string_view kPricesChanged = "Event_Purchase_PricesChanged";
constexpr std::string_view kVideoCooldownEnd = "Event_RewardedVideo_CooldownEnd";

// The objects that belong to one tab. `stats_field` alone names no object: it is the tab's key in
// the stats event.
struct TabParts {
  BankDialog::Tab tab;
  std::string_view pages, button, button_text, balance, balance_header, balance_icon, balance_count, stats_field;
};
constexpr TabParts kTabs[] = {
    {BankDialog::Tab::kCoins, "obj_int_dialog_bank_mid_coins", "btn_int_dialog_bank_mid_switch_coins",
     "txt_int_dialog_bank_mid_switch_coins", "obj_int_dialog_bank_mid_current_coins",
     "txt_int_dialog_bank_mid_current_coins_header", "spr_int_dialog_bank_mid_current_coin",
     "txt_int_dialog_bank_mid_current_coins", "coins"},
    {BankDialog::Tab::kDiamonds, "obj_int_dialog_bank_mid_diamonds", "btn_int_dialog_bank_mid_switch_diamonds",
     "txt_int_dialog_bank_mid_switch_diamonds", "obj_int_dialog_bank_mid_current_diamonds",
     "txt_int_dialog_bank_mid_current_diamonds_header", "spr_int_dialog_bank_mid_current_diamond",
     "txt_int_dialog_bank_mid_current_diamonds", "diamonds"},
};

std::string_view TabName(bool coins) { return coins ? "coins" : "diamonds"; }
// The common part of the names in a lot's cell: a lot "x1" gives "int_dialog_x1", and its hub is
// "obj_int_dialog_x1_hub". CreateObj and UpdateLot must build it alike, or updates would not find
// the cell.
std::string CellOf(const BankLotInfo& lot) { return "int_dialog_" + lot.id; }

}  // namespace

void BankDialog::Init() {
  window_.Init([this] { Close(); });
  wait_.Reset();
  pages_built_ = false;
  queued_ = false;
  pending_description_.reset();
  video_type_ = "VID_BankCoin";
  // Read from the template, because UpdateLot moves a cell's sale tag for a lowered price and
  // needs this place when the lot has an amount sale again.
  sale_position_ = Find("obj_int_dialog_bank_specialoffer_default_sale").position();

  taps().SetTapTrigger("btn_int_dialog_bank_mid_button_odds", [this] { Int<ShopOperations>().DlgBankInfoShow({}); });
  taps().SetTapTrigger("btn_int_dialog_bank_mid_switch_coins", [this] { Open(Tab::kCoins); });
  taps().SetTapTrigger("btn_int_dialog_bank_mid_switch_diamonds", [this] { Open(Tab::kDiamonds); });

  ShopOperations& shop = Int<ShopOperations>();
  shop.DialogBankShow = [this](const std::string& currency) { DialogBankShow(currency); };
  shop.DialogBankIsWaitingShow = [this] { return wait_.IsWaiting(); };
}

// In a scene, on a full screen or behind other windows it comes at once; on a quiet map it takes its turn.
void BankDialog::DialogBankShow(const std::string& currency) {
  // One that waits in the queue will come: a second would open the bank again once the player has closed it.
  if (window_.IsOpen() || queued_) return;
  // Any text other than "coins", an empty one too, opens the diamonds.
  const Tab tab = currency == "coins" ? Tab::kCoins : Tab::kDiamonds;
  if (window_queue().IsInSceneOrScreen() || !window_queue().IsWindowQueueReleased()) {
    window_.Show([this, tab] { Open(tab); });
  } else {
    queued_ = true;
    window_.Queue([this, tab] {
      // From here on the open window itself holds off further requests. If the flag stayed set,
      // the bank could not be opened again after a close.
      queued_ = false;
      Open(tab);
    });
  }
}

// Also what a tab's button does while the bank is open.
void BankDialog::Open(Tab tab) {
  pending_description_.reset();
  SubscribeToMessage(kPricesChanged, &BankDialog::OnPricesChanged);
  SubscribeToMessage(kVideoCooldownEnd, &BankDialog::OnVideoCooldownEnd);
  // The pages outlast a change of tab. What may have changed in their lots since is brought up to
  // date by UpdateLots at the end.
  if (!pages_built_) CreatePages();
  // Also when the pages outlived a close, as they do when the bank opens again while it zooms out.
  SubscribeToMessage(kStatsChanged, &BankDialog::UpdateCurrent);
  SetUpTab(tab);
  const bool coins = tab == Tab::kCoins;
  // The hidden tab's section gets no height, so the sections take 36 + 66 + 442 = 544 on either
  // tab.
  window_.FormTop({{"current", kCurrentHeight},
                   {"switch", kSwitchHeight},
                   {"coins", coins ? kPagesHeight : 0},
                   {"diamonds", coins ? 0 : kPagesHeight}},
                  {.offset_top = kCurrentTop, .offset_mid = 0});
  sound().PlayEffect("assets/content/audio/aud_window_2");
  window_.FitCloseButton();
  // Must follow SetUpTab, which sets `video_type_` and hides the other tab's video button; before
  // it, the offer would be for the tab just left.
  ShowVideo();
  // Sets the prices and sale labels, also in cells that CreatePages has only just made.
  UpdateLots();
}

void BankDialog::SetUpTab(Tab tab) {
  for (const TabParts& parts : kTabs) {
    const bool selected = parts.tab == tab;
    Find(parts.pages).SetShown(selected);
    // The selected tab's button takes no input, so tapping it cannot run Open again for the tab
    // already shown. The other one is greyed but can be tapped.
    Find(parts.button).SetInput(!selected).SetColor(selected ? Color{} : kGreyed);
    Find(parts.button_text).SetAlpha(selected ? 1 : kDimmedText);
    Find(parts.balance).SetActive(selected).SetVisible(selected);
  }
  const bool coins = tab == Tab::kCoins;
  if (coins) MessageSend("Event_IOS_PlayhavenPlacement", Record{{"id", "click_coins"}});
  video_type_ = coins ? "VID_BankCoin" : "VID_BankDiamond";
  Int<ShopOperations>().HideBtnRewardedVideo(coins ? "VID_BankDiamond" : "VID_BankCoin");
}

void BankDialog::CreatePages() {
  pages_built_ = true;
  const Value answer = lots_.GetBankLotsInfo();
  // Lots name their currency in the singular, "diamond" and "coin", while tabs, stats fields and
  // DialogBankShow use the plural.
  CreatePagesOf(Tab::kDiamonds, lots_.GetLots(answer, "diamond"));
  CreatePagesOf(Tab::kCoins, lots_.GetLots(answer, "coin"));
  // Runs the stats handler by hand with both fields, so the balances are written before any event
  // arrives. UpdateCurrent leaves the text of a value that is not a number.
  UpdateCurrent(Record{{"coins", logic().items().GetPlayerCoins()}, {"diamonds", logic().items().GetPlayerDiamonds()}});
}

// No control moves between pages: what shows is the first.
void BankDialog::CreatePagesOf(Tab tab, std::vector<BankLotInfo> lots) {
  ScrollList& pages = tab == Tab::kCoins ? coin_pages_ : diamond_pages_;
  const Object container = pages.Begin("scc_int_dialog_bank_default_table");
  // Sorting comes before paging, so that pages are filled in the final order. CreateObj then
  // relies on the page, column and row of each lot.
  lots_.SortingABC(lots);
  Paginate(lots);
  std::vector<Object> made;
  for (int page = 1; page <= PageCount(lots.size()); ++page) {
    made.push_back(pages.AddCell("obj_int_dialog_bank_specialoffer_default_page",
                                 Concat("int_dialog_bank_", TabName(tab == Tab::kCoins), "_page_", page)));
  }
  // Pages count from 1 and `made` from 0, so page 1 is made[0]. A lot's page must lie between 1
  // and the number of pages made.
  for (const BankLotInfo& lot : lots) CreateObj(lot, made[lot.page - 1]);
  container.SetDraggable(false);
  pages.Finish();
}

void BankDialog::CreateObj(const BankLotInfo& lot, Object page) {
  const std::string cell = CellOf(lot);
  // Columns count from 1, so columns 1, 2 and 3 stand at -212, 0 and 212. The row is multiplied as
  // it is: row 0 stands at 0 and row 1 at 220.
  const Object hub =
      cell_.Create(cell, page).SetPosition(-kColumnStep + (lot.column - 1) * kColumnStep, lot.row * kRowStep);
  cell_.Dress(cell, lot);

  // The price is part of the cell, and a tap on it buys as well.
  const Action buy = [this, lot] { BankBuyConfirm(lot); };
  // `buy` holds its own copy of the lot, since the list that the lot came from is gone by the time
  // of a tap. The purchase uses only the id, so a price that changes later does not make the copy
  // stale.
  taps().SetTapTrigger(hub, buy);
  taps().SetTapTrigger("obj_" + cell + "_button_buy", buy);
}

void BankDialog::UpdateLots() {
  const Value answer = lots_.GetBankLotsInfo();
  for (const char* currency : {"coin", "diamond"}) {
    for (const BankLotInfo& lot : lots_.GetLots(answer, currency)) UpdateLot(lot);
  }
}

// Only a lot that had its cell made with the pages changes.
void BankDialog::UpdateLot(const BankLotInfo& lot) {
  const std::string cell = CellOf(lot);
  if (!Find("obj_" + cell + "_hub").Exists()) return;
  const LotLabels labels = GetLabelsState(lot);
  // A price that is empty or only blanks falls back to the regular one, so that the button still
  // has a text.
  const Object price =
      Find("txt_" + cell + "_button_buy").SetRawText(Trim(lot.price).empty() ? lot.price_old : lot.price);

  const Object sale = Find("obj_" + cell + "_sale").SetShown(labels.sale != Sale::kNone);
  const Object sale_text = Find("txt_" + cell + "_sale");
  const Object sale_icon = Find("spr_" + cell + "_sale_icon");
  const Object sale_tag = Find("spr_" + cell + "_sale_bg");
  // The line strikes out the regular price on the button, so it stands only beside a lower price.
  Find("spr_" + cell + "_sale_line").SetVisible(labels.sale == Sale::kPrice);
  // Each branch sets place, text, icon and tag in full, because a lot can change from one kind of
  // sale to the other between two updates and would otherwise keep parts of the earlier look.
  if (labels.sale == Sale::kAmount) {
    sale.SetPosition(sale_position_);
    sale_text.SetRawText(FormattingNumber(lot.currency_count_new)).SetPosition(kAmountSaleTextPosition);
    sale_icon.SetVisible(true).SetClip(CurrencyClip(lot.currency));
    sale_tag.SetPosition(kAmountSaleTagPosition).SetSize(kAmountSaleTagSize);
  } else if (labels.sale == Sale::kPrice) {
    sale.SetPosition(kPriceSalePosition);
    sale_text.SetRawText(lot.price).SetPosition(kPriceSaleTextPosition);
    sale_icon.SetVisible(false);
    sale_tag.SetPosition(kPriceSaleTagPosition).SetSize(kPriceSaleTagSize);
    // The tag carries the lower price and the button the struck-out regular one: with `price` "3"
    // and `price_old` "5", the tag reads 3 and the button 5.
    price.SetRawText(lot.price_old);
  }
  Find("obj_" + cell + "_popular").SetShown(labels.popular);
  Find("obj_" + cell + "_best").SetShown(labels.best);

  // Comes after the sale is set, since that can replace the button's text and with it the width to
  // fit.
  layout().SetButtonWidth("obj_" + cell + "_button_buy", price.DrawnWidth(), SmallButton());
  cell_.FormAmount(cell);
}

// A stats event carries only what has changed.
void BankDialog::UpdateCurrent(const Value& stats) {
  for (const TabParts& parts : kTabs) {
    const Value& count = stats[parts.stats_field];
    if (count.IsNumber()) Find(parts.balance_count).SetRawText(FormattingNumber(count.Number()));
    layout().IconTextForm({{parts.balance_header}, {parts.balance_icon}, {parts.balance_count}});
  }
}

void BankDialog::OnPricesChanged(const Value& params) {
  // A message without parameters leaves the lots as they are.
  if (!params.IsNothing()) UpdateLots();
}

void BankDialog::OnVideoCooldownEnd() { ShowVideo(); }

void BankDialog::ShowVideo() {
  Int<ShopOperations>().ShowBtnRewardedVideo("obj_int_dialog_bank_mid_current", {.type = video_type_});
}

void BankDialog::Close() {
  ShopOperations& shop = Int<ShopOperations>();
  // Hides both kinds, so closing need not know which tab is open.
  shop.HideBtnRewardedVideo("VID_BankCoin");
  shop.HideBtnRewardedVideo("VID_BankDiamond");
  UnsubscribeFromMessage(kStatsChanged, &BankDialog::UpdateCurrent);
  UnsubscribeFromMessage(kPricesChanged, &BankDialog::OnPricesChanged);
  UnsubscribeFromMessage(kVideoCooldownEnd, &BankDialog::OnVideoCooldownEnd);
  pending_description_.reset();
  // The cells must outlast the zoom, so their deletion waits for the callback.
  window_.Hide([this] { DeletePages(); });
}

void BankDialog::DeletePages() {
  // Opened again while it zoomed out: the pages serve the new opening.
  if (window_.IsOpen()) return;
  coin_pages_.Delete();
  diamond_pages_.Delete();
  // Cleared only together with the pages: the next Open then builds them anew, while an opening
  // that kept them does not build them twice.
  pages_built_ = false;
}

void BankDialog::BankBuyConfirm(const BankLotInfo& lot) {
  // The wait starts before the request is sent, so that an answer that comes at once still finds
  // its handler.
  wait_.Start([this](bool result) { OnPurchaseAnswer(result); });
  const Value description = lots_.GetRecord(lot.id)["description"];
  // Stored before the request for the same reason: the answer brings only a bool, and
  // OnPurchaseAnswer takes the description from here. A record without one leaves it unset, which
  // is reported as an empty text.
  pending_description_ = description.IsNothing() ? std::nullopt : std::optional(description.Text());
  MessageSend("Request_Logic_TryBuyBankLot", Record{{"id", lot.id}});
}

void BankDialog::OnPurchaseAnswer(bool result) {
  // Only a successful purchase is reported and dated; the sound, the cursor and the clearing below
  // serve a refusal as well.
  if (result) {
    bus().CallInstantEventHandler("interface:purchase_bank", pending_description_.value_or(""));
    database().player().UpdatePlayerLastPurchaseDate();
  }
  sound().PlayEffect(result ? "assets/content/audio/aud_buy_diamonds" : "assets/content/audio/aud_no_buy");
  const SettingsOperations& settings = Int<SettingsOperations>();
  // Sets the cursor choice to the value it already has, which makes the settings dialog pass it to
  // the device once more. Both operations are published in that dialog's Init, hence the check
  // before calling them.
  if (settings.GetSysCursor.IsPublished() && settings.SetSysCursor.IsPublished()) {
    settings.SetSysCursor(settings.GetSysCursor());
  }
  pending_description_.reset();
}

}  // namespace curio::shop
