/*
 * Passes sound commands to an output, if there is one, and keeps its own record of loops, volumes
 * and the pause. That state therefore reads and snapshots alike on a machine without sound.
 */
#include "engine/sound.h"

#include <algorithm>

namespace curio {
namespace {

struct ChannelInfo {
  SoundChannel channel;
  std::string_view name;
  double default_volume;
};

// The names are the keys in snapshots: after a rename, an older snapshot would give that channel
// its default volume.
constexpr std::array<ChannelInfo, kSoundChannelCount> kChannels{{
    {SoundChannel::kEffects, "sfx", 0.8},
    {SoundChannel::kSoundtrack, "soundtrack", 0.6},
    {SoundChannel::kVoice, "voice", 0.8},
    {SoundChannel::kAmbience, "env", 0.8},
    {SoundChannel::kGamma, "gamma", 0.5},
}};

}  // namespace

// An empty snapshot has none of the names, so each channel takes its default, which also reaches
// the output.
Sound::Sound(SoundOutput* output) : output_(output) { Restore({}); }

Sound::~Sound() {
  if (!output_) return;
  // Only loops are recorded, so a sound played once is not stopped here. The pause is lifted too,
  // as it would otherwise stay on in the output.
  for (const auto& [channel, path] : loops_) output_->Stop(channel, path, 0);
  SetPaused(false);
}

void Sound::Play(SoundChannel channel, std::string_view path, bool loop) {
  if (loop && IsLooping(channel, path)) return;
  if (loop) loops_.emplace_back(channel, path);
  if (output_) output_->Play(channel, path, loop);
}

void Sound::Stop(SoundChannel channel, std::string_view path, double fade) {
  std::erase(loops_, std::pair(channel, std::string(path)));
  if (output_) output_->Stop(channel, path, fade);
}

bool Sound::IsLooping(SoundChannel channel, std::string_view path) const {
  return std::ranges::count(loops_, std::pair(channel, std::string(path))) > 0;
}

void Sound::SetVolume(SoundChannel channel, double volume) {
  // Clamped before it is stored, so the output and the snapshots get the same value from 0 to 1.
  volumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0, 1.0);
  if (output_) output_->SetVolume(channel, Volume(channel));
}

void Sound::SetPaused(bool paused) {
  // The exchange stores the new state and yields the old one, so the output hears only of changes.
  if (std::exchange(paused_, paused) != paused && output_) output_->SetPaused(paused);
}

Value Sound::Snapshot() const {
  Record volumes;
  for (const ChannelInfo& info : kChannels) volumes.Set(info.name, Volume(info.channel));
  return volumes;
}

void Sound::Restore(const Value& snapshot) {
  for (const ChannelInfo& info : kChannels) SetVolume(info.channel, snapshot[info.name].Number(info.default_volume));
}

}  // namespace curio
