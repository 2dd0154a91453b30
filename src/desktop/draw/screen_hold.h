#pragma once

#include <chrono>
#include <optional>

namespace curio::desktop {

// A screen is shown only with its backdrop, the picture that fills the window behind a room, a scene or a card: a
// frame that lays its backdrop blank, as it is still being drawn, would show the screen's pieces on black, and what a
// scene hides laid bare. Such frames are held back, so that the window keeps the one that it shows, for a while at
// most, past which the screen is shown as it stands.
class ScreenHold {
 public:
  explicit ScreenHold(std::chrono::nanoseconds longest) : longest_(longest) {}

  // Notes whether the frame just painted lays its backdrop blank, and answers whether it is to be held back.
  bool Note(bool backdrop_blank, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) {
    if (!backdrop_blank) {
      since_.reset();
      return false;
    }
    if (!since_) since_ = now;
    return now - *since_ < longest_;
  }

 private:
  std::chrono::nanoseconds longest_;
  // Since when the frames have laid their backdrop blank.
  std::optional<std::chrono::steady_clock::time_point> since_;
};

}  // namespace curio::desktop
