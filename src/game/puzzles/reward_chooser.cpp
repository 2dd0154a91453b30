/*
 * Builds the paged list of items that can become rewards, and narrows it by a typed text and by
 * what is already chosen. Base reads the candidates once for each opening, Listed filters them,
 * and ItemsList_Update lays out empty pages, which OnListMoved fills through ShowPage as the
 * player reaches them. A tap on a cell runs Pick, which hands the item to the slots and rebuilds
 * the list, so that the marks and the hidden types follow the choice.
 */
#include "game/puzzles/reward_chooser.h"

#include <algorithm>
#include <cctype>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
constexpr char kList[] = "int_dialog_puzzle_settings_reward_mid_items_list";
constexpr char kWindow[] = "int_dialog_puzzle_settings_reward";
constexpr char kHiddenHolder[] = "obj_int_social_itemslist_tmp_hub";
constexpr char kField[] = "ted_int_dialog_puzzle_settings_reward_mid_items_list_filter";
constexpr char kFieldArea[] = "obj_int_dialog_puzzle_settings_reward_mid_items_list_filter_dummy";
constexpr char kPlaceholder[] = "txt_int_dialog_puzzle_settings_reward_mid_items_list_filter_default_text";
constexpr char kScrollTimer[] = "tmr_int_dialog_puzzle_settings_reward_mid_items_list_filter_scroll";
constexpr char kCatcher[] = "obj_int_dialog_puzzle_settings_reward_universal_transparent";
constexpr char kCell[] = "obj_int_dialog_puzzle_settings_reward_mid_item";
constexpr int kItemsAPage = 12;
constexpr int kColumns = 6;
constexpr double kCellStep = 97;
constexpr double kChosenScale = 0.65;
constexpr double kTextStart = -145;
constexpr double kTextRoom = 200;
constexpr Seconds kScrollCheck = 0.01;
constexpr Size kCatcherArea{1024, 768};
constexpr double kCatcherDepth = 1000;

constexpr std::string_view kNoRewardTypes[] = {"IT_Avatar",   "IT_Currency",       "IT_Pet",      "IT_MTG",
                                               "IT_Morphing", "IT_Gift",           "IT_Postcard", "IT_MedallionPet",
                                               "IT_Club",     "IT_TournamentChip", "IT_Room_Key", "IT_Map",
                                               "IT_Amulet",   "IT_AmuletEnergy",   "IT_Event",    "IT_Puzzle"};

// "pr", then one digit or "+", then "_": the items of the player's rooms.
bool IsRoomItem(std::string_view name) {
  // The mark may stand anywhere in the name: "pr3_lamp" matches, while "pr12_lamp" does not, as
  // its second digit stands where "_" is needed. A match too near the end stops the search, since
  // a later one would have even less room.
  for (std::size_t at = name.find("pr"); at != std::string_view::npos; at = name.find("pr", at + 1)) {
    if (at + 3 >= name.size()) break;
    const char mark = name[at + 2];
    if ((std::isdigit(static_cast<unsigned char>(mark)) || mark == '+') && name[at + 3] == '_') return true;
  }
  return false;
}

// Changes only a to z. Other bytes, such as those of accented letters in UTF-8, stay as they are,
// so the filter minds their case.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string PageOf(int page) { return Concat("obj_", kList, "_page_", page); }
}  // namespace

RewardChooser::RewardChooser(Context& context, Slots slots) : GameComponent(context), slots_(std::move(slots)) {}

void RewardChooser::ItemsList_Init() {
  chosen_types_.clear();
  base_.clear();
  base_read_ = false;
}

