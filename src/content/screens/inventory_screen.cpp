/*
 * Lists the player's items in pages of 21 cells, narrowed by a filter tab and a search text. The
 * handlers that change the view set tab_, page_ or search_ and then call Refresh, which rebuilds
 * the list through Listed, brings the page into range and redraws. A tap on a cell reads shown_,
 * which Refresh fills, so a cell stands for whatever was last drawn in it. Code outside the class
 * comes in through the hooks that Init sets. An item asked for while the screen is closed waits in
 * to_show_ until Opened.
 */
#include "content/screens/inventory_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kRoom = "int_inventory";
constexpr int kTabs = 7;
constexpr int kCells = 21;
constexpr double kDimmedTab = 0.6;
constexpr Color kOpenTabInk{1, 0.89, 0.63};
constexpr Color kTabInk{0.25, 0.16, 0.1};
constexpr std::string_view kSearch = "txt_int_inventory_mid_search";

// What each tab lists, by item type. The first lists all, and the sixth what the laboratory makes.
constexpr int kAllTab = 1;
constexpr int kCraftedTab = 6;
// Read at tab - 1, so tab 3 takes the third row. The rows of tabs 1 and 6 stay empty because
// IsInTab settles those two before it reads the table.
constexpr std::array<std::array<std::string_view, 3>, kTabs> kTabTypes = {{
    {},
    {"IT_HoTool"},
    {"IT_Null", "IT_MTG", "IT_MTGPart"},
    {"IT_Pet"},
    {"IT_Food"},
    {},
    {"IT_Amulet", "IT_Chest"},
}};
constexpr std::string_view kNeverListed[] = {"IT_Currency", "IT_Avatar"};

// The code counts cells from 0 and the layout from 1, so cell 0 is "obj_int_inventory_mid_cell_1".
std::string CellName(int cell) { return Concat("obj_int_inventory_mid_cell_", cell + 1); }

}  // namespace

void InventoryScreen::Init() {
  opened_ = false;
  to_show_.clear();
  tab_ = 1;
  page_ = 0;
  search_.clear();
  shown_.clear();
  popup_.Init();
  // Read once here, so that the crafted tab can be filtered without a query for each item.
  crafted_ = documents().Run(DbQuery::FindAll("recipies").Select("name")).result.Texts();
  Find("obj_int_inventory_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(name());
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Opened(); }).SetHandler(Trigger::kClosed, [this] { Closed(); });

  for (int tab = 1; tab <= kTabs; ++tab) {
    taps().SetTapTrigger(Concat("btn_int_inventory_filter_", tab), [this, tab] { SelectTab(tab); });
  }
  for (int cell = 0; cell < kCells; ++cell) {
    taps().SetTapTrigger(CellName(cell), [this, cell] {
      // On a page of 4 items, cells 4 to 20 have no entry in shown_, and a tap on them does
      // nothing.
      if (cell < static_cast<int>(shown_.size())) popup_.Show(shown_[cell]);
    });
  }
  taps().SetTapTrigger("obj_int_inventory_mid_page_prev", [this] { TurnPage(-1); });
  taps().SetTapTrigger("obj_int_inventory_mid_page_next", [this] { TurnPage(1); });
  taps().SetTapTrigger("obj_int_inventory_mid_tab_filter_dummy", [this] { EditSearch(); });
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", [this] {
    // A change that comes while the screen is closed needs no redraw, since Opened refreshes
    // anyway.
    if (!opened_) return;
    Refresh();
    popup_.Update();
  });

  // These hooks capture this, so they may be called only while the screen lives.
  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.Is_Inv_Opened = [this] { return opened_; };
  hooks.Inventory_FindItem = [this](const std::string& item) { return FindItem(item); };
  hooks.Inventory_PopupHide = [this](bool) { popup_.Hide(); };
  hooks.Inventory_PopupShowed = [this] { return popup_.IsShown(); };
  hooks.Inventory_PopupItem = [this]() -> std::optional<std::string> {
    if (!popup_.IsShown()) return std::nullopt;
    return popup_.item();
  };
  hooks.Inventory_ShowItem = [this](const std::string& item) { ShowItem(item); };
  Refresh();
}

void InventoryScreen::ExitTap() { screens().InventoryClose(); }

void InventoryScreen::Opened() {
  // Has to be set before ShowItem runs below, which would otherwise put the item back into
  // to_show_.
  opened_ = true;
  Refresh();
  screens().ScreenOpenBeg("inventory");
  bus().CallInstantEventHandler("int_inventory:opened");
  // The exchange empties to_show_ as it hands the item over, so the next opening does not show it
  // again.
  if (!to_show_.empty()) ShowItem(std::exchange(to_show_, {}));
}

void InventoryScreen::Closed() {
  opened_ = false;
  popup_.Hide();
  Int<OverlayOperations>().KeyboardHide(false, true);
  bus().CallInstantEventHandler("int_inventory:closed");
  screens().InventoryCloseEnd();
}

void InventoryScreen::SelectTab(int tab) {
  // A tap on the tab that is already open makes no sound, but it still goes back to the first
  // page.
  if (tab != tab_) sound().PlayEffect("assets/content/audio/aud_tabswitch");
  tab_ = tab;
  page_ = 0;
  Refresh();
}

void InventoryScreen::TurnPage(int by) {
  // May step out of range for a moment; Refresh clamps it.
  page_ += by;
  Refresh();
}

