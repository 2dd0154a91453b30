/*
 * Offers an item at a diamond price and, where allowed, a coin price, and sends the purchase
 * request for the button tapped. Opening stores the item and the accept action, which the two
 * permanent button handlers read later in Purchase. Fill works out the prices, sizes both buttons
 * and then places one or two of them. The balances are read once at opening and afterwards follow
 * the stats message until Close ends the subscription.
 */
#include "game/social/send_item_dialog.h"

#include <algorithm>
#include <cmath>

#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/models/feature_model.h"
#include "game/ports/boxes.h"
#include "game/ports/social.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kDiamondButton[] = "btn_int_dialog_send_item_bot_close_diamond";
constexpr char kCoinButton[] = "btn_int_dialog_send_item_bot_close_coin";
constexpr double kTopOffset = 50;
constexpr double kGroupMargin = 40;
constexpr double kButtonsGap = 100;

}  // namespace

void SendItemDialog::Init() {
  window_.Init([this] { Close(); });
  shown_ = false;
  SocialOperations& social = Int<SocialOperations>();
  social.DialogSendItemShow = [this](const std::string& item, Action accept, Action reject) {
    // A second request while the window is open is ignored, so item_ and accept_ keep belonging to
    // the purchase on screen.
    if (window_.IsOpen()) return;
    window_.Show([this, item, accept, reject] {
      // Set inside the window's callback, so IsDialogSendItemShowed does not answer true for a
      // request that was ignored above.
      shown_ = true;
      accept_ = accept;
      Fill(item, reject);
    });
  };
  social.DialogSendItemHide = [this] { Close(); };
  social.IsDialogSendItemShowed = [this] { return shown_; };
  // These handlers are bound once and not per opening; they stay right because Purchase looks up
  // item_ and accept_ when it runs.
  taps().SetTapTrigger(kDiamondButton, [this] { Purchase("diamond"); });
  taps().SetTapTrigger(kCoinButton, [this] { Purchase("coin"); });
}

void SendItemDialog::Fill(const std::string& item, Action reject) {
  item_ = item;
  taps().SetTapTrigger("btn_int_dialog_send_item_top_exit", reject ? reject : Action([this] { Close(); }));
  SubscribeToMessage("Event_Logic_PlayerStatsChanged", &SendItemDialog::OnStatsChanged);

  const std::optional<ItemInfo> info = logic().items().GetItemInfo(item);
  // An unknown item or one without a price counts as 0. The coin price derives from this one: 5
  // diamonds at a multiplier of 100 show as 500 coins, and without the setting the coin price is
  // 0.
  const int diamond_price = info && info->price ? info->price->count : 0;
  const int coin_price = diamond_price * database().settings().GetLogicSettings("diamond2coin_multiplier", 0).Int();
  window_.Part("spr", "mid_item_icon").SetResource(info ? info->res : "");

  window_.Part("obj", "mid_price").AttachTo(window_.Part("obj", "mid"));
  // A balance that the player lacks shows as 0.
  coins_ = logic().items().GetPlayerCoins().value_or(0);
  diamonds_ = logic().items().GetPlayerDiamonds().value_or(0);
  UpdateBalance();
  window_.FormTop({{"description", 88}, {"price", 90}}, {.offset_top = kTopOffset});

  // Both buttons are fitted before either is placed, because the wider one decides the offset of
  // both.
  const double diamond_width = FitPriceButton("diamond", diamond_price);
  const double coin_width = FitPriceButton("coin", coin_price);
  const Object diamond = Find(kDiamondButton);
  const Object coin = Find(kCoinButton);
  if (IsFeatureOn(modules(), "send_item_for_coin") && MayPayInCoins(item)) {
    // With widths 180 and 150, half is (180 + 100) * 0.5 = 140, so the buttons sit at 140 and
    // -140. That is 280 apart: the wider width plus the gap. Rounding up keeps the offset whole
    // without narrowing the gap.
    const double half = std::ceil((std::max(diamond_width, coin_width) + kButtonsGap) * 0.5);
    diamond.SetX(half);
    coin.SetShown(true).SetX(-half);
  } else {
    diamond.SetX(0);
    coin.SetShown(false);
  }
}

