/*
 * Turns pointer movement into scrolling a list, panning a zoomed view or carrying an object; lists
 * can also be stepped and views zoomed directly. Arm notes the press, Trips decides when it
 * becomes a drag and of what, Begin stores the starting state, Move applies each point, and Drop
 * or Cancel ends it. Movement is measured from the press, not from the last move, so no error
 * builds up. Handlers may delete objects on the way, so the drag keeps handles and looks the nodes
 * up anew.
 */
#include "engine/scene/stage/drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"

namespace curio::stage {
namespace {

// How far a press may wander and still be a tap: on a view, in pixels; on an object, in the units in which it is drawn,
// so that a finger's tap on a phone's dense screen, which wanders further in pixels than a mouse's click, stays a tap.
constexpr double kObjectSlop = 8;
constexpr double kViewSlop = 10;
// A draggable cell leaves its list unless the pointer goes this many times further along the list than across.
constexpr double kAlongRatio = 2;
constexpr double kMostZoom = 2.5;

bool IsView(const Node& node) { return (node.kind == Kind::kScroll && node.props.draggable) || node.props.zoomable; }

double Along(const Node& list, Vec2 vector) { return list.props.axis == Axis::kHorizontal ? vector.x : vector.y; }

double CellsInView(const Node& list) {
  const Rect window = list.props.crop.value_or(Rect{});
  return list.props.cell_size > 0 ? Along(list, {window.w, window.h}) / list.props.cell_size : 0;
}

// The scroll position, in cells, at which the end of the list meets the end of the window: 10
// cells with 3.5 in view give 6.5. A list that fits gives 0.
double LastPosition(const Node& list) {
  return std::max(static_cast<double>(list.children.size()) - CellsInView(list), 0.0);
}

bool CanMove(const Node& view) {
  if (view.kind == Kind::kScroll) return view.props.cell_size > 0;
  return view.props.draggable && view.props.scale.x > 1;
}

double RestingPosition(const Node& list, double start) {
  const double position = list.props.scroll_position;
  const double last = LastPosition(list);
  // A list that shows one cell at a time turns a page however short the drag: from 2, a position
  // of 2.1 rests at 3.
  if (CellsInView(list) <= 1 && position != start) {
    return std::clamp(std::round(start) + (position > start ? 1 : -1), 0.0, last);
  }
  const double whole = std::clamp(std::round(position), 0.0, last);
  // The end may lie between whole cells. With an end of 6.5, a position of 6.4 rests there and not
  // at 6.
  return std::abs(position - last) < std::abs(position - whole) ? last : whole;
}

void Pan(Node& node, Vec2 position) {
  const Vec2 scale = node.props.scale;
  // At a scale of 2 the x may run from -1024 to 0, so the field stays covered. The inner min keeps
  // the lower bound from passing the upper one, which clamp requires.
  node.props.position = {std::clamp(position.x, std::min(kFieldSize.w * (1 - scale.x), 0.0), 0.0),
                         std::clamp(position.y, std::min(kFieldSize.h * (1 - scale.y), 0.0), 0.0)};
}

}  // namespace

Node* ViewAround(Node* node) {
  while (node && !IsView(*node)) node = node->parent;
  return node;
}

void StepList(Node& list, int cells) {
  const double position = std::clamp(std::round(list.props.scroll_position) + cells, 0.0, LastPosition(list));
  if (position == list.props.scroll_position) return;
  // From here on the list is reached through the handle alone, since a drag-start handler may
  // delete it.
  const Object handle = HandleOf(&list).IfPresent();
  handle.Fire(Trigger::kDragStart);
  handle.SetScrollPosition(position).Fire(Trigger::kDrop);
}

void Zoom(Node& node, Vec2 centre, double factor) {
  const double before = std::max(node.props.scale.x, 1.0);
  const double after = std::clamp(before * factor, 1.0, kMostZoom);
  node.props.scale = {after, after};
  // Keeps the point under the centre in place. From scale 1 at position 0, doubling around x = 400
  // moves the node to -400. The ratio is taken after clamping, so it can be less than the factor
  // asked for.
  Pan(node, centre + (node.props.position - centre) * (after / before));
}

void Drag::Arm(Object hit, Vec2 point) {
  if (active()) return;
  armed_ = hit;
  press_point_ = point;
}

bool Drag::Trips(Vec2 point) {
  Node* hit = NodeOf(armed_);
  if (!hit) return false;
  const Node* view = ViewAround(hit);
  // A view that cannot move does not stand in the way of carrying a draggable object inside it.
  if (view && !CanMove(*view)) view = nullptr;
  const bool carries = hit->props.draggable && !IsView(*hit);
  if (!view && !carries) return false;
  // Where a movable view is around, its slop counts even for a draggable object. Without one, 8
  // units under a parent drawn at twice the size are 16 pixels.
  if (view ? Distance(point, press_point_) < kViewSlop : Distance(Travel(hit->parent, point), {}) < kObjectSlop)
    return false;

  const bool scrolls = view && view->kind == Kind::kScroll && LastPosition(*view) > 0 && RunsAlong(*view, point);
  // A draggable object goes before its view unless the list scrolls. The drag begins at the press
  // point, so the way already gone is not lost.
  Begin(HandleOf(carries && !scrolls ? hit : view), press_point_);
  return true;
}

void Drag::Begin(Object object, Vec2 point) {
  const Node* node = NodeOf(object);
  if (!node) return;
  if (node->kind == Kind::kScroll) {
    mode_ = Mode::kScroll;
  } else if (node->props.zoomable) {
    mode_ = Mode::kPan;
  } else {
    // An object that is not draggable gets the triggers but is not moved here.
    mode_ = node->props.draggable ? Mode::kFollow : Mode::kByHandlers;
  }
  armed_ = {};
  subject_ = object.IfPresent();
  press_point_ = point;
  home_ = node->props.position;
  // Where the object stood on the screen relative to the pointer; without it the object would jump
  // to the pointer.
  grip_ = object.ScreenPosition() - point;
  start_cell_ = node->props.scroll_position;
}

Vec2 Drag::Travel(const Node* space, Vec2 point) const {
  if (!space) return point - press_point_;
  // Both points are mapped and then subtracted, so the origin of the space cancels out and only
  // its scale and angle count.
  return appearance_.FromScreen(*space, point) - appearance_.FromScreen(*space, press_point_);
}

bool Drag::RunsAlong(const Node& list, Vec2 point) const {
  const Vec2 travel = Travel(&list, point);
  // Swapping x and y makes Along give the part across the list. On a horizontal list a travel of
  // (30, 10) runs along it, (30, 20) does not.
  return std::abs(Along(list, travel)) > kAlongRatio * std::abs(Along(list, {travel.y, travel.x}));
}

void Drag::Follow(Node& node, Vec2 point) const {
  // Through the screen, because a drag-start handler may have lifted the object to another parent.
  node.props.position = node.parent ? appearance_.FromScreen(*node.parent, point + grip_) : point + grip_;
}

void Drag::Move(Vec2 point) {
  Node* node = NodeOf(subject_);
  if (!node) return;
  if (mode_ == Mode::kFollow) Follow(*node, point);
  if (mode_ == Mode::kPan) Pan(*node, home_ + Travel(node->parent, point));
  if (mode_ == Mode::kScroll && node->props.cell_size > 0) {
    // Pulling the cells back moves the list on: from cell 2, a travel of -150 with cells of 100
    // gives 3.5.
    subject_.SetScrollPosition(start_cell_ - Along(*node, Travel(node, point)) / node->props.cell_size);
  }
  subject_.Fire(Trigger::kDrag);
}

Drag::Mode Drag::Finish() {
  const Node* node = NodeOf(subject_);
  if (node && mode_ == Mode::kScroll) subject_.SetScrollPosition(RestingPosition(*node, start_cell_));
  armed_ = {};
  subject_ = {};
  return std::exchange(mode_, Mode::kNone);
}

void Drag::Drop() {
  const Object subject = subject_;
  // Copied before the trigger fires, because a handler that begins another drag would overwrite
  // it.
  const Vec2 home = home_;
  const Vec2 dropped_at = subject.position();
  const Mode mode = Finish();
  subject.Fire(Trigger::kDrop);
  // A drop handler that has put the object somewhere has the last word.
  if (mode == Mode::kFollow && subject.position() == dropped_at) subject.SetPosition(home);
}

void Drag::Cancel() {
  const Object subject = subject_;
  // Fires no drop trigger. A list still comes to rest on a cell, and a panned view stays where it
  // is.
  if (Finish() == Mode::kFollow) subject.SetPosition(home_);
}

}  // namespace curio::stage