void RewardChooser::TextFilter_Init() {
  filter_set_ = false;
  editing_ = false;
  taps().SetTapTrigger(kFieldArea, [this] { StartEditing(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_settings_reward_mid_items_list_filter_search", [this] {
    ApplyFilter();
    EndEditing(false);
  });
  Find(kScrollTimer).SetEndAction([this] { ScrollText(); });
}

const std::vector<ItemInfo>& RewardChooser::Base() {
  // A flag rather than a test for an empty base_, so that a player without fitting items does not
  // cause a new reading at each update.
  if (base_read_) return base_;
  base_read_ = true;
  for (const ItemInfo& item : database().items().GetPlayerItems()) {
    if (std::ranges::find(kNoRewardTypes, item.type) != std::end(kNoRewardTypes)) continue;
    if (IsRoomItem(item.name) || item.event) continue;
    if (documents().Run(DbQuery::Find("recipies:name").Like(item.name)).result.IsSet()) continue;
    if (item.type == "IT_HoTool") {
      // Items of this type go to the front one by one and so end up in reverse order: T1, A, T2
      // becomes T2, T1, A.
      base_.insert(base_.begin(), item);
    } else {
      base_.push_back(item);
    }
  }
  return base_;
}

std::string RewardChooser::TypeOf(const std::string& item) const {
  if (item.find("egg_") != std::string::npos) return "IT_Eggs";
  const std::optional<ItemInfo> info = database().items().GetItemInfo(item);
  // An item without a known type counts as a type of its own, under the item's name.
  return info && !info->type.empty() ? info->type : item;
}

std::vector<std::string> RewardChooser::Listed() {
  std::vector<std::string> listed;
  for (const ItemInfo& item : Base()) {
    if (exclusions_.contains(item.name)) continue;
    // A held item stays listed although its type is chosen, so that its cell can show the glow;
    // without the question to the slots it would vanish with the others of its type.
    if (!chosen_types_.empty() && !slots_.holds(item.name) &&
        std::ranges::find(chosen_types_, TypeOf(item.name)) != chosen_types_.end()) {
      continue;
    }
    // An item whose unlocked state is not set counts as locked.
    if (item.res.empty() || !item.unlocked.value_or(false)) continue;
    if (filter_set_ && !Matches(item.name)) continue;
    listed.push_back(item.name);
  }
  return listed;
}

// Exactly as typed, without trimming, and without any character that means more than itself.
bool RewardChooser::Matches(const std::string& item) const {
  // An empty field matches every item, since an empty text is found at position 0.
  return Upper(strings().Get(Concat("str_item_", item))).find(Upper(Find(kField).text())) != std::string::npos;
}

void RewardChooser::ItemsList_Update() {
  ItemsList_Delete();
  listed_ = Listed();
  // Rounds up: 12 items make 1 page, 25 make 3.
  const int pages = (static_cast<int>(listed_.size()) + kItemsAPage - 1) / kItemsAPage;
  list_.Begin("scc_int_dialog_puzzle_settings_reward_mid_items_list_default");
  scene().Create(Kind::kPlain, kHiddenHolder, kWindow).SetActive(false).SetVisible(false).SetInput(false);
  for (int page = 1; page <= pages; ++page) {
    list_.AddCell("obj_int_dialog_puzzle_settings_reward_mid_items_list_default_page", Concat(kList, "_page_", page));
  }
  // Sized before the list gets its handler, as ShowPage refuses a page beyond the size of
  // pages_built_.
  pages_built_.assign(pages, false);
  Find("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages").SetVisible(pages != 1);
  list_.Finish({.decrease = "obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_lft_arrow",
                .increase = "obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_rgt_arrow"},
               [this](const ScrollState& state) { OnListMoved(static_cast<int>(state.first), state.amount); });
}

void RewardChooser::ItemsList_Delete() {
  list_.Delete();
  Find(kHiddenHolder).Delete();
  pages_built_.clear();
}

void RewardChooser::OnListMoved(int page, int pages) {
  // Pages two steps away are parked under the inactive holder rather than deleted, so that
  // ShowPage can hang them back without building them again. At page 3, pages 1 and 5 are parked,
  // and 2 and 3 are shown.
  for (const int far : {page - 2, page + 2}) {
    const Object holder = Find(PageOf(far) + "_hub");
    if (holder.Exists()) holder.AttachTo(kHiddenHolder);
  }
  if (page > 1) ShowPage(page - 1);
  ShowPage(page);
  Find("txt_int_dialog_puzzle_settings_reward_pages").SetParam(0, page).SetParam(1, pages).SetVisible(pages > 0);
}

void RewardChooser::ShowPage(int page) {
  if (page < 1 || page > static_cast<int>(pages_built_.size())) return;
  if (!pages_built_[page - 1]) return BuildPage(page);
  Find(PageOf(page) + "_hub").AttachTo(PageOf(page));
}

void RewardChooser::BuildPage(int page) {
  const Object holder = scene().Create(Kind::kPlain, PageOf(page) + "_hub", PageOf(page));
  const int first = (page - 1) * kItemsAPage;
  const int last = std::min<int>(first + kItemsAPage, static_cast<int>(listed_.size()));
  std::vector<ObjectChange> icons;
  for (int index = first; index < last; ++index) {
    const std::string& item = listed_[index];
    const int place = index - first + 1;
    const std::string suffix = Concat('_', page, '_', place);
    const int column = (place - 1) % kColumns + 1;
    const int row = place <= kColumns ? 1 : 2;
    const Object cell = Find(kCell).Clone(suffix).AttachTo(holder).SetShown(true);
    // Centres six columns and two rows on the page: place 7 is column 1 of row 2, at x = -242.5
    // and y = 48.5.
    cell.SetPosition((column - 3.5) * kCellStep, (row - 1.5) * kCellStep);
    const bool chosen = slots_.holds(item);
    Find(Concat("spr_int_dialog_puzzle_settings_reward_mid_item_glow", suffix)).SetVisible(chosen);
    if (chosen) cell.SetScale(kChosenScale);
    // The cell of a held item ignores taps, so it cannot be put into a second slot from here. The
    // handlers keep their own copy of the name, since listed_ is replaced at the next update.
    taps().SetTapTrigger(cell.name(), chosen ? Action([] {}) : Action([this, item] { Pick(item); }));
    taps().SetPopup(cell.name(), [this, item] { Int<OverlayOperations>().PopupShow(Concat("str_item_", item), {}); });
    const std::string res = database().items().GetItemRes(item).value_or("");
    icons.push_back({Concat("spr_int_dialog_puzzle_settings_reward_mid_item", suffix),
                     [res](const Object& icon) { icon.SetResource(res); }});
  }
  cmn().objects().MultiSet(icons);
  pages_built_[page - 1] = true;
}

void RewardChooser::Pick(const std::string& item) {
  if (slots_.are_full()) {
    const Size screen = cmn().GetScreenSize();
    const Vec2 centre{screen.w / 2, screen.h / 2};
    const Action close = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty", {}); };
    Int<BoxOperations>().DialogCommonShow(
        BoxKind::kInformation, "empty",
        {.id_header = "str_int_dialog_puzzle_settings_reward_notaddreward_header",
         .id_description = "str_int_dialog_puzzle_settings_reward_notaddreward_description",
         .trigger = close},
        centre, centre, false);
    return;
  }
  // The slots take the item before the list is rebuilt, because Listed and BuildPage ask them what
  // they hold. The type is recorded before it too, or the other items of that type would still be
  // listed.
  slots_.put(item);
  ItemsList_ManageExceptionTypes(item, true);
  ItemsList_Update();
}

// A type is stored once however often it is recorded, so a single call with `record` false frees
// it.
void RewardChooser::ItemsList_ManageExceptionTypes(const std::string& item, bool record) {
  const std::string type = TypeOf(item);
  if (record) {
    if (type != "IT_Null" && std::ranges::find(chosen_types_, type) == chosen_types_.end()) {
      chosen_types_.push_back(type);
    }
  } else {
    std::erase(chosen_types_, type);
  }
}

void RewardChooser::StartEditing() {
  editing_ = true;
  Find(kFieldArea).SetShown(false);
  // No drawn width is negative, so the first check of a long text moves the field even if the text
  // is as wide as last time.
  last_width_ = -1;
  Find(kScrollTimer).StartTimer(kScrollCheck);
  Find(kField).SetShown(true);
  Int<OverlayOperations>().KeyboardShow(
      kField, std::nullopt,
      [this] {
        ApplyFilter();
        EndEditing(false);
      },
      [this] { EndEditing(true); });
  Find(kPlaceholder).SetVisible(false);
  const double scale = cmn().GetInterfaceScale();
  // A press on this area ends the typing. It is centred on its own origin: at scale 1 it runs from
  // -512 to 512 across and from -384 to 384 down.
  scene()
      .Create(Kind::kPlain, kCatcher, kWindow)
      .SetZ(kCatcherDepth)
      .SetInputRect(
          {-kCatcherArea.w * scale / 2, -kCatcherArea.h * scale / 2, kCatcherArea.w * scale, kCatcherArea.h * scale})
      .SetHandler(Trigger::kPress, [this] { EndEditing(true); });
  Find(kField).SetHandler(Trigger::kEnter, [this] {
    ApplyFilter();
    EndEditing(false);
  });
}

// Every end of the typing applies the text, unless the filter is being reset.
void RewardChooser::EndEditing(bool apply) {
  editing_ = false;
  Find(kFieldArea).SetShown(true);
  Find(kScrollTimer).StopTimer();
  Int<OverlayOperations>().KeyboardHide(false, false);
  const Object field = Find(kField);
  const bool blank = StringTrim(field.text()).empty();
  Find(kPlaceholder).SetVisible(blank);
  field.SetVisible(!blank).SetActive(false).SetInput(false);
  Find(kCatcher).Delete();
  // Callers that pass false have either applied the text already or are resetting it, so the list
  // is not rebuilt a second time.
  if (apply) ApplyFilter();
}

void RewardChooser::ApplyFilter() {
  filter_set_ = true;
  ItemsList_Update();
}

void RewardChooser::TextFilter_Reset() {
  // The text is set first, as EndEditing reads the field to choose between it and the placeholder.
  // EndEditing gets false because applying would set filter_set_ again and rebuild the list, which
  // the closing dialog has just deleted.
  Find(kField).SetText("").SetX(kTextStart);
  filter_set_ = false;
  editing_ = false;
  EndEditing(false);
}

void RewardChooser::ScrollText() {
  const Object field = Find(kField);
  const double width = field.DrawnWidth();
  const int limit = field.properties().style.max_chars;
  const bool within = limit == 0 || static_cast<int>(field.text().size()) <= limit;
  if (width > kTextRoom && within) {
    // Keeps the end of a long text in view: a width of 230 passes the room by 30, so x becomes
    // -175. An unchanged width needs no move.
    if (width != last_width_) field.SetX(kTextStart - (width - kTextRoom));
  } else {
    field.SetX(kTextStart);
  }
  last_width_ = width;
  // Each check starts the next one, so they go on until EndEditing stops the timer.
  Find(kScrollTimer).StartTimer(kScrollCheck);
}

}  // namespace curio::puzzles
