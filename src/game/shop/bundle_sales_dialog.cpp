/*
 * Keeps the list of bundles on sale and turns the one in focus into a row of items and a priced
 * buy button. A request goes through the window queue to Show, which builds the cards; from then
 * on the carousel's settled action calls FillItems whenever the list comes to rest. The carousel's
 * position is an index into `listed_`, so cards and list have to be built together. `open_` guards
 * closing and rebuilding, and `update_` lets the core's event rebuild only once Show has got
 * through. Buying sends a request to the core and closes the dialog if it is granted.
 */
#include "game/shop/bundle_sales_dialog.h"

#include <algorithm>
#include <utility>

#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/services/items.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {
namespace {

constexpr char kButton[] = "int_button_bundle_sales";
constexpr char kBuyButton[] = "btn_int_dialog_bundle_sales_bot_buy";
constexpr char kBuyButtonFace[] = "grd_int_dialog_bundle_sales_bot_buy_bg";
// Amber is kept for what costs money; a free bundle is taken with the green of going on.
constexpr char kPaidFace[] = "assets/content/interface/common/button_amber";
constexpr char kFreeFace[] = "assets/content/interface/common/button_green";
constexpr char kItemsPointer[] = "spr_int_dialog_bundle_sales_mid_items_arrow";
constexpr char kItemsLeft[] = "spr_int_dialog_bundle_sales_mid_items_lft_arrow";
constexpr char kItemsRight[] = "spr_int_dialog_bundle_sales_mid_items_rgt_arrow";
constexpr Vec2 kInfoFrom{970, 90};
constexpr Vec2 kDropPoint{512, 384};
constexpr char kCurrencyPicture[] = "assets/content/interface/common/currency";
constexpr Seconds kFadeTime = 0.1;
// Five cells of 92 fill the row, 460 in all. FillItems centres a shorter row from these two
// numbers.
constexpr int kItemsInView = 5;
constexpr double kItemWidth = 92;
constexpr double kTopHeight = 69;
constexpr double kBalanceHeight = 54;
constexpr double kBundlesHeight = 224;
constexpr double kItemsHeight = 130;

}  // namespace

void BundleSalesDialog::Init() {
  window_.Init([this] { Close(); });
  taps().SetTapTrigger("btn_int_dialog_bundle_sales_top_info", [this] { ShowInfo(); });
  open_ = false;
  update_ = false;
  listed_.clear();
  shown_.clear();

  ShopOperations& operations = Int<ShopOperations>();
  operations.DialogBundleSalesShow = [this](std::optional<std::string> id) { DialogBundleSalesShow(id); };
  operations.DialogBundleSalesOpened = [this] { return open_; };
  operations.DialogBundleSalesUpdate = [this] { Rebuild(); };
  operations.DialogBundleSalesHide = [this] { Close(); };
  operations.DialogBundleSalesHasTime = [this] { return HasTime(); };
  // Made at every boot, and made once: a direct subscription is known by its member function.
  SubscribeDirectly("Event_BundleSales_Updated_Zevrin", &BundleSalesDialog::Handle_Event_BundleSales_Updated_Zevrin);
}

// Checks the core's whole list, not the filtered one; Build does the filtering once the window is
// let out, and closes again if nothing is left. The id is captured by value because the queue may
// run the action after the caller's string is gone.
void BundleSalesDialog::DialogBundleSalesShow(const std::optional<std::string>& bundle_id) {
  if (auto* button = modules().Find<BundleSalesButtonPort>(kButton)) button->HideNotification();
  if (logic().bundles().GetBundles().empty()) return;
  window_.Queue([this, bundle_id] { Show(bundle_id); });
}

bool BundleSalesDialog::IsListed(const BundleInfo& bundle) const {
  // An item the database does not know, or one whose unlocked state is not set, keeps the whole
  // bundle out. An avatar passes without being unlocked. A bundle with no items passes too, since
  // all_of is true for an empty range.
  return std::ranges::all_of(bundle.items, [this](const ItemCount& item) {
    const std::optional<ItemInfo> info = database().items().GetItemInfo(item.name);
    return info && (info->type == "IT_Avatar" || info->unlocked.value_or(false));
  });
}

std::vector<BundleInfo> BundleSalesDialog::Listed() const {
  std::vector<BundleInfo> listed;
  for (const BundleInfo& bundle : logic().bundles().GetBundles()) {
    if (IsListed(bundle)) listed.push_back(bundle);
  }
  return listed;
}

