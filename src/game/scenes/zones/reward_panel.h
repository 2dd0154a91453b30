#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/scenes/item_strip.h"

namespace curio::scenes {

// The scroll that the zoom-zone dialog's info button unrolls, which lists what the zone gives.
class RewardPanel : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Rolled up, and ready to tell about that zone.
  void Reset(const std::string& zone);
  void DeleteList() { list_.Delete(); }

 private:
  void Open();
  void Close();

  Object body() const { return Find("obj_int_dialog_zz"); }
  Object crop() const { return Find("obj_int_dialog_zz_crop"); }
  Object header() const { return Find("grd_int_dialog_zz_info_header"); }
  Object title() const { return Find("txt_int_dialog_zz_info_header"); }

  ItemStrip list_{context(), "int_dialog_zz", "int_dialog_zz_info"};
  std::string zone_;
};

}  // namespace curio::scenes
