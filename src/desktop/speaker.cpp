/*
 * Plays sounds on a fixed set of mixer tracks. `Open` starts the audio device, and the constructor
 * then loads the recordings and maps the sounds' names to them. `Play` lets a track that already
 * plays the recording stand in where it can, or else takes a free one and notes in `tracks_` what
 * it was given; `Stop` and `SetVolume` find their tracks by these notes.
 */
#include "desktop/speaker.h"

#include <cmath>

namespace curio::desktop {
namespace {

constexpr int kSampleRate = 22050;  // That of the recordings.
constexpr int kBufferSamples = 512;
constexpr int kEveryTrack = -1;
constexpr int kForever = -1;
// Starts of one recording that are closer together than this would only add up to a bang.
constexpr std::uint64_t kLeastGapMilliseconds = 50;

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(const std::vector<SoundRecording>& recordings) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<Speaker>(new Speaker(recordings));
}

Speaker::Speaker(const std::vector<SoundRecording>& recordings) {
  volumes_.fill(1);
  Mix_AllocateChannels(kTrackCount);
  for (const SoundRecording& listed : recordings) {
    auto& recording = recordings_[listed.file];
    if (!recording) recording.reset(Mix_LoadWAV(listed.file.c_str()));
    if (!recording) continue;
    for (const std::string& sound : listed.sounds) sounds_[sound] = recording.get();
  }
}

Speaker::~Speaker() {
  // The recordings must be freed while the mixer is still open; left to the members' own
  // destruction, they would go after it.
  recordings_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(SoundChannel channel, std::string_view path, bool loop) {
  // Only the part after the last slash is looked up. Without a slash `rfind` gives npos, and npos
  // + 1 is 0, so the whole path is taken.
  const auto sound = sounds_.find(path.substr(path.rfind('/') + 1));
  // While paused, a single sound is dropped, but a loop is set up and held, to be heard on
  // resuming.
  if (sound == sounds_.end() || (paused_ && !loop)) return;
  const Track wanted{channel, std::string(path), loop, SDL_GetTicks64()};
  if (JoinPlaying(sound->second, wanted)) return;
  const int free = Mix_GroupAvailable(kEveryTrack);
  if (free < 0) return;
  tracks_[free] = wanted;
  Mix_Volume(free, MixerVolume(channel));
  Mix_PlayChannel(free, sound->second, loop ? kForever : 0);
  if (paused_) Mix_Pause(free);
}

// Several sounds share a recording. Where a second copy of it would sound wrong, the one that plays stands for both.
bool Speaker::JoinPlaying(const Mix_Chunk* recording, const Track& wanted) {
  for (int i = 0; i < kTrackCount; ++i) {
    Track& track = tracks_[i];
    if (!Mix_Playing(i) || Mix_FadingChannel(i) == MIX_FADING_OUT || Mix_GetChunk(i) != recording) continue;
    if (track.channel != wanted.channel || track.loops != wanted.loops) continue;
    // A start at 1030 ms joins one of 1000. `started` stays 1000, so the next at 1060 is not
    // joined to it.
    if (track.loops || wanted.started - track.started < kLeastGapMilliseconds) {
      track.path = wanted.path;
      return true;
    }
  }
  return false;
}

void Speaker::Stop(SoundChannel channel, std::string_view path, double fade) {
  const auto milliseconds = static_cast<int>(fade * 1000);
  for (int i = 0; i < kTrackCount; ++i) {
    if (tracks_[i].channel != channel || tracks_[i].path != path) continue;
    // The mixer declines to fade a track that is muted or fading already.
    if (milliseconds <= 0 || Mix_FadeOutChannel(i, milliseconds) == 0) Mix_HaltChannel(i);
  }
}

void Speaker::SetVolume(SoundChannel channel, double volume) {
  volumes_[static_cast<std::size_t>(channel)] = volume;
  for (int i = 0; i < kTrackCount; ++i) {
    if (tracks_[i].channel == channel) Mix_Volume(i, MixerVolume(channel));
  }
}

void Speaker::SetPaused(bool paused) {
  paused_ = paused;
  paused ? Mix_Pause(kEveryTrack) : Mix_Resume(kEveryTrack);
}

int Speaker::MixerVolume(SoundChannel channel) const {
  // Half volume gives 64 of the mixer's 128.
  return static_cast<int>(std::lround(volumes_[static_cast<std::size_t>(channel)] * MIX_MAX_VOLUME));
}

}  // namespace curio::desktop
