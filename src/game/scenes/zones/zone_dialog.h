#pragma once

#include <array>
#include <string>

#include "game/logic/access.h"
#include "game/scenes/zones/item_slot.h"
#include "game/scenes/zones/reward_panel.h"
#include "game/ui/dialog_window.h"

namespace curio {
class ZzModule;
}

namespace curio::scenes {

// "int_dialog_zz": the close-up of a zoom zone. The player drags the items that it requires onto it, the zone's own
// module plays each use, and after the last one the core completes the zone and its rewards appear in it.
//
// It fires "interface:zz_show", "interface:zz_complete" and "interface:zz_hide" with the zone's name without its skin,
// and "zz_close" when the window has gone.
class ZoneDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Show(const std::string& zone);
  void WireApplyArea(const std::string& zone);
  void LayOut(const std::vector<ZzRequirement>& required);
  void OnItemCountChanged(const Value& change);
  void SlideBarIn();
  void SlideBarOut(Action end = {});

  void OnDrop(ItemSlot& slot);
  void Use(ItemSlot& slot);
  void EndUse();
  void OnCompletionPlayed();
  void RequestCompletion();
  void CollectAll();

  void GoAndFind(const std::string& item);
  void Hide();
  void Close();
  void SetTopButtonsInput(bool input);

  Object bar() const { return Find("obj_int_dialog_zz_bot"); }
  Object body() const { return Find("obj_int_dialog_zz"); }
  Object apply_area() const { return Find("obj_int_dialog_zz_mid_apply"); }
  Object collect_button() const { return Find("btn_int_dialog_zz_mid_get_item"); }
  // An object of the zone's own layout: ZonePart("obj", "_reward").
  Object ZonePart(std::string_view prefix, std::string_view suffix = {}) const;

  DialogWindow window_{context(), "int_dialog_zz"};
  RewardPanel reward_panel_{context()};
  std::array<ItemSlot, 3> slots_{{{context(), 1}, {context(), 2}, {context(), 3}}};

  std::string zz_object_;       // without a skin
  std::string zz_object_skin_;  // with the player's
  int count_use_ = 0;           // the items that are still to be used
  bool has_rewards_ = false;
  bool show_dialog_ = false;
  bool hide_inventory_ = false;
  Action close_additional_;
};

}  // namespace curio::scenes
