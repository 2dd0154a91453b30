// The members of `Object` for input, cropping and scrolling.

#include <utility>

#include "engine/scene/stage/edit.h"

namespace curio {

using stage::Node;

namespace {

// Keeps an object's input rectangle, crop, gesture flags, handlers and scroll values in its node.
// Setters for one field change a copy of the present rectangle and store it whole:
// SetInputWidth(50) without a rectangle gives x 0, y 0, w 50, h 0. Setters for crop, scroll
// position and cell size call ArrangeCells, which has to come after the store to work from the new
// value.
Rect With(std::optional<Rect> rect, double Rect::*field, double value) {
  Rect changed = rect.value_or(Rect{});
  changed.*field = value;
  return changed;
}

}  // namespace

Object Object::SetInputRect(Rect rect) const {
  return Edit(__func__, [&](Node& node) { node.props.input_rect = rect; });
}

Object Object::SetInputX(double x) const { return SetInputRect(With(input_rect(), &Rect::x, x)); }
Object Object::SetInputY(double y) const { return SetInputRect(With(input_rect(), &Rect::y, y)); }
Object Object::SetInputWidth(double width) const { return SetInputRect(With(input_rect(), &Rect::w, width)); }
Object Object::SetInputHeight(double height) const { return SetInputRect(With(input_rect(), &Rect::h, height)); }

Object Object::ClearInputRect() const {
  // No rectangle differs from one of zeros: without it ScreenBounds goes back to the drawing.
  return Edit(__func__, [&](Node& node) { node.props.input_rect.reset(); });
}

Object Object::SetCrop(Rect rect) const {
  return Edit(__func__, [&](Node& node) {
    node.props.crop = rect;
    ArrangeCells(node);
  });
}

Object Object::SetCropX(double x) const { return SetCrop(With(crop(), &Rect::x, x)); }
Object Object::SetCropY(double y) const { return SetCrop(With(crop(), &Rect::y, y)); }
Object Object::SetCropWidth(double width) const { return SetCrop(With(crop(), &Rect::w, width)); }
Object Object::SetCropHeight(double height) const { return SetCrop(With(crop(), &Rect::h, height)); }

Object Object::SetDraggable(bool draggable) const {
  return Edit(__func__, [&](Node& node) { node.props.draggable = draggable; });
}

Object Object::SetZoomable(bool zoomable) const {
  return Edit(__func__, [&](Node& node) { node.props.zoomable = zoomable; });
}

Object Object::SetHandler(Trigger trigger, Handler handler) const {
  // The handler is moved out of the parameter, so this lambda is good for one call.
  return Edit(__func__, [&](Node& node) { node.props.handlers[trigger] = std::move(handler); });
}

// handler() returns a copy, which lives through the call even if the handler replaces itself on
// the object.
void Object::Fire(Trigger trigger) const { handler(trigger)(name()); }

Object Object::SetScrollPosition(double cells) const {
  return Edit(__func__, [&](Node& node) {
    // Stored as given, without a limit here; fractions count, so 1.5 is one and a half cells.
    node.props.scroll_position = cells;
    ArrangeCells(node);
  });
}

Object Object::SetCellSize(double size) const {
  return Edit(__func__, [&](Node& node) {
    node.props.cell_size = size;
    ArrangeCells(node);
  });
}

}  // namespace curio
