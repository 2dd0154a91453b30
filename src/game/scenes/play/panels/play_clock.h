#pragma once

#include <optional>
#include <string_view>

#include "game/runtime/time_parts.h"
#include "game/scenes/play/access.h"

namespace curio::scenes {

// "int_ho_timer": shows the core's watch of the play in rolling digits, beside the pause, info and leave buttons.
class PlayClock : public PlayModule {
 public:
  using PlayModule::PlayModule;

  void Init() override;
  void Show();
  void Hide();
  // Stops the clock at that time.
  void SetTime(Seconds time);

 private:
  Object root() const { return Find("int_ho_timer"); }
  Object Glyphs(std::string_view digit) const;
  double HiddenX() const;
  void LayOut(bool tourney) const;
  // Without a time it reads the watch.
  void Refresh(std::optional<Seconds> given, bool instant);
  void SetHoursShown(bool hours, bool instant);
  void SlideGlyphs(std::string_view digit, std::string_view from, bool fade) const;
  void PlaceDigits(const TimeParts& time, bool instant) const;

  bool hidden_ = false;
  bool hours_shown_ = false;
  Seconds previous_time_ = 0;
};

}  // namespace curio::scenes
