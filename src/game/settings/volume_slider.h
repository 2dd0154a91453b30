#pragma once

#include <optional>
#include <string_view>

#include "engine/sound.h"
#include "game/ui/access.h"

namespace curio::settings {

// One volume of the settings dialog: a track with minus, plus and mute buttons. The engine keeps the volume.
class VolumeSlider : public UiComponent {
 public:
  // `number` stands in the names of its objects. `follower` is kept at the same volume as `channel`.
  VolumeSlider(Context& context, int number, SoundChannel channel, std::optional<SoundChannel> follower = {})
      : UiComponent(context), number_(number), channel_(channel), follower_(follower) {}

  void Init();
  // Draws the engine's volume.
  void Refresh() const;

 private:
  enum class Stepped : bool { kNo, kYes };

  Object Part(std::string_view prefix, std::string_view part) const;
  Object fill() const { return Part("spr", "scroll_active"); }
  Object mute_mark() const { return Part("spr", "buttons_switch_active"); }

  void BeginFollowing();
  void FollowPointer();
  void ChangeSound();
  void StepBy(double step);
  void SwitchSound();
  void SlideTo(double value, Stepped stepped);
  void Draw(double value) const;
  void VolumeSet(double value, Stepped stepped);
  void ScrollPlaySound() const;

  int number_;
  SoundChannel channel_;
  std::optional<SoundChannel> follower_;
};

}  // namespace curio::settings
