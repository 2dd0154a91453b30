#pragma once

#include <string>

#include "game/runtime/event_bus.h"
#include "game/ui/access.h"

namespace curio {

// The close button that waits outside the screen's top-right corner while its dialog zooms in, slides in once the
// dialog has come, and slides out again as it closes. Its holder stands in the dialog's window; the button in it gets
// its tap action from the dialog.
class CornerCloseButton : public UiComponent {
 public:
  static constexpr Seconds kSlideTime = 0.3;

  CornerCloseButton(Context& context, std::string holder, std::string window);

  // At each opening of the window, before it zooms in.
  void Prepare();
  // At the closing. The button slides out only if it had come in.
  void Retreat();

  bool IsShown() const { return shown_; }

 private:
  void OnWindowShowed(const Value& window);
  // In the window's space, which is the screen's centre scaled by the interface scale once the zoom has ended.
  Vec2 ShownPlace() const;
  Vec2 HiddenPlace() const;

  std::string holder_;
  std::string window_;
  EventToken subscription_;
  bool shown_ = false;
};

}  // namespace curio