bool BundleSalesDialog::HasTime() const {
  // Asks the core's list and not `listed_`, so the answer holds while the dialog is closed as
  // well. A timed bundle that would not be listed does not count.
  return std::ranges::any_of(logic().bundles().GetBundles(),
                             [this](const BundleInfo& bundle) { return bundle.time && IsListed(bundle); });
}

void BundleSalesDialog::Show(const std::optional<std::string>& bundle_id) {
  // Has to be set before Build: with nothing to list, Build calls Close, which returns at once
  // while `open_` is false and would leave an empty window standing.
  open_ = true;
  carousel_.Create();
  balance_.ShowCurrent();
  if (!Build()) return;
  taps().SetTapTrigger("spr_int_dialog_bundle_sales_mid_bundles_lft_arrow", [this] { StepCarousel(-1); });
  taps().SetTapTrigger("spr_int_dialog_bundle_sales_mid_bundles_rgt_arrow", [this] { StepCarousel(1); });
  // The build's drag cycle fills the row with the bundle in focus once it ends.
  if (const std::optional<int> index = bundle_id ? carousel_.IndexOf(*bundle_id) : std::nullopt) {
    carousel_.SetPosition(*index);
  }
  // Set last, after a build that succeeded, so that an update event does not rebuild a dialog
  // whose cards have not been made.
  update_ = true;
  window_.FormTop({{"balance", kBalanceHeight}, {"bundles", kBundlesHeight}, {"items", kItemsHeight}},
                  {.top_height = kTopHeight});
  sound().PlayEffect("assets/content/audio/aud_window_2");
}

bool BundleSalesDialog::Build() {
  // The list is replaced before the cards are made, because the carousel relies on these very
  // elements staying in place. FillItems then shows the first bundle at once, and the drag cycle
  // fills the row again when it settles.
  listed_ = Listed();
  if (listed_.empty()) {
    Close();
    return false;
  }
  carousel_.Build(listed_);
  FillItems();
  carousel_.RunDragCycle();
  return true;
}

void BundleSalesDialog::Rebuild() {
  if (!open_) return;
  // The old cards go before Build replaces the list they were made from. Clearing also returns to
  // the first bundle, so a rebuild does not keep the player's place.
  carousel_.Clear();
  Build();
}

void BundleSalesDialog::FillItems() {
  // Position 2 means the third card and `listed_[2]`. The range check covers an empty list and a
  // position that no longer matches the list.
  const int place = carousel_.position();
  if (place < 0 || place >= std::ssize(listed_)) return;
  const BundleInfo& bundle = listed_[place];

  items_.Begin("scc_int_dialog_bundle_sales_default_items_table");
  int number = 0;
  for (const ItemCount& item : bundle.items) {
    // Cells are numbered from 1, and the number is part of the name by which the icon and the
    // count are found just below.
    const std::string part = Concat("int_dialog_bundle_sales_item_", ++number);
    const Object cell = items_.AddCell("obj_int_dialog_bundle_sales_default_item", part);
    ShowItemPicture(Find(Concat("spr_", part, "_icon")), item.name);
    // A single item goes without a count; three of them read "x 3".
    Find(Concat("txt_", part, "_count"))
        .SetVisible(item.count != 1)
        .SetText(Concat("x ", FormattingNumber(item.count)));
    // The name is copied into the action, since `bundle` refers into `listed_`, which a rebuild
    // replaces.
    taps().SetTapTrigger(
        cell, [this, name = item.name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name, {}, {}); });
  }
  items_.Finish({.decrease = kItemsLeft, .increase = kItemsRight, .hide_if_all_fit = true});
  // A short row stands in the middle.
  const int missing = std::max(kItemsInView - number, 0);
  // Three items leave two places free, so the row moves right by 2 * 92 / 2 = 92. With five or
  // more nothing is missing and the row starts at 0, from where it can be scrolled.
  items_.container().SetX(missing * kItemWidth / 2);

  FillBuyButton(bundle);
  // Counts as shown only here, when its items are in the row.
  // Handle_Event_BundleSales_Updated_Zevrin reads this set to decide whether a flagged bundle
  // still has to open the dialog.
  if (bundle.show) shown_.insert(bundle.id.Text());
  // Ends a fade that StepCarousel may have left running before setting the alpha; otherwise the
  // animation would go on and hide the new contents.
  for (const Object& part : {items_.container(), Find(kBuyButton), Find(kItemsPointer)}) {
    part.Stop(Channel::kAlpha).SetAlpha(1);
  }
}

