/*
 * Opens the speaker on a chosen SDL audio driver and checks through SDL_mixer's own channel counts
 * and volumes what it plays, mutes and stops.
 */
#include "desktop/speaker.h"

#include <gtest/gtest.h>

#include "storage/content_pack.h"

namespace curio::desktop {
namespace {

constexpr char kMusic[] = "assets/content/audio/aud_music";
constexpr char kSpringMusic[] = "assets/content/audio/aud_spring_theme_mus";

std::unique_ptr<Speaker> OpenWith(const char* driver) {
  // The 1 overwrites a driver already set in the environment.
  SDL_setenv("SDL_AUDIODRIVER", driver, 1);
  const Owned<char, SDL_free> beside_program(SDL_GetBasePath());
  // SDL ends the base path with a separator, so none is added.
  storage::ContentPack pack(std::string(beside_program.get()) + "assets");
  return Speaker::Open(pack.Recordings());
}

int TracksPlaying() { return Mix_Playing(-1); }

TEST(SpeakerTest, IsAbsentWithoutADevice) { EXPECT_EQ(OpenWith("absent"), nullptr); }

TEST(SpeakerTest, PlaysByPathAndNeverDoublesTheMusic) {
  const auto speaker = OpenWith("dummy");
  ASSERT_NE(speaker, nullptr);
  speaker->Play(SoundChannel::kEffects, "assets/content/audio/aud_unheard_of", true);
  EXPECT_EQ(TracksPlaying(), 0);

  speaker->Play(SoundChannel::kSoundtrack, kMusic, true);
  speaker->Play(SoundChannel::kSoundtrack, kSpringMusic, true);
  EXPECT_EQ(TracksPlaying(), 1);
  speaker->Play(SoundChannel::kEffects, "assets/content/audio/aud_pointsup", true);
  speaker->SetVolume(SoundChannel::kSoundtrack, 0);
  // A volume of -1 only asks, changing nothing.
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);

  // The spring theme has taken this music's place, so stopping the old path leaves the theme and
  // the effect: 2.
  speaker->Stop(SoundChannel::kSoundtrack, kMusic, 0);
  EXPECT_EQ(TracksPlaying(), 2);
  speaker->Stop(SoundChannel::kSoundtrack, kSpringMusic, 5);
  EXPECT_EQ(TracksPlaying(), 1) << "a muted track has nothing to fade";
}

}  // namespace
}  // namespace curio::desktop
