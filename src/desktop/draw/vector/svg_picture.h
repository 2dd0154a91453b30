// The program's own drawing of SVG pictures, of the elements and properties that the pack's artists draw with.
#pragma once

#include <string_view>

#include "desktop/draw/pixel_view.h"

namespace curio::desktop::vector {

// Draws the SVG picture of `text` over the pixels of `target`, its root's view box stretched or fitted to them as the
// root asks. False, with nothing drawn, where the text is no SVG picture.
bool DrawSvg(std::string_view text, const PixelView& target);

}  // namespace curio::desktop::vector
