#pragma once

#include <memory>
#include <string_view>

#include "game/tutorials/engine/tutorial.h"

namespace curio::tutorials {

// Teaches a drag with a hand that shows the way over and over: the layout's "obj_tutorial_<id>". The hand rests while
// the player drags and comes back after a miss; a drop on the target runs the part "last". The dragged object's own
// handlers run as always. Copies share one hint, so parts capture it by value.
class DragHint {
 public:
  // The hand hangs under `host`.
  DragHint(Tutorial& tutorial, std::string_view dragged, std::string_view target, std::string_view host);

  // At each show of the host, whose owner has given the object new handlers by then.
  void Hook() const;
  void Unhook() const;
  void HideHand() const;

 private:
  struct Hooked {
    Handler own_start;
    Handler own_drop;
    Handler drop;
  };

  bool IsHooked() const;
  void OnDrop() const;
  void ShowHand() const;
  void MoveHand() const;

  Tutorial* tutorial_;
  Object dragged_;
  Object target_;
  Object host_;
  Object hint_;
  Object hand_;
  std::shared_ptr<Hooked> hooked_ = std::make_shared<Hooked>();
};

}  // namespace curio::tutorials
