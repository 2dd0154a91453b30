#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/properties.h"
#include "engine/scene/transform.h"

namespace curio {

// The whole picture stretched over `rect`; with a border, as nine slices.
struct PictureDraw {
  std::string_view resource;
  std::string_view clip;
  int frame = 0;
  Rect rect;
  std::optional<Border> border;
};

// Rows of `columns` vertices; each four neighbours make a quad.
struct GridDraw {
  std::string_view resource;
  int columns = 0;
  std::span<const GridVertex> vertices;
};

// A stretch of one line in one weight and colour.
struct TextRun {
  std::string text;
  Vec2 origin;  // the top-left corner of its line box
  double width = 0;
  bool bold = false;
  Color color;
};

struct TextDraw {
  const TextStyle* style = nullptr;  // for the face, the outline and the shadow
  double font_size = 0;              // below the style's when an adaptive text has shrunk
  std::span<const TextRun> runs;
  std::optional<Rect> caret;  // to be filled in the style's colour
};

enum class ParticleShape { kDot, kStar };  // a soft round spot; a four-pointed glint

struct ParticleSprite {
  Vec2 position;  // of its centre
  double size = 0;
  Color color;
  double alpha = 1;
};

struct ParticlesDraw {
  ParticleShape shape = ParticleShape::kDot;
  bool additive = true;
  std::span<const ParticleSprite> particles;
};

using DrawContent = std::variant<PictureDraw, GridDraw, TextDraw, ParticlesDraw>;

struct DrawItem {
  Transform transform;  // from the content's coordinates to the screen's
  Color color;          // multiplies the content's own colours
  double alpha = 1;
  std::optional<Rect> clip;  // on the screen
  DrawContent content;
};

// One frame, back to front, to be drawn over black. It points into the scene and is good until the scene next changes.
// A room's fade is already in the colours of the room's items.
struct DrawList {
  Size screen;
  std::vector<DrawItem> items;
};

}  // namespace curio
