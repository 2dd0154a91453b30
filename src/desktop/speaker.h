#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl.h"
#include "engine/sound.h"

namespace curio::desktop {

// Plays recordings, each for the sounds that it serves.
class Speaker final : public SoundOutput {
 public:
  // Null on a machine without a sound device.
  static std::unique_ptr<Speaker> Open(const std::vector<SoundRecording>& recordings);
  ~Speaker() override;

  void Play(SoundChannel channel, std::string_view path, bool loop) override;
  void Stop(SoundChannel channel, std::string_view path, double fade) override;
  void SetVolume(SoundChannel channel, double volume) override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kTrackCount = 24;

  // What one of the mixer's tracks was last given.
  struct Track {
    SoundChannel channel = SoundChannel::kEffects;
    std::string path;
    bool loops = false;
    std::uint64_t started = 0;
  };

  explicit Speaker(const std::vector<SoundRecording>& recordings);
  bool JoinPlaying(const Mix_Chunk* recording, const Track& wanted);
  int MixerVolume(SoundChannel channel) const;

  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> recordings_;
  std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
  std::array<Track, kTrackCount> tracks_;
  std::array<double, kSoundChannelCount> volumes_;
  bool paused_ = false;
};

}  // namespace curio::desktop
