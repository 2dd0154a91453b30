#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/puzzles.h"
#include "game/puzzles/puzzle_records.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/corner_close_button.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::puzzles {

// Every puzzle of the game as a picture tile, in pages of twenty, in two tabs: "lock", the puzzles still to collect,
// and "unlock", the complete ones. From it the player picks the next puzzle to collect, starts a play, or buys off a
// play's cooldown. Only the collection screen opens it.
class PuzzleListDialog : public GameModule, public PuzzleDialogPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  enum class Tab { kLock, kUnlock };
  enum class TileState { kLock, kUnlock, kCurrent, kCooldown, kOpen };

  void Open();
  void SelectTab(Tab tab);
  void RefreshTabs();
  const std::vector<PuzzleRecord>& Puzzles() const { return tab_ == Tab::kLock ? lock_ : unlock_; }

  void BuildList();
  void OnListMoved(const ScrollState& state);
  void ShowPage(int page);
  void BuildPage(int page);
  void BuildTile(const PuzzleRecord& puzzle, Object holder, int place);
  void SetTileTap(const PuzzleRecord& puzzle, TileState state);

  void StartCountdown(const PuzzleRecord& puzzle, Object tile);
  void TickCountdown(const std::string& puzzle);
  void EndCountdown(const std::string& puzzle);
  void TryDropCooldown(const std::string& puzzle);
  void ShowCooldownReset(const std::string& puzzle);
  void ConfirmPlay(const std::string& puzzle);
  void LeaveFor(void (PuzzleCollectionPort::*step)(const std::string&), const std::string& puzzle);

  DialogWindow window_{context(), "int_dialog_puzzle_list"};
  CornerCloseButton close_button_{context(), "obj_int_dialog_puzzle_list_close", "int_dialog_puzzle_list"};
  ScrollList list_{context(), "int_dialog_puzzle_list_mid"};
  std::vector<PuzzleRecord> lock_;
  std::vector<PuzzleRecord> unlock_;
  Tab tab_ = Tab::kLock;
  std::vector<bool> pages_built_;
  std::map<std::string, std::string, std::less<>> countdowns_;  // puzzle → its tile
  int cooldown_price_ = 0;
};

}  // namespace curio::puzzles
