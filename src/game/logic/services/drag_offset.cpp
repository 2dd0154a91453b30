/*
 * Shifts the picture and the touch area of a dragged object together, and puts them back when the
 * drag ends. The state saved by OffsetDragStart is what OffsetDragStop restores, so the two calls
 * must come in pairs.
 */
#include "game/logic/services/drag_offset.h"

#include <cmath>

#include "base/text.h"
#include "engine/scene/object.h"
#include "game/runtime/names.h"

namespace curio {
namespace {

constexpr double kOffsetUnit = 40;

// The object whose picture the player sees.
std::string DrawnPartOf(std::string_view object) {
  return object.starts_with("obj_") ? Concat("spr_", GetObjectName(object), "_icon") : std::string(object);
}

}  // namespace

void DragOffset::OffsetDragStart(std::string_view object, Vec2 offset) {
  const Object dragged = Find(object);
  // Read before the changes below overwrite both values.
  item_drag_params_ = Saved{dragged.properties().draw_offset, dragged.input_rect()};

  const Vec2 shift = offset * kOffsetUnit;
  const Object drawn = Find(DrawnPartOf(object));
  const Size size = drawn.DrawnSize();
  const Vec2 scale = drawn.scale();
  drawn.SetDrawOffset(shift);
  // The touch area is centred on the shifted picture. A 60 by 60 icon at scale 2, shifted by (-40,
  // -40), gets its left edge at (-40 - 30) * 2 = -140 and a width of 120.
  dragged.SetDrawOffset(shift).SetInputRect({std::floor((shift.x - size.w / 2) * scale.x),
                                             std::floor((shift.y - size.h / 2) * scale.y), size.w * scale.x,
                                             size.h * scale.y});
}

void DragOffset::OffsetDragStop(std::string_view object) {
  if (!item_drag_params_) return;
  Find(DrawnPartOf(object)).SetDrawOffset({});
  // Restored after the picture's reset: when both are the same object, the saved offset must win
  // over the zero.
  const Object dragged = Find(object).SetDrawOffset(item_drag_params_->draw_offset);
  if (item_drag_params_->input_rect) {
    dragged.SetInputRect(*item_drag_params_->input_rect);
  } else {
    dragged.ClearInputRect();
  }
  item_drag_params_.reset();
}

}  // namespace curio
