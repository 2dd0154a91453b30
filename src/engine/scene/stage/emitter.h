#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/draw_list.h"

namespace curio {
class Random;
}

namespace curio::stage {

struct ParticlePreset;

// The particles of one system, in its object's space.
class Emitter {
 public:
  // Words in the resource's name choose the preset.
  explicit Emitter(std::string_view resource);

  // Answers whether it goes on emitting: a burst is over at once.
  bool Advance(Seconds elapsed, bool emitting, const Transform& to_screen, Random& random);

  std::span<const ParticleSprite> sprites() const { return sprites_; }
  ParticlesDraw Draw() const;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    double size = 0;
    Color color;
    Seconds life = 0;
    Seconds age = 0;
  };

  // How far the spot where the object stood a tick ago now lies from it.
  Vec2 Drift(const Transform& to_screen);
  void Emit(Vec2 origin, Random& random);

  const ParticlePreset& preset_;
  std::vector<Particle> particles_;
  std::vector<ParticleSprite> sprites_;
  double owed_ = 1;
  std::optional<Vec2> last_screen_position_;
};

}  // namespace curio::stage
