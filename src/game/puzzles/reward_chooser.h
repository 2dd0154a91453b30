#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/callback.h"
#include "game/logic/access.h"
#include "game/ports/item_records.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::puzzles {

// The lower half of the reward settings: the player's items that may be chosen as a play's rewards, twelve to a page,
// with a filter by name. It leaves out kinds that are no rewards, the rewards of recent plays whose puzzles still rest,
// and every other item of a type already chosen.
class RewardChooser : public GameComponent {
 public:
  // What it asks of the slots above it.
  struct Slots {
    Callback<void(const std::string& item)> put;
    Callback<bool(const std::string& item)> holds;
    Callback<bool()> are_full;
  };

  RewardChooser(Context& context, Slots slots);

  // Once a level.
  void ItemsList_Init();
  void TextFilter_Init();
  // At each opening, so that the list follows what the player holds now.
  void ForgetItems() {
    base_.clear();
    base_read_ = false;
  }
  void SetExclusions(std::set<std::string> items) { exclusions_ = std::move(items); }
  // Builds the list anew, at its first page.
  void ItemsList_Update();
  void ItemsList_Delete();
  void TextFilter_Reset();
  // Records the item's type as chosen, or frees it.
  void ItemsList_ManageExceptionTypes(const std::string& item, bool record);
  void ForgetChosenTypes() { chosen_types_.clear(); }
  bool IsFilterEditing() const { return editing_; }

 private:
  const std::vector<ItemInfo>& Base();
  std::vector<std::string> Listed();
  std::string TypeOf(const std::string& item) const;
  bool Matches(const std::string& item) const;

  void OnListMoved(int page, int pages);
  void ShowPage(int page);
  void BuildPage(int page);
  void Pick(const std::string& item);

  void StartEditing();
  void EndEditing(bool apply);
  void ApplyFilter();
  void ScrollText();

  Slots slots_;
  ScrollList list_{context(), "int_dialog_puzzle_settings_reward_mid_items_list"};
  std::vector<ItemInfo> base_;
  bool base_read_ = false;
  std::set<std::string> exclusions_;
  std::vector<std::string> chosen_types_;
  std::vector<std::string> listed_;
  std::vector<bool> pages_built_;
  bool filter_set_ = false;
  bool editing_ = false;
  double last_width_ = -1;
};

}  // namespace curio::puzzles
