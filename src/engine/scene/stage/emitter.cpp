/*
 * Simulates one particle system on the CPU and turns it into sprites to draw. The constructor
 * picks a fixed preset by the resource's name, and each Advance then ages and moves the particles,
 * drops the expired, emits new ones and rebuilds the sprite list from scratch. Draw and sprites()
 * therefore show the state of the last Advance.
 */
#include "engine/scene/stage/emitter.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/text.h"

namespace curio::stage {

struct ParticlePreset {
  std::string_view words;  // parted by blanks
  ParticleShape shape = ParticleShape::kStar;
  bool additive = true;
  double per_second = 0;
  int burst = 0;
  bool left_behind = false;  // stays on the screen where it was emitted
  Seconds life = 1;
  double radius = 0;
  double speed = 0;
  double gravity = 0;
  double size = 0;
  double alpha = 1;
  Color from{1, 0.78, 0.35};
  Color to{1, 0.97, 0.85};
};

namespace {

// The last one serves every other name.
constexpr ParticlePreset kPresets[] = {
    {.words = "trail tail fly",
     .per_second = 70,
     .left_behind = true,
     .life = 0.6,
     .radius = 10,
     .speed = 25,
     .gravity = 60,
     .size = 22},
    {.words = "burst explo splash complete click firework dropinv unlock",
     .burst = 36,
     .life = 0.9,
     .radius = 12,
     .speed = 170,
     .gravity = 120,
     .size = 28},
    {.words = "glow shine light",
     .shape = ParticleShape::kDot,
     .per_second = 7,
     .life = 1.6,
     .radius = 16,
     .speed = 6,
     .size = 100,
     .alpha = 0.22},
    {.words = "smoke fog dust",
     .shape = ParticleShape::kDot,
     .additive = false,
     .per_second = 8,
     .life = 2.4,
     .radius = 24,
     .speed = 12,
     .gravity = -14,
     .size = 90,
     .alpha = 0.25,
     .from = {0.55, 0.58, 0.68},
     .to = {0.8, 0.82, 0.88}},
    {.per_second = 12, .life = 1.1, .radius = 44, .speed = 10, .gravity = -12, .size = 22},
};

// Each particle's life, speed and size lie between this share of the preset's and all of it.
constexpr double kLeastShare = 0.5;
// Strength peaks at this share of a particle's life: it rises until then and falls for the rest.
constexpr double kFadeInShare = 0.2;
// A long frame must not release a cloud.
constexpr Seconds kLongestEmission = 0.1;

// Looks only at the part after the last slash; without one, rfind gives npos and adding 1 wraps to
// 0, so the whole name counts. Table order decides between several matches: "firework_trail" gets
// the trail preset. The result refers to the static table, so an Emitter may keep the reference.
const ParticlePreset& PresetFor(std::string_view resource) {
  const std::string name = ToLower(resource.substr(resource.rfind('/') + 1));
  for (const ParticlePreset& preset : kPresets) {
    for (const std::string& word : Split(preset.words, ' ')) {
      if (Contains(name, word)) return preset;
    }
  }
  return *std::rbegin(kPresets);
}

}  // namespace

Emitter::Emitter(std::string_view resource) : preset_(PresetFor(resource)) {}

bool Emitter::Advance(Seconds elapsed, bool emitting, const Transform& to_screen, Random& random) {
  const Vec2 drift = preset_.left_behind ? Drift(to_screen) : Vec2{};
  for (Particle& particle : particles_) {
    particle.age += elapsed;
    particle.velocity.y += preset_.gravity * elapsed;
    particle.position = particle.position + particle.velocity * elapsed + drift;
  }
  // Must come before the sprites are built: it keeps age below life, so that the strength there
  // never turns negative.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting) {
    // owed_ carries the fraction of a particle between ticks. It starts at 1, so a system shows
    // something on its first tick: at 70 a second and a tick of 0.02 s, 1 + 1.4 = 2.4 emits two
    // and leaves 0.4.
    owed_ += preset_.burst + preset_.per_second * std::min(elapsed, kLongestEmission);
    // A random share of the drift spreads new particles along the path since the last tick instead
    // of clumping them at its end.
    for (; owed_ >= 1; --owed_) Emit(drift * random.Real(), random);
  }

  sprites_.clear();
  for (const Particle& particle : particles_) {
    const double lived = particle.age / particle.life;
    // With a fade-in share of 0.2, a tenth of the life gives 0.1 / 0.2 = 0.5, a fifth gives 1, and
    // six tenths give 0.4 / 0.8 = 0.5 again.
    const double strength = std::min(lived / kFadeInShare, (1 - lived) / (1 - kFadeInShare));
    sprites_.push_back({particle.position, particle.size * std::lerp(kLeastShare, 1.0, strength), particle.color,
                        preset_.alpha * strength});
  }
  return emitting && preset_.burst == 0;
}

// If the object moved 10 to the right, unscaled, the result is (-10, 0), and adding it to the
// particles holds them still on the screen. It is zero without an earlier position, without
// particles or when the transform has no inverse. The position is stored in every case, ready for
// the next tick.
Vec2 Emitter::Drift(const Transform& to_screen) {
  const std::optional<Transform> from_screen = to_screen.Inverse();
  const bool tracked = from_screen && last_screen_position_ && !particles_.empty();
  const Vec2 drift = tracked ? from_screen->Apply(*last_screen_position_) : Vec2{};
  last_screen_position_ = to_screen.Apply({});
  return drift;
}

void Emitter::Emit(Vec2 origin, Random& random) {
  const auto vary = [&random](double most) { return most * random.Real(kLeastShare, 1); };
  const double angle = random.Real(0, 2 * kPi);
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  const double mix = random.Real();
  particles_.push_back(
      {.position = origin + direction * (preset_.radius * std::sqrt(random.Real())),
       .velocity = direction * vary(preset_.speed),
       .size = vary(preset_.size),
       .color = {std::lerp(preset_.from.r, preset_.to.r, mix), std::lerp(preset_.from.g, preset_.to.g, mix),
                 std::lerp(preset_.from.b, preset_.to.b, mix)},
       .life = vary(preset_.life)});
}

ParticlesDraw Emitter::Draw() const { return {preset_.shape, preset_.additive, sprites_}; }

}  // namespace curio::stage
