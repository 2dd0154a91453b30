#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// Darkens the scene but for a lamp, which hangs on the mouse cursor on a PC and is dragged elsewhere. Only what is lit
// can be tapped.
class Flashlight : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();
  void Apply();
  void Reset(bool animated);
  bool on() const { return on_; }

 private:
  Object lamp() const { return Find("obj_int_ho_flashlight"); }
  Object handle() const { return Find("obj_int_ho_flashlight_transparent"); }
  void AttachHandle(const std::string& room);
  void FollowFinger();
  void Detach();

  bool on_ = false;
  Vec2 handle_at_start_{0, 0};  // in the lamp's space
};

}  // namespace curio::scenes
