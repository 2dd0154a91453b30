#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace curio {

struct Font {
  std::string_view face;  // empty for the game's usual face
  double size = 0;
  bool bold = false;
};

struct ClipInfo {
  Seconds length = 0;
  int frames = 1;
  bool loops = false;  // goes round unless an end action waits for it
};

// How the scene measures what it cannot see. All answers are in layout units and must not change during a run.
class Metrics {
 public:
  virtual ~Metrics() = default;

  // The advance of a run of UTF-8 text on one line.
  virtual double TextWidth(std::string_view text, const Font& font) const = 0;
  virtual double LineHeight(const Font& font) const = 0;

  // Nothing when there is no such picture.
  virtual std::optional<Size> PictureSize(std::string_view resource) const = 0;
  // Nothing when the resource has no such clip.
  virtual std::optional<ClipInfo> Clip(std::string_view resource, std::string_view clip) const = 0;
  // Where a named point of a clip is at a frame, in the animated object's space.
  virtual std::optional<Vec2> ClipPoint(std::string_view resource, std::string_view clip, int frame,
                                        std::string_view point) const = 0;
};

}  // namespace curio
