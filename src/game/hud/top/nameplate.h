#pragma once

#include <string_view>

#include "game/runtime/component.h"

namespace curio::hud {

// Drops from the middle of the top edge with the name of the room just entered, and goes up again by itself.
//
// It fires "int_panel_top:mid_panel_show" and "int_panel_top:mid_panel_hide" for those that share its place.
class Nameplate : public Component {
 public:
  using Component::Component;

  void Init();
  void Show(std::string_view room);
  void Hide();

 private:
  void StretchBackground() const;
  void Hold();
  void AnnounceHidden() const;

  bool hidden_ = false;
};

}  // namespace curio::hud
