#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/services/bundles.h"
#include "game/ports/shop.h"
#include "game/shop/balance_row.h"
#include "game/shop/bundle_carousel.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::shop {

// Offers the bundles on sale: a carousel of cards, the items and price of the one in focus, and its buy button. The
// core hands out what a bundle holds. Only bundles whose every item is an avatar or unlocked are listed, but any bundle
// in the core's list lets the dialog be asked for, and a bundle flagged to be shown opens it by itself until it has
// been shown once with its items.
class BundleSalesDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  // The fill, when the window queue lets the dialog out. With an id of a listed bundle, that one is in focus.
  void Show(const std::optional<std::string>& bundle_id);

 private:
  void DialogBundleSalesShow(const std::optional<std::string>& bundle_id);
  bool HasTime() const;
  std::vector<BundleInfo> Listed() const;
  bool IsListed(const BundleInfo& bundle) const;

  // False, and the dialog closes, when no bundle is listed.
  bool Build();
  void Rebuild();
  void FillItems();
  void ShowItemPicture(const Object& icon, const std::string& item) const;
  void FillBuyButton(const BundleInfo& bundle);
  void StepCarousel(int direction);
  void Buy(BundleInfo bundle);
  void ShowInfo() const;
  void Handle_Event_BundleSales_Updated_Zevrin();
  void Close();

  DialogWindow window_{context(), "int_dialog_bundle_sales"};
  BundleCarousel carousel_{context(), [this] { FillItems(); }};
  ScrollList items_{context(), "int_dialog_bundle_sales_mid_items"};
  BalanceRow balance_{context(),
                      "obj_int_dialog_bundle_sales_top_balance_",
                      {BalanceRow::Balance::kDiamonds, BalanceRow::Balance::kCoins, BalanceRow::Balance::kEssence}};

  bool open_ = false;
  bool update_ = false;
  std::vector<BundleInfo> listed_;
  std::set<std::string> shown_;  // ids of flagged bundles that have been shown with their items
};

}  // namespace curio::shop
