#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/runtime/time_parts.h"

namespace curio {

// "btn_logic_<scene>_cooldown": counts a scene's cooldown down in rolling digits and sells its end. A tap anywhere else
// hides it.
class CooldownButton : public GameComponent {
 public:
  CooldownButton(Context& context, std::string_view scene);

  // Does nothing while the button's objects exist.
  void Build();
  void Show();
  void Hide(bool at_once);

 private:
  enum class State { kParked, kShown, kHiding };
  enum class Mode { kHours, kMinutes };

  Object Part(std::string_view prefix, std::string_view suffix = {}) const;
  bool IsTourney() const;
  int GetHoCooldownTimerPrice() const;

  void BuildVipDecoration();
  void ShowPrice();
  void HideAtNextTapOutside();
  void Park();
  void Buy();

  void HoCooldownTimerUpdate(bool at_once);
  void SetHoCooldownTimer(Seconds left, bool at_once);
  void HoCooldownTimerAnim(const TimeParts& time, bool at_once);
  std::string BackgroundInto(Mode mode) const;
  void RestIn(Mode mode);
  void ChangeInto(Mode mode);

  std::string scene_;
  std::string main_;
  State state_ = State::kParked;
  std::optional<Mode> mode_;
};

}  // namespace curio
