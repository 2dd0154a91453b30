#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.h"

namespace curio {

// Each has a volume of its own and plays several tracks at once. Nothing plays on `kGamma`: it is only a stored level.
enum class SoundChannel { kEffects, kSoundtrack, kVoice, kAmbience, kGamma };
inline constexpr std::size_t kSoundChannelCount = 5;

// One recording on disk and the sounds that it serves, each by the last step of its path.
struct SoundRecording {
  std::string file;
  std::vector<std::string> sounds;
};

// The machine's loudspeaker. Paths carry no extension, and a sound that does not exist is silent.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  virtual void Play(SoundChannel channel, std::string_view path, bool loop) = 0;
  // Stops every track of that path on the channel, fading it out over `fade` seconds.
  virtual void Stop(SoundChannel channel, std::string_view path, double fade) = 0;
  // From 0 to 1; also for the tracks that are playing.
  virtual void SetVolume(SoundChannel channel, double volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// What the game plays, and the player's volumes. It outlives a level switch.
class Sound {
 public:
  // `output` is null on a machine without sound.
  explicit Sound(SoundOutput* output);
  // Stops the loops, since the output outlives the run.
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool HasOutput() const { return output_ != nullptr; }

  void PlayEffect(std::string_view path) { Play(SoundChannel::kEffects, path); }
  // A loop that is playing already just goes on.
  void Play(SoundChannel channel, std::string_view path, bool loop = false);
  void Stop(SoundChannel channel, std::string_view path, double fade = 0);
  bool IsLooping(SoundChannel channel, std::string_view path) const;

  // From 0 to 1.
  double Volume(SoundChannel channel) const { return volumes_[static_cast<std::size_t>(channel)]; }
  void SetVolume(SoundChannel channel, double volume);

  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  SoundOutput* output_;
  std::array<double, kSoundChannelCount> volumes_{};
  std::vector<std::pair<SoundChannel, std::string>> loops_;
  bool paused_ = false;
};

}  // namespace curio
