/*
 * Update is one tick: it asks for the time left, picks days or clock, draws it and sets the timer
 * for the next tick, until the time is up. The mode on display is kept between ticks, so that a
 * change of mode or a stop hides the right group.
 */
#include "game/ui/widgets/event_countdown.h"

#include <utility>

#include "base/text.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {
constexpr Seconds kPeriod = 1;
}  // namespace

EventCountdown::EventCountdown(Context& context, EventCountdownParts parts)
    : UiComponent(context), parts_(std::move(parts)) {}

void EventCountdown::Start(Callback<Seconds()> remaining, Action at_end) {
  remaining_ = std::move(remaining);
  at_end_ = std::move(at_end);
  Update(/*instant=*/true);
}

void EventCountdown::Update(bool instant) {
  // Without a `remaining` callback the time left counts as 0.
  const Seconds left = remaining_ ? remaining_() : 0;
  if (left <= parts_.last_second) {
    // Stopping comes before the callback, so a countdown that `at_end` starts anew is not stopped
    // again here.
    Stop();
    at_end_();
    return;
  }
  const Mode mode = left < kDaysFrom ? Mode::kHours : Mode::kDays;
  // At 172800 seconds left the days show; at 172799 they are hidden and the clock takes over.
  if (mode_ && *mode_ != mode) HideMode(*mode_);
  mode_ = mode;
  ShowMode(mode);
  if (mode == Mode::kDays) {
    SetDays(left);
  } else {
    Int<OverlayOperations>().TimerSet(parts_.clock, left, instant);
  }
  Find(parts_.timer).SetActive(true).StartTimer(kPeriod, [this] { Update(/*instant=*/false); });
}

void EventCountdown::ShowMode(Mode mode) {
  if (mode == Mode::kDays) {
    Find(parts_.days).SetActive(true).SetVisible(true);
  } else {
    Int<OverlayOperations>().TimerShow(parts_.clock, parts_.placement, std::nullopt);
  }
}

void EventCountdown::HideMode(Mode mode) {
  if (mode == Mode::kDays) {
    Find(parts_.days).SetActive(false).SetVisible(false);
  } else {
    Int<OverlayOperations>().TimerHide(parts_.clock, /*with_anim=*/false);
  }
}

void EventCountdown::SetDays(Seconds left) {
  const int days = cmn().TimestampToTable(left)["tm_yday"].Int();
  // 7 becomes "07", split into "0" and "7"; 123 splits into "12" and "3".
  const std::string digits = days < 10 ? Concat("0", days) : std::to_string(days);
  Find(parts_.days_lead).SetText(digits.substr(0, digits.size() - 1));
  Find(parts_.days_last).SetText(digits.substr(digits.size() - 1));
}

void EventCountdown::Stop() {
  Find(parts_.timer).StopTimer().SetActive(false);
  if (mode_) HideMode(*mode_);
  mode_.reset();
}

}  // namespace curio
