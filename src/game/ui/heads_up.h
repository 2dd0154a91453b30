#pragma once

#include <string_view>

#include "game/ui/access.h"

namespace curio {

enum class HeadsUpMode { kAll, kTourney };

// Shows and hides the heads-up display as a whole.
class HeadsUp : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // After a tournament scene only the top panel comes. "interface:button_showed" follows when the slides have ended.
  void ButtonsShow(HeadsUpMode mode = HeadsUpMode::kAll);
  // Leaves the top panel, and also takes the nameplate, the morph counter and the back and exit buttons, which
  // ButtonsShow does not bring back. Fires "interface:button_hided" at once.
  void ButtonsHide();

  // A player who returns from a hidden-object scene is not told the room's name again.
  void NameplateRoomShow(std::string_view room);
  void NameplateRoomHide();

 private:
  void ShowMapButtons();
};

}  // namespace curio
