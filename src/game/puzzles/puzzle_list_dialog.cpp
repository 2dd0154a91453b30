/*
 * Sorts the puzzles into incomplete and complete ones and shows the chosen tab as a paged list of
 * tiles. Show fills both lists, Open picks a tab, and a change of tab rebuilds the pages; tiles
 * are created only when scrolling reaches their page. Each tile gets one state, which decides what
 * its tap does. A resting puzzle also carries a countdown overlay and a timer of its own, and when
 * the rest ends or is bought off the tile turns into an ordinary playable one.
 */
#include "game/puzzles/puzzle_list_dialog.h"

#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/database/settings_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/qm.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
// Twenty tiles in five columns make four rows. BuildTile's positions rest on this, so a change
// here calls for a new look at its offsets.
constexpr int kTilesAPage = 20;
constexpr int kColumns = 5;
constexpr double kColumnStep = 183;
constexpr double kRowStep = 138;
constexpr Seconds kCountdownPeriod = 1.0;
constexpr TimerPlacement kCountdownPlace{.x = -38, .y = 50, .z = 5, .scale = 0.5};
constexpr char kTile[] = "obj_int_dialog_puzzle_list_mid_puz";
// The icon shows a lock while the current puzzle is incomplete, and a piece once the next may be chosen.
constexpr char kLockIcon[] = "assets/content/interface/puzzles/icon_lock";
constexpr char kUnlockIcon[] = "assets/content/interface/puzzles/icon_unlock";

std::string TabName(bool lock) { return lock ? "lock" : "unlock"; }
std::string TileOf(std::string_view puzzle) { return Concat(kTile, '_', puzzle); }
std::string PageOf(int page) { return Concat("obj_int_dialog_puzzle_list_mid_page_", page); }
}  // namespace

void PuzzleListDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_list_close_button", [this] { Hide(); });
  taps().SetTapTrigger("btn_int_puzzle_list_top_lock", [this] {
    SelectTab(Tab::kLock);
    RefreshTabs();
  });
  taps().SetTapTrigger("btn_int_puzzle_list_top_unlock", [this] {
    SelectTab(Tab::kUnlock);
    RefreshTabs();
  });
  list_.Delete();
  pages_built_.clear();
  countdowns_.clear();
}

// The split is made afresh at each showing, so a puzzle completed since the last one changes tabs.
// Both lists hold copies of the records.
void PuzzleListDialog::Show() {
  lock_.clear();
  unlock_.clear();
  for (const PuzzleRecord& puzzle : AllPuzzles(documents())) {
    if (Qm<QmPuzzle>().IsComplete(puzzle.name)) {
      unlock_.push_back(puzzle);
    } else {
      lock_.push_back(puzzle);
    }
  }
  window_.Show([this] { Open(); });
}

void PuzzleListDialog::Open() {
  countdowns_.clear();
  // Read once per opening, so the overlay and the reset box show the same price.
  cooldown_price_ = database().settings().GetLogicSettings("puzzle_cooldown_price").Int();
  close_button_.Prepare();
  // Starts on the incomplete puzzles, or on the complete ones when none is left to collect.
  SelectTab(lock_.empty() ? Tab::kUnlock : Tab::kLock);
  RefreshTabs();
  bus().CallInstantEventHandler("int_dialog_puzzle_list:show");
}

void PuzzleListDialog::Hide() {
  close_button_.Retreat();
  window_.Hide();
  bus().CallInstantEventHandler("int_dialog_puzzle_list:hide");
}

// Only records the tab and readies its message, hidden. RefreshTabs has to follow, since BuildList
// fills the tab and shows the message if it is empty.
void PuzzleListDialog::SelectTab(Tab tab) {
  tab_ = tab;
  Find("txt_int_dialog_puzzle_list_mid")
      .SetText(Concat("str_int_dialog_puzzle_list_mid_", TabName(tab == Tab::kLock)))
      .SetVisible(false);
}

void PuzzleListDialog::RefreshTabs() {
  for (const bool lock : {true, false}) {
    const bool selected = (tab_ == Tab::kLock) == lock;
    const std::string tab = Concat("int_puzzle_list_top_", TabName(lock));
    // The selected tab's button takes no taps, so tapping it cannot rebuild the list already on
    // view.
    Find("btn_" + tab).SetInput(!selected);
    Find(Concat("spr_", tab, "_open")).SetVisible(selected);
    Find(Concat("spr_", tab, "_close")).SetVisible(!selected);
  }
  BuildList();
}

