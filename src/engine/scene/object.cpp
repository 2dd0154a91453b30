/*
 * Implements Object as a light handle to an interned name, through which the node is looked up at
 * each call. A handle can therefore exist before its object does and stay valid after the object
 * is gone. Changes mostly pass through Edit, which is given the method's name and a function to
 * run on the node. Getters check Exists() instead and fall back to neutral values. Geometry is
 * asked of the stage's appearance, with screen coordinates as the common ground between objects.
 */
#include "engine/scene/object.h"

#include "base/text.h"
#include "engine/misses.h"
#include "engine/scene/stage/edit.h"

namespace curio {

using stage::Node;
using stage::Stage;

const std::string& Object::name() const {
  // The method returns a reference, so the empty name must outlive the call.
  static const std::string kNoName;
  return name_ ? name_->text : kNoName;
}

bool Object::Exists() const { return node() != nullptr; }

// Returns a changed copy; this handle stays strict. The flag only silences the record in Require
// and does not make a missing object usable.
Object Object::IfPresent() const {
  Object lenient = *this;
  lenient.may_be_absent_ = true;
  return lenient;
}

Node* Object::node() const { return stage::NodeOf(*this); }

// Records a miss, such as "door (as a parent)", when the name has no object and the handle is not
// lenient. An empty handle, having no stage to record in, passes silently. The answer can be null
// in each of these cases, so callers must test it.
Node* Object::Require(const char* operation) const {
  if (name_ && !name_->node && !may_be_absent_) {
    name_->stage->misses.Record(MissKind::kObject, Concat(name(), " (", operation, ")"));
  }
  return node();
}

// An empty handle knows no stage to look in, so it can only give another empty one. Otherwise the
// answer has a name even if no object bears it yet.
Object Object::Named(std::string_view name) const {
  return name_ ? name_->stage->tree.Intern(name).Handle() : Object();
}

Object Object::AttachTo(Object parent) const {
  // `__func__` has to be passed from out here; inside the lambda it would be the name of the
  // lambda's call operator.
  return Edit(__func__, [&](Node& node, Stage& stage) {
    Node* host = parent.Require("as a parent");
    if (!host || node.fixed) return;
    // Hanging an object from its own descendant would close a ring cut off from the root, and
    // walks up the parents, like the one in IsOnScreen, might never end.
    if (host->IsInside(node)) {
      stage.misses.Record(MissKind::kObject, Concat(name(), " (cannot hang from its own ", parent.name(), ")"));
      return;
    }
    stage.tree.Attach(node, *host);
  });
}

Object Object::AttachTo(std::string_view parent) const { return AttachTo(Named(parent)); }

Object Object::Detach() const {
  if (Exists() && !node()->fixed) name_->stage->tree.Detach(*node());
  return *this;
}

void Object::Delete() const {
  if (Exists()) name_->stage->Delete(*node());
}

void Object::DeleteChildren() const {
  // Children() returns a list of handles of its own, so the loop is not upset when the node's list
  // shrinks. A child that has gone in the meantime is passed over by Delete.
  for (const Object child : Children()) child.Delete();
}

Object Object::Clone(std::string_view suffix) const {
  Edit(__func__, [&](Node& node, Stage& stage) { stage.Clone(node, suffix); });
  // The copy's name is the old one with the suffix: "door" and "_2" give "door_2". The handle is
  // made from that name whether or not a copy was made, and it takes over the leniency of this
  // one.
  const Object copy = Named(Concat(name(), suffix));
  return may_be_absent_ ? copy.IfPresent() : copy;
}

Object Object::Rename(std::string_view new_name) const {
  const Object renamed = Named(new_name);
  Edit(__func__, [&](Node& node, Stage& stage) {
    // Compared before the test for a taken name, since the object's own name would otherwise count
    // as taken.
    if (renamed == *this || node.fixed) return;
    if (renamed.Exists()) {
      stage.misses.Record(MissKind::kObject, Concat(name(), " (cannot take the name of ", new_name, ")"));
      return;
    }
    stage.tree.Rename(node, *renamed.name_);
    // The audit finds its objects by name.
    node.awaits_audit = false;
    stage.appearance.Changed(node);
  });
  return renamed;
}

Object Object::Parent() const { return Exists() ? HandleOf(node()->parent) : Object(); }

std::vector<Object> Object::Children() const {
  std::vector<Object> children;
  if (!Exists()) return children;
  // Node's own list is kept in drawing order, so the attach order has to be asked for.
  for (const Node* child : ChildrenInAttachOrder(*node())) children.push_back(HandleOf(child));
  return children;
}

bool Object::IsInside(Object ancestor) const {
  return Exists() && ancestor.Exists() && node()->IsInside(*ancestor.node());
}

// An absent object answers kPlain just like a plain one; only Exists() tells them apart.
Kind Object::kind() const { return Exists() ? node()->kind : Kind::kPlain; }

// An absent object reads as switched off, invisible and of no size. For one that exists the
// reference leads into its node, so it must not be kept beyond the object's deletion.
const ObjectProperties& Object::properties() const {
  static const ObjectProperties kNothing{
      .active = false, .visible = false, .input = false, .scale = {0, 0}, .alpha = 0};
  return Exists() ? node()->props : kNothing;
}

bool Object::active() const { return properties().active; }
bool Object::visible() const { return properties().visible; }
bool Object::input() const { return properties().input; }

bool Object::IsOnScreen() const {
  // Each step from the object up to and including the root must be shown. A detached branch runs
  // out of parents without meeting the root and gives false.
  for (const Node* step = node(); step && name_->stage->Shows(*step); step = step->parent) {
    if (step == &name_->stage->root) return true;
  }
  return false;
}

Object Object::SetProperties(const ObjectProperties& properties) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { stage.SetProperties(node, properties); });
}

