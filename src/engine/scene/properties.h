#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"

namespace curio {

// What an object draws or does. Templates are applied across kinds, so all kinds share one set of properties.
enum class Kind {
  kPlain,
  kTransparent,
  kSprite,
  kDynamicSprite,
  kAnimation,
  kText,
  kAdaptiveText,  // shrinks its font until it fits its most width and height
  kEditableText,
  kGrid,
  kTimer,
  kParticles,
  kScroll,
};

// The occasions on which an object calls a handler.
enum class Trigger {
  kPress,
  kRelease,
  kEnter,
  kLeave,
  kDragStart,
  kDrag,
  kDrop,    // also a scroll container's drag end
  kSubmit,  // the Enter key in an editable text
  kBeforeOpen,
  kOpened,
  kBeforeClose,
  kClosed,
};
inline constexpr std::size_t kTriggerCount = 12;

// Told the name of the object that fired it. A lambda may leave the argument out.
using Handler = Callback<void(const std::string& sender)>;

class Handlers {
 public:
  Handler& operator[](Trigger trigger) { return handlers_[static_cast<std::size_t>(trigger)]; }
  const Handler& operator[](Trigger trigger) const { return handlers_[static_cast<std::size_t>(trigger)]; }

 private:
  std::array<Handler, kTriggerCount> handlers_;
};

// Which side of a text stands at the object's position.
enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

enum class Axis { kHorizontal, kVertical };

inline constexpr std::size_t kTextParamCount = 5;

struct TextStyle {
  std::string font;  // empty for the game's usual face
  double size = 20;
  bool bold = false;
  double line_spacing = 1;  // a factor on the font's line height
  Align align = Align::kCenter;
  VerticalAlign vertical_align = VerticalAlign::kMiddle;
  Color color{1, 1, 1};
  double outline = 0;  // thickness
  Color outline_color{0, 0, 0};
  Vec2 shadow{0, 0};  // offset; none at (0, 0)
  Color shadow_color{0, 0, 0};
  double max_width = 0;   // lines wrap at it; 0 for no limit
  double max_height = 0;  // only adaptive and shortened texts heed it; without it they keep to one line
  bool shorten = false;   // ends in "..." where it would overflow
  int max_chars = 0;      // how much can be typed; 0 for no limit
};

struct GridVertex {
  double x = 0;
  double y = 0;
  double u = 0;
  double v = 0;  // above 1 the picture repeats
};

// A picture stretched over a mesh. Each frame holds its vertices row by row.
struct Grid {
  int columns = 0;
  std::vector<std::vector<GridVertex>> frames;
};

// The rim of a picture, in its own units, that keeps its size when the picture is stretched.
struct Border {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// All that can be copied from one object to another: everything but its name, its kind and its place in the tree.
struct ObjectProperties {
  bool active = true;
  bool visible = true;
  bool input = true;
  Vec2 position{0, 0};
  double z = 0;
  Vec2 scale{1, 1};
  double angle = 0;  // radians, clockwise on the screen
  double alpha = 1;
  Color color{1, 1, 1};

  std::string resource;
  std::string url;           // a dynamic sprite shows `resource` until this picture is there
  Vec2 pivot{0.5, 0.5};      // the point of the picture that stands at the position, in fractions of its size
  Vec2 draw_offset{0, 0};    // moves the object's own drawing, not its children
  std::optional<Size> size;  // stretches the picture
  std::optional<Border> border;

  std::string clip;
  int frame = 0;         // of the clip or the grid
  bool playing = false;  // the clip plays, the timer counts or the particles are emitted
  bool loop = false;
  Action end_action;          // of the clip or the timer
  std::string animation_tag;  // follows the point of this name in the parent's clip
  Seconds time = 0;           // the timer's length

  std::optional<Rect> input_rect;
  std::optional<Rect> crop;
  bool draggable = false;
  bool zoomable = false;

  std::string text;  // a display-string id or a finished text
  std::array<std::string, kTextParamCount> params;
  bool raw = false;  // no lookup, parameters or markup
  TextStyle style;

  Grid grid;

  double cell_size = 0;
  Axis axis = Axis::kHorizontal;
  double scroll_position = 0;  // in cells

  Handlers handlers;
};

}  // namespace curio