void PuzzleListDialog::BuildList() {
  list_.Delete();
  pages_built_.clear();
  const Object pager = Find("obj_int_dialog_puzzle_list_scroll_pages");
  const int count = static_cast<int>(Puzzles().size());
  if (count == 0) {
    Find("txt_int_dialog_puzzle_list_mid").SetVisible(true);
    pager.SetVisible(false).SetInput(false);
    return;
  }
  Find("txt_int_dialog_puzzle_list_mid").SetVisible(false);
  pager.SetVisible(true).SetInput(true);
  list_.Begin("scc_int_dialog_puzzle_list_default");
  // Rounds up: 41 puzzles give 60 / 20 = 3 pages, while 40 give 59 / 20 = 2.
  const int pages = (count + kTilesAPage - 1) / kTilesAPage;
  for (int page = 1; page <= pages; ++page) {
    list_.AddCell("obj_int_dialog_puzzle_list_default_page", Concat("int_dialog_puzzle_list_mid_page_", page));
  }
  // Sized before the scroll handler is attached, because ShowPage ignores a page number beyond
  // this vector.
  pages_built_.assign(pages, false);
  list_.container().SetScrollPosition(0);
  list_.Finish({.decrease = "obj_int_dialog_puzzle_list_scroll_pages_lft_arrow",
                .increase = "obj_int_dialog_puzzle_list_scroll_pages_rgt_arrow"},
               [this](const ScrollState& state) { OnListMoved(state); });
}

// Asks for the page in view and the one before it. Pages count from 1, so the first has no
// predecessor.
void PuzzleListDialog::OnListMoved(const ScrollState& state) {
  const int page = static_cast<int>(state.first);
  if (page > 1) ShowPage(page - 1);
  ShowPage(page);
  Find("txt_int_dialog_puzzle_list_scroll_pages").SetParam(0, page).SetParam(1, state.amount);
}

// A page out of range is ignored. A page built earlier only has its hub attached again, so its
// tiles are not created twice.
void PuzzleListDialog::ShowPage(int page) {
  if (page < 1 || page > static_cast<int>(pages_built_.size())) return;
  if (!pages_built_[page - 1]) return BuildPage(page);
  Find(PageOf(page) + "_hub").AttachTo(PageOf(page));
}

// The hub holds all tiles of the page, which lets ShowPage attach them as one. Page 2 of 25
// puzzles takes indices 20 to 24 and gives them places 1 to 5.
void PuzzleListDialog::BuildPage(int page) {
  const Object holder = scene().Create(Kind::kPlain, PageOf(page) + "_hub", PageOf(page));
  const std::vector<PuzzleRecord>& puzzles = Puzzles();
  const int first = (page - 1) * kTilesAPage;
  const int last = std::min<int>(first + kTilesAPage, static_cast<int>(puzzles.size()));
  for (int index = first; index < last; ++index) BuildTile(puzzles[index], holder, index - first + 1);
  pages_built_[page - 1] = true;
}

void PuzzleListDialog::BuildTile(const PuzzleRecord& puzzle, Object holder, int place) {
  const std::string suffix = Concat('_', puzzle.name);
  const Object tile = Find(kTile).Clone(suffix).AttachTo(holder);
  // Places run along the rows from 1. Place 7 is column 2, row 2, so it lands at x = -183 and y =
  // -138; column 3 and row 3 lie on the zero lines.
  const int column = (place - 1) % kColumns + 1;
  const int row = (place - 1) / kColumns + 1;
  tile.SetShown(true).SetPosition((column - 3) * kColumnStep, (row - 3) * kRowStep);
  Find("spr_int_dialog_puzzle_list_mid_puz_back" + suffix).SetResource(puzzle.Folder() + "/mini");
  const bool lock_tab = tab_ == Tab::kLock;
  Find("grd_int_dialog_puzzle_list_mid_puz_frame_lock" + suffix).SetVisible(lock_tab);
  Find("grd_int_dialog_puzzle_list_mid_puz_frame_unlock" + suffix).SetVisible(!lock_tab);

  const std::string current = CurrentPuzzle(documents()).value_or("");
  const bool current_complete = Qm<QmPuzzle>().IsComplete(current);
  // Later checks override earlier ones: cooldown replaces open, and current replaces cooldown,
  // though the countdown is still drawn. On the lock tab the last check replaces them all, so each
  // tile there ends as kLock or kUnlock.
  TileState state = TileState::kOpen;
  if (IsCoolingDown(time_events(), puzzle.name)) {
    StartCountdown(puzzle, tile);
    state = TileState::kCooldown;
  }
  if (puzzle.name == current) state = TileState::kCurrent;
  const Object icon = Find("spr_int_dialog_puzzle_list_mid_puz_icon" + suffix);
  if (lock_tab && !current_complete) {
    state = TileState::kLock;
    icon.SetVisible(true).SetResource(kLockIcon);
  } else if (lock_tab) {
    state = TileState::kUnlock;
    icon.SetVisible(true).SetResource(kUnlockIcon);
    // The pulse ends at the alpha it starts from, 0.35, so the loop repeats without a jump.
    Find("anm_int_dialog_puzzle_list_mid_puz_frame" + suffix)
        .SetActive(true)
        .SetVisible(true)
        .Loop(Channel::kAlpha, {{0, 0.35}, {0.6, Ease::kInOut, 1.0}, {1.2, Ease::kInOut, 0.35}});
  }
  SetTileTap(puzzle, state);
}

