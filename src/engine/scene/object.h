#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "engine/scene/keys.h"
#include "engine/scene/properties.h"

namespace curio {

namespace stage {
struct Name;
struct Node;
}  // namespace stage

// A handle to whichever object bears a name at the time of use. It is as cheap as a pointer, may be kept and captured
// for as long as the scene lives, and may be made before its object is.
//
// Changing or animating a missing object does nothing and is a miss; deleting, detaching or stopping one is no miss.
// Reading one answers zero, false or empty.
class Object {
 public:
  // Names nothing; using it is no miss.
  Object() = default;

  const std::string& name() const;
  bool Exists() const;
  // The same handle, for an object that may rightly be absent: changes through it are no miss.
  Object IfPresent() const;
  friend bool operator==(const Object& a, const Object& b) { return a.name_ == b.name_; }

  // Tree

  // Keeps the local values. On equal z the later attached is on top, and attaching again counts.
  Object AttachTo(Object parent) const;
  Object AttachTo(std::string_view parent) const;
  // The object lives on and runs, but is neither drawn nor hit.
  Object Detach() const;
  // Takes the subtree and frees its names at once. Its timers and animations never end.
  void Delete() const;
  void DeleteChildren() const;
  // A detached copy of the subtree with `suffix` after every name. A name that exists keeps its object as it is.
  Object Clone(std::string_view suffix = "_clone") const;
  // Answers the handle of the new name; this one keeps the old. A name that is taken is refused, as a miss.
  Object Rename(std::string_view new_name) const;
  Object Parent() const;
  std::vector<Object> Children() const;  // in the order of attaching
  bool IsInside(Object ancestor) const;  // true for the object itself too

  // All properties at once

  Kind kind() const;
  // Good until the object is next changed; copy it to keep a template.
  const ObjectProperties& properties() const;
  Object SetProperties(const ObjectProperties& properties) const;

  // Flags

  bool active() const;
  bool visible() const;
  bool input() const;
  Object SetActive(bool active) const;
  Object SetVisible(bool visible) const;
  Object SetInput(bool input) const;
  Object SetShown(bool shown) const;  // active, visible and input together
  // Whether it hangs in the drawn tree and is visible with all its ancestors. Alpha and position are not looked at.
  bool IsOnScreen() const;

  // Placement and tint

  double x() const { return properties().position.x; }
  double y() const { return properties().position.y; }
  double z() const { return properties().z; }
  Vec2 position() const { return properties().position; }
  Vec2 scale() const { return properties().scale; }
  double angle() const { return properties().angle; }
  double alpha() const { return properties().alpha; }
  Color color() const { return properties().color; }
  Object SetX(double x) const;
  Object SetY(double y) const;
  Object SetZ(double z) const;
  Object SetPosition(Vec2 position) const;
  Object SetPosition(double x, double y) const { return SetPosition(Vec2{x, y}); }
  Object SetScale(Vec2 scale) const;
  Object SetScale(double both) const { return SetScale(Vec2{both, both}); }
  Object SetScale(double x, double y) const { return SetScale(Vec2{x, y}); }
  Object SetScaleX(double scale) const;
  Object SetScaleY(double scale) const;
  Object SetAngle(double radians) const;
  Object SetAlpha(double alpha) const;
  Object SetColor(Color color) const;

  // Spaces and measures

  Vec2 ScreenPosition() const;
  Vec2 PositionIn(Object space) const;
  Vec2 PositionIn(std::string_view space) const;
  Vec2 ToScreen(Vec2 local) const;
  Vec2 FromScreen(Vec2 screen) const;
  // The size of its own picture, text or grid in local units: right straight after a set, shown or not, at any scale.
  Size DrawnSize() const;
  double DrawnWidth() const { return DrawnSize().w; }
  double DrawnHeight() const { return DrawnSize().h; }
  // For a text, the distance from one of its lines to the next as drawn; 0 for anything else.
  double LineStep() const;
  // The box on the screen around its input rectangle or else its drawing; nothing when it has neither.
  std::optional<Rect> ScreenBounds() const;
  // Whether the two boxes meet, whatever the flags. An object without a box counts as the point where it stands.
  bool Intersects(Object other) const;
  bool Intersects(std::string_view other) const;

  // Picture

  const std::string& resource() const { return properties().resource; }
  Object SetResource(std::string_view resource) const;
  Object SetSize(Size size) const;
  Object SetSize(double w, double h) const { return SetSize(Size{w, h}); }
  Object SetDrawOffset(Vec2 offset) const;

  // Text

