/*
 * Scales the size-free measures of Fonts by the font size, so a text is measured with the same
 * layout that draws it.
 */
#pragma once

#include "desktop/draw/fonts.h"
#include "engine/fixed_metrics.h"

namespace curio::desktop {

// Measures texts as they will be drawn.
class FontMetrics final : public FixedMetrics {
 public:
  FontMetrics(const PictureSource& pictures, const Fonts& fonts) : FixedMetrics(pictures), fonts_(fonts) {}

  double TextWidth(std::string_view text, const Font& font) const override {
    return font.size * fonts_.Advance(text, Typeface::Named(font.face, font.bold));
  }
  double LineHeight(const Font& font) const override { return font.size * Fonts::kLineHeight; }

 private:
  // Held by reference, so the fonts must outlive this object.
  const Fonts& fonts_;
};

}  // namespace curio::desktop