void PuzzleListDialog::SetTileTap(const PuzzleRecord& puzzle, TileState state) {
  // The taps capture a copy of the name, since Show empties the lists that hold the records.
  const std::string name = puzzle.name;
  Action tap;
  switch (state) {
    case TileState::kLock:
      tap = [this] {
        Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty",
                                              {.id_header = "str_int_dialog_puzzle_lock_header",
                                               .id_description = "str_int_dialog_puzzle_lock_description"},
                                              std::nullopt, std::nullopt, false);
      };
      break;
    case TileState::kUnlock:
    case TileState::kCurrent:
      tap = [this, name] { LeaveFor(&PuzzleCollectionPort::PuzzleList_SetCurrent, name); };
      break;
    case TileState::kCooldown:
      tap = [this, name] { ShowCooldownReset(name); };
      break;
    case TileState::kOpen:
      tap = [this, name] { ConfirmPlay(name); };
      break;
  }
  taps().SetTapTrigger(TileOf(name), std::move(tap));
}

// The step is the collection method to call with the puzzle. The list closes first; if the
// collection module is not found, closing is all that happens.
void PuzzleListDialog::LeaveFor(void (PuzzleCollectionPort::*step)(const std::string&), const std::string& puzzle) {
  Hide();
  if (auto* collection = modules().Find<PuzzleCollectionPort>("int_puzzle_collection")) (collection->*step)(puzzle);
}

void PuzzleListDialog::ConfirmPlay(const std::string& puzzle) {
  Int<BoxOperations>().DialogCommonShow(
      BoxKind::kConfirmation, "puzzle",
      {.id_header = "str_int_dialog_puzzle_list_play_header",
       .id_description = "str_int_dialog_puzzle_list_play_description",
       .trg_accept = [this, puzzle] { LeaveFor(&PuzzleCollectionPort::ButtonPlay_Start, puzzle); }},
      std::nullopt, std::nullopt, false);
}

// The overlay draws the time and the price, while a separate timer under the tile drives the
// updates. The map entry lets later calls reach the tile by its puzzle's name.
void PuzzleListDialog::StartCountdown(const PuzzleRecord& puzzle, Object tile) {
  const std::string name = puzzle.name;
  Int<OverlayOperations>().TimerWithBustShow(tile.name(), kCountdownPlace, time_events().Remaining(CooldownOf(name)),
                                             cooldown_price_, "diamond", [this, name] { TryDropCooldown(name); });
  const std::string timer = Concat("tmr_", GetObjectName(tile.name()));
  scene().Create(Kind::kTimer, timer, tile).StartTimer(kCountdownPeriod, [this, name] { TickCountdown(name); });
  countdowns_[name] = tile.name();
}

// Each tick reads the remaining time again instead of counting down, so a late tick adds no error.
// The timer is started anew for each further second.
void PuzzleListDialog::TickCountdown(const std::string& puzzle) {
  const double left = time_events().Remaining(CooldownOf(puzzle));
  if (left <= 0) return EndCountdown(puzzle);
  const std::string& tile = countdowns_[puzzle];
  Int<OverlayOperations>().TimerSet(tile, left, false);
  Find(Concat("tmr_", GetObjectName(tile))).StartTimer(kCountdownPeriod);
}

// Reached when the time runs out and when the player buys the rest off. A puzzle without an entry
// is ignored. The tile's tap changes from the reset offer to the play question.
void PuzzleListDialog::EndCountdown(const std::string& puzzle) {
  const auto entry = countdowns_.find(puzzle);
  if (entry == countdowns_.end()) return;
  Int<OverlayOperations>().TimerHide(entry->second, /*with_anim=*/true);
  Find(Concat("tmr_", GetObjectName(entry->second))).Delete();
  taps().SetTapTrigger(entry->second, [this, puzzle] { ConfirmPlay(puzzle); });
}

void PuzzleListDialog::TryDropCooldown(const std::string& puzzle) {
  // Without success the countdown goes on as before.
  if (Qm<QmPuzzle>().DropCooldown(puzzle)) EndCountdown(puzzle);
}

void PuzzleListDialog::ShowCooldownReset(const std::string& puzzle) {
  Int<ShopOperations>().DialogCooldownResetShow(
      {.id_header = "str_int_dialog_puzzle_cooldown_reset_header",
       .id_description = "str_int_dialog_puzzle_cooldown_reset_desc",
       .price = {"diamond", cooldown_price_},
       .func_gettime = [this, puzzle] { return time_events().Remaining(CooldownOf(puzzle)); },
       .func_accept = [this, puzzle] { TryDropCooldown(puzzle); }});
}

}  // namespace curio::puzzles