Object Object::SetActive(bool active) const {
  return Edit(__func__, [&](Node& node) { node.props.active = active; });
}

Object Object::SetVisible(bool visible) const {
  return Edit(__func__, [&](Node& node) { node.props.visible = visible; });
}

Object Object::SetInput(bool input) const {
  return Edit(__func__, [&](Node& node) { node.props.input = input; });
}

Object Object::SetShown(bool shown) const {
  return Edit(__func__, [&](Node& node) { node.props.active = node.props.visible = node.props.input = shown; });
}

// Setting one axis reads the other and goes through the setter for both, so that Moved is called
// for these as well.
Object Object::SetX(double x) const { return SetPosition(x, y()); }
Object Object::SetY(double y) const { return SetPosition(x(), y); }
Object Object::SetScaleX(double scale) const { return SetScale(scale, this->scale().y); }
Object Object::SetScaleY(double scale) const { return SetScale(this->scale().x, scale); }

Object Object::SetZ(double z) const {
  return Edit(__func__, [&](Node& node) {
    node.props.z = z;
    // Siblings are kept in drawing order, so a new z means finding the node's place again.
    Restack(node);
  });
}

Object Object::SetPosition(Vec2 position) const {
  return Edit(__func__, [&](Node& node) {
    node.props.position = position;
    Moved(node);
  });
}

Object Object::SetScale(Vec2 scale) const {
  return Edit(__func__, [&](Node& node) { node.props.scale = scale; });
}

Object Object::SetAngle(double radians) const {
  return Edit(__func__, [&](Node& node) { node.props.angle = radians; });
}

Object Object::SetAlpha(double alpha) const {
  return Edit(__func__, [&](Node& node) { node.props.alpha = alpha; });
}

Object Object::SetColor(Color color) const {
  return Edit(__func__, [&](Node& node) { node.props.color = color; });
}

// The empty point is the object's own origin, so this is where that origin falls on the screen.
Vec2 Object::ScreenPosition() const { return Exists() ? ToScreen({}) : Vec2{}; }
// Goes by way of the screen, so the two objects need no common parent except the root. If `space`
// is absent, FromScreen hands the point back unchanged and the answer is in screen units.
Vec2 Object::PositionIn(Object space) const { return Exists() ? space.FromScreen(ScreenPosition()) : Vec2{}; }
Vec2 Object::PositionIn(std::string_view space) const { return PositionIn(Named(space)); }

Vec2 Object::ToScreen(Vec2 local) const {
  return Exists() ? name_->stage->appearance.ToScreen(*node()).Apply(local) : local;
}

Vec2 Object::FromScreen(Vec2 screen) const {
  return Exists() ? name_->stage->appearance.FromScreen(*node(), screen) : screen;
}

Size Object::DrawnSize() const {
  if (!Exists()) return {};
  const Rect bounds = name_->stage->appearance.ContentBounds(*node()).value_or(Rect{});
  return {bounds.w, bounds.h};
}

double Object::LineStep() const {
  if (!Exists() || !node()->IsText()) return 0;
  return name_->stage->appearance.Layout(*node()).line_step;
}

std::optional<Rect> Object::ScreenBounds() const {
  const std::optional<Rect> area = Exists() ? name_->stage->appearance.Area(*node()) : std::nullopt;
  if (!area) return std::nullopt;
  // The result is an upright box around the transformed area. A square of 10 by 10 turned by 45
  // degrees gives one of about 14.1 by 14.1.
  return name_->stage->appearance.ToScreen(*node()).Bounds(*area);
}

// Compares upright screen boxes, so turned objects can count as meeting when only the corners of
// their boxes do.
bool Object::Intersects(Object other) const {
  if (!Exists() || !other.Exists()) return false;
  const std::optional<Rect> mine = ScreenBounds();
  const std::optional<Rect> theirs = other.ScreenBounds();
  if (mine && theirs) return mine->Intersects(*theirs);
  // When just one of them has an area, the other is taken as the point at its screen position.
  // When neither has, the answer is false.
  return mine ? mine->Contains(other.ScreenPosition()) : theirs && theirs->Contains(ScreenPosition());
}

bool Object::Intersects(std::string_view other) const { return Intersects(Named(other)); }

}  // namespace curio
