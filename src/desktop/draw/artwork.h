#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"
#include "engine/picture_source.h"
#include "engine/scene/draw_list.h"

namespace curio::desktop {

class Fonts;

// Something that can be drawn into a bitmap of any size. It refers to what it was made from, and is not to be kept.
struct Artwork {
  // Equal for two that look alike.
  std::string id;
  // What it covers, in its object's space.
  Rect rect;
  // `scale` is the pixels to a unit of `rect`, before they were rounded to `size`.
  std::function<Bitmap(PixelSize size, Vec2 scale)> draw;
  // Whether `draw` may run on another thread, as long as what the artwork was made from stands. It makes a bitmap of
  // exactly the size asked for, or an empty one.
  bool draws_anywhere = false;
  // Draws only `part` of the artwork, in fractions of its rectangle, if the artwork can.
  std::function<Bitmap(PixelSize size, const Rect& part)> draw_part = {};
  // Of `id`, which the prints look the artwork up by; an artwork kept for many frames hashes its id once.
  std::size_t hash = std::hash<std::string>()(id);
};

Artwork PictureArtwork(const Picture& picture, const Rect& rect, const Fonts& fonts);
// The rectangle of the picture's artwork where the picture is stretched over `rect`.
Rect PictureRect(const Picture& picture, const Rect& rect);
// All the lines, with their outline and shadow. There must be a run.
Artwork TextArtwork(const TextDraw& text, const Fonts& fonts);
// In white, one unit wide, around (0, 0).
Artwork ParticleArtwork(ParticleShape shape);

}  // namespace curio::desktop