  const std::string& text() const { return properties().text; }
  // The text as the player reads it: looked up and filled in, without markup, neither wrapped nor shortened.
  std::string DisplayedText() const;
  Object SetText(std::string_view id_or_text) const;
  Object SetRawText(std::string_view text) const { return SetRaw(true).SetText(text); }
  Object SetNumber(double number) const;
  // Fills "{0}" to "{4}".
  Object SetParam(int index, std::string_view text) const;
  Object SetParam(int index, double number) const;
  Object SetRaw(bool raw) const;
  const TextStyle& style() const { return properties().style; }
  Object SetStyle(const TextStyle& style) const;
  Object SetFontSize(double size) const;
  Object SetTextColor(Color color) const;
  Object SetAlign(Align align) const;
  Object SetMaxChars(int count) const;

  // Grid. Vertices count row by row from 0, in the current frame unless one is given.

  GridVertex Vertex(int index, std::optional<int> frame = {}) const;
  Object SetVertex(int index, Vec2 position, std::optional<int> frame = {}) const;
  Object SetVertexX(int index, double x, std::optional<int> frame = {}) const;
  Object SetVertexY(int index, double y, std::optional<int> frame = {}) const;
  Object SetVertexV(int index, double v, std::optional<int> frame = {}) const;

  // Input and cropping. Setting one field of a rectangle switches the rectangle on, with the others at 0.

  std::optional<Rect> input_rect() const { return properties().input_rect; }
  Object SetInputRect(Rect rect) const;
  Object SetInputX(double x) const;
  Object SetInputY(double y) const;
  Object SetInputWidth(double width) const;
  Object SetInputHeight(double height) const;
  Object ClearInputRect() const;
  std::optional<Rect> crop() const { return properties().crop; }
  Object SetCrop(Rect rect) const;
  Object SetCropX(double x) const;
  Object SetCropY(double y) const;
  Object SetCropWidth(double width) const;
  Object SetCropHeight(double height) const;
  Object SetDraggable(bool draggable) const;
  Object SetZoomable(bool zoomable) const;

  Handler handler(Trigger trigger) const { return properties().handlers[trigger]; }
  Object SetHandler(Trigger trigger, Handler handler) const;  // {} takes it off
  // Calls the handler, if there is one, as the engine would.
  void Fire(Trigger trigger) const;

  // Scroll container

  double scroll_position() const { return properties().scroll_position; }
  Object SetScrollPosition(double cells) const;
  Object SetCellSize(double size) const;

  // Animation. A start replaces the channel's track; a replaced or stopped track never runs its end action, and no end
  // action runs inside the start.

  // From the present value.
  Object AnimateTo(Channel channel, KeyValue to, Seconds time, Ease ease = Ease::kLinear, Action end = {}) const;
  // The first key applies at once: Animate(Channel::kAlpha, {{0, 0.0}, {0.3, Ease::kOut, 1.0}}, [] { ... }).
  Object Animate(Channel channel, Keys keys, Action end = {}) const;
  // AnimateWith(Channel::kY, keys, {.loop = true, .relative = true}).
  Object AnimateWith(Channel channel, Keys keys, TrackOptions options) const;
  Object Loop(Channel channel, Keys keys) const;
  // The value stays where it is.
  Object Stop(Channel channel) const;
  Object StopAnimations() const;
  bool IsAnimating(Channel channel) const;
  // The box on the screen that its ScreenBounds sweep as its own running moves and scalings go on from here to their
  // ends, and all of a looped one's; its ScreenBounds when none runs. What its parents' own do is not in it.
  std::optional<Rect> ReachBounds() const;

  // Clips. One that the resource does not have lasts half a second.

  const std::string& clip() const { return properties().clip; }
  int frame() const { return properties().frame; }
  bool playing() const { return properties().playing; }
  Object PlayClip(std::string_view clip, Action end = {}) const;  // from its first frame
  Object LoopClip(std::string_view clip) const;
  Object SetClip(std::string_view clip) const;  // another clip starts at its first frame
  Object SetFrame(int frame) const;
  // Pauses or resumes the clip, timer or particles. What has run to its end starts over.
  Object SetPlaying(bool playing) const;
  Object SetEndAction(Action end) const;
  Object SetAnimationTag(std::string_view point) const;

  // Timer: one-shot. Starting it again replaces the pending end; from its own end action it keeps the overshoot.

  Object StartTimer(Seconds time, Action end) const;
  Object StartTimer(Seconds time) const;  // with the end action that it has
  Object StopTimer() const;
  Seconds TimeLeft() const;

  // Particles. Words in the resource's name choose the look: "trail", "burst", "glow" or "smoke"; else they sparkle.

  Object StartParticles() const;
  Object RestartParticles() const;
  Object StopParticles() const;  // those in the air live out their time
  Object StopParticlesAtOnce() const;

 private:
  friend struct stage::Name;

  explicit Object(stage::Name* name) : name_(name) {}

  stage::Node* node() const;
  // The node, or null after recording that `operation` missed it.
  stage::Node* Require(const char* operation) const;
  Object Named(std::string_view name) const;
  template <typename Change>
  Object Edit(const char* operation, Change change) const;

  stage::Name* name_ = nullptr;
  bool may_be_absent_ = false;
};

}  // namespace curio
