#pragma once

#include <string>

#include "game/ui/access.h"

namespace curio::content {

// The inventory's word on one item: what it is, how many the player holds, and what can be done with it. A pet can be
// taken along; an item with essence in it can be disenchanted. Either button keeps its tap action in the tap layer,
// where a lesson may borrow it.
class InventoryPopup : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Init();
  void Show(const std::string& item);
  void Hide();
  bool IsShown() const;
  const std::string& item() const { return item_; }
  // After the count of an item has changed.
  void Update();

 private:
  void Fill();
  void TakeAlong();
  void Disenchant();

  std::string item_;  // empty while hidden
};

}  // namespace curio::content
