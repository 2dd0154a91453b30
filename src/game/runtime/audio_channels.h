#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "game/runtime/component.h"

namespace curio {

// The main theme. While a seasonal event runs, that event's theme plays in its place.
inline constexpr std::string_view kMainMusic = "assets/content/audio/aud_music";

enum class AudioType { kMus, kVoc, kEnv };

struct PlayOptions {
  bool stop_others = false;
  bool loop = false;
};

enum class TraceLevel { kUnknown, kInfo, kMessage, kWarning, kError };

// `ld`: the music, voice and ambience channels, and a trace with levels. A channel remembers which tracks it started
// in this level, so that none is started twice; it does not learn when a track ends by itself.
class AudioChannels : public Component {
 public:
  using Component::Component;

  void PlayAudio(AudioType type, std::string_view path, PlayOptions options = {});
  // Loops an ambient track; `single` stops the others first.
  void PlayEnvTrack(std::string_view path, bool single = true);
  void PlayMusTrack(std::string_view name, PlayOptions options = {});
  void PlayVocTrack(std::string_view path_below_levels);

  void StopAudio(AudioType type, std::string_view path, Seconds fade = 0);
  void StopOneEnv(std::string_view path);
  void StopAllAudio(AudioType type, Seconds fade = 1);
  void StopAllMus();
  void StopAllVoc();
  void StopAllEnv();

  // The engine's volume channel for "mus", "voc", "env", "sfx" or "gamma".
  static std::optional<std::string_view> GetSoundType(std::string_view short_type);

  // Every level of the trace is off until it is enabled.
  void EnableLogTrace(TraceLevel level, bool enabled);
  void LogTrace(TraceLevel level, std::string_view text);
  void LogTrace(std::string_view text) { LogTrace(TraceLevel::kUnknown, text); }

 private:
  struct Track {
    std::string path;
    bool playing = false;
  };

  std::vector<Track>& TracksOf(AudioType type) { return audio_[static_cast<std::size_t>(type)]; }
  Track* FindTrack(AudioType type, std::string_view path);
  void Stop(AudioType type, Track& track, Seconds fade);
  std::string_view SeasonalMusic();

  std::array<std::vector<Track>, 3> audio_;
  std::array<bool, 5> logtrace_enabled_{};
};

}  // namespace curio
