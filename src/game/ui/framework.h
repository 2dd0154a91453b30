#pragma once

#include <string>
#include <string_view>

#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

// Starts the interface framework in each level, and holds the small services that belong to none of its parts.
class Framework : public UiComponent {
 public:
  // The parent of timers that are to pause with the level.
  static constexpr std::string_view kTimerHost = "cmn_timers";

  using UiComponent::UiComponent;

  // Runs while the common runtime is still being built, so nothing in it may use `cmn`, the bus or the screen's size.
  void Init();

  // "LandscapeLeft" or "LandscapeRight". Only the developer panel changes it.
  const std::string& orientation() const { return orientation_; }
  void SetOrientation(std::string_view orientation) { orientation_ = orientation; }
  // What layouts keep clear of on an iPhone X: the notch, whatever the device reports, and the home bar.
  Size GetPhoneX_monobrov() const { return {400, 132}; }
  Size GetPhoneX_btnBack() const;
  bool IsRoundedCornerOffset() const { return true; }
  Vec2 GetRoundedCornerOffset() const { return {20, 10}; }

  // Has the core fly `object` to `target`; `end` runs on arrival.
  void StdFlyAnimation(ObjectName object, ObjectName target, Action end, Seconds reduced_time = 0);
  // For a room's hidden animations: every other time, a remark on the room shows in the bottom banner a second later.
  void HiddenAnimsShowBBt(std::string_view room);
  // Switches every control but the video overlay.
  void InterfaceSetVisible(bool visible);
  bool IntersectionCursor(ObjectName target);
  void AchievementChangeValue(std::string_view name, int count);

 private:
  void PublishOperations();

  std::string orientation_ = "LandscapeLeft";
};

}  // namespace curio
