/*
 * Plays and stops tracks by type on the engine's sound channels and writes a trace filtered by
 * level. The play calls end in PlayAudio, which consults the list of tracks kept for the type; the
 * stop calls end in Stop, which tells the engine and clears the playing flag. Entries stay in the
 * list after a stop and are used again by the next play of that path.
 */
#include "game/runtime/audio_channels.h"

#include <algorithm>

#include "engine/sound.h"
#include "engine/trace.h"
#include "game/ports/database.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

constexpr Seconds kChannelFade = 0.5;

// Indexed by TraceLevel, so the order has to match the enum's.
constexpr std::string_view kTraceTags[] = {"[ LD.UNKNOWN ]", "[ LD.INFO ]   ", "[ LD.MESSAGE ]", "[ LD.WARNING ]",
                                           "[ LD.ERROR ]  "};

SoundChannel PlayerOf(AudioType type) {
  if (type == AudioType::kMus) return SoundChannel::kSoundtrack;
  return type == AudioType::kVoc ? SoundChannel::kVoice : SoundChannel::kAmbience;
}

}  // namespace

void AudioChannels::PlayAudio(AudioType type, std::string_view path, PlayOptions options) {
  // Swapped before the lookup, so that the file really played is the one remembered: during
  // "halloween" the entry carries that theme's path.
  if (path == kMainMusic) path = SeasonalMusic();
  Track* track = FindTrack(type, path);
  // A track still marked as playing ends the call here, before stop_others is looked at, so the
  // others play on.
  if (track && track->playing) return;

  if (options.stop_others) StopAllAudio(type, kChannelFade);
  // Adding may move the vector's tracks, so the pointer is taken from the new element.
  // StopAllAudio above only changes flags and leaves a found track in place.
  if (!track) track = &TracksOf(type).emplace_back(Track{std::string(path)});
  track->playing = true;
  sound().Play(PlayerOf(type), path, options.loop);
}

void AudioChannels::PlayEnvTrack(std::string_view path, bool single) {
  PlayAudio(AudioType::kEnv, path, {.stop_others = single, .loop = true});
}

void AudioChannels::PlayMusTrack(std::string_view name, PlayOptions options) {
  PlayAudio(AudioType::kMus, Concat("assets/content/levels/common/ad/ad_", name, "_mus"), options);
}

void AudioChannels::PlayVocTrack(std::string_view path_below_levels) {
  PlayAudio(AudioType::kVoc, Concat("assets/content/levels/", path_below_levels), {.stop_others = true});
}

void AudioChannels::StopAudio(AudioType type, std::string_view path, Seconds fade) {
  Track* track = FindTrack(type, path);
  if (track && track->playing) Stop(type, *track, fade);
}

void AudioChannels::StopOneEnv(std::string_view path) {
  // Unlike StopAudio, this sends the stop even when the track is no longer marked as playing.
  if (Track* track = FindTrack(AudioType::kEnv, path)) Stop(AudioType::kEnv, *track, kChannelFade);
}

void AudioChannels::StopAllAudio(AudioType type, Seconds fade) {
  for (Track& track : TracksOf(type)) {
    if (track.playing) Stop(type, track, fade);
  }
}

void AudioChannels::StopAllMus() { StopAllAudio(AudioType::kMus, kChannelFade); }
void AudioChannels::StopAllVoc() { StopAllAudio(AudioType::kVoc, kChannelFade); }
void AudioChannels::StopAllEnv() { StopAllAudio(AudioType::kEnv, kChannelFade); }

std::optional<std::string_view> AudioChannels::GetSoundType(std::string_view short_type) {
  if (short_type == "mus") return "soundtrack";
  if (short_type == "voc") return "voice";
  for (const std::string_view same : {"env", "sfx", "gamma"}) {
    if (short_type == same) return same;
  }
  return std::nullopt;
}

void AudioChannels::EnableLogTrace(TraceLevel level, bool enabled) {
  logtrace_enabled_[static_cast<std::size_t>(level)] = enabled;
}

void AudioChannels::LogTrace(TraceLevel level, std::string_view text) {
  const auto index = static_cast<std::size_t>(level);
  if (logtrace_enabled_[index]) trace().Write(Concat(kTraceTags[index], " || ", text));
}

// The pointer holds only until the next track is added to that type's list.
AudioChannels::Track* AudioChannels::FindTrack(AudioType type, std::string_view path) {
  std::vector<Track>& tracks = TracksOf(type);
  const auto found = std::ranges::find(tracks, path, &Track::path);
  return found == tracks.end() ? nullptr : &*found;
}

void AudioChannels::Stop(AudioType type, Track& track, Seconds fade) {
  sound().Stop(PlayerOf(type), track.path, fade);
  // Cleared at once, not after the fade, so PlayAudio will start the track again even while it
  // fades out.
  track.playing = false;
}

// Without a database module, an active event or a theme for that event, the main theme stays.
std::string_view AudioChannels::SeasonalMusic() {
  auto* database = modules().Find<DatabasePort>("database");
  const std::optional<std::string> event = database ? database->GetActiveEvent() : std::nullopt;
  if (event == "halloween") return "assets/content/audio/aud_halloween_mus";
  if (event == "christmas") return "assets/content/audio/aud_christmas_theme_mus";
  if (event == "spring") return "assets/content/audio/aud_spring_theme_mus";
  return kMainMusic;
}

}  // namespace curio
