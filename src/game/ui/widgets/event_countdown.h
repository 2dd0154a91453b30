#pragma once

#include <optional>
#include <string>

#include "game/ports/overlays.h"
#include "game/ui/access.h"

namespace curio {

// The objects of one event countdown in its dialog's layout.
struct EventCountdownParts {
  std::string clock;      // the hours, minutes and seconds are built under it
  std::string days;       // the group of the day digits
  std::string days_lead;  // the text of all day digits but the last
  std::string days_last;
  std::string timer;         // the dialog's one-second timer
  TimerPlacement placement;  // of the hours, minutes and seconds in the clock
  // The tick that finds no more seconds left than this ends the countdown.
  Seconds last_second = 0;
};

// The countdown to the end of a timed event: whole days in two digits from 48 hours left upwards, the rolling hours,
// minutes and seconds below that. It ticks once a second while it runs.
class EventCountdown : public UiComponent {
 public:
  static constexpr Seconds kDaysFrom = 48 * 3600;

  EventCountdown(Context& context, EventCountdownParts parts);

  // Ticks at once, with the digits set without rolling. `remaining` is asked at every tick; `at_end` runs once the
  // time is up, after the countdown has stopped.
  void Start(Callback<Seconds()> remaining, Action at_end);
  // One tick out of turn, with the digits set at once.
  void Tick() { Update(/*instant=*/true); }
  // Stops the timer and hides the display.
  void Stop();

 private:
  enum class Mode { kDays, kHours };

  void Update(bool instant);
  void ShowMode(Mode mode);
  void HideMode(Mode mode);
  void SetDays(Seconds left);

  EventCountdownParts parts_;
  Callback<Seconds()> remaining_;
  Action at_end_;
  std::optional<Mode> mode_;
};

}  // namespace curio
