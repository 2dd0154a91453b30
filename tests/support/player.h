#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/callback.h"
#include "base/geometry.h"

namespace curio {
class Game;
class Input;
}  // namespace curio

namespace curio::test {

inline constexpr Seconds kFrame = 1.0 / 60;

// Plays a game as a person would: through the real hit test, on a virtual clock. Aiming at an object that is missing,
// covered, switched off or off the screen fails the test.
class Player {
 public:
  // `game` answers the game in hand, which a test may replace.
  explicit Player(Callback<Game*()> game) : game_(std::move(game)) {}

  // The time between two frames, `kFrame` unless told: a game that runs at another frame rate.
  void SetFrame(Seconds frame) { frame_ = frame; }
  Seconds frame() const { return frame_; }

  // In steps of a frame unless told.
  void Wait(Seconds time, Seconds step = 0);
  // False if the time ran out first.
  [[nodiscard]] bool WaitUntil(const Callback<bool()>& condition, Seconds limit = 10, Seconds step = 0);

  // A point on the screen where a press would reach the object, or a part of it, or the button that it is part of.
  std::optional<Vec2> PointOn(std::string_view object) const;
  bool CanTap(std::string_view object) const { return PointOn(object).has_value(); }

  // A press, a release, and a moment for the tap lock to pass. Answers whether the object could be reached.
  bool Tap(std::string_view object);
  // First waits for the object to take taps, as after a slide or a zoom.
  bool TapWhenReady(std::string_view object, Seconds limit = 10);
  void TapAt(Vec2 point);
  // Rests the mouse on the object.
  void Hover(std::string_view object);
  void Hold(std::string_view object, Seconds time);
  void Press(std::string_view object);
  void Release();

  // Onto the middle of the target, which need not take input.
  void Drag(std::string_view object, std::string_view target);
  void DragBy(std::string_view object, Vec2 offset);
  void DragAlong(Vec2 from, Vec2 to);

  // Runs before each press, as the player looks at the screen before pressing; it must press nothing itself.
  void LookBeforePressing(std::function<void()> look) { look_ = std::move(look); }

  void Type(std::string_view text);
  void PressEnter();
  void PressBack();

 private:
  Input& input() const;
  std::optional<Vec2> Aim(std::string_view object) const;
  void PressAt(Vec2 point);

  Callback<Game*()> game_;
  std::function<void()> look_;
  Seconds frame_ = kFrame;
};

}  // namespace curio::test
