#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/collections.h"

namespace curio::collections {

// The morphing items of the map rooms: small collectibles that come and go by turns at a room's slots. A tap collects
// one into the morph counter of the heads-up display, and the item stays away for its cooldown, which the morph amulets
// shorten. One clock of a second serves every item of the level.
class MorphingItems : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct MorphItemState {
    std::string parent;
    int position = 0;  // the slot held or held last, from 1; 0 before the first
    double time = 0;   // 0 before the first placement, -1 while cycling, else the cooldown left
    std::string collected_item;
  };

  bool CreateMorphingItems(const MorphPlacement& placement);
  void ClickMorphingItem(const std::string& item);
  void UpdateMorphingItem();
  void ChangePosMorphingItem(const std::string& item);
  void AnimMorphingItems(const std::string& item, bool with_pause);
  void EndCycle(const std::string& item);
  void DeleteListFlyMorphs();
  // The collect and the reset of a morph written straight into the player's collections, where the core would do it.
  void ChangeMorphingStateSave(const std::string& morph);
  void ResetMorphItemSave(const std::string& morph);

  MorphSlot* SlotOf(const MorphItemState& state);
  // The morph that the season collects.
  std::string CurrentMorph();
  // The factor by which the shortening amulet speeds a cooldown up; nothing while it is not active.
  std::optional<double> CooldownFactor();

  std::map<std::string, MorphSlots, std::less<>> parents_;
  std::map<std::string, MorphItemState, std::less<>> items_;
  std::vector<std::string> list_fly_;
  bool created_timer_ = false;
};

}  // namespace curio::collections
