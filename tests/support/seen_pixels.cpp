/*
 * Finds where a sprite's picture shows by sampling the alpha of its bitmap. DrawingOf pairs the
 * bitmap with the rectangle it fills in the sprite's own space. SeenPixelsOf goes from bitmap
 * pixels through that space to the screen, while OpacityAt goes the other way, from a screen point
 * back to a pixel.
 */
#include "support/seen_pixels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "desktop/draw/artwork.h"
#include "desktop/draw/bitmap.h"
#include "desktop/draw/fonts.h"
#include "desktop/draw/picture_file.h"
#include "storage/content_pack.h"
#include "support/test_content.h"

namespace curio::test {
namespace {

// Each picture once, at the size that it declares: enough to tell its shape from the holes around it.
const desktop::Bitmap& BitmapOf(const Picture& picture) {
  // Keyed by the picture's address, so it relies on the shared pack's pictures staying where they
  // are. Map entries do not move, so the references returned stay valid as more are added.
  static const desktop::Fonts fonts;
  static std::map<const Picture*, desktop::Bitmap> drawn;
  auto found = drawn.find(&picture);
  if (found != drawn.end()) return found->second;
  desktop::Bitmap bitmap;
  if (picture.kind == Picture::Kind::kGlyph) {
    bitmap = fonts.Emoji(picture.source);
  } else if (!picture.blank) {
    bitmap =
        desktop::LoadPictureFile(picture, {desktop::WholePixels(picture.size.w), desktop::WholePixels(picture.size.h)});
  }
  return drawn.emplace(&picture, std::move(bitmap)).first->second;
}

// The rectangle, in the sprite's own space, that its picture fills as the game draws it.
struct Drawing {
  const desktop::Bitmap* bitmap = nullptr;
  Rect rect;
};

std::optional<Drawing> DrawingOf(const Object& sprite) {
  const Picture* picture = SharedPack().pictures().FindPicture(sprite.resource());
  if (picture == nullptr) return std::nullopt;
  const Size size = sprite.DrawnSize();
  const ObjectProperties& props = sprite.properties();
  // The pivot is the origin of the sprite's space: with a pivot of 0.5 and a width of 100, the box
  // runs from -50 to 50 before the draw offset is added.
  const Rect box{-props.pivot.x * size.w + props.draw_offset.x, -props.pivot.y * size.h + props.draw_offset.y, size.w,
                 size.h};
  return Drawing{&BitmapOf(*picture), desktop::PictureRect(*picture, box)};
}

double Opacity(const Drawing& drawing, Vec2 local) {
  const desktop::Bitmap& bitmap = *drawing.bitmap;
  const Rect& rect = drawing.rect;
  if (bitmap.empty() || rect.w == 0 || rect.h == 0) return 0;
  // A plain cast rounds towards zero, so a point just left of the picture, at -0.3, would count as
  // pixel 0. Rounding down gives -1, which the range check rejects.
  const int x = static_cast<int>(std::floor((local.x - rect.x) / rect.w * bitmap.width()));
  const int y = static_cast<int>(std::floor((local.y - rect.y) / rect.h * bitmap.height()));
  if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height()) return 0;
  return (bitmap.Row(y)[x] >> 24) / 255.0;
}

}  // namespace

Vec2 SeenPixels::Centre() const {
  if (points.empty()) return {};
  Vec2 sum;
  for (const Vec2 point : points) sum = sum + point;
  return sum * (1.0 / points.size());
}

double SeenPixels::MedianDistance(Vec2 point) const {
  std::vector<double> distances;
  for (const Vec2 seen : points) distances.push_back(std::hypot(seen.x - point.x, seen.y - point.y));
  if (distances.empty()) return 0;
  // Only the middle element needs its sorted place. With an even count this is the upper of the
  // two middle ones: 3 for the distances 1, 2, 3 and 4.
  std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
  return distances[distances.size() / 2];
}

SeenPixels SeenPixelsOf(const Object& sprite, const Object& cover) {
  SeenPixels seen;
  const std::optional<Drawing> drawing = DrawingOf(sprite);
  if (!drawing || drawing->bitmap->empty()) return seen;
  const desktop::Bitmap& bitmap = *drawing->bitmap;
  const Rect& rect = drawing->rect;
  constexpr int kStep = 4;
  // Samples pixels 2, 6, 10 and so on in both directions, one in sixteen. `opaque` and `points`
  // therefore count samples, not pixels, and a bitmap at most 2 pixels wide or high yields none.
  for (int y = kStep / 2; y < bitmap.height(); y += kStep) {
    for (int x = kStep / 2; x < bitmap.width(); x += kStep) {
      if ((bitmap.Row(y)[x] >> 24) < 128) continue;
      // Counted before the cover is tested, so that points.size() against `opaque` gives the share
      // still seen.
      ++seen.opaque;
      const Vec2 local{rect.x + (x + 0.5) / bitmap.width() * rect.w, rect.y + (y + 0.5) / bitmap.height() * rect.h};
      const Vec2 screen = sprite.ToScreen(local);
      if (cover.Exists() && OpacityAt(cover, screen) >= 0.5) continue;
      seen.points.push_back(screen);
    }
  }
  return seen;
}

double OpacityAt(const Object& sprite, Vec2 screen) {
  const std::optional<Drawing> drawing = DrawingOf(sprite);
  return drawing ? Opacity(*drawing, sprite.FromScreen(screen)) : 0;
}

}  // namespace curio::test
