/*
 * Turns taps and drags on a track into the volume of one or two sound channels. The width of the
 * fill's crop is both the picture and the value that the step buttons start from: a value from 0
 * to 150, plus 1. The engine gets the value divided by 150. Steps and pointer moves pass through
 * SlideTo, which clamps and animates, while Refresh and the mute button draw at once. On a phone,
 * a press starts a timer that follows the finger until the release.
 */
#include "game/settings/volume_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ui/taps.h"

namespace curio::settings {
namespace {

// A slider's value is the length of its fill, from 0 to this.
constexpr double kFullValue = 150;
constexpr double kStep = 10;
// The value before muting is not remembered: unmuting sets 110 / 150, a volume of about 0.73.
constexpr double kUnmutedValue = 110;
constexpr double kEmptyFillWidth = 1;
constexpr Seconds kSlideTime = 0.2;
constexpr Seconds kFollowPeriod = 0.03;
constexpr std::string_view kFollowTimer = "tmr_int_dialog_settings_mid_check_sound";

// To the nearest step, halves upwards.
double CorrectRounding(double value) { return std::floor(value / kStep + 0.5) * kStep; }

}  // namespace

void VolumeSlider::Init() {
  taps().SetTapTrigger(Part("btn", "buttons_lessening"), [this] { StepBy(-kStep); });
  taps().SetTapTrigger(Part("btn", "buttons_increase"), [this] { StepBy(kStep); });
  taps().SetTapTrigger(Part("btn", "buttons_switch"), [this] { SwitchSound(); });
  const Object track = Part("btn", "scroll");
  taps().SetTapTrigger(track, [this] { ChangeSound(); });
  if (device().IsMobile()) track.SetHandler(Trigger::kPress, [this] { BeginFollowing(); });
}

void VolumeSlider::Refresh() const {
  const double volume = sound().Volume(channel_);
  // Only the picture is rounded: a volume of 0.5 is 75 and draws as 80, while the engine keeps
  // 0.5.
  Draw(CorrectRounding(volume * kFullValue));
  mute_mark().SetVisible(volume == 0);
}

Object VolumeSlider::Part(std::string_view prefix, std::string_view part) const {
  return Find(Concat(prefix, "_int_dialog_settings_mid_audio_", number_, '_', part));
}

void VolumeSlider::BeginFollowing() {
  FollowPointer();
  scene().input().WaitForRelease([this] {
    Find(kFollowTimer).StopTimer();
    // Plays the sound that VolumeSet holds back on a phone while the finger moves.
    ScrollPlaySound();
  });
}

void VolumeSlider::FollowPointer() {
  ChangeSound();
  Find(kFollowTimer).StartTimer(kFollowPeriod, [this] { FollowPointer(); });
}

// Measured in the fill's own space, which a phone scales.
void VolumeSlider::ChangeSound() {
  // Half the drawn width turns a distance from the middle into one from the left edge. With a
  // width of 150, x = -12 gives 63, which rounds to 60.
  const double from_left = fill().FromScreen(scene().input().pointer()).x + fill().DrawnWidth() / 2;
  SlideTo(CorrectRounding(from_left), Stepped::kNo);
}

void VolumeSlider::StepBy(double step) {
  // Takes the extra 1 off the drawn width before stepping: a width of 81 and a step of 10 give 90.
  // SlideTo clamps a step past either end.
  SlideTo(fill().crop().value_or(Rect()).w - kEmptyFillWidth + step, Stepped::kYes);
}

void VolumeSlider::SwitchSound() {
  const double value = sound().Volume(channel_) == 0 ? kUnmutedValue : 0;
  Draw(value);
  VolumeSet(value, Stepped::kYes);
}

void VolumeSlider::SlideTo(double value, Stepped stepped) {
  value = std::clamp(value, 0.0, kFullValue);
  fill().AnimateTo(Channel::kCropWidth, kEmptyFillWidth + value, kSlideTime);
  VolumeSet(value, stepped);
}

void VolumeSlider::Draw(double value) const { fill().Stop(Channel::kCropWidth).SetCropWidth(kEmptyFillWidth + value); }

void VolumeSlider::VolumeSet(double value, Stepped stepped) {
  sound().SetVolume(channel_, value / kFullValue);
  if (follower_) sound().SetVolume(*follower_, value / kFullValue);
  mute_mark().SetVisible(value == 0);
  // A finger on the track sets the volume many times a second, so it is heard at the release instead.
  if (value > 0 && (stepped == Stepped::kYes || !device().IsMobile())) ScrollPlaySound();
}

void VolumeSlider::ScrollPlaySound() const { sound().Play(channel_, "assets/content/audio/aud_create_item"); }

}  // namespace curio::settings
