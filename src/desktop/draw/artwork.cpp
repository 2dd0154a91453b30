#include "desktop/draw/artwork.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

#include "base/text.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/fonts.h"
#include "desktop/draw/picture_file.h"

namespace curio::desktop {
namespace {

// How far a letter may reach out of its line's box, in multiples of the font size.
constexpr double kOverhang = 0.25;
constexpr double kShadowOpacity = 0.75;
// The greater, the thinner the rays of a glint.
constexpr double kRaySharpness = 14;

Pixel ToPixel(Color color, double alpha = 1) { return MakePixel(color.r, color.g, color.b, alpha); }

template <typename... Numbers>
void AppendBytes(std::string& id, const Numbers&... numbers) {
  (id.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
}

std::string TextId(const TextDraw& text) {
  const TextStyle& style = *text.style;
  std::string id = "text:" + style.font;
  AppendBytes(id, text.font_size, style.outline, style.outline_color, style.shadow, style.shadow_color);
  for (const TextRun& run : text.runs) {
    AppendBytes(id, run.origin, run.bold, run.color, run.text.size());
    id += run.text;
  }
  return id;
}

Rect TextRect(const TextDraw& text) {
  Vec2 low = text.runs.front().origin;
  Vec2 high = low;
  for (const TextRun& run : text.runs) {
    low = {std::min(low.x, run.origin.x), std::min(low.y, run.origin.y)};
    high = {std::max(high.x, run.origin.x + run.width),
            std::max(high.y, run.origin.y + text.font_size * Fonts::kLineHeight)};
  }
  const double margin = text.font_size * kOverhang + text.style->outline + Distance({}, text.style->shadow);
  return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};
}

Bitmap DrawText(const TextDraw& text, const Fonts& fonts, PixelSize size, Vec2 scale) {
  const TextStyle& style = *text.style;
  const Rect rect = TextRect(text);
  const auto letters = [&](Vec2 offset) {
    Bitmap bitmap(size);
    for (const TextRun& run : text.runs) {
      // A baseline on the edge of a pixel keeps the feet of the letters crisp.
      const double baseline = std::round((run.origin.y + text.font_size * Fonts::kBaseline - rect.y) * scale.y);
      const Vec2 origin{(run.origin.x - rect.x + offset.x) * scale.x, baseline + offset.y * scale.y};
      fonts.Draw(run.text, Typeface::Named(style.font, run.bold), scale * text.font_size, ToPixel(run.color), origin,
                 bitmap);
    }
    return bitmap;
  };
  const Bitmap face = letters({});
  const double outline = std::max(0.0, style.outline) * std::min(scale.x, scale.y);
  Bitmap result = style.shadow == Vec2{}
                      ? Bitmap(size)
                      : letters(style.shadow).Silhouette(ToPixel(style.shadow_color, kShadowOpacity), outline);
  if (outline > 0) result.Overlay(face.Silhouette(ToPixel(style.outline_color), outline));
  result.Overlay(face);
  return result;
}

// From 0 to 1, at a place from -1 to 1 on each axis.
double Brightness(ParticleShape shape, double x, double y) {
  const double nearness = std::max(0.0, 1 - std::hypot(x, y));
  if (shape == ParticleShape::kDot) return nearness * nearness * (3 - 2 * nearness);
  const double ray = std::exp(-kRaySharpness * std::min(std::abs(x), std::abs(y)));
  return std::min(1.0, nearness * ray + std::pow(nearness, 3));
}

Bitmap DrawParticle(ParticleShape shape, PixelSize size) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      bitmap.Row(y)[x] =
          ToPixel({}, Brightness(shape, (2 * x + 1.0) / size.width - 1, (2 * y + 1.0) / size.height - 1));
    }
  }
  return bitmap;
}

// Tells why the picture of the file is left blank, the first time that it is.
void TellOnce(const std::string& file, const std::string& why) {
  static std::mutex mutex;
  static std::unordered_set<std::string> told;
  const std::lock_guard lock(mutex);
  if (told.insert(file).second) std::fprintf(stderr, "curio: %s\n", why.c_str());
}

// A picture file, unless it is drawn so much larger than it declares that it would cost too much to draw, which is then
// left blank and told once; as is a PNG file that the image library cannot read, as one whose pixels are broken, which
// the library would tell only in its own words, without the file.
Bitmap DrawFile(const Picture& picture, PixelSize size, const Rect& part = {0, 0, 1, 1}) {
  PictureCost cost;
  if (picture.cost_at) cost = picture.cost_at({1.0 * size.width, 1.0 * size.height}, part);
  if (!cost.too_costly.empty()) {
    TellOnce(picture.source, cost.too_costly);
    return Bitmap(size);
  }
  // The drawing's time grows with the estimate, which is told before it begins.
  if (const auto threads = DrawingThreads::OfThisThread()) {
    threads->Expect(DrawingPace::StepsOfDrawing(cost.steps, 1.0 * size.width * size.height));
  }
  Bitmap drawn = LoadPictureFile(picture, size, part, cost.edges, cost.steps, cost.shapes.get());
  if (drawn.empty() && size.width > 0 && size.height > 0 && picture.kind == Picture::Kind::kPng) {
    TellOnce(picture.source,
             Concat(picture.source, ": the image library cannot read it (", SDL_GetError(), "), and it is left blank"));
  }
  return drawn;
}

}  // namespace

Artwork PictureArtwork(const Picture& picture, const Rect& rect, const Fonts& fonts) {
  if (picture.blank) {
    return {"blank", rect, [](PixelSize size, Vec2) { return Bitmap(size); }, false,
            [](PixelSize size, const Rect&) { return Bitmap(size); }};
  }
  if (picture.kind != Picture::Kind::kGlyph) {
    return {"file:" + picture.source, rect, [&](PixelSize size, Vec2) { return DrawFile(picture, size); }, true,
            [&](PixelSize size, const Rect& part) { return DrawFile(picture, size, part); }};
  }
  return {"glyph:" + picture.source, PictureRect(picture, rect),
          [&](PixelSize size, Vec2) { return fonts.Emoji(picture.source).Resized(size); }};
}

// A glyph is fitted into the rectangle, keeping its shape.
Rect PictureRect(const Picture& picture, const Rect& rect) {
  if (picture.kind != Picture::Kind::kGlyph) return rect;
  const double side = std::min(picture.size.w, picture.size.h);
  const Size fitted{rect.w * side / picture.size.w, rect.h * side / picture.size.h};
  return Rect::Centered(fitted, rect.Center());
}

Artwork TextArtwork(const TextDraw& text, const Fonts& fonts) {
  return {TextId(text), TextRect(text), [&](PixelSize size, Vec2 scale) { return DrawText(text, fonts, size, scale); }};
}

Artwork ParticleArtwork(ParticleShape shape) {
  return {shape == ParticleShape::kDot ? "dot" : "star", Rect::Centered({1, 1}),
          [shape](PixelSize size, Vec2) { return DrawParticle(shape, size); }};
}

}  // namespace curio::desktop
