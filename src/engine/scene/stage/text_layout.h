#pragma once

#include <vector>

#include "engine/scene/draw_list.h"
#include "engine/scene/stage/rich_text.h"

namespace curio {
class Metrics;
}

namespace curio::stage {

// A text broken into lines and placed around its object's origin.
struct TextLayout {
  std::vector<TextRun> runs;
  double font_size = 0;
  Rect bounds;
  double line_step = 0;        // from the top of one line to the top of the next
  Rect caret;                  // after the last character
  bool awaits_string = false;  // shows an id whose table may yet be loaded
};

enum class Fit { kKeepSize, kShrink };

TextLayout LayOutText(const RichText& text, const TextStyle& style, Fit fit, const Metrics& metrics);

}  // namespace curio::stage
