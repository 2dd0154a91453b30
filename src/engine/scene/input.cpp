/*
 * Turns pointer, wheel, pinch and typing calls into handlers fired on scene objects. Hit walks the
 * tree from the root for the topmost object at a point; presses, releases and hovering all go by
 * its answer, while the Drag follows a held press from Arm or Begin to Drop or Cancel. Handlers
 * can call back into this class, so its own state is brought up to date before they are fired.
 * Tick repeats the hover test, as objects can move while the pointer does not.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "engine/scene/stage/drag.h"

namespace curio {
namespace {

using stage::Node;
using stage::NodeOf;
using stage::Stage;

constexpr double kZoomPerNotch = 1.15;
// A handler for any of these makes an object a target for the pointer. kSubmit is not among them
// because it comes from the keyboard.
constexpr Trigger kPointerTriggers[] = {Trigger::kPress,     Trigger::kRelease, Trigger::kEnter, Trigger::kLeave,
                                        Trigger::kDragStart, Trigger::kDrag,    Trigger::kDrop};

bool TakesInput(const Stage& stage, const Node& node) {
  return node.props.active && node.props.input && stage.Shows(node);
}

bool WantsPointer(const Node& node) {
  const ObjectProperties& props = node.props;
  return props.input_rect || props.draggable || props.zoomable || node.kind == Kind::kEditableText ||
         std::any_of(std::begin(kPointerTriggers), std::end(kPointerTriggers),
                     [&props](Trigger trigger) { return !props.handlers[trigger].IsEmpty(); });
}

// `point` is in the space of the node's parent.
Node* Hit(const Stage& stage, Node& node, Vec2 point) {
  // A leaf that wants nothing is dropped before its transform is worked out. A node with children
  // goes on, since a child may want the pointer when its parent does not.
  if (!TakesInput(stage, node) || (node.children.empty() && !WantsPointer(node))) return nullptr;
  const std::optional<Transform> from_parent = stage.appearance.ToParent(node).Inverse();
  // A transform without an inverse, as with a scale of zero, leaves no area to hit.
  if (!from_parent) return nullptr;
  const Vec2 local = from_parent->Apply(point);
  // The crop cuts off the children as well, so it is tested before them. The node's own area is
  // tested after them, as children may reach beyond it.
  if (node.props.crop && !node.props.crop->Normalized().Contains(local)) return nullptr;
  // Children are kept back to front and lie over their parent, so the topmost is found by going
  // backwards and trying the node itself last.
  for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
    if (Node* hit = Hit(stage, **child, local)) return hit;
  }
  if (!WantsPointer(node)) return nullptr;
  const std::optional<Rect> area = stage.appearance.Area(node);
  return area && area->Contains(local) ? &node : nullptr;
}

// Whether it and all its ancestors up to the root take input, as the walk from the root finds it.
bool TakesInputOnScreen(const Stage& stage, const Node& node) {
  const Node* at = &node;
  for (; at != &stage.root; at = at->parent) {
    // The chain of a detached node ends in null before it reaches the root.
    if (!at || !TakesInput(stage, *at)) return false;
  }
  return TakesInput(stage, *at);
}

// Back to front.
void CollectEditable(const Stage& stage, const Node& node, std::vector<Object>& found) {
  if (!TakesInput(stage, node)) return;
  if (node.kind == Kind::kEditableText) found.push_back(stage::HandleOf(&node));
  for (const Node* child : node.children) CollectEditable(stage, *child, found);
}

// The point is given in the parent's space, which the zoom does not alter. `view` must therefore
// have a parent.
void ZoomAt(const Stage& stage, Node& view, Vec2 point, double factor) {
  stage::Zoom(view, stage.appearance.FromScreen(*view.parent, point), factor);
}

// Where char is signed, the bytes of non-ASCII UTF-8 are negative; without the cast they would
// count as control characters and be erased.
bool IsControlCharacter(char character) { return static_cast<unsigned char>(character) < ' '; }

}  // namespace

Input::Input(Stage& stage) : stage_(stage), drag_(std::make_unique<stage::Drag>(stage.appearance)) {}

// Defined here because the header only declares Drag, and unique_ptr needs the whole type to
// delete it.
Input::~Input() = default;

void Input::PointerMove(Vec2 point) {
  pointer_ = point;
  pointing_ = true;
  if (drag_->Trips(point)) {
    // Once the pull moves a view, the object under the pointer gets its leave before the drag
    // starts, and Tick gives no new enter until the view is let go.
    if (drag_->moves_view()) Hover({});
    drag_->subject().Fire(Trigger::kDragStart);
  }
  drag_->Move(point);
  Tick();
}

void Input::PointerDown(Vec2 point) {
  // The window has lost a release.
  if (pressed_) PointerUp(pointer_);
  PointerMove(point);
  // Set before the press handler runs, since StartDrag does nothing unless a press is held.
  pressed_ = true;
  const Object hit = HitTest(point);
  // A press elsewhere does not clear this, so typing stays with the field.
  if (hit.kind() == Kind::kEditableText) last_pressed_text_ = hit;
  // Armed before the handler is fired, so that a StartDrag or CancelDrag made in it has the last
  // word.
  drag_->Arm(hit, point);
  hit.Fire(Trigger::kPress);
}

void Input::PointerUp(Vec2 point) {
  if (point != pointer_) PointerMove(point);
  pressed_ = false;
  // Taken out first, so that a wait added by a drop or release handler is kept for the next
  // release and does not disturb the loop below.
  const std::vector<Wait> waits = std::exchange(waits_, {});
  // Found before the drop, which may move things. A release that ends the moving of a view hits
  // nothing, so all the waits run.
  const Object hit = drag_->moves_view() ? Object() : HitTest(point);
  drag_->Drop();
  hit.Fire(Trigger::kRelease);
  for (const Wait& wait : waits) {
    // Object() marks a wait for any release. It needs its own test, because a hit on nothing is
    // Object() too and would compare equal.
    if (wait.object == Object() || wait.object != hit) wait.action();
  }
}

void Input::PointerGone() {
  pointing_ = false;
  Hover({});
}

void Input::Wheel(int notches) {
  Node* view = pressed_ ? nullptr : stage::ViewAround(NodeOf(HitTest(pointer_)));
  if (!view) return;
  if (view->kind == Kind::kScroll) {
    stage::StepList(*view, -notches);
  } else {
    // Notches multiply: two give 1.15 * 1.15, about 1.32, and a negative count gives the inverse.
    ZoomAt(stage_, *view, pointer_, std::pow(kZoomPerNotch, notches));
  }
}

void Input::Pinch(Vec2 centre, double factor) {
  Node* view = multitouch_ ? stage::ViewAround(NodeOf(HitTest(centre))) : nullptr;
  if (!view || !view->props.zoomable) return;
  // Otherwise the first finger's drag would go on pulling while the view is scaled.
  drag_->Cancel();
  ZoomAt(stage_, *view, centre, factor);
}

bool Input::TypeText(std::string_view text) {
  const Object field = editing();
  if (!field.Exists()) return false;
  std::string typed(text);
  std::erase_if(typed, IsControlCharacter);
  typed.insert(0, field.text());
  const int most = field.style().max_chars;
  // New text goes at the end and the cut is made there too: with max_chars at 5, "abc" and a typed
  // "def" give "abcde". Zero or less sets no limit.
  field.SetText(most > 0 ? FirstCharacters(typed, most) : typed);
  return true;
}

bool Input::PressKey(EditKey key) {
  const Object field = editing();
  if (!field.Exists()) return false;
  if (key == EditKey::kEnter) {
    field.Fire(Trigger::kSubmit);
  } else {
    field.SetText(WithoutLastCharacter(field.text()));
  }
  return true;
}

Object Input::HitTest(Vec2 point) const { return stage::HandleOf(Hit(stage_, stage_.root, point)); }

Object Input::editing() const {
  const Node* live = nullptr;
  int live_count = 0;
  for (const Node* field : stage_.tree.editable_texts()) {
    if (!TakesInputOnScreen(stage_, *field)) continue;
    live = field;
    ++live_count;
  }
  if (live_count == 0) return {};
  // The field may have gone, changed or been hidden since it was pressed, so it is tested again at
  // each use.
  const Node* pressed = NodeOf(last_pressed_text_);
  if (pressed && pressed->kind == Kind::kEditableText && TakesInputOnScreen(stage_, *pressed)) {
    return last_pressed_text_;
  }
  if (live_count == 1) return stage::HandleOf(live);
  // Only the walk tells which of them is the topmost.
  std::vector<Object> fields;
  CollectEditable(stage_, stage_.root, fields);
  // Not empty: at least two fields passed the same tests on their way up to the root.
  return fields.back();
}

void Input::StartDrag(Object object) {
  // Starting again with the object already dragged would fire kDragStart twice.
  if (!pressed_ || object == dragged()) return;
  drag_->Cancel();
  drag_->Begin(object, pointer_);
  object.Fire(Trigger::kDragStart);
}

void Input::CancelDrag() { drag_->Cancel(); }

Object Input::dragged() const { return drag_->subject(); }

void Input::WaitForReleaseOutside(Object object, Action action) {
  std::erase_if(waits_, [object](const Wait& wait) { return wait.object == object; });
  waits_.push_back({object, std::move(action)});
}

void Input::WaitForRelease(Action action) { waits_.push_back({Object(), std::move(action)}); }

void Input::Hover(Object object) {
  if (object == hovered_) return;
  // `hovered_` is replaced before the leave handler runs, so a handler that leads back here does
  // not cause a second leave.
  std::exchange(hovered_, object).Fire(Trigger::kLeave);
  object.Fire(Trigger::kEnter);
}

// Things also come and go under a pointer that rests.
void Input::Tick() {
  // Moved before the hit test below, which then sees it in its new place. The position is in the
  // parent's space, hence the conversion.
  if (attached_.Exists()) attached_.SetPosition(attached_.Parent().FromScreen(pointer_));
  if (pointing_ && !drag_->moves_view()) Hover(HitTest(pointer_));
}

// Hovering ends without a leave and the waits are dropped without being run. The pointer's place
// and press are kept, as they belong to the window and not to the scene's objects.
void Input::Reset() {
  drag_->Cancel();
  hovered_ = {};
  attached_ = {};
  last_pressed_text_ = {};
  waits_.clear();
}

}  // namespace curio
