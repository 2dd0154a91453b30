#pragma once

#include <array>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"

namespace curio {

// What an animation changes. An object has one track a channel; where two overlap (kY and kPosition) both run and
// both end, and the two-axis one wins meanwhile.
enum class Channel {
  kX,
  kY,
  kPosition,
  kScaleX,
  kScaleY,
  kScale,
  kAlpha,
  kAngle,
  kColor,
  kZ,
  kCropX,
  kCropY,
  kCropWidth,
  kCropHeight,
};

// The shape of the stretch that ends at a key.
enum class Ease { kLinear = 0, kIn = 1, kOut = 2, kInOut = 3 };

// A number, a pair or a colour. A number given to a wider channel serves all its parts.
struct KeyValue {
  constexpr KeyValue(double all) : parts{all, all, all} {}
  constexpr KeyValue(double x, double y) : parts{x, y, 0} {}
  constexpr KeyValue(double r, double g, double b) : parts{r, g, b} {}
  constexpr KeyValue(Vec2 pair) : parts{pair.x, pair.y, 0} {}
  constexpr KeyValue(Color color) : parts{color.r, color.g, color.b} {}

  std::array<double, 3> parts;
};

// Written {0.3, Ease::kOut, 1.0} or {0.3, Ease::kOut, {x, y}}; without an ease it is linear: {0.3, 1.0}.
struct Key {
  constexpr Key(Seconds at, Ease shape, KeyValue to) : time(at), ease(shape), value(to) {}
  constexpr Key(Seconds at, KeyValue to) : Key(at, Ease::kLinear, to) {}

  Seconds time;  // since the track's start
  Ease ease;
  KeyValue value;
};
using Keys = std::vector<Key>;

struct TrackOptions {
  bool loop = false;
  Seconds delay = 0;  // the first key's value holds meanwhile
  // The keys are offsets (for scales, factors) over the stored position, scale, angle or alpha. They show on the screen
  // but not in the getters, are dropped at a stop and are kept at a natural end.
  bool relative = false;
  Action end = {};
};

// How far along its stretch a value is, at the fraction `t` of the stretch's time.
constexpr double Eased(Ease ease, double t) {
  switch (ease) {
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return 1 - (1 - t) * (1 - t);
    case Ease::kInOut:
      return t * t * (3 - 2 * t);
    case Ease::kLinear:
      break;
  }
  return t;
}

}  // namespace curio
