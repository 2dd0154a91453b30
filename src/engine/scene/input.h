#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {

namespace stage {
class Drag;
class Stage;
}  // namespace stage

enum class EditKey { kBackspace, kEnter };

// Turns the pointer and the keyboard into calls of objects' handlers. Points are in screen units.
class Input {
 public:
  explicit Input(stage::Stage& stage);
  ~Input();

  // From the window

  void PointerMove(Vec2 point);
  void PointerDown(Vec2 point);
  void PointerUp(Vec2 point);
  // Nothing is pointed at any more: the finger has lifted (after PointerUp) or the mouse has left the window.
  void PointerGone();
  // Over a list, moves it by cells; over a zoomable object, zooms it. Positive is away from the player.
  void Wheel(int notches);
  // Two fingers have spread by `factor` around `centre`. Heeded while multitouch is on.
  void Pinch(Vec2 centre, double factor);
  // These answer whether an editable text took the key.
  bool TypeText(std::string_view text);
  bool PressKey(EditKey key);

  // For the game

  Vec2 pointer() const { return pointer_; }
  bool pressed() const { return pressed_; }
  // The topmost object that has a pointer handler, a drag flag or an input rectangle there and is, with all its
  // ancestors, active, visible and input-on. Alpha is ignored.
  Object HitTest(Vec2 point) const;
  // The editable text that takes typing: of those that are active, visible and input-on, the one pressed last or else
  // the topmost.
  Object editing() const;

  // From a press handler. The object follows the pointer only if it is draggable; otherwise its handlers move it.
  void StartDrag(Object object);
  // Ends the drag without a drop. A draggable object goes home.
  void CancelDrag();
  Object dragged() const;
  // Keeps the object at the pointer, pressed or not, until another is given; Object() for none.
  void AttachToPointer(Object object) { attached_ = object.IfPresent(); }

  // Ends at the next release, and runs `action` unless `object` is the hit, even if the object is gone by then. An
  // object has one wait; a new one replaces it.
  void WaitForReleaseOutside(Object object, Action action);
  void WaitForRelease(Action action);

  bool multitouch() const { return multitouch_; }
  void SetMultitouch(bool on) { multitouch_ = on; }

 private:
  friend class Scene;

  struct Wait {
    Object object;
    Action action;
  };

  void Hover(Object object);
  void Tick();
  void Reset();

  stage::Stage& stage_;
  std::unique_ptr<stage::Drag> drag_;
  Vec2 pointer_{0, 0};
  bool pointing_ = false;
  bool pressed_ = false;
  bool multitouch_ = false;
  Object hovered_;
  Object attached_;
  Object last_pressed_text_;
  std::vector<Wait> waits_;
};

}  // namespace curio
