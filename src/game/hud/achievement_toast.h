#pragma once

#include <optional>
#include <string>

#include "game/runtime/module.h"

namespace curio::hud {

// "int_achievement": names an achievement that has reached a new stage. After a moment it leaves at the player's next
// press, anywhere on the screen; that press still goes to what the player aimed it at.
class AchievementToast : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  void AchievementShow(const std::string& achievement, std::optional<Seconds> hold_end, const Action& on_tap);
  void Show(const std::string& achievement, Seconds hold_end, const Action& on_tap);
  void Hide(const Action& done);
  void AwaitPress();
  void OnPress();
  // Shows asked for while frozen are made at the release.
  void Freeze(bool frozen);
  void DisableFreeze();

  Action on_tap_;  // runs in place of the hide
  bool hidden_ = true;
  int await_ = 0;  // counts the waits for a press, so that only the latest one counts
  bool frozen_ = false;
};

}  // namespace curio::hud
