#pragma once

#include <vector>

#include "game/ports/tutorials.h"
#include "game/tutorials/overlay/overlay_pieces.h"
#include "game/ui/access.h"

namespace curio::tutorials {

// The older overlay: one at a time, made of the layout's own objects, and faded with the whole control. A show or a
// hide is ignored while a fade runs.
class UnkeyedOverlay : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Init();

  void Show(const TutorialOverlay& overlay);
  void Hide();
  // From Show to the end of Hide.
  bool IsActive() const { return active_; }
  void SetArrowsInvisible(bool invisible) const;

 private:
  void Replace(const TutorialOverlay& overlay);
  void PutAway();
  Object root() const { return Find("int_tutorial"); }

  OverlayPieces pieces_{context()};
  std::vector<Object> arrows_;
  bool active_ = false;
};

}  // namespace curio::tutorials
