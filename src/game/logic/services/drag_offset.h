#pragma once

#include <optional>
#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().drag_offset(): draws a dragged object beside the finger that would hide it. One object at a time.
class DragOffset : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // An object "obj_x" is drawn and measured by its icon "spr_x_icon". By default it goes up and to the left.
  void OffsetDragStart(std::string_view object, Vec2 offset = {-1, -1});
  void OffsetDragStop(std::string_view object);

 private:
  struct Saved {
    Vec2 draw_offset;
    std::optional<Rect> input_rect;
  };

  std::optional<Saved> item_drag_params_;
};

}  // namespace curio
