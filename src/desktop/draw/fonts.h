#pragma once

#include <memory>
#include <string_view>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"

namespace curio::desktop {

struct Typeface {
  // All faces are Vollkorn; a name with "bold" or "italic" in it chooses that cut.
  static Typeface Named(std::string_view name, bool bold);

  bool bold = false;
  bool italic = false;
};

// The installed fonts: Vollkorn, and for the characters that it lacks DejaVu Sans and Noto Color Emoji. Letters are
// placed at fractions of a pixel, so a text has the same proportions at every size and what was measured is what is
// drawn. Figures are the lining ones: Vollkorn's usual "0" reads as an "o".
class Fonts {
 public:
  // In multiples of the font size: a line's height, and how far below its top the baseline lies.
  static constexpr double kLineHeight = 1.25;
  static constexpr double kBaseline = 0.94;

  // Throws if a font is not installed.
  Fonts();
  ~Fonts();

  // The width of one line, in multiples of the font size.
  double Advance(std::string_view text, Typeface typeface) const;

  // Draws one line onto `target`, its baseline starting at `origin`. `size` is the font size in pixels on each axis.
  void Draw(std::string_view text, Typeface typeface, Vec2 size, Pixel color, Vec2 origin, Bitmap& target) const;

  // A square picture of an emoji at the font's own size; empty if the font has none.
  Bitmap Emoji(std::string_view glyph) const;

 private:
  struct Library;

  std::unique_ptr<Library> library_;
};

}  // namespace curio::desktop
