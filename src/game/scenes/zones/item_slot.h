#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/scenes/zones/zone_info.h"

namespace curio::scenes {

// One of the three slots in the zoom-zone dialog's bar. It holds a required item: to be dragged if the player has
// enough of it, else greyed out beside the buttons that buy and find it.
class ItemSlot : public GameComponent {
 public:
  struct Actions {
    Action drag_start;
    Callback<void(ItemSlot& slot)> drop;
    Callback<void(const std::string& item)> find;
  };

  // Slots count from 1.
  ItemSlot(Context& context, int number);

  // Empty and hidden.
  void Reset();
  void Fill(const ZzRequirement& required, Actions actions);
  // Deletes what Fill has made.
  void Clear();
  void OnCountChanged(int count);

  void MarkUsed();
  // After a refused drop.
  void PutBack();

  // Empty for an empty slot.
  const std::string& item() const { return required_.item_name; }
  bool used() const { return used_; }
  Object holder() const { return Find("obj_int_dialog_zz_bot_required_" + item()); }

 private:
  void MakeAvailable(int have);
  void MakeMissing(int have);
  void OfferToBuy(int missing);
  void Buy(int count);
  void HideButtons();
  void OnDragStart();
  void OnDrop();
  void FadeSurroundings(double from, double to);
  Object ShowCount(std::string_view text, int have);

  Object Part(std::string_view prefix, std::string_view suffix = {}) const;
  Object icon() const { return Find("spr_int_dialog_zz_bot_required_" + item() + "_icon"); }
  std::vector<Object> Buttons() const;

  std::string name_part_;
  ZzRequirement required_;
  Actions actions_;
  bool used_ = false;
};

}  // namespace curio::scenes