// Answers the width of its caption, icon and amount.
double SendItemDialog::FitPriceButton(std::string_view currency, int price) {
  const std::string button = Concat("int_dialog_send_item_bot_close_", currency);
  Find(Concat("spr_", button, "_icon"))
      .SetResource("assets/content/interface/common/currency")
      .SetClip(currency == "coin" ? "icon_coins" : "icon_diamonds")
      .SetPlaying(true)
      .SetShown(true);
  Find(Concat("txt_", button, "_count")).SetText(FormattingNumber(price)).SetShown(true);
  const double width =
      layout().IconTextForm({RowEntry(Concat("txt_", button)), RowEntry(Concat("spr_", button, "_icon")),
                             RowEntry(Concat("txt_", button, "_count"))});
  // Narrow ends, so that two buttons a hundred apart keep clear of each other.
  layout().SetButtonWidth(Concat("btn_", button), width, SmallButton());
  return width;
}

// Coins are refused for ships, marks, items tied to an event and names with "egg_" anywhere in
// them. An item the database does not know is allowed. The feature switch is tested separately in
// Fill.
bool SendItemDialog::MayPayInCoins(const std::string& item) const {
  const std::optional<ItemInfo> info = database().items().GetItemInfo(item);
  if (!info) return true;
  if (info->type == "IT_Ship" || info->type == "IT_Mark") return false;
  return !info->event && item.find("egg_") == std::string::npos;
}

void SendItemDialog::Purchase(const std::string& currency) {
  logic().popups().SavePopupPosition();
  // The request names the item and the currency but no price; the amounts on the buttons are for
  // display.
  const Value answer = MessageSend("Request_Logic_TryBuyItem", Record{{"name", item_}, {"currency", currency}});
  if (answer["result"].Flag()) {
    // The opener may have passed no accept action; the purchase then stands and nothing further
    // happens here.
    if (accept_) accept_();
  } else {
    Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney", {}, {}, {}, false);
  }
}

// The event carries only what changed; a balance that it leaves out stays as shown.
void SendItemDialog::OnStatsChanged(const Value& stats) {
  // A balance of 0 that is present in the event still replaces the old one, since the test is for
  // a value and not for a non-zero one.
  if (const std::optional<int> coins = stats["coins"].AsInt()) coins_ = coins;
  if (const std::optional<int> diamonds = stats["diamonds"].AsInt()) diamonds_ = diamonds;
  UpdateBalance();
}

void SendItemDialog::UpdateBalance() {
  window_.Part("txt", "mid_price_diamonds_count").SetParam(0, FormattingNumber(diamonds_.value_or(0)));
  window_.Part("txt", "mid_price_gold_count").SetParam(0, FormattingNumber(coins_.value_or(0)));
  // Two passes: the first joins each icon with its count and sizes the background behind them, the
  // second sets the two groups side by side by the widths just found. A row 90 wide makes a group
  // of 130.
  std::vector<RowEntry> groups;
  for (const char* group : {"gold", "diamonds"}) {
    const std::string part = Concat("mid_price_", group);
    const double width = layout().IconTextForm({RowEntry(window_.Part("spr", part + "_icon")),
                                                RowEntry(window_.Part("txt", part + "_count"))}) +
                         kGroupMargin;
    const Object back = window_.Part("spr", part + "_bg");
    back.SetSize(width, back.DrawnHeight());
    groups.emplace_back(window_.Part("obj", part).name(), width);
  }
  layout().IconTextForm(groups);
}

void SendItemDialog::Close() {
  shown_ = false;
  // Fill subscribes at each opening, so each closing has to undo it.
  window_.Hide([this] { UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &SendItemDialog::OnStatsChanged); });
}

}  // namespace curio::social
