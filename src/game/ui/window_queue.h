#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"
#include "game/ui/windows.h"

namespace curio {

// Lets the dialogs that open by themselves out one at a time, level-ups first, while the player is on the map.
//
// "interface:window_queue_released" is the signal that nothing waits or shows any more, and "interface:window_showe"
// precedes each window that comes out.
class WindowQueue : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // A common message box gives its window as `type_common_wind`. Unlike a dialog it does not hold the queue up.
  void AddWindowToQueue(std::string_view window_name, WindowTriggers triggers, std::string_view type_common_wind = {});
  // Lets the next window out, if it may come.
  void ShowWindowFromQueue(std::string_view last_closed_window = {});

  // Windows that were opened directly do not count.
  bool IsWindowQueueReleased() const { return waiting_.empty() && !showing_; }
  // Empty when no queued window shows.
  std::string GetCurrentWindowName() const { return showing_ ? showing_->name : std::string(); }

  // Unfreezing lets nothing out: follow it with ShowWindowFromQueue.
  void FreezeWindowQueue(bool frozen) { frozen_ = frozen; }
  bool IsWindowQueueFreezed() const { return frozen_; }
  // There the queue holds back, so a dialog that the player asks for has to open directly.
  bool IsInSceneOrScreen() const;
  // False while the queue lets nothing out: in a scene or a full screen, or frozen.
  bool CanWindowQueueMove() const { return !frozen_ && !IsInSceneOrScreen(); }

 private:
  enum class Priority { kLevelUp, kAchievement, kOrdinary };

  struct WindowQueueEntry {
    std::string name;
    Priority type;
    WindowTriggers func;
    std::string type_common_wind;

    bool IsCommonBox() const { return !type_common_wind.empty(); }
    const std::string& window() const { return IsCommonBox() ? type_common_wind : name; }
  };

  void ShowFirst();
  void Log(std::string_view line) const;

  std::vector<WindowQueueEntry> waiting_;  // by priority, then by arrival
  std::optional<WindowQueueEntry> showing_;
  bool frozen_ = false;
};

}  // namespace curio
