#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/logic/map/gate_effects.h"

namespace curio {

// logic().find_effect(): the pulsing marker that points the player at an object. While it shows the window queue is
// frozen, and a press anywhere hides it; a press on what it marks goes on to that, which works at the first press.
class FindEffect : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // A marker points in the room where it shows: it goes when the player is moved to another.
  void Init();

  // Without a placement, over the target's gate in that room. Fires "logic:find_effect_showen".
  void FindEffectShow(std::string_view target, std::string_view room, std::optional<EffectPlacement> placement = {});
  // Fades a showing marker out and lets the window queue go on; one that is fading already goes at once.
  void FindEffectHide();
  // Does nothing unless the marker is showing.
  void FindEffectHideImmediately();

 private:
  enum class State { kNone, kShown, kHidden };

  void PlaceMarker(const EffectPlacement& placement);
  void OnPress();

  State state_ = State::kNone;
  // A control, or the gate of a map object.
  std::string marked_;
};

}  // namespace curio
