/*
 * Runs one window that either describes an item or sells it. A request becomes a Visit, which Show
 * stores and the drawing methods then read, so it must be set before they run. In an offer, each
 * tap sends a purchase to the core and, on success, runs the accept action. Hide starts the
 * zoom-out, and Close at its end tells the caller through the reject callback whether anything was
 * bought. Parameters for buying several arrive by a call of their own and are kept in buy_all_
 * until such a visit closes.
 */
#include "game/boxes/item_dialog.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/boxes/button_looks.h"
#include "game/database/avatar_queries.h"
#include "game/database/item_queries.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/ports/devtools.h"
#include "game/ports/overlays.h"
#include "game/runtime/modules.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/prices.h"

namespace curio::boxes {
namespace {

using enum ItemDialogMode;

constexpr double kTopOffset = 50;
constexpr double kInformationHeight = 105;
constexpr double kOfferHeight = 88;
constexpr double kBalanceHeight = 90;
constexpr double kBuyAllItemX = 170;
constexpr double kBuyAllDescriptionX = -60;
constexpr Seconds kBumpTime = 0.3;
constexpr double kBumpScale = 1.2;

constexpr char kCheatButton[] = "dialog_item";
constexpr Vec2 kCheatButtonPosition{197, 75};
constexpr double kCheatButtonZ = 5;

// Decides more than the look: offers alone subscribe to the balance and owe their caller a reject
// call, so a new mode counts as an offer unless it is excluded here.
bool Sells(ItemDialogMode mode) { return mode != kInfo && mode != kGhostInfo; }

// How the ids of a purchase mode's texts end.
std::string_view SuffixOf(ItemDialogMode mode) {
  // Meant for modes that sell; every mode not named here ends in "buy".
  if (mode == kBuySend) return "buysend";
  return mode == kBuyAll ? "buyall" : "buy";
}

}  // namespace

void ItemDialog::Init() {
  visit_.reset();
  buy_all_.reset();
  // Remembers the layout's own positions before Show moves the objects for a buy-all offer, so
  // that later visits can put them back.
  item_x_ = Find("obj_int_dialog_item_mid_item").x();
  description_x_ = Find("txt_int_dialog_item_mid_description").x();
  InitGlobal();
  window_.Init([this] { Hide(); });
}

void ItemDialog::InitGlobal() {
  BoxOperations& operations = Int<BoxOperations>();
  operations.DialogItemShow = [this](ItemDialogMode mode, const std::string& item, Action accept,
                                     Callback<void(bool)> reject) {
    DialogItemShow({mode, item, accept, reject});
  };
  operations.DialogItemHide = [this] { Hide(); };
  // Has to be called before the dialog is shown in buy-all mode, since ShowOffer reads the amount
  // needed from it.
  operations.DialogItemBuyAllParams = [this](const BuyAllParams& params) { buy_all_ = params; };
}

void ItemDialog::DialogItemShow(const Visit& visit) {
  // Opening cuts a zoom-out short, and the last caller is still waiting to hear how its offer ended.
  if (!window_.IsOpen()) {
    // Close drops buy_all_ if the interrupted visit was a buy-all too, so the parameters meant for
    // the new visit are set aside first.
    const std::optional<BuyAllParams> for_this_visit = buy_all_;
    Close();
    // In other modes nothing is put back, so leftover parameters survive only if Close did not
    // drop them.
    if (visit.mode == kBuyAll) buy_all_ = for_this_visit;
  }
  window_.Show([this, visit] { Show(visit); });
}

void ItemDialog::Show(const Visit& visit) {
  // Set here and not when the request arrives, so that an ignored request cannot replace the visit
  // on screen.
  visit_ = visit;
  // Clears the count of the last visit; ShowCount makes it visible again where one is due.
  Find("txt_int_dialog_item_mid_item_count").SetText("").SetVisible(false);
  Find("obj_int_dialog_item_mid_item").SetX(visit.mode == kBuyAll ? kBuyAllItemX : item_x_);
  Find("txt_int_dialog_item_mid_description").SetX(visit.mode == kBuyAll ? kBuyAllDescriptionX : description_x_);

  // A ghost is not looked up: its name and picture path come straight from the request. An item
  // the lookup does not find gives an empty ItemInfo, with no price and no count.
  const ItemInfo info = visit.mode == kGhostInfo
                            ? ItemInfo{.name = visit.item, .res = "assets/content/items_cmn/ghosts/" + visit.item}
                            : logic().items().GetItemInfo(visit.item).value_or(ItemInfo{});
  ShowTexts();
  ShowIcon(info);
  if (Sells(visit.mode)) {
    ShowOffer(info);
  } else {
    ShowInformation();
  }
  if (device().IsEditor()) ShowCheats();
}

void ItemDialog::Hide() {
  // The visit lives on until the zoom-out ends, as Close still needs it to answer the caller.
  window_.Hide([this] { Close(); });
  if (auto* cheater = modules().Find<CheaterPort>("cheater")) cheater->DelBtnIncrease(kCheatButton);
}

void ItemDialog::Close() {
  // Taken out first, since the reject action may open the dialog again.
  const std::optional<Visit> visit = std::exchange(visit_, std::nullopt);
  // A second call finds no visit and does nothing, so each offer is answered once. Visits that
  // only inform end without a call.
  if (!visit || !Sells(visit->mode)) return;
  balance_.UnsubscribeUpdateStats();
  if (visit->mode == kBuyAll) buy_all_.reset();
  // Called after a purchase too, with true. A buy-and-send never sets the flag and so reports
  // false.
  visit->reject(visit->bought);
}

void ItemDialog::ShowTexts() {
  const ItemDialogMode mode = visit_->mode;
  const std::string& item = visit_->item;
  Find("txt_int_dialog_item_top_header")
      .SetText(Sells(mode) ? Concat("str_int_dialog_item_top_header_", SuffixOf(mode)) : "str_item_" + item);

  const Object description = Find("txt_int_dialog_item_mid_description");
  if (mode == kBuySend) {
    description.SetText("str_int_dialog_item_mid_description_buysend");
  } else if (mode == kBuyAll) {
    description.SetText(markup().GetColoredString("str_int_dialog_item_mid_description_buyall", "item", item));
  } else {
    description.SetText(markup().GetColoredString(Concat("str_item_", item, "_description"), "item",
                                                  database().items().GetDescriptionArgument(item)));
  }
}

// The layout fits a picture of any size into the icon.
void ItemDialog::ShowIcon(const ItemInfo& info) {
  // Only an avatar whose resource type is "anim" moves, and only in the information and single
  // purchase modes; otherwise the still sprite is shown.
  const bool animated = (visit_->mode == kInfo || visit_->mode == kBuy) && info.type == "IT_Avatar" &&
                        database().avatars().GetAvatarTypeRes(info.name) == "anim";
  const Object animation = Find("anm_int_dialog_item_mid_item_icon").SetShown(animated);
  const Object sprite = Find("spr_int_dialog_item_mid_item_icon").SetShown(!animated);
  if (animated) {
    // Without an animated icon the item's general resource is used.
    animation.SetResource(database().avatars().GetAvatarResIcon(info.name, "anim").value_or(info.res));
    animation.LoopClip("DoAnim");
  } else {
    // Stops a clip that an earlier visit may have left looping in the hidden object.
    animation.SetPlaying(false);
    sprite.SetResource(info.res);
  }
}

void ItemDialog::ShowInformation() {
  // Taken out of the layout, not just hidden; ShowOffer attaches it again.
  Find("obj_int_dialog_item_mid_price").Detach();
  window_.FormTop({{"description", kInformationHeight}}, {.offset_top = kTopOffset});

  Find("grd_int_dialog_item_bot_close_bg").SetResource(kPlainButton);
  Find("txt_int_dialog_item_bot_close").SetText("str_int_dialog_item_bot_close");
  // Offers put a price on this same button, so it has to be cleared here.
  prices().ClearButtonPrice("btn_int_dialog_item_bot_close");
  taps().SetTapTrigger("btn_int_dialog_item_bot_close", [this] { Hide(); });
  sound().PlayEffect("assets/content/audio/aud_window_1");
}

void ItemDialog::ShowOffer(const ItemInfo& info) {
  if (visit_->mode == kBuyAll) {
    // Stored in the visit because the price below and the request in Click must use the same
    // amount.
    visit_->amount = MissingAmount(info);
    ShowCount(visit_->amount);
  } else if (info.count > 0) {
    // An empty optional compares as less than 0, so the count is read only when it is there and
    // positive.
    ShowCount(*info.count);
  }

  Find("obj_int_dialog_item_mid_price").AttachTo("obj_int_dialog_item_mid");
  // Paired with the unsubscribe in Close, which runs for the same modes.
  balance_.SubscribeUpdateStats();
  balance_.ShowCurrent();
  window_.FormTop({{"description", kOfferHeight}, {"price", kBalanceHeight}}, {.offset_top = kTopOffset});

  const ItemPrice price = info.price.value_or(ItemPrice{});
  Find("grd_int_dialog_item_bot_close_bg").SetResource(kBuyButton);
  Find("txt_int_dialog_item_bot_close").SetText(Concat("str_int_dialog_item_bot_close_", SuffixOf(visit_->mode)));
  // The button shows the total: a price of 5 for an amount of 3 reads 15. In modes other than
  // buy-all the amount stays 1. Converting before multiplying keeps a large total from overflowing
  // an integer.
  prices().SetButtonPrice("btn_int_dialog_item_bot_close", price.currency,
                          static_cast<double>(price.count) * visit_->amount);
  taps().SetTapTrigger("btn_int_dialog_item_bot_close", [this] { Click(); });
}

void ItemDialog::ShowCount(int count) {
  Find("txt_int_dialog_item_mid_item_count")
      .SetText("str_int_dialog_item_lft_count")
      .SetParam(0, FormattingNumber(count))
      .SetVisible(true);
}

void ItemDialog::ShowCheats() {
  const ItemPrice price = database().items().GetItemPrice(visit_->item);
  Find("txt_int_dialog_item_mid_debug_price")
      .SetText(Concat(price.count, " (", price.currency, ")"))
      .AttachTo("obj_int_dialog_item_mid");

  auto* cheater = modules().Find<CheaterPort>("cheater");
  if (!cheater) return;
  // Keeps its own copy of the item, as the visit may be over when the button is pressed.
  const Action get_one = [this, item = visit_->item] {
    MessageSend("Request_Logic_CheatGetItem", Record{{"item", item}, {"count", 1}});
    Int<OverlayOperations>().ExtendedShow(scene().input().pointer(), {.count = 1});
  };
  cheater->AddBtnIncrease(kCheatButton, "obj_int_dialog_item_top", get_one, kCheatButtonPosition, kCheatButtonZ);
}

int ItemDialog::MissingAmount(const ItemInfo& info) const {
  // Parameters left from a request for another item are ignored, and one tap then buys a single
  // piece.
  if (!buy_all_ || buy_all_->name != info.name) return 1;
  // With 10 needed and 7 owned it gives 3. With 12 owned the difference is -2 and the result 1, so
  // an offer never sells nothing. An unknown count is taken as 0.
  return std::max(1, buy_all_->count_need - info.count.value_or(0));
}

// A refusal needs no word from here: the core reports a lack of money, and the no-money dialog tells it.
void ItemDialog::Click() {
  // A copy, because the accept action called below may end or replace the visit. Changes to the
  // state therefore go to visit_, not to the copy.
  const Visit visit = *visit_;
  Record request{{"name", visit.item}, {"from", "in_scene"}};
  // Only buy-all sends a count.
  if (visit.mode == kBuyAll) request.Set("count", visit.amount);
  logic().popups().SavePopupPosition();
  // A refused purchase leaves the offer open and calls neither action.
  if (!MessageSend("Request_Logic_TryBuyItem", request)["result"].Flag()) return;

  if (visit.mode != kBuySend) {
    visit_->bought = true;
    Update();
  }
  visit.accept();
  // The other modes stay open, so the player can buy again with another tap.
  if (visit.mode == kBuyAll) Hide();
}

void ItemDialog::Update() {
  // Read from the database again, since the ItemInfo of the opening is out of date after a
  // purchase.
  ShowCount(database().items().GetItemCount(visit_->item));
  const Object count = Find("txt_int_dialog_item_mid_item_count");
  // Starts from the current scale, so a quick second tap continues the bump without a jump: up to
  // 1.2 at 0.15 seconds, back to 1 at 0.3.
  count.Animate(Channel::kScale, {{0, count.scale().x}, {kBumpTime / 2, kBumpScale}, {kBumpTime, 1.0}});
}

}  // namespace curio::boxes
