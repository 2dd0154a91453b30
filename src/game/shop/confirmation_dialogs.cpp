/*
 * Runs two dialogs that ask for a confirmed payment, on one shared base. Open hands the window an
 * action that binds the buttons, starts the balance row and then lets the caller's fill write the
 * price. The subclasses supply the names and currencies and publish their show and hide operations
 * through ShopOperations.
 */
#include "game/shop/confirmation_dialogs.h"

#include <utility>

#include "game/database/item_queries.h"
#include "game/ui/taps.h"

namespace curio::shop {
namespace {

constexpr double kDescriptionHeight = 110;
constexpr double kBalanceHeight = 96;

using Balance = BalanceRow::Balance;

}  // namespace

// The names are built from the dialog's own: "int_dialog_buy_slotitem" gives
// "obj_int_dialog_buy_slotitem_mid_price_" for the balances and
// "btn_int_dialog_buy_slotitem_bot_close" for the accept button.
ConfirmationDialog::ConfirmationDialog(Context& context, const ConfirmationLook& look)
    : GameModule(context),
      window_(context, look.dialog),
      balance_(context, Concat("obj_", look.dialog, "_mid_price_"), look.balances, look.writing),
      accept_button_(context, Concat("btn_", look.dialog, "_bot_close"), look.currencies),
      accept_caption_(look.accept_caption) {}

void ConfirmationDialog::Init() {
  // Goes through the virtual Hide and not straight to Close, so that BuySlotItemDialog can clear
  // its flag when the window is closed from here.
  window_.Init([this] { Hide(); });
}

void ConfirmationDialog::Open(Action fill, Action accept, Action reject) {
  window_.Show([this, fill = std::move(fill), accept = std::move(accept), reject = std::move(reject)] {
    // The buttons are bound anew on each show, so actions of an earlier caller do not linger. The
    // fill comes last and writes into a window already laid out.
    OnShow(accept, reject);
    fill();
  });
}

void ConfirmationDialog::OnShow(Action accept, Action reject) {
  const Action close = [this] { Hide(); };
  taps().SetTapTrigger(window_.Part("btn", "top_exit"), reject ? std::move(reject) : close);
  taps().SetTapTrigger(window_.Part("btn", "bot_close"), accept ? std::move(accept) : close);
  // Following begins with each show and ends in Close; the two have to stay paired.
  balance_.Follow();
  balance_.ShowCurrent();
  window_.FormTop({{"description", kDescriptionHeight}, {"price", kBalanceHeight}});
}

void ConfirmationDialog::Fill(const ItemPrice& price, bool buy_look) const {
  if (buy_look) accept_button_.UseBuyLook();
  accept_button_.Fill(accept_caption_, price);
}

void ConfirmationDialog::Close() {
  // A caller's accept action may have closed it already.
  if (!window_.IsOpen()) return;
  window_.Hide([this] { balance_.StopFollowing(); });
}

BuySlotItemDialog::BuySlotItemDialog(Context& context)
    : ConfirmationDialog(context, {.dialog = "int_dialog_buy_slotitem",
                                   .balances = {Balance::kCoins, Balance::kDiamonds, Balance::kEssence},
                                   .writing = BalanceRow::Writing::kText,
                                   .currencies = {"diamond", "coin", "essence"},
                                   .accept_caption = "str_int_dialog_buy_slotitem_bot_close"}) {}

void BuySlotItemDialog::Init() {
  ConfirmationDialog::Init();
  shown_ = false;
  ShopOperations& operations = Int<ShopOperations>();
  operations.DialogBuySlotItemShow = [this](const std::string& item, Action accept, Action reject) {
    Show(item, std::move(accept), std::move(reject));
  };
  operations.DialogBuySlotItemHide = [this] { Hide(); };
  operations.IsDialogBuySlotItemShowed = [this] { return shown_; };
}

void BuySlotItemDialog::Show(const std::string& item, Action accept, Action reject) {
  const auto fill = [this, item] {
    // Set when the window runs the fill and not when the dialog is asked for, so
    // IsDialogBuySlotItemShowed does not answer true before there is something to see.
    shown_ = true;
    Find("anm_int_dialog_buy_slotitem_mid_item")
        .SetResource(database().items().GetItemRes(item).value_or(""))
        .LoopClip(item + "_icon");
    // Read at the time of the fill. A price in diamonds gets the buy look; other currencies do not
    // ask for it.
    const ItemPrice price = database().items().GetItemPrice(item);
    Fill(price, price.currency == "diamond");
  };
  Open(fill, std::move(accept), std::move(reject));
}

void BuySlotItemDialog::Hide() {
  if (!shown_) return;
  // Cleared before closing, so a repeated hide ends at the check above.
  shown_ = false;
  Close();
}

ChestUnlockDialog::ChestUnlockDialog(Context& context)
    : ConfirmationDialog(context, {.dialog = "int_dialog_chest_unlock",
                                   .balances = {Balance::kCoins, Balance::kDiamonds},
                                   .writing = BalanceRow::Writing::kArgument,
                                   .currencies = {"diamond", "coin"},
                                   .accept_caption = "str_int_dialog_chest_unlock_bot_close"}) {}

void ChestUnlockDialog::Init() {
  ConfirmationDialog::Init();
  ShopOperations& operations = Int<ShopOperations>();
  operations.DialogChestUnlockShow = [this](const ItemPrice& price, Action accept, Action reject) {
    // The price is captured by value, since the caller's reference may be gone when the window
    // runs the fill.
    Open([this, price] { Fill(price, /*buy_look=*/true); }, std::move(accept), std::move(reject));
  };
  operations.DialogChestUnlockHide = [this] { Close(); };
}

}  // namespace curio::shop
