/*
 * Shows what the prize wheel can give and how likely each prize is. When the window opens, Show
 * folds the wheel's rows into one entry per name and builds a cell for each in the scrolling list.
 * The caller's action waits in on_close_ from the request to show until the window has been
 * hidden.
 */
#include "game/shop/bank_info_dialog.h"

#include <algorithm>

#include "game/database/item_queries.h"
#include "game/database/shop_queries.h"
#include "game/ports/boxes.h"
#include "game/shop/item_pictures.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::shop {
namespace {

// The prize's name completes the cell's name, so two entries of one name would collide. Entries
// merges them beforehand.
constexpr std::string_view kCellPrefix = "int_dialog_bank_info_mid_canfind_list_";

}  // namespace

void BankInfoDialog::Init() {
  window_.Init([this] { DlgBankInfoHide(); });
  on_close_ = {};
  ShopOperations& shop = Int<ShopOperations>();
  shop.DlgBankInfoShow = [this](Action on_close) { DlgBankInfoShow(std::move(on_close)); };
  shop.DlgBankInfoHide = [this] { DlgBankInfoHide(); };
}

void BankInfoDialog::DlgBankInfoShow(Action on_close) {
  on_close_ = std::move(on_close);
  window_.Show([this] { Show(); });
}

void BankInfoDialog::Show() {
  const std::vector<Entry> entries = Entries();
  list_.Begin("scc_int_dialog_bank_info_default");
  for (const Entry& entry : entries) CanfindObjCreate(entry);
  // Without prizes the arrows keep the looks of the layout.
  if (!entries.empty()) {
    list_.Finish({.decrease = "obj_int_dialog_bank_info_mid_canfind_lft_arrow",
                  .increase = "obj_int_dialog_bank_info_mid_canfind_rgt_arrow"});
  }
  window_.FormTop({window_.Description(), {"canfind", 150}});
}

// Keeps the order in which the names first appear. Rows A (count 10, chance 20), B (5, 30) and A
// (50, 10) give A with 10 and 30 percent, then B with 5 and 30 percent.
std::vector<BankInfoDialog::Entry> BankInfoDialog::Entries() const {
  std::vector<Entry> entries;
  for (const Value& row : database().shop().GetBankWheel()) {
    const std::string name = row["name"].Text();
    const auto same = std::ranges::find(entries, name, &Entry::name);
    if (same == entries.end()) {
      entries.push_back({.name = name, .count = row["count"].Int(), .percent = row["chance"].Int()});
    } else {
      same->percent += row["chance"].Int();
    }
  }
  return entries;
}

void BankInfoDialog::CanfindObjCreate(const Entry& entry) {
  const std::string cell = Concat(kCellPrefix, entry.name);
  const Object hub = cell_.Create(cell, list_.container());
  Find(Concat("spr_", cell, "_icon")).SetResource(database().items().GetItemRes(ShownPrize(entry.name)).value_or(""));
  Find(Concat("txt_", cell, "_percent")).SetParam(0, entry.percent);
  Find(Concat("txt_", cell, "_count")).SetRawText(entry.count > 1 ? FormattingNumber(entry.count) : "");
  // The item is captured by value because the entry belongs to a local list in Show, which is gone
  // by the time of a tap.
  taps().SetTapTrigger(hub, [this, item = ShownPrize(entry.name)] {
    Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {});
  });
}

void BankInfoDialog::DlgBankInfoHide() {
  // A hide once it has gone would run the caller's action a second time.
  if (!window_.IsOpen()) return;
  window_.Hide([this] {
    list_.Delete();
    if (on_close_) on_close_();
  });
}

}  // namespace curio::shop
