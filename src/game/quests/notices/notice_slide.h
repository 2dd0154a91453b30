#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/logic/access.h"

namespace curio::quests {

// The motion of a notice that slides in from the right edge of the screen, stands for a while and leaves by itself.
// Its layout has the root `name` and the press areas "obj_<name>_click" and "obj_<name>_transparent".
class NoticeSlide : public GameComponent {
 public:
  NoticeSlide(Context& context, std::string name);

  // The notice is drawn `width` wide against the field's right edge. A press on it hides it and runs `on_click`.
  void Init(double width, double y, Action on_click);

  // `distance` is on the screen, and `stay` counts from now.
  void Show(double distance, Seconds stay);
  void Hide(bool force = false);
  bool IsShown() const { return shown_; }

 private:
  std::string name_;
  double hidden_x_ = 0;
  bool shown_ = false;
};

}  // namespace curio::quests
