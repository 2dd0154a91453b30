// Colours as CSS writes them, every form that SVG's paints and stops may take.
#pragma once

#include <optional>
#include <string_view>

#include "engine/svg/document.h"

namespace curio::storage::picture {

// A colour read, or `currentColor`, which stands for the element's `color`.
struct CssColor {
  svg::Rgba rgba;
  bool current = false;
};

// A named colour in any case, `transparent`, `currentColor`, "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or `rgb()`,
// `rgba()`, `hsl()` and `hsla()` with their numbers or percentages, separated by commas or by spaces and a "/" before
// the alpha; none for anything else, or a number that is none or not finite. Channels beyond their range are held to
// it.
std::optional<CssColor> ReadColor(std::string_view text);

}  // namespace curio::storage::picture
