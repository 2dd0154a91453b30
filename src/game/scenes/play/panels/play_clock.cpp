/*
 * Shows the time of a watch kept elsewhere, either the tournament's or the usual one. Show slides
 * the clock in at zero and starts the first refresh; from then on Refresh reads the watch, sets
 * the digits and arms the timer for the next reading. Crossing an hour changes the background and
 * slides the digits to their new places.
 */
#include "game/scenes/play/panels/play_clock.h"

#include <cmath>

#include "engine/time_events.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/digit_strips.h"

namespace curio::scenes {
namespace {
constexpr double kHiddenBeyond = 350;
constexpr Seconds kRefreshPeriod = 1.0;
constexpr Seconds kLayoutChangeTime = 0.25;
constexpr Seconds kHour = 3600;
constexpr Size kMinutesPlate{100, 42};
constexpr Size kHoursPlate{138, 42};

struct ClockLayout {
  double pause_x;
  double background_x;
  double decor_x;
};
constexpr ClockLayout kUsualLayout{-141, -217, -99};
constexpr ClockLayout kTourneyLayout{-87, -165, -80};

// The picture that plays on the way into a layout. Its first frame is the other layout at rest.
std::string_view ChangeInto(bool hours) {
  return hours ? "assets/content/interface/int_common_new/grd_timer_hour"
               : "assets/content/interface/int_common_new/grd_timer_minute";
}
}  // namespace

void PlayClock::Init() {
  hidden_ = false;
  previous_time_ = 0;
  root().SetX(HiddenX()).SetScale(cmn().GetInterfaceScale());
  taps().SetTapTrigger("btn_int_ho_timer_pause", [this] { play().PauseActivate(); });
  taps().SetTapTrigger("btn_int_ho_timer_exit", [this] { play().LeaveConfirm(); });
  taps().SetTapTrigger("btn_int_ho_timer_info", [this] {
    play().PauseActivate(true);
    Int<SceneOperations>().HoDlgInfoShow();
  });
}

void PlayClock::Show() {
  LayOut(play().IsCallTourney());
  hidden_ = false;
  root().SetShown(true);
  // Zero is drawn without rolling, and the timer armed by this call brings in the watch's real
  // time.
  Refresh(0, true);
  root().AnimateTo(Channel::kX, cmn().GetScreenSize().w, kSlideTime, Ease::kOut);
}

void PlayClock::Hide() {
  if (!std::exchange(hidden_, true)) root().AnimateTo(Channel::kX, HiddenX(), kSlideTime, Ease::kOut);
}

void PlayClock::SetTime(Seconds time) {
  // The timer goes first, since its next refresh would write the watch's time over this one.
  Find("tmr_int_ho_timer").StopTimer();
  PlaceDigits(GetTimeFromSec(time), true);
}

Object PlayClock::Glyphs(std::string_view digit) const { return Find(Concat("txt_int_ho_timer_", digit)); }

// On a screen 1000 wide at interface scale 1.5 this is 1000 + 525 = 1525.
double PlayClock::HiddenX() const { return cmn().GetScreenSize().w + kHiddenBeyond * cmn().GetInterfaceScale(); }

void PlayClock::LayOut(bool tourney) const {
  const ClockLayout& places = tourney ? kTourneyLayout : kUsualLayout;
  Find("btn_int_ho_timer_info").SetShown(!tourney);
  Find("btn_int_ho_timer_pause").SetX(places.pause_x);
  Find("grd_int_ho_timer").SetX(places.background_x);
  Find("spr_int_ho_timer_decor_accession_3").SetX(places.decor_x);
}

void PlayClock::Refresh(std::optional<Seconds> given, bool instant) {
  const std::optional<Seconds> watch =
      time_events().WatchTime(play().IsCallTourney() ? "tournamentho_timer" : "ho_timer");
  // The timer is not armed again on this path, so the refreshing ends once the watch is gone.
  if (!watch) return;
  const Seconds time = given.value_or(*watch);
  // Rounding up brings the hour layout in slightly early: 3599.2 already counts as 3600.
  SetHoursShown(std::ceil(time) >= kHour, instant);

  // Digits roll only between neighbouring seconds, in either direction. From 12.9 to 13.1 is one
  // step; from 12 to 15 is not, and the digits are set at once.
  const bool one_step = std::abs(std::floor(time) - std::floor(previous_time_)) == 1;
  PlaceDigits(GetTimeFromSec(time), instant || !one_step);
  previous_time_ = time;
  Find("tmr_int_ho_timer").StartTimer(kRefreshPeriod, [this] { Refresh(std::nullopt, false); });
}

void PlayClock::SetHoursShown(bool hours, bool instant) {
  Glyphs("h1").SetVisible(hours);
  Glyphs("h2").SetVisible(hours);
  const bool changed = std::exchange(hours_shown_, hours) != hours;
  const Object background = Find("grd_int_ho_timer").SetSize(hours ? kHoursPlate : kMinutesPlate);
  // At rest the background holds the first frame of the opposite change, so the next one can start
  // from what is on show. With hours shown, that is the minute picture.
  const auto rest = [background, hours] { background.SetResource(ChangeInto(!hours)).SetFrame(0); };
  if (instant) return rest();
  if (!changed) return;

  background.SetResource(ChangeInto(hours)).PlayClip("reshape", rest);
  // On gaining hours, the hour digits come out of the minutes' places and fade in. On losing them,
  // the minute digits slide over from the hours' places without a fade.
  SlideGlyphs(hours ? "h1" : "m1", hours ? "m1" : "h1", hours);
  SlideGlyphs(hours ? "h2" : "m2", hours ? "m2" : "h2", hours);
}

void PlayClock::SlideGlyphs(std::string_view digit, std::string_view from, bool fade) const {
  const Object glyphs = Glyphs(digit);
  glyphs.Animate(Channel::kX, {{0, Glyphs(from).x()}, {kLayoutChangeTime, Ease::kInOut, glyphs.x()}});
  if (fade) glyphs.Animate(Channel::kAlpha, {{0, 0.0}, {kLayoutChangeTime, Ease::kInOut, 1.0}});
}

void PlayClock::PlaceDigits(const TimeParts& time, bool instant) const {
  const auto strip = [this](std::string_view digit) { return Find(Concat("obj_int_ho_timer_", digit)); };
  DigitStrips{strip, Glyphs("h1").style().size}.CountUp(time, instant);
}

}  // namespace curio::scenes
