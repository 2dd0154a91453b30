#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// Shows the scene mirrored from left to right.
class Mirror : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();
  void Apply();
  void Reset(bool animated);
  bool on() const { return on_; }

 private:
  void TakeDown();

  bool on_ = false;
  Object content_;  // names nothing once the scene is back as it was
  Object home_;
};

// Gives an item outside the scene the look that it has in the mirror, or takes that look back.
void MirrorItem(const Object& item);

}  // namespace curio::scenes
