/*
 * Shows the time and the draw calls by two timers that start themselves again each time they run
 * out, until Stop breaks both chains.
 */
#include "game/devtools/cheat_meters.h"

#include <cstdio>

#include "engine/clock.h"
#include "engine/device.h"

namespace curio::devtools {
namespace {

constexpr Seconds kClockStep = 1;
constexpr Seconds kDrawCallStep = 0.3;

// "09-03-2026 07:05:00"
std::string DayAndTime(const CalendarTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", time.day, time.month, time.year, time.hour,
                time.minute, time.second);
  return text;
}

}  // namespace

void CheatMeters::Start() {
  Find("tmr_cheater_timer_date").SetActive(true).StartTimer(kClockStep, [this] { ShowTime(); });
  StartDrawCalls();
}

void CheatMeters::Stop() {
  Find("tmr_cheater_timer_date").SetActive(false).StopTimer();
  // The end action is emptied as well, so nothing is left to restart the count; the next Start
  // sets it again.
  Find("tmr_cheater_draw_call").StopTimer().SetEndAction({});
}

void CheatMeters::ShowTime() {
  Find("txt_cheater_timer_date").SetRawText(DayAndTime(clock().Gmt()));
  // Restarted without an action, so it relies on the one given in Start.
  Find("tmr_cheater_timer_date").StartTimer(kClockStep);
}

void CheatMeters::StartDrawCalls() {
  Find("tmr_cheater_draw_call").StartTimer(kDrawCallStep, [this] { StartDrawCalls(); });
  ShowDrawCalls();
}

void CheatMeters::ShowDrawCalls() {
  const int count = device().draw_calls().value_or(0);
  if (count > most_draw_calls_) {
    // The clean button is wired at the first count above 0, and once more after each clean.
    if (most_draw_calls_ == 0)
      Find("btn_cheater_draw_call_clean").SetHandler(Trigger::kPress, [this] { most_draw_calls_ = 0; });
    most_draw_calls_ = count;
  }
  Find("txt_cheater_draw_call").SetRawText(Concat("DC:", count, "  DC max:", most_draw_calls_));
}

}  // namespace curio::devtools