void BundleSalesDialog::ShowItemPicture(const Object& icon, const std::string& item) const {
  // A currency has no picture of its own here: the currencies share one resource, and the clip
  // picks which of them is drawn.
  const std::string_view clip = CurrencyClip(item);
  if (!clip.empty()) {
    icon.SetResource(kCurrencyPicture).LoopClip(clip);
    return;
  }
  const std::optional<ItemInfo> info = logic().items().GetItemInfo(item);
  icon.SetResource(info ? info->res : std::string());
}

// One button serves each bundle in turn, so both branches set the caption and the price anew.
// Without the clearing, a free bundle would keep the price of the one before it.
void BundleSalesDialog::FillBuyButton(const BundleInfo& bundle) {
  const Object caption = Find("txt_int_dialog_bundle_sales_bot_buy");
  Find(kBuyButtonFace).SetResource(bundle.price.count == 0 ? kFreeFace : kPaidFace);
  if (bundle.price.count == 0) {
    caption.SetText("str_int_dialog_bundle_sales_bot_buy_free");
    prices().ClearButtonPrice(kBuyButton);
  } else {
    caption.SetText("str_int_dialog_bundle_sales_bot_buy");
    prices().SetButtonPrice(kBuyButton, bundle.price.currency, bundle.price.count);
  }
  taps().SetTapTrigger(kBuyButton, [this, bundle] { Buy(bundle); });
}

void BundleSalesDialog::StepCarousel(int direction) {
  // At either end Step answers false and nothing fades, so the row does not vanish for a bundle
  // that has not changed. After a real step the row fades out over 0.1 seconds, is filled while it
  // can't be seen, and FillItems brings it and the button back to full alpha.
  if (!carousel_.Step(direction)) return;
  Find(kBuyButton).AnimateTo(Channel::kAlpha, 0, kFadeTime);
  items_.container().AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kLinear, [this] { FillItems(); });
}

// By value: the list may change, and the button be given another bundle, before the core answers.
void BundleSalesDialog::Buy(BundleInfo bundle) {
  const Value answer = MessageSend("Request_BundleSales_TryBuyBundle", Record{{"id", bundle.id}});
  if (answer["result"].Flag()) {
    logic().map_objects().SetLastSlotPos(kDropPoint, /*on_screen=*/true);
    sound().PlayEffect("assets/content/audio/aud_buy_diamonds");
    Close();
    return;
  }
  // The common boxes speak up for essence alone.
  CommonDialogParams params;
  params.currency = bundle.price.currency;
  Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney", params, std::nullopt, std::nullopt, false);
}

void BundleSalesDialog::ShowInfo() const {
  CommonDialogParams params;
  params.id_header = "str_int_dialog_bundle_sales_info_header";
  params.id_description = "str_int_dialog_bundle_sales_info";
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params, std::nullopt,
                                        cmn().CorrectCoords(kInfoFrom), false);
}

void BundleSalesDialog::Handle_Event_BundleSales_Updated_Zevrin() {
  // The subscription outlives the game level, whose scene holds the dialog.
  if (!window_.root().Exists()) return;
  // The button is marked first. If the loop below then opens the dialog for a flagged bundle,
  // DialogBundleSalesShow takes the mark off again.
  if (!open_) {
    if (auto* button = modules().Find<BundleSalesButtonPort>(kButton)) button->ShowNotification();
  }
  // Comes before the loop because a rebuild may show a flagged bundle and enter it in `shown_`,
  // and then the loop has no need to ask for it.
  if (update_) Rebuild();
  for (const BundleInfo& bundle : logic().bundles().GetBundles()) {
    if (bundle.show && !shown_.contains(bundle.id.Text())) {
      DialogBundleSalesShow(bundle.id.Text());
      // One request an event is enough: the window shows one bundle in focus at a time.
      break;
    }
  }
}

void BundleSalesDialog::Close() {
  // A second call finds `open_` false and does nothing, so the window is asked to hide once. The
  // countdowns stop right away, while the cards and items are deleted in the action handed to
  // Hide, so that they do not vanish from a window still in view.
  if (!open_) return;
  open_ = false;
  update_ = false;
  carousel_.StopCountdowns();
  window_.Hide([this] {
    carousel_.Delete();
    items_.Delete();
  });
}

}  // namespace curio::shop