void InventoryScreen::EditSearch() {
  const Action apply = [this] {
    search_ = Find(kSearch).text();
    page_ = 0;
    Refresh();
  };
  Find("txt_int_inventory_mid_search_hint").SetVisible(false);
  // Only apply takes the field's text over into search_. The last callback leaves search_ alone,
  // and its Refresh writes the kept text back into the field and shows the hint again if that text
  // is empty.
  Int<OverlayOperations>().KeyboardShow(std::string(kSearch), search_, apply, [this] { Refresh(); });
}

void InventoryScreen::Refresh() {
  const std::vector<std::string> listed = Listed();
  // Rounds up: 21 items make 1 page and 22 make 2. An empty list still counts as 1 page, which
  // keeps the clamp below valid.
  const int pages = std::max(1, static_cast<int>((listed.size() + kCells - 1) / kCells));
  page_ = std::clamp(page_, 0, pages - 1);
  // Both ends are held to the length of the list, as the last page may be short: with 45 items,
  // page 2 takes 42 to 45 and not 42 to 63.
  shown_.assign(listed.begin() + std::min<std::size_t>(listed.size(), page_ * kCells),
                listed.begin() + std::min<std::size_t>(listed.size(), (page_ + 1) * kCells));

  const ItemQueries& items = database().items();
  for (int cell = 0; cell < kCells; ++cell) {
    const bool used = cell < static_cast<int>(shown_.size());
    const std::string name = Concat("int_inventory_mid_cell_", cell + 1);
    Find("obj_" + name).SetShown(used);
    if (!used) continue;
    Find(Concat("spr_", name, "_icon")).SetResource(items.GetItemRes(shown_[cell]).value_or(""));
    const int count = items.GetItemCount(shown_[cell]);
    // A single item shows no number.
    Find(Concat("txt_", name, "_count")).SetRawText(count > 1 ? Concat(count) : "");
  }
  for (int tab = 1; tab <= kTabs; ++tab) {
    Find(Concat("btn_int_inventory_filter_", tab)).SetAlpha(tab == tab_ ? 1 : kDimmedTab);
    Find(Concat("spr_int_inventory_filter_", tab, "_tab"))
        .SetResource(tab == tab_ ? "assets/content/interface/common/tab_active"
                                 : "assets/content/interface/common/tab");
    Find(Concat("txt_int_inventory_filter_", tab)).SetTextColor(tab == tab_ ? kOpenTabInk : kTabInk);
  }
  Find("txt_int_inventory_mid_tab_name").SetText(Concat("str_int_inventory_filter_", tab_));
  Find(kSearch).SetRawText(search_);
  Find("txt_int_inventory_mid_search_hint").SetVisible(search_.empty());
  Find("txt_int_inventory_mid_empty").SetVisible(listed.empty());
  Find("txt_int_inventory_mid_page").SetText("str_int_inventory_page").SetParam(0, page_ + 1).SetParam(1, pages);
  Find("obj_int_inventory_mid_page_prev").SetShown(page_ > 0);
  Find("obj_int_inventory_mid_page_next").SetShown(page_ + 1 < pages);
}

std::vector<std::string> InventoryScreen::Listed() const {
  std::vector<std::string> listed;
  const ItemQueries& items = database().items();
  for (const ItemInfo& item : items.GetPlayerItems()) {
    // An item with no count in its record is treated as not held.
    if (item.count.value_or(0) < 1 || std::ranges::find(kNeverListed, item.type) != std::end(kNeverListed)) continue;
    if (IsInTab(item) && Matches(item)) listed.push_back(item.name);
  }
  return listed;
}

bool InventoryScreen::IsInTab(const ItemInfo& item) const {
  if (tab_ == kAllTab) return true;
  // This tab goes by the item's name among the recipes, not by its type.
  if (tab_ == kCraftedTab) return std::ranges::find(crafted_, item.name) != crafted_.end();
  const auto& types = kTabTypes[tab_ - 1];
  return std::ranges::find(types, item.type) != types.end();
}

bool InventoryScreen::Matches(const ItemInfo& item) const {
  if (search_.empty()) return true;
  // Looks for the search text anywhere in the item's string from the string table, not in its
  // record name. Both sides are lowered, so case does not matter.
  return ToLower(strings().Get(Concat("str_item_", item.name))).find(ToLower(search_)) != std::string::npos;
}

// Tries the open tab and search first and gives them up only if the item is not among what they
// list. If the player does not hold the item at all, the first tab and the empty search stay in
// force and the answer is empty.
std::optional<std::string> InventoryScreen::FindItem(const std::string& item) {
  std::vector<std::string> listed = Listed();
  if (std::ranges::find(listed, item) == listed.end()) {
    tab_ = kAllTab;
    search_.clear();
    listed = Listed();
  }
  const auto found = std::ranges::find(listed, item);
  if (found == listed.end()) {
    Refresh();
    return std::nullopt;
  }
  const int index = static_cast<int>(found - listed.begin());
  // Index 25 is on page 1 in cell 4, which the layout calls cell 5.
  page_ = index / kCells;
  Refresh();
  return CellName(index % kCells);
}

void InventoryScreen::ShowItem(const std::string& item) {
  if (!opened_) {
    // Only the latest request is kept; an earlier one is overwritten.
    to_show_ = item;
    return;
  }
  // FindItem also turns to the item's page, so the popup opens over the cells it belongs to. An
  // item that cannot be listed opens no popup.
  if (FindItem(item)) popup_.Show(item);
}

}  // namespace curio::content
